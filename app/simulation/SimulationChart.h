#pragma once
#include <string>
#include <vector>

namespace ll {

struct StrategySummary;

// An SVG picture of the lives: money, health and mood over age, one line per strategy (the median)
// with its quartile band, for a designer to open in a browser.
std::string SimulationChart(const std::vector<StrategySummary>& summaries);

}  // namespace ll

#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/simulation/LifeOutcome.h"

namespace ll {

// The lower quartile, the median and the upper quartile of a set of figures.
struct Quartiles {
    double lower = 0.0;
    double median = 0.0;
    double upper = 0.0;

    // Empty figures give nothing.
    static std::optional<Quartiles> Of(std::vector<double> figures);
};

// What the lives of one strategy came to, as a designer reads it.
struct StrategySummary {
    // The figures of the lives still going at one age, for the chart.
    struct AtAge {
        int age = 0;
        Quartiles money, health, mood;
    };

    std::string strategy;
    int lives = 0;
    int wins = 0;
    std::optional<Quartiles> ages;        // age at death or victory
    int oldestAge = 0;                    // the oldest any life became
    std::vector<int> endAges;             // each life's age at its end, in the order played
    std::optional<int> fewestYearsToWin;  // from the start of the life to the top job
    std::map<std::string, int> causes;    // how lives ended: Win, Health, Mood, Age, Stuck
    int bestSection = 0;                  // the highest section any life reached
    int bankruptcies = 0;                 // over all lives
    std::optional<double> money[3];       // median money at LifeOutcome::MoneyAges
    std::vector<AtAge> byAge;

    static StrategySummary Of(const std::string& strategy, const std::vector<LifeOutcome>& lives);
    nlohmann::json ToJson() const;
};

// The table the simulator prints: a heading and one row per strategy.
std::string SummaryTable(const std::vector<StrategySummary>& summaries);

}  // namespace ll

#pragma once
#include <string>

namespace ll {

struct Availability;

// What a greyed card or the detail panel says stands in the way, in the current language, naming the
// record from its own name; empty when nothing does (it can be got, is current or lies behind).
std::string AvailabilityText(const Availability& answer);

}  // namespace ll

#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ll {

// One typed parameter of an analytics event as a service receives it.
using EventValue = std::variant<int64_t, double, std::string, bool>;
struct EventField {
    std::string key;
    EventValue value;
};
using EventFields = std::vector<EventField>;

}  // namespace ll

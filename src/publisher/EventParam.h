#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/analytics/EventField.h"

namespace ll {

// One parameter of a custom analytics event: an integer, a number or a text.
class EventParam {
public:
    enum class Type { Long, Double, String };

    EventParam(std::string key, int64_t value) : key_(std::move(key)), value_(value) {}
    EventParam(std::string key, double value) : key_(std::move(key)), value_(value) {}
    EventParam(std::string key, std::string value) : key_(std::move(key)), value_(std::move(value)) {}

    const std::string& Key() const { return key_; }
    Type ValueType() const { return static_cast<Type>(value_.index()); }
    // The value as the services that take only texts receive it.
    std::string ValueText() const;
    EventField ToField() const;

private:
    std::string key_;
    std::variant<int64_t, double, std::string> value_;
};

// The parameters with their types, as the services that keep types receive them.
EventFields ToFields(const std::vector<EventParam>& parameters);

}  // namespace ll

/*
 * Turns event parameters into the forms services take: ValueText flattens the held value to text,
 * while ToField and ToFields keep its type, in list order and with repeated keys left in.
 */
#include "publisher/EventParam.h"

#include "engine/StringFormat.h"

namespace ll {

std::string EventParam::ValueText() const {
    return std::visit([](const auto& value) { return ToText(value); }, value_);
}

EventField EventParam::ToField() const {
    return std::visit([&](const auto& value) { return EventField{key_, EventValue(value)}; }, value_);
}

EventFields ToFields(const std::vector<EventParam>& parameters) {
    EventFields fields;
    for (const EventParam& parameter : parameters) fields.push_back(parameter.ToField());
    return fields;
}

}  // namespace ll

/*
 * Turns phone event kinds into their names and back, with both directions searching one table so
 * that they cannot drift apart.
 */
#include "phone/MobileEventType.h"

#include <array>
#include <utility>

namespace ll {
namespace {

// The size is written out: an entry too many fails to compile, but one too few is filled up with
// value 0, which is Girl, and an empty name.
constexpr std::array<std::pair<MobileEventType, std::string_view>, 9> kNames{{{MobileEventType::None, "None"},
                                                                              {MobileEventType::Girl, "Girl"},
                                                                              {MobileEventType::Careerist, "Careerist"},
                                                                              {MobileEventType::Azart, "Azart"},
                                                                              {MobileEventType::Idiot, "Idiot"},
                                                                              {MobileEventType::NoDoctor, "NoDoctor"},
                                                                              {MobileEventType::Doctor, "Doctor"},
                                                                              {MobileEventType::Legal, "Legal"},
                                                                              {MobileEventType::Illegal, "Illegal"}}};

}  // namespace

std::string_view ToString(MobileEventType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) return name;
    }
    // A value without an entry reads as "None", so a new kind needs its row above or its name will
    // not parse back to it.
    return "None";
}

std::optional<MobileEventType> ParseMobileEventType(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

}  // namespace ll

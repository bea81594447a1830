#pragma once
#include <optional>
#include <string_view>

namespace ll {

// The kinds of phone outcome a life summary remembers; stored by name under "Event " + name.
enum class MobileEventType {
    None = -1,
    Girl = 0,
    Careerist = 1,
    Azart = 2,
    Idiot = 3,
    NoDoctor = 4,
    Doctor = 5,
    Legal = 6,
    Illegal = 7
};

std::string_view ToString(MobileEventType type);
// The value of a name exactly as written; nullopt for any other text.
std::optional<MobileEventType> ParseMobileEventType(std::string_view name);

}  // namespace ll

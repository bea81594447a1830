#pragma once
#include <string_view>

namespace ll {

// How a life ended; stored as its number under "Death type ".
enum class DeathType { NotDead = 0, Win = 1, Health = 2, Mood = 3, Age = 4 };

constexpr std::string_view ToString(DeathType type) {
    switch (type) {
        case DeathType::NotDead: return "NotDead";
        case DeathType::Win: return "Win";
        case DeathType::Health: return "Health";
        case DeathType::Mood: return "Mood";
        case DeathType::Age: return "Age";
    }
    return "NotDead";
}

}  // namespace ll

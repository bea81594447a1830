#pragma once
#include <array>
#include <string_view>

namespace ll {

// How a life ended. Stored by value in the save key store, so the numbers never change.
enum class DeathType { NotDead = 0, Win = 1, Health = 2, Mood = 3, Age = 4 };

inline std::string_view ToString(DeathType value) {
    static constexpr std::array<std::string_view, 5> kNames{"NotDead", "Win", "Health", "Mood", "Age"};
    return kNames.at(static_cast<size_t>(value));
}

}  // namespace ll

#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ll {

// The character's enumerations. They are stored by value (or by name where the
// store says so), so the numbers never change.
enum class Stat { Health = 0, Mood = 1, Money = 2 };
enum class Age { Young = 0, Adult = 1, Old = 2 };
enum class Mood { Happy = 0, Default = 1, Neutral = 2, Moody = 3, SickOk = 4, SickSad = 5 };
enum class Sex { Male = 0, Female = 1 };
enum class Race { White = 0, Black = 1, Asian = 2 };

std::string_view ToString(Stat value);
std::string_view ToString(Age value);
std::string_view ToString(Mood value);
std::string_view ToString(Sex value);
std::string_view ToString(Race value);

// Parses a value name exactly as written; nullopt for any other text.
template <class E>
std::optional<E> ParseEnum(std::string_view name);

}  // namespace ll

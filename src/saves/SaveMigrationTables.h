#pragma once
#include <optional>
#include <string>

namespace ll {

// The names under which the key store keeps what the earlier save format kept by list position.
// They follow the catalogue's key layout: possessions by two digits or "Premium" and a number,
// jobs by section and number, courses and quick boosts by two digits.
namespace LegacyPositions {

// The goal at a position of GoalStates; the empty name past the last goal.
std::string Goal(int position);
// The possession at a position of isClothReached, isCarReached, isHomeReached, isFoodReached or
// isFamilyReached (category "Cloth", "Car", "Home", "Food" or "Family"); the empty name past the
// premium clothes and cars.
std::string Possession(const std::string& category, int position);
// The job at a position of workExps; "Work" past the last job.
std::string Work(int position);
// The side job at a position of workAdditionalExps; "Work" past the last one.
std::string WorkAdditional(int position);
// "Study01" for position 0.
std::string Study(int position);
// A quick boost of a kind ("Health", "Mood"): "Health01" for position 0.
std::string Quick(const std::string& kind, int position);
// The contact at a position of MobileUserSaves; none past the last contact.
std::optional<std::string> Contact(int position);

}  // namespace LegacyPositions
}  // namespace ll

#pragma once
#include <iterator>
#include <string_view>

namespace ll {

// Why a rewarded ad is shown. The names are placement names and parts of save keys: spelled exactly.
enum class AdSource {
    Default = 0,
    Study = 1,
    Roulette = 2,
    Slot = 3,
    Daily = 4,
    Health = 5,
    Mood = 6,
    Resuscitation = 7,
    Work = 8,
    Cat = 9,
    Dog = 10,
    Parrot = 11,
    Forced = 12,
    WorkExperience = 13,
};

constexpr std::string_view ToString(AdSource source) {
    constexpr std::string_view names[] = {"Default",       "Study", "Roulette", "Slot", "Daily",  "Health", "Mood",
                                          "Resuscitation", "Work",  "Cat",      "Dog",  "Parrot", "Forced", "WorkExperience"};
    const auto index = static_cast<int>(source);
    return index >= 0 && index < static_cast<int>(std::size(names)) ? names[index] : "Default";
}

}  // namespace ll

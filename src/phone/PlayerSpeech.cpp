/*
 * Picks the character's remark from key lists and keeps the time between remarks. KeysFor chooses
 * the list, Fitting takes out food remarks that do not apply, Speak draws from what is left, and
 * StillFits tests the drawn key against the same filter. Speak and Dismiss both restart the wait,
 * but only Dismiss draws a new length for it.
 */
#include "phone/PlayerSpeech.h"

#include <algorithm>

#include "engine/data/DesignerData.h"
#include "platform/RandomSource.h"

namespace ll {
namespace {

const std::vector<std::string>& Band(float value, const std::vector<std::string>& at80, const std::vector<std::string>& at50,
                                     const std::vector<std::string>& at25, const std::vector<std::string>& at00) {
    // Lower bounds are included: 80 takes at80, 79.9 takes at50, and whatever is below 25 takes
    // at00.
    if (value >= 80.0F) return at80;
    if (value >= 50.0F) return at50;
    if (value >= 25.0F) return at25;
    return at00;
}

}  // namespace

void PlayerSpeech::ApplyTuning(const DataRecord& tuning) {
    cooldownMin = tuning.Int("cooldownMin");
    cooldownMax = tuning.Int("cooldownMax");
    // The draw in Dismiss excludes the upper bound, so equal bounds would leave nothing to draw; 3
    // and 6 give 3, 4 or 5 days.
    if (cooldownMax <= cooldownMin) tuning.Fail("cooldownMax", "must be above cooldownMin");
    keysHealth80 = tuning.Strings("keysHealth80");
    keysHealth50 = tuning.Strings("keysHealth50");
    keysHealth25 = tuning.Strings("keysHealth25");
    keysHealth00 = tuning.Strings("keysHealth00");
    keysMood80 = tuning.Strings("keysMood80");
    keysMood50 = tuning.Strings("keysMood50");
    keysMood25 = tuning.Strings("keysMood25");
    keysMood00 = tuning.Strings("keysMood00");
    if (tuning.Has("keysPoorFood")) keysPoorFood = tuning.Strings("keysPoorFood");
}

const std::vector<std::string>& PlayerSpeech::KeysFor(float health, float mood) const {
    // A tie goes to mood: 40 and 40 speak from keysMood25.
    if (health < mood) return Band(health, keysHealth80, keysHealth50, keysHealth25, keysHealth00);
    return Band(mood, keysMood80, keysMood50, keysMood25, keysMood00);
}

std::vector<std::string> PlayerSpeech::Fitting(float health, float mood, bool poorFood) const {
    std::vector<std::string> keys = KeysFor(health, mood);
    if (!poorFood)
        std::erase_if(keys,
                      [this](const std::string& key) { return std::ranges::find(keysPoorFood, key) != keysPoorFood.end(); });
    return keys;
}

bool PlayerSpeech::StillFits(float health, float mood, bool poorFood) const {
    const std::vector<std::string> keys = Fitting(health, mood, poorFood);
    return std::ranges::find(keys, currentKey) != keys.end();
}

const std::string& PlayerSpeech::Speak(const DateTime& now, float health, float mood, bool poorFood) {
    // Set even when nothing is found to say, so the next attempt also waits out the current
    // cooldown.
    lastSpeechDay = now;
    const std::vector<std::string> keys = Fitting(health, mood, poorFood);
    // The empty list is handled first, because a range from 0 to 0 holds no index to draw.
    currentKey = keys.empty() ? std::string() : keys[static_cast<size_t>(Random::Range(0, static_cast<int>(keys.size())))];
    return currentKey;
}

void PlayerSpeech::Dismiss(const DateTime& now) {
    lastSpeechDay = now;
    cooldown = Random::Range(cooldownMin, cooldownMax);
}

}  // namespace ll

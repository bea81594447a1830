/*
 * Switches a panel between two lists of objects and remembers the choice, so that ShowAd, called
 * later without an argument, asks for the ad that matches what Open last showed.
 */
#include "shell/HealthMoodSwitcher.h"

#include "engine/Object.h"
#include "monetisation/AdsController.h"

namespace ll {
namespace {

void ShowAll(const std::vector<Object*>& objects, bool shown) {
    for (Object* object : objects) {
        if (object != nullptr) object->SetActive(shown);
    }
}

}  // namespace

void HealthMoodSwitcher::Open(Stat stat) {
    ShowAll(healthObjects, stat == Stat::Health);
    ShowAll(moodObjects, stat == Stat::Mood);
    statBuffer = stat;
}

void HealthMoodSwitcher::ShowAd() { AdsController::ShowAd(statBuffer == Stat::Mood ? AdSource::Mood : AdSource::Health); }

}  // namespace ll

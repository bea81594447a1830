/*
 * Reads the stored facts of a life and turns them into its summary text. DeathData::Load fills the
 * record from a save slot, and LocalizationController::DeathText joins dictionary sentences in a
 * fixed order: career, way of dying, events. Both walk the kEvents table, so the name an event is
 * stored under also ends its sentence key.
 */
#include "shell/DeathText.h"

#include <array>
#include <utility>

#include "engine/Log.h"
#include "engine/StringFormat.h"
#include "foundation/LocalizationController.h"
#include "foundation/SaveManager.h"

namespace ll {
namespace {

// The event sentences in the order the summary tells them.
constexpr std::array<std::pair<const char*, bool DeathData::*>, 8> kEvents{{
    {"Girl", &DeathData::DeathEventGirl},
    {"Careerist", &DeathData::DeathEventCareerist},
    {"Azart", &DeathData::DeathEventAzart},
    {"Idiot", &DeathData::DeathEventIdiot},
    {"Doctor", &DeathData::DeathEventDoctor},
    {"NoDoctor", &DeathData::DeathEventNoDoctor},
    {"Legal", &DeathData::DeathEventLegal},
    {"Illegal", &DeathData::DeathEventIllegal},
}};

// The career sentence follows how far up the ladder the main job was.
std::string WorkKey(int work, int additional) {
    if (work < 0) return "DeathWork02";  // only a side job
    // The bounds are inclusive: work 5 without a side job gives DeathWork01, work 5 with one gives
    // DeathWork02, and work 6 gives DeathWork03 whatever the side job.
    if (work <= 5) return additional < 0 ? "DeathWork01" : "DeathWork02";
    if (work <= 10) return "DeathWork03";
    if (work <= 15) return "DeathWork04";
    return "";
}

}  // namespace

DeathData DeathData::Load(int saveIndex) {
    DeathData data;
    data.CurrentWorkIndex = SaveManager::LoadCurrentIndex(SaveManager::KEYWork, saveIndex);
    data.CurrentWorkAdditionalIndex = SaveManager::LoadCurrentIndex(SaveManager::KEYWorkAdditional, saveIndex);
    const int type = SaveManager::LoadDeathType(saveIndex);
    // The stored number is cast only when it lies between 0 and DeathType::Age; anything else,
    // such as -1, reads as NotDead.
    data.DeathType =
        type >= 0 && type <= static_cast<int>(DeathType::Age) ? static_cast<ll::DeathType>(type) : ll::DeathType::NotDead;
    data.DeathSubType = SaveManager::LoadDeathSubtype(saveIndex);
    // The member pointer selects the field to fill, so a new event needs a field, a table row and
    // a larger array size, but no change here.
    for (const auto& [name, flag] : kEvents) data.*flag = SaveManager::LoadEvent(name, saveIndex);
    return data;
}

std::string LocalizationController::DeathText(const DeathData* deathData) {
    if (!Loaded()) {
        Log::Info("LocalizationController not initiated");
        return "";
    }
    if (deathData == nullptr) {
        Log::Info("deathData null");
        return "";
    }
    std::string text;
    // Each sentence brings its own trailing space, so the finished text ends in one too.
    const auto sentence = [&text](const std::string& key) { text += GetText(key) + " "; };
    if (deathData->CurrentWorkIndex >= 0 || deathData->CurrentWorkAdditionalIndex >= 0) {
        sentence(WorkKey(deathData->CurrentWorkIndex, deathData->CurrentWorkAdditionalIndex));
    }
    // The key joins the type's text and the subtype number, so each pair in use needs its own
    // dictionary entry.
    sentence(Format("Death{0}{1}", ToString(deathData->DeathType), deathData->DeathSubType));
    bool anyEvent = false;
    for (const auto& [name, flag] : kEvents) {
        if (!(deathData->*flag)) continue;
        anyEvent = true;
        sentence(std::string("DeathEvent") + name);
    }
    // Keeps the event part from being empty when none of the flags is set.
    if (!anyEvent) sentence("DeathEventNothing");
    return text;
}

}  // namespace ll

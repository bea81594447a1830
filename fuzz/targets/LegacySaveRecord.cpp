// A life in the store's earlier format: every record reader on the text, then the migration of a store
// that holds it, on a store of its own each time.
#include <cstdint>
#include <string>

#include "foundation/Date.h"
#include "foundation/SaveManager.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"
#include "saves/SaveDataOLD.h"
#include "saves/SaveSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ll;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Prefs::Install(std::make_unique<MemoryPreferences>());
    Clock::Install(std::make_unique<ManualClock>(DateTime::Make(2026, 3, 10, 10)));
    SaveManager::SetCurrentSaveIndex(-1);
    SaveSystem::SaveDatas.clear();
    std::string error;
    record::Parse<Date>(text, error);
    record::Parse<DailySaveData>(text, error);
    record::Parse<SaveDataOLD>(text, error);
    SaveSystem::ParseSave(text, error);
    Prefs::SetString(SaveSystem::numberKey, "2");
    Prefs::SetString(std::string(SaveSystem::saveKey) + "0", text);
    Prefs::SetString(std::string(SaveSystem::saveKey) + "1", text);
    Prefs::SetString("DailySave 0", text);
    SaveManager::CheckSaveVersion();
    SaveSystem::LoadDaily(0);
    for (int slot = 0; slot < 2; ++slot) SaveManager::LoadPlayerName(slot);
    return 0;
}

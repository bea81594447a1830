#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/SaveManager.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"
#include "platform/PreferencesStore.h"
#include "saves/SaveSystem.h"

namespace ll {

// An empty store, a fixed device clock and a log to read, for every test of the save records.
class SaveStoreFixture : public ::testing::Test {
protected:
    static inline const DateTime kNow = DateTime::Make(2026, 3, 10, 10, 0, 0);

    void SetUp() override {
        auto store = std::make_unique<MemoryPreferences>();
        store_ = store.get();
        Prefs::Install(std::move(store));
        Clock::Install(std::make_unique<ManualClock>(kNow));
        SaveManager::SetCurrentSaveIndex(-1);
        SaveSystem::SaveDatas.clear();
        SaveSystem::CurrentDailySaveData = DailySaveData();
    }

    // A store of the earlier format: the count and one text per life.
    static void PutOldSaves(const std::vector<std::string>& texts) {
        Prefs::SetString(SaveSystem::numberKey, std::to_string(texts.size()));
        for (size_t i = 0; i < texts.size(); ++i) Prefs::SetString(SaveSystem::saveKey + std::to_string(i), texts[i]);
    }

    // Every entry of the store, to compare a store before and after.
    const std::map<std::string, MemoryPreferences::Value>& Entries() const { return store_->Values(); }
    std::string Pref(const std::string& key) const { return store_->Describe(key); }
    // The entries of one slot, without its prefix.
    std::map<std::string, std::string> SlotEntries(int slot) const {
        std::map<std::string, std::string> entries;
        const std::string prefix = SaveManager::GetSaveKey(slot);
        for (const auto& [key, value] : Entries()) {
            if (key.starts_with(prefix)) entries[key.substr(prefix.size())] = store_->Describe(key);
        }
        return entries;
    }

    MemoryPreferences* store_ = nullptr;
    LogCapture log_;
};

}  // namespace ll

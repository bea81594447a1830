#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "saves/DailySaveData.h"
#include "saves/SaveData.h"

namespace ll {

// The reader of the earlier save format, which kept each life as one JSON record. Only the
// save version check reads it, once; nothing writes this format any more.
class SaveSystem {
public:
    static constexpr const char* numberKey = "Saves count";
    static constexpr const char* reserv_numberKey = "Saves count reserv";
    static constexpr const char* saveKey = "Save ";
    static constexpr const char* WinKey = "ThisSaveWasWin ";
    static constexpr const char* DailyKey = "DailySave ";
    // Far more lives than anyone started in the earlier versions. A larger count is damage: reading
    // that many records would exhaust the device, so only this many are looked at.
    static constexpr int MostOldSaves = 1000;

    // The lives read by LoadAll, by record number. A record that could not be read is an empty
    // entry, so that every life keeps its number.
    static inline std::vector<std::optional<SaveData>> SaveDatas;
    static inline DailySaveData CurrentDailySaveData;

    // The legacy index exists: the store still has to be migrated.
    static bool HasOldSave();
    static const std::vector<std::optional<SaveData>>& GetOldSaves();
    // Reads every record the legacy index counts; a count that is not a decimal whole number counts
    // as 0, one above MostOldSaves as MostOldSaves. A record that is missing, empty or unreadable
    // is logged by its key and left empty.
    static void LoadAll();
    static bool LoadWin(int index);
    // The daily record of a legacy life, or a default one when it has none or it cannot be read
    // (logged). It also becomes CurrentDailySaveData.
    static DailySaveData LoadDaily(int saveIndex);
    // Copies the legacy count to "Saves count reserv" and removes the legacy index. The records
    // themselves stay in the store.
    static void DeleteOldVersion();

    // One legacy life text in the later layout, else in the first layout converted. nullopt with the
    // reason (of the later layout) when it fits neither.
    static std::optional<SaveData> ParseSave(std::string_view text, std::string& error);
};

}  // namespace ll

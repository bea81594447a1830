/*
 * Reads the lives of the earlier save format from the preferences store. The count entry says how
 * many numbered records to look for; LoadAll parses each one, trying the later layout and then the
 * first, and keeps the results in SaveDatas. Win flags and daily records have their own keys and
 * are read on request. The results are static, so a new load replaces what earlier callers were
 * given by reference.
 */
#include "saves/SaveSystem.h"

#include <cctype>
#include <charconv>

#include "engine/Log.h"
#include "engine/StringFormat.h"
#include "platform/PreferencesStore.h"
#include "saves/SaveDataOLD.h"

namespace ll {
namespace {

// The legacy count was written by a number formatter: surrounding blanks and a "+" are accepted.
std::optional<int> ParseCount(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars takes a minus but no plus, so "+5" is stripped to "5". "+-5" keeps its plus and
    // is therefore refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12a"; a number too large for int is reported
    // through error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string LoadCountText() { return Prefs::GetString(SaveSystem::numberKey, "0"); }

}  // namespace

bool SaveSystem::HasOldSave() { return Prefs::HasKey(numberKey); }

const std::vector<std::optional<SaveData>>& SaveSystem::GetOldSaves() {
    LoadAll();
    return SaveDatas;
}

// Judge success by the returned value, not by error: a life read in the first layout still leaves
// the later layout's complaint in error.
std::optional<SaveData> SaveSystem::ParseSave(std::string_view text, std::string& error) {
    const auto json = record::ParseObject(text, error);
    if (!json) return std::nullopt;
    try {
        return SaveData::FromJson(*json);
    } catch (const RecordError& failure) {
        error = failure.what();
    }
    try {
        return SaveDataOLD::FromJson(*json).ToSaveData();
    } catch (const RecordError&) {
        return std::nullopt;
    }
}

void SaveSystem::LoadAll() {
    const std::string countText = LoadCountText();
    const auto parsedCount = ParseCount(countText);
    if (!parsedCount) Log::Warning(Format("Old save count \"{0}\" is not a whole number and counts as 0", countText));
    // A negative count passes through and the loop below reads nothing.
    int count = parsedCount.value_or(0);
    if (count > MostOldSaves) {
        Log::Warning(
            Format("Old save count {0} is beyond any real store; only the first {1} records are read", count, MostOldSaves));
        count = MostOldSaves;
    }
    SaveDatas.clear();
    for (int i = 0; i < count; ++i) {
        const std::string key = saveKey + std::to_string(i);
        std::string error;
        SaveDatas.push_back(ParseSave(Prefs::GetString(key, ""), error));
        if (!SaveDatas.back()) Log::Warning(Format("Old save record \"{0}\" cannot be read: {1}", key, error));
    }
}

// Only a stored 1 counts as a win; a missing entry reads as 0.
bool SaveSystem::LoadWin(int index) { return Prefs::GetInt(WinKey + std::to_string(index), 0) == 1; }

DailySaveData SaveSystem::LoadDaily(int saveIndex) {
    // Reset first, so that a slot without a record does not show the previous slot's. Index -1
    // stands for no slot and keeps the default.
    CurrentDailySaveData = DailySaveData();
    const std::string key = DailyKey + std::to_string(saveIndex);
    if (saveIndex != -1 && Prefs::HasKey(key)) {
        std::string error;
        if (const auto daily = record::Parse<DailySaveData>(Prefs::GetString(key, ""), error)) {
            CurrentDailySaveData = *daily;
        } else {
            Log::Warning(Format("Old daily record \"{0}\" cannot be read and counts as day 0: {1}", key, error));
        }
    }
    return CurrentDailySaveData;
}

void SaveSystem::DeleteOldVersion() {
    // The count has to be copied before its key is deleted. It is not held to MostOldSaves: 5000
    // is kept as 5000.
    Prefs::SetInt(reserv_numberKey, ParseCount(LoadCountText()).value_or(0));
    Prefs::DeleteKey(numberKey);
}

}  // namespace ll

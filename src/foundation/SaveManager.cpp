/*
 * Keeps lives in the preferences store as flat entries, with the slot number inside the key, and
 * works out which slots are taken. A typed pair builds its key through Key, then passes it to one
 * of the encodings: int, float, string, bool, 64-bit number as text, or date as ticks. Slot -1
 * stands for the current life, so SetCurrentSaveIndex must run before such calls. The count of
 * lives is a separate entry that can disagree with the slots really stored; StoredSlots and
 * StartNewGame reconcile the two.
 */
#include "foundation/SaveManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/Log.h"
#include "platform/DeviceClock.h"
#include "platform/PreferencesStore.h"
#include "platform/Saturating.h"
#include "platform/Utf8.h"

namespace ll {
namespace {

constexpr std::string_view SlotKeyPrefix = SaveManager::KEY_SlotPrefix;

// The enumerator is stored as text. Absent or unknown text gives the enumerator with value 0,
// which therefore serves as the default for race and sex.
template <class E>
E LoadEnum(const std::string& key) {
    const std::string text = SaveManager::LoadString(key, "");
    return ParseEnum<E>(text).value_or(static_cast<E>(0));
}

}  // namespace

// The raw stored number: it may be negative or exceed the lives stored, so callers that choose a
// slot compare it with SlotsWithEntries.
int SaveManager::SavesCount() { return Prefs::GetInt(KEY_Saves, 0); }
void SaveManager::SetSavesCount(int count) { Prefs::SetInt(KEY_Saves, count); }

// Finds the taken slots by jumping from one slot's first key to the next slot's, so the number of
// lookups follows the number of slots and not of entries. This relies on the store searching its
// keys in byte order. The result is ascending, without repeats or negative numbers.
std::vector<int> SaveManager::SlotsWithEntries() {
    const std::string prefix(SlotKeyPrefix);
    std::vector<int> slots;
    for (std::optional<std::string> key = Prefs::FirstKeyFrom(prefix); key && key->starts_with(prefix);) {
        // "Save index 12 Money": the slot number runs from the prefix to the next space.
        const size_t space = key->find(' ', prefix.size());
        const char* begin = key->data() + prefix.size();
        // Without a space the number runs to the key's end. The jump below then appends a zero
        // byte, which gives the smallest string after that key, so the loop still moves on.
        const char* end = space == std::string::npos ? key->data() + key->size() : key->data() + space;
        int slot = -1;
        const auto [ptr, error] = std::from_chars(begin, end, slot);
        // The number must fill the whole range: "12x", an empty number and one too large for int
        // are passed over. from_chars accepts a minus sign, so negative slots need their own test.
        if (error == std::errc() && ptr == end && slot >= 0) slots.push_back(slot);
        // Every key of that slot starts with "Save index 12 "; '!' follows ' ', so the first key
        // from "Save index 12!" on belongs to the next slot.
        key = Prefs::FirstKeyFrom(space == std::string::npos ? *key + '\0' : key->substr(0, space) + '!');
    }
    // Byte order puts slot 10 before slot 2, and a hand-written "Save index 07" names slot 7 again.
    std::sort(slots.begin(), slots.end());
    // unique drops neighbours that are equal, so it depends on the sort before it.
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    return slots;
}

// Lists the slots that hold entries and lie below the count. With a count of 5 and entries in
// slots 0, 1 and 7, slot 7 is dropped, 0 and 1 are returned, and the warning says nothing is
// stored from slot 2 on.
std::vector<int> SaveManager::StoredSlots() {
    const int count = SavesCount();
    std::vector<int> slots = SlotsWithEntries();
    std::erase_if(slots, [count](int slot) { return slot >= count; });
    // One past the highest listed slot, so a gap lower down raises no warning: slots 0 and 3 with
    // a count of 4 pass quietly.
    const int stored = slots.empty() ? 0 : slots.back() + 1;
    if (count > stored) {
        Log::Warning("The stored count of lives ('" + std::string(KEY_Saves) + "') is " + std::to_string(count) +
                     " but no life is stored from slot " + std::to_string(stored) + " on; only the stored lives are listed");
    }
    return slots;
}

void SaveManager::StartNewGame() {
    // A new life takes a slot no stored life holds and the count then covers, so that a count
    // edited or damaged by hand neither lays two lives over each other nor hides the new one.
    const std::vector<int> used = SlotsWithEntries();
    // Takes the larger of the count, held at 0 or above, and the slot after the last one used: a
    // count of 2 with entries in 0, 1 and 7 gives slot 8. The sum is done in 64 bits because the
    // last slot may be the largest int.
    const int64_t next = std::max<int64_t>(std::max(SavesCount(), 0), used.empty() ? 0 : int64_t{used.back()} + 1);
    int slot = static_cast<int>(next);
    // The largest int is ruled out as a slot too, since the count would have to be one higher to
    // cover it.
    if (next >= std::numeric_limits<int>::max()) {
        // Past the last number the count can cover: the lowest slot nothing is stored in.
        slot = 0;
        // Relies on the list being ascending and free of repeats: 0, 1, 3 stops at 2, and a list
        // without gaps ends one past its last slot.
        for (const int taken : used) {
            if (taken != slot) break;
            ++slot;
        }
    }
    SetCurrentSaveIndex(slot);
    // The count is raised at once, before anything is saved in the slot, so another new game
    // started now would take a different one. Filling a gap leaves a higher count unchanged.
    SetSavesCount(std::max(SavesCount(), slot + 1));
}

// The text after the prefix must match what GetSaveKey writes, including the space: "1 " does not
// match the keys of slot 12. A negative index names no life and passes an empty text.
void SaveManager::SetCurrentSaveIndex(int index) {
    currentSaveIndex_ = index;
    Prefs::KeepResident(KEY_SlotPrefix, index >= 0 ? std::to_string(index) + " " : "");
}

// The closing space keeps slots apart, so that the keys of slot 12 do not start with the prefix of
// slot 1. SlotsWithEntries reads the number back by that same space.
std::string SaveManager::GetSaveKey(int save) { return std::string(SlotKeyPrefix) + std::to_string(save) + " "; }

// -1 is resolved at the moment of the call, so the same call reaches another life once the current
// index changes.
std::string SaveManager::Key(const std::string& name, int saveIndex) {
    return GetSaveKey(saveIndex == -1 ? currentSaveIndex_ : saveIndex) + name;
}

// Encodings --------------------------------------------------------------------

void SaveManager::SaveInt(const std::string& key, int value) { Prefs::SetInt(key, value); }
int SaveManager::LoadInt(const std::string& key, int defaultValue) { return Prefs::GetInt(key, defaultValue); }
void SaveManager::SaveFloat(const std::string& key, float value) { Prefs::SetFloat(key, value); }
float SaveManager::LoadFloat(const std::string& key, float defaultValue) { return Prefs::GetFloat(key, defaultValue); }
void SaveManager::SaveString(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }
std::string SaveManager::LoadString(const std::string& key, const std::string& defaultValue) {
    return Prefs::GetString(key, defaultValue);
}
void SaveManager::SaveBool(const std::string& key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }
// The default serves an absent key alone. A stored number other than 1 reads as false, even where
// the default is true.
bool SaveManager::LoadBool(const std::string& key, bool defaultValue) {
    if (!Prefs::HasKey(key)) return defaultValue;
    return Prefs::GetInt(key, 0) == 1;
}
// Written as decimal text because the store's integers are int, too narrow for tick counts and
// large sums.
void SaveManager::SaveLong(const std::string& key, int64_t value) { Prefs::SetString(key, std::to_string(value)); }
// An absent entry and a damaged one differ: money with no entry loads as the default of 1000,
// while money stored as "12abc" loads as 0.
int64_t SaveManager::LoadLong(const std::string& key, int64_t defaultValue) {
    if (!Prefs::HasKey(key)) return defaultValue;
    const std::string text = Prefs::GetString(key, "");
    int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [ptr, error] = std::from_chars(begin, end, value);
    if (text.empty() || error != std::errc() || ptr != end) return 0;  // present but unreadable reads as 0
    return value;
}
void SaveManager::SaveDate(const std::string& key, const DateTime& value) { SaveLong(key, value.Ticks()); }
DateTime SaveManager::LoadDate(const std::string& key, const DateTime& defaultValue) {
    // Asking with 0 lets an absent entry, an unreadable one and a stored tick count of 0 all end
    // in the caller's default.
    const int64_t ticks = LoadLong(key, 0);
    // A tick count of no real date (negative, past 9999-12-31) is treated like an absent one.
    if (ticks == 0 || !DateTime::IsValidTicks(ticks)) return defaultValue;
    return DateTime::FromTicks(ticks);
}

// The first day of the device clock's present month: on the 17th of May it gives the 1st of May.
// It is worked out anew per call, so a life without a stored date sees it move with the clock.
DateTime SaveManager::DefaultDateCurrent() {
    const DateTime now = Clock::Now();
    return DateTime::Make(now.Year(), now.Month(), 1);
}

// Lies 18 years before the default current date, so a life with neither date stored starts at
// exactly 18.
DateTime SaveManager::DefaultDateBirth() { return DefaultDateCurrent().AddYears(-18); }

// Typed pairs --------------------------------------------------------------------

void SaveManager::SaveAvailable(bool v, int s) { SaveBool(Key(KEY_Available, s), v); }
// A life with no entry counts as available, and LoadRevivalable follows the same rule.
bool SaveManager::LoadAvailable(int s) { return LoadBool(Key(KEY_Available, s), true); }
void SaveManager::SaveDeathType(int v, int s) { SaveInt(Key(KEY_DeathType, s), v); }
int SaveManager::LoadDeathType(int s) { return LoadInt(Key(KEY_DeathType, s), 0); }
void SaveManager::SaveDeathSubtype(int v, int s) { SaveInt(Key(KEY_DeathSubtype, s), v); }
int SaveManager::LoadDeathSubtype(int s) { return LoadInt(Key(KEY_DeathSubtype, s), 0); }
void SaveManager::SaveRevivalable(bool v, int s) { SaveBool(Key(KEY_Revivalable, s), v); }
bool SaveManager::LoadRevivalable(int s) { return LoadBool(Key(KEY_Revivalable, s), true); }
// Repairs the bytes first, then cuts by code points and not by bytes, so a Cyrillic letter of two
// bytes is not split at the limit.
std::string SaveManager::FitPlayerName(std::string_view name) {
    return std::string(Utf8::FirstCodePoints(Utf8::Repaired(name), PlayerNameLimit));
}
void SaveManager::SavePlayerName(const std::string& v, int s) { SaveString(Key(KEY_PlayerName, s), FitPlayerName(v)); }
// Fitted again on loading, because the stored text may have been changed outside SavePlayerName.
std::string SaveManager::LoadPlayerName(int s) { return FitPlayerName(LoadString(Key(KEY_PlayerName, s), "")); }
void SaveManager::SaveRace(Race v, int s) { SaveString(Key(KEY_Race, s), std::string(ToString(v))); }
Race SaveManager::LoadPlayerRace(int s) { return LoadEnum<Race>(Key(KEY_Race, s)); }
void SaveManager::SaveSex(Sex v, int s) { SaveString(Key(KEY_Sex, s), std::string(ToString(v))); }
Sex SaveManager::LoadPlayerSex(int s) { return LoadEnum<Sex>(Key(KEY_Sex, s)); }
void SaveManager::SavePlayerDateBirth(const DateTime& v, int s) { SaveDate(Key(KEY_DateBirth, s), v); }
// The birth default depends on today's clock, not on the life's stored current date.
DateTime SaveManager::LoadPlayerDateBirth(int s) { return LoadDate(Key(KEY_DateBirth, s), DefaultDateBirth()); }
void SaveManager::SavePlayerDateCurrent(const DateTime& v, int s) { SaveDate(Key(KEY_DateCurrent, s), v); }
DateTime SaveManager::LoadPlayerDateCurrent(int s) { return LoadDate(Key(KEY_DateCurrent, s), DefaultDateCurrent()); }
void SaveManager::SavePlayerMaxAge(int v, int s) { SaveInt(Key(KEY_MaxAge, s), v); }
int SaveManager::LoadPlayerMaxAge(int s) { return LoadInt(Key(KEY_MaxAge, s), 90); }
void SaveManager::SavePlayerMoney(int64_t v, int s) { SaveLong(Key(KEY_Money, s), v); }
int64_t SaveManager::LoadPlayerMoney(int s) { return LoadLong(Key(KEY_Money, s), 1000); }
void SaveManager::SavePlayerHealth(float v, int s) { SaveFloat(Key(KEY_Health, s), v); }
float SaveManager::LoadPlayerHealth(int s) { return LoadFloat(Key(KEY_Health, s), 100.0F); }
void SaveManager::SavePlayerMood(float v, int s) { SaveFloat(Key(KEY_Mood, s), v); }
float SaveManager::LoadPlayerMood(int s) { return LoadFloat(Key(KEY_Mood, s), 100.0F); }
// The slot argument is ignored and the key carries no slot, so this date is shared by the lives.
// The same holds for the work time and the two granted dates below, and SlotsWithEntries does not
// see them.
void SaveManager::SavePlayerLifePotion(const DateTime& v, int) { SaveDate(KEY_LifePotion, v); }
DateTime SaveManager::LoadPlayerLifePotion(int) { return LoadDate(KEY_LifePotion, DateTime::Min()); }
void SaveManager::SavePlayerWorkTime(const DateTime& v, int) { SaveDate(KEY_WorkTime, v); }
DateTime SaveManager::LoadPlayerWorkTime(int) { return LoadDate(KEY_WorkTime, DateTime::Min()); }
void SaveManager::SaveLifePotionGranted(const DateTime& v) { SaveDate(KEY_LifePotionGranted, v); }
DateTime SaveManager::LoadLifePotionGranted() { return LoadDate(KEY_LifePotionGranted, DateTime::Min()); }
void SaveManager::SaveWorkTimeGranted(const DateTime& v) { SaveDate(KEY_WorkTimeGranted, v); }
DateTime SaveManager::LoadWorkTimeGranted() { return LoadDate(KEY_WorkTimeGranted, DateTime::Min()); }
// The type becomes part of the entry's name, so there is one index per type and life; renaming a
// type would orphan its entry. The other pairs that take a key or type work the same way.
void SaveManager::SaveCurrentIndex(const std::string& type, int v, int s) { SaveInt(Key(KEY_Current + type, s), v); }
int SaveManager::LoadCurrentIndex(const std::string& type, int s) { return LoadInt(Key(KEY_Current + type, s), -1); }
void SaveManager::SaveIsReachedItem(const std::string& key, bool v, int s) { SaveBool(Key(KEY_IsReached + key, s), v); }
bool SaveManager::LoadIsReachedItem(const std::string& key, int s) { return LoadBool(Key(KEY_IsReached + key, s), false); }
void SaveManager::SaveExperience(const std::string& key, int v, int s) { SaveInt(Key(KEY_Experience + key, s), v); }
// -1 tells an entry that was not stored apart from a stored experience of 0.
int SaveManager::LoadExperience(const std::string& key, int s) { return LoadInt(Key(KEY_Experience + key, s), -1); }
void SaveManager::SaveQuickDate(const std::string& key, const DateTime& v, int s) { SaveDate(Key(KEY_QuickDate + key, s), v); }
// The earliest date stands for no date, also when the stored one is unreadable.
DateTime SaveManager::LoadQuickDate(const std::string& key, int s) {
    return LoadDate(Key(KEY_QuickDate + key, s), DateTime::Min());
}
void SaveManager::SaveGoalState(const std::string& key, int v, int s) { SaveInt(Key(KEY_GoalState + key, s), v); }
int SaveManager::LoadGoalState(const std::string& key, int s) { return LoadInt(Key(KEY_GoalState + key, s), 0); }
// Once saved, this value outranks the default LoadTutorEnabled derives from the slot argument.
void SaveManager::SaveTutorEnabled(bool v, int s) { SaveBool(Key(KEY_TutorEnabled, s), v); }
// Only the first life (or the current one) runs the tutorial unless the player chose it.
bool SaveManager::LoadTutorEnabled(int s) { return LoadBool(Key(KEY_TutorEnabled, s), s < 1); }
void SaveManager::SaveTutorCompleted(const std::string& key, bool v, int s) { SaveBool(Key(KEY_TutorComplited + key, s), v); }
bool SaveManager::LoadTutorCompleted(const std::string& key, int s) { return LoadBool(Key(KEY_TutorComplited + key, s), false); }
void SaveManager::SaveEvent(const std::string& type, bool v, int s) { SaveBool(Key(KEY_Event + type, s), v); }
bool SaveManager::LoadEvent(const std::string& type, int s) { return LoadBool(Key(KEY_Event + type, s), false); }
void SaveManager::SaveMobileUser(const std::string& key, const std::string& v, int s) {
    SaveString(Key(KEY_MobileUser + key, s), v);
}
std::string SaveManager::LoadMobileUser(const std::string& key, const std::string& defaultContent, int s) {
    return LoadString(Key(KEY_MobileUser + key, s), defaultContent);
}
void SaveManager::SaveMobileNextEventDate(const DateTime& v, int s) { SaveDate(Key(KEY_MobileNextEventDate, s), v); }
DateTime SaveManager::LoadMobileNextEventDate(int s) { return LoadDate(Key(KEY_MobileNextEventDate, s), DateTime::Min()); }
void SaveManager::SaveMobileNextEventFastNumber(int v, int s) { SaveInt(Key(KEY_MobileNextEventFastNumber, s), v); }
int SaveManager::LoadMobileNextEventFastNumber(int s) { return LoadInt(Key(KEY_MobileNextEventFastNumber, s), 0); }
void SaveManager::SaveDailyDayNumber(int v, int s) { SaveInt(Key(KEY_DailyDayNumber, s), v); }
// The caller supplies the default, so a first day can be told from a stored number.
int SaveManager::LoadDailyDayNumber(int defaultDay, int s) { return LoadInt(Key(KEY_DailyDayNumber, s), defaultDay); }
void SaveManager::SaveDailyNextDate(const DateTime& v, int s) { SaveDate(Key(KEY_DailyNextDate, s), v); }
// An unreadable stored date also gives the caller's default, by way of LoadDate.
DateTime SaveManager::LoadDailyNextDate(const DateTime& defaultDate, int s) {
    return LoadDate(Key(KEY_DailyNextDate, s), defaultDate);
}
// The sum is 64-bit and goes through the text encoding, while the bonus beside it is a plain int;
// loading must use the same encoding as saving. The slot machine's pair below is split alike.
void SaveManager::SaveRouletteSum(int64_t v, int s) { SaveLong(Key(KEY_RouletteSum, s), v); }
int64_t SaveManager::LoadRouletteSum(int s) { return LoadLong(Key(KEY_RouletteSum, s), 0); }
void SaveManager::SaveRouletteBonus(int v, int s) { SaveInt(Key(KEY_RouletteBonus, s), v); }
int SaveManager::LoadRouletteBonus(int s) { return LoadInt(Key(KEY_RouletteBonus, s), 0); }
void SaveManager::SaveSlotSum(int64_t v, int s) { SaveLong(Key(KEY_SlotSum, s), v); }
int64_t SaveManager::LoadSlotSum(int s) { return LoadLong(Key(KEY_SlotSum, s), 0); }
void SaveManager::SaveSlotBonus(int v, int s) { SaveInt(Key(KEY_SlotBonus, s), v); }
int SaveManager::LoadSlotBonus(int s) { return LoadInt(Key(KEY_SlotBonus, s), 0); }
// The total has its own entry and is not derived from the counts per type, so saving one does not
// change the other.
void SaveManager::SaveAdsTotalCount(int v, int s) { SaveInt(Key(KEY_AdsTotalCount, s), v); }
int SaveManager::LoadAdsTotalCount(int s) { return LoadInt(Key(KEY_AdsTotalCount, s), 0); }
void SaveManager::SaveAdsCount(const std::string& type, int v, int s) { SaveInt(Key(KEY_AdsCount + type, s), v); }
int SaveManager::LoadAdsCount(const std::string& type, int s) { return LoadInt(Key(KEY_AdsCount + type, s), 0); }
void SaveManager::SaveAdsLastTime(const std::string& type, const DateTime& v, int s) {
    SaveDate(Key(KEY_AdsLastTime + type, s), v);
}
DateTime SaveManager::LoadAdsLastTime(const std::string& type, int s) {
    return LoadDate(Key(KEY_AdsLastTime + type, s), DateTime::Min());
}
// The history is stored as the caller gives it, without a check of its form here.
void SaveManager::SaveLifeHistory(const std::string& v, int s) { SaveString(Key(KEY_LifeHistory, s), v); }
std::string SaveManager::LoadLifeHistory(int s) { return LoadString(Key(KEY_LifeHistory, s), ""); }
void SaveManager::SaveLifeHistoryMarks(int v, int s) { SaveInt(Key(KEY_LifeHistoryMarks, s), v); }
int SaveManager::LoadLifeHistoryMarks(int s) { return LoadInt(Key(KEY_LifeHistoryMarks, s), 0); }

}  // namespace ll

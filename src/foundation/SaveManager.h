#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/CharacterTypes.h"
#include "platform/DateTime.h"

namespace ll {

// Forms the keys of every life's entries in the preferences store and converts
// values to and from it. Every pair takes the slot last; -1 means the current slot.
class SaveManager {
public:
    // Every entry of a life starts with it, then the slot number and a space.
    static constexpr const char* KEY_SlotPrefix = "Save index ";
    static constexpr const char* KEY_SAVEVERSION = "Save version";
    static constexpr const char* SAVEVERSION_DEFAULT = "?";
    static constexpr const char* SAVEVERSION_001 = "001";
    static constexpr const char* KEY_Saves = "Saves";
    static constexpr const char* KEY_LifePotion = "LifePotion";
    static constexpr const char* KEY_WorkTime = "WorkTime";
    // When each boost was last granted, on the device clock: a clock set back before it is seen.
    static constexpr const char* KEY_LifePotionGranted = "LifePotion granted";
    static constexpr const char* KEY_WorkTimeGranted = "WorkTime granted";
    static constexpr const char* KEY_TutorComplete = "TutorComplete";

    static constexpr const char* KEY_Available = "Available";
    static constexpr const char* KEY_DeathType = "Death type ";
    static constexpr const char* KEY_DeathSubtype = "Death subtype ";
    static constexpr const char* KEY_Revivalable = "Revivalable";
    static constexpr const char* KEY_PlayerName = "PlayerName";
    static constexpr const char* KEY_Race = "Race";
    static constexpr const char* KEY_Sex = "Sex";
    static constexpr const char* KEY_DateBirth = "DateBirth";
    static constexpr const char* KEY_DateCurrent = "DateCurrent";
    static constexpr const char* KEY_MaxAge = "MaxAge";
    static constexpr const char* KEY_Money = "Money";
    static constexpr const char* KEY_Health = "Health";
    static constexpr const char* KEY_Mood = "Mood";
    static constexpr const char* KEY_Current = "Current index ";
    static constexpr const char* KEY_IsReached = "Is reached ";
    static constexpr const char* KEY_Experience = "Experience ";
    static constexpr const char* KEY_QuickDate = "Quick Date ";
    static constexpr const char* KEY_GoalState = "Goal state ";
    static constexpr const char* KEY_TutorEnabled = "Tutor enabled";
    static constexpr const char* KEY_TutorComplited = "Tutor Complited ";
    static constexpr const char* KEY_Event = "Event ";
    static constexpr const char* KEY_MobileUser = "Mobile user ";
    static constexpr const char* KEY_MobileNextEventDate = "Mobile next event date";
    static constexpr const char* KEY_MobileNextEventFastNumber = "Mobile next event fast number";
    static constexpr const char* KEY_DailyDayNumber = "Daily day number";
    static constexpr const char* KEY_DailyNextDate = "Daily next date";
    static constexpr const char* KEY_RouletteSum = "Roulette sum";
    static constexpr const char* KEY_RouletteBonus = "Roulette bonus";
    static constexpr const char* KEY_SlotSum = "Slot sum";
    static constexpr const char* KEY_SlotBonus = "Slot bonus";
    static constexpr const char* KEY_AdsTotalCount = "Ads total count ";
    static constexpr const char* KEY_AdsCount = "Ads count ";
    static constexpr const char* KEY_AdsLastTime = "Ads last time ";
    static constexpr const char* KEY_LifeHistory = "Life history";
    static constexpr const char* KEY_LifeHistoryMarks = "Life history marks";

    static constexpr const char* KEYWork = "Work";
    static constexpr const char* KEYWorkAdditional = "WorkAdditional";
    static constexpr const char* KEYStudy1 = "Study1";
    static constexpr const char* KEYStudy2 = "Study2";

    // Slots ----------------------------------------------------------------------
    static int SavesCount();
    static void SetSavesCount(int count);
    // The slots below SavesCount that hold any entry, lowest first: the lives there are to list.
    // Found from the stored keys, so a count edited or damaged far past them costs nothing.
    static std::vector<int> StoredSlots();
    static int CurrentSaveIndex() { return currentSaveIndex_; }
    // The store keeps the current slot's entries at hand; the other lives are read when asked for.
    static void SetCurrentSaveIndex(int index);
    // Opens a new slot, one that holds nothing yet, and makes it current; writes nothing of
    // the slot itself.
    static void StartNewGame();
    // Copies the lives of the earlier save format into slots once, then marks the store's format.
    // The menu calls it each time it is enabled.
    static void CheckSaveVersion();
    static std::string GetSaveKey(int save);
    // The full key of a slot's entry: prefix, name, and the caller's name if any.
    static std::string Key(const std::string& name, int saveIndex);

    // Typed pairs ----------------------------------------------------------------
    static void SaveAvailable(bool isAvailable, int saveIndex = -1);
    static bool LoadAvailable(int saveIndex = -1);
    static void SaveDeathType(int deathType, int saveIndex = -1);
    static int LoadDeathType(int saveIndex = -1);
    static bool IsWin(int saveIndex = -1) { return LoadDeathType(saveIndex) == 1; }
    static bool IsDead(int saveIndex = -1) { return LoadDeathType(saveIndex) != 0; }
    static void SaveDeathSubtype(int deathSubtype, int saveIndex = -1);
    static int LoadDeathSubtype(int saveIndex = -1);
    static void SaveRevivalable(bool isRevivalable, int saveIndex = -1);
    static bool LoadRevivalable(int saveIndex = -1);
    // The most characters a player's name holds, however it comes in: typed, migrated or read from the store.
    static constexpr int PlayerNameLimit = 24;
    // The name as the game keeps it: UTF-8 (broken bytes repaired) of at most PlayerNameLimit characters.
    static std::string FitPlayerName(std::string_view name);
    static void SavePlayerName(const std::string& value, int saveIndex = -1);
    static std::string LoadPlayerName(int saveIndex = -1);
    static void SaveRace(Race race, int saveIndex = -1);
    static Race LoadPlayerRace(int saveIndex = -1);
    static void SaveSex(Sex sex, int saveIndex = -1);
    static Sex LoadPlayerSex(int saveIndex = -1);
    static void SavePlayerDateBirth(const DateTime& value, int saveIndex = -1);
    static DateTime LoadPlayerDateBirth(int saveIndex = -1);
    static void SavePlayerDateCurrent(const DateTime& value, int saveIndex = -1);
    static DateTime LoadPlayerDateCurrent(int saveIndex = -1);
    static void SavePlayerMaxAge(int value, int saveIndex = -1);
    static int LoadPlayerMaxAge(int saveIndex = -1);
    static void SavePlayerMoney(int64_t value, int saveIndex = -1);
    static int64_t LoadPlayerMoney(int saveIndex = -1);
    static void SavePlayerHealth(float value, int saveIndex = -1);
    static float LoadPlayerHealth(int saveIndex = -1);
    static void SavePlayerMood(float value, int saveIndex = -1);
    static float LoadPlayerMood(int saveIndex = -1);
    // The two boosts belong to the device: the slot is taken and ignored.
    static void SavePlayerLifePotion(const DateTime& value, int saveIndex = -1);
    static DateTime LoadPlayerLifePotion(int saveIndex = -1);
    static void SavePlayerWorkTime(const DateTime& value, int saveIndex = -1);
    static DateTime LoadPlayerWorkTime(int saveIndex = -1);
    static void SaveLifePotionGranted(const DateTime& value);
    static DateTime LoadLifePotionGranted();
    static void SaveWorkTimeGranted(const DateTime& value);
    static DateTime LoadWorkTimeGranted();
    static void SaveCurrentIndex(const std::string& type, int currentIndex, int saveIndex = -1);
    static int LoadCurrentIndex(const std::string& type, int saveIndex = -1);
    static void SaveIsReachedItem(const std::string& commonKey, bool value, int saveIndex = -1);
    static bool LoadIsReachedItem(const std::string& commonKey, int saveIndex = -1);
    static void SaveExperience(const std::string& commonKey, int exp, int saveIndex = -1);
    static int LoadExperience(const std::string& commonKey, int saveIndex = -1);
    static void SaveQuickDate(const std::string& commonKey, const DateTime& value, int saveIndex = -1);
    static DateTime LoadQuickDate(const std::string& commonKey, int saveIndex = -1);
    static void SaveGoalState(const std::string& nameKey, int state, int saveIndex = -1);
    static int LoadGoalState(const std::string& nameKey, int saveIndex = -1);
    static void SaveTutorEnabled(bool value, int saveIndex = -1);
    static bool LoadTutorEnabled(int saveIndex = -1);
    static void SaveTutorCompleted(const std::string& tutorKey, bool value, int saveIndex = -1);
    static bool LoadTutorCompleted(const std::string& tutorKey, int saveIndex = -1);
    static void SaveEvent(const std::string& type, bool value, int saveIndex = -1);
    static bool LoadEvent(const std::string& type, int saveIndex = -1);
    static void SaveMobileUser(const std::string& nameKey, const std::string& contentToSave, int saveIndex = -1);
    static std::string LoadMobileUser(const std::string& nameKey, const std::string& defaultContent, int saveIndex = -1);
    static void SaveMobileNextEventDate(const DateTime& date, int saveIndex = -1);
    static DateTime LoadMobileNextEventDate(int saveIndex = -1);
    static void SaveMobileNextEventFastNumber(int number, int saveIndex = -1);
    static int LoadMobileNextEventFastNumber(int saveIndex = -1);
    static void SaveDailyDayNumber(int day, int saveIndex = -1);
    static int LoadDailyDayNumber(int defaultDay, int saveIndex = -1);
    static void SaveDailyNextDate(const DateTime& nextDate, int saveIndex = -1);
    static DateTime LoadDailyNextDate(const DateTime& defaultDate, int saveIndex = -1);
    static void SaveRouletteSum(int64_t value, int saveIndex = -1);
    static int64_t LoadRouletteSum(int saveIndex = -1);
    static void SaveRouletteBonus(int value, int saveIndex = -1);
    static int LoadRouletteBonus(int saveIndex = -1);
    static void SaveSlotSum(int64_t value, int saveIndex = -1);
    static int64_t LoadSlotSum(int saveIndex = -1);
    static void SaveSlotBonus(int value, int saveIndex = -1);
    static int LoadSlotBonus(int saveIndex = -1);
    static void SaveAdsTotalCount(int value, int saveIndex = -1);
    static int LoadAdsTotalCount(int saveIndex = -1);
    static void SaveAdsCount(const std::string& adType, int value, int saveIndex = -1);
    static int LoadAdsCount(const std::string& adType, int saveIndex = -1);
    static void SaveAdsLastTime(const std::string& adType, const DateTime& value, int saveIndex = -1);
    static DateTime LoadAdsLastTime(const std::string& adType, int saveIndex = -1);
    // The life's story as LifeHistory's text; a slot of an older game has none.
    static void SaveLifeHistory(const std::string& text, int saveIndex = -1);
    static std::string LoadLifeHistory(int saveIndex = -1);
    // What the month under way has brought so far (LifeMark bits), for the month's sample.
    static void SaveLifeHistoryMarks(int marks, int saveIndex = -1);
    static int LoadLifeHistoryMarks(int saveIndex = -1);

    // The value encodings, on full keys. Public for the migration and the menu.
    static void SaveInt(const std::string& key, int value);
    static int LoadInt(const std::string& key, int defaultValue);
    static void SaveFloat(const std::string& key, float value);
    static float LoadFloat(const std::string& key, float defaultValue);
    static void SaveString(const std::string& key, const std::string& value);
    static std::string LoadString(const std::string& key, const std::string& defaultValue);
    static void SaveBool(const std::string& key, bool value);
    static bool LoadBool(const std::string& key, bool defaultValue);
    static void SaveLong(const std::string& key, int64_t value);
    static int64_t LoadLong(const std::string& key, int64_t defaultValue);
    static void SaveDate(const std::string& key, const DateTime& value);
    static DateTime LoadDate(const std::string& key, const DateTime& defaultValue);

    // The dates a fresh life starts from: the first day of the current real month, and 18 years before.
    static DateTime DefaultDateCurrent();
    static DateTime DefaultDateBirth();

private:
    // Every slot any stored key names, whatever the count says, lowest first.
    static std::vector<int> SlotsWithEntries();
    static inline int currentSaveIndex_ = -1;
};

}  // namespace ll

// The one-time copy of the earlier save format's lives into the key store.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Log.h"
#include "engine/StringFormat.h"
#include "foundation/DeathType.h"
#include "foundation/SaveManager.h"
#include "platform/DeviceClock.h"
#include "saves/SaveMigrationTables.h"
#include "saves/SaveSystem.h"

namespace ll {
namespace {

// One legacy record being written into its slot; the record's key names it in every log line.
class LifeMigration {
public:
    // The record is held by reference, not copied, so it must outlive this object; MigrateOldSaves
    // meets that by running each migration while the loaded list stands. For slot 3 the log name
    // is "Save 3", the very key the record was read from.
    LifeMigration(const SaveData& data, int slot)
        : data_(data), slot_(slot), recordName_(SaveSystem::saveKey + std::to_string(slot)) {}

    // Writes entry after entry straight into the slot, with no undo. Running it again for the same
    // record and slot writes the same entries, except that the boost times are counted anew from
    // the present moment.
    void Run() const {
        SaveManager::SaveAvailable(data_.isAvailable, slot_);
        // An unavailable life leaves only its flag behind: no other entry of the slot is written.
        if (!data_.isAvailable) return;
        SaveManager::SaveDeathType(static_cast<int>(DeathTypeOf()), slot_);
        // The fitted text serves only for the comparison that decides on the warning; the name is
        // passed on below as the record holds it.
        if (SaveManager::FitPlayerName(data_.playerName) != data_.playerName) {
            Log::Warning(
                Format("Old save record \"{0}\": playerName is no text of at most {1} characters; it is kept cut "
                       "to that",
                       recordName_, SaveManager::PlayerNameLimit));
        }
        SaveManager::SavePlayerName(data_.playerName, slot_);
        SaveManager::SaveRace(data_.playerRace, slot_);
        SaveManager::SaveSex(data_.playerSex, slot_);
        SaveManager::SavePlayerMoney(TruncatedMoney(), slot_);
        SaveManager::SavePlayerHealth(data_.health, slot_);
        SaveManager::SavePlayerMood(data_.mood, slot_);
        WithDate(data_.date0, "date0", [this](DateTime date) { SaveManager::SavePlayerDateBirth(date, slot_); });
        WithDate(data_.dateCurrent, "dateCurrent", [this](DateTime date) { SaveManager::SavePlayerDateCurrent(date, slot_); });
        SaveManager::SavePlayerMaxAge(data_.maxAge, slot_);
        // The record counts seconds left, the slot keeps the moment of expiry, so the boost runs
        // on in real time from the migration.
        SaveManager::SavePlayerLifePotion(FromNow(data_.LifePotionSecondsLeft), slot_);
        SaveManager::SavePlayerWorkTime(FromNow(data_.WorkTimeSecondsLeft), slot_);
        SaveManager::SaveSlotBonus(data_.slotBonus, slot_);
        SaveManager::SaveSlotSum(data_.slotSum, slot_);
        SaveManager::SaveRouletteBonus(data_.rouletteBonus, slot_);
        SaveManager::SaveRouletteSum(data_.rouletteSum, slot_);
        SaveTutorial();
        // The position only picks the entry's name: the state at position 8 goes to "GoalHome01".
        // No name is checked here, so a position past the last goal is saved under the empty name.
        ForEach(data_.GoalStates,
                [this](int p, int state) { SaveManager::SaveGoalState(LegacyPositions::Goal(p), state, slot_); });
        SaveCurrentIndexes();
        SaveReached();
        SaveExperience();
        SaveQuickDates();
        SaveDaily();
        // The record knows the last event, the slot the next one, hence the 40 days: a last event
        // on 1 March puts the next on 10 April.
        WithDate(data_.lastEventDate, "lastEventDate",
                 [this](DateTime date) { SaveManager::SaveMobileNextEventDate(date.AddDays(40), slot_); });
        SaveContacts();
        SaveManager::SaveEvent("Girl", data_.deathEventGirl, slot_);
        SaveManager::SaveEvent("Careerist", data_.deathEventCareerist, slot_);
        SaveManager::SaveEvent("Azart", data_.deathEventAzart, slot_);
        SaveManager::SaveEvent("Idiot", data_.deathEventIdiot, slot_);
    }

private:
    // Calls write with position and value for each element in order; an empty list writes nothing,
    // so those entries of the slot stay as they were.
    template <class T, class F>
    static void ForEach(const std::vector<T>& list, F write) {
        // The cast matters for vector<bool>, whose elements are proxy objects: it hands write a
        // real bool.
        for (size_t p = 0; p < list.size(); ++p) write(static_cast<int>(p), static_cast<T>(list[p]));
    }

    // The order decides between causes. A recorded win outranks everything, even a record not
    // marked dead; then health comes before mood. Age is what remains: a dead life with
    // deathHealthN -1 and deathMoodN 2 gives Mood, with both at -1 it gives Age, and deathAgeN is
    // not consulted.
    DeathType DeathTypeOf() const {
        if (SaveSystem::LoadWin(slot_)) return DeathType::Win;
        if (!data_.isDead) return DeathType::NotDead;
        if (data_.deathHealthN >= 0) return DeathType::Health;
        if (data_.deathMoodN >= 0) return DeathType::Mood;
        return DeathType::Age;
    }

    // Toward zero, held to the range of the stored amount so that no value is undefined.
    int64_t TruncatedMoney() const {
        // Casting 2^63 or more to int64_t is undefined, and the integer maximum itself rounds up
        // to 2^63 as a double, so the limit is 2^63 - 1024. Ordinary amounts only lose their
        // fraction: 1234.9 becomes 1234 and -5.7 becomes -5.
        constexpr double kLimit = 9'223'372'036'854'774'784.0;  // the largest double below 2^63
        return static_cast<int64_t>(std::clamp(std::trunc(data_.money), -kLimit, kLimit));
    }

    // The real time a boost with this many seconds left expires. The seconds are held to the
    // calendar's span, beyond which the date is clamped anyway.
    static DateTime FromNow(double secondsLeft) {
        // Integer division, so the span is in whole seconds. Zero seconds left gives the present
        // moment, a negative number one already past.
        constexpr double kSpan = static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerSecond);
        return Clock::Now().AddSeconds(std::clamp(secondsLeft, -kSpan, kSpan));
    }

    // A date whose fields form none is not carried over: its entry keeps the key store's default.
    void WithDate(const Date& date, const std::string& field, const std::function<void(DateTime)>& save) const {
        // The field name is used only in the log line. The save function is called before this
        // method returns, if at all, so callers may let it refer to their own locals.
        if (const auto dateTime = date.ToDateTime()) {
            save(*dateTime);
        } else {
            Log::Warning(Format("Old save record \"{0}\": {1} ({2}) forms no date and is not carried over", recordName_, field,
                                date.Describe()));
        }
    }

    void SaveTutorial() const {
        SaveManager::SaveTutorEnabled(data_.IsTutorEnabled, slot_);
        // Tutorial steps are named by the bare position, counted from 0: the third flag is stored
        // as "2", unlike possessions and courses, which count from 1.
        ForEach(data_.isTutorialComplited,
                [this](int p, bool done) { SaveManager::SaveTutorCompleted(std::to_string(p), done, slot_); });
    }

    void SaveCurrentIndexes() const {
        SaveManager::SaveCurrentIndex("Cloth", data_.currentClothIndex, slot_);
        SaveManager::SaveCurrentIndex("Car", data_.currentCarIndex, slot_);
        SaveManager::SaveCurrentIndex("Home", data_.currentHomeIndex, slot_);
        SaveManager::SaveCurrentIndex("Food", data_.currentFoodIndex, slot_);
        SaveManager::SaveCurrentIndex("Family", data_.currentFamilyIndex, slot_);
        // The pets were plain flags in the record; here they become indexes, 1 for owned and -1
        // for none, the same -1 the other categories start with.
        SaveManager::SaveCurrentIndex("Cat", data_.currentCatStatus ? 1 : -1, slot_);
        SaveManager::SaveCurrentIndex("Dog", data_.currentDogStatus ? 1 : -1, slot_);
        SaveManager::SaveCurrentIndex(SaveManager::KEYWork, data_.currentWorkIndex, slot_);
        SaveManager::SaveCurrentIndex(SaveManager::KEYWorkAdditional, data_.currentWorkAdditionalIndex, slot_);
        // A life from the first layout has its single course here; its second course is still the
        // default -1.
        SaveManager::SaveCurrentIndex(SaveManager::KEYStudy1, data_.currentStudyIndex1, slot_);
        SaveManager::SaveCurrentIndex(SaveManager::KEYStudy2, data_.currentStudyIndex2, slot_);
    }

    void SaveReached() const {
        // Pointers spare a copy of each list. The text is both the category handed to Possession
        // and the start of the stored name, so it must match the spelling tested there.
        const std::pair<const char*, const std::vector<bool>*> lists[] = {
            {"Cloth", &data_.isClothReached}, {"Car", &data_.isCarReached},       {"Home", &data_.isHomeReached},
            {"Food", &data_.isFoodReached},   {"Family", &data_.isFamilyReached},
        };
        // Named, not bound: not every compiler lets a lambda capture a structured binding yet.
        for (const auto& list : lists) {
            const char* category = list.first;
            ForEach(*list.second, [this, category](int p, bool value) {
                // For example, position 0 of "Home" gives "Home01" and position 11 of "Cloth"
                // gives "ClothPremium1".
                SaveManager::SaveIsReachedItem(LegacyPositions::Possession(category, p), value, slot_);
            });
        }
    }

    void SaveExperience() const {
        ForEach(data_.studyExps, [this](int p, int exp) { SaveManager::SaveExperience(LegacyPositions::Study(p), exp, slot_); });
        // The premium course has a field of its own instead of a list position, so its name is
        // fixed. Its value is written even when it is the default -1.
        SaveManager::SaveExperience("StudyPremium01", data_.studyPremiumExp, slot_);
        // Jobs and side jobs share one kind of entry and are told apart by name alone: position 6
        // here is "Work201", position 4 of the side jobs "Work511".
        ForEach(data_.workExps, [this](int p, int exp) { SaveManager::SaveExperience(LegacyPositions::Work(p), exp, slot_); });
        ForEach(data_.workAdditionalExps,
                [this](int p, int exp) { SaveManager::SaveExperience(LegacyPositions::WorkAdditional(p), exp, slot_); });
    }

    void SaveQuickDates() const {
        SaveQuickDates("Health", "healthDateLastUse", data_.healthDateLastUse);
        SaveQuickDates("Mood", "moodDateLastUse", data_.moodDateLastUse);
    }

    void SaveQuickDates(const std::string& kind, const std::string& field, const std::vector<Date>& dates) const {
        for (size_t p = 0; p < dates.size(); ++p) {
            // The lambda below refers to this local, which works because WithDate calls it at once
            // and does not keep it.
            const std::string name = LegacyPositions::Quick(kind, static_cast<int>(p));
            // The log names the place in the record, such as healthDateLastUse[0], while the
            // slot's entry is "Health01".
            WithDate(dates[p], Format("{0}[{1}]", field, p),
                     [this, &name](DateTime date) { SaveManager::SaveQuickDate(name, date, slot_); });
        }
    }

    void SaveDaily() const {
        // A missing or unreadable daily record comes back as a default one, so a day number is
        // written in either case.
        const DailySaveData daily = SaveSystem::LoadDaily(slot_);
        SaveManager::SaveDailyDayNumber(daily.day, slot_);
        if (const auto next = daily.nextDateTime()) {
            SaveManager::SaveDailyNextDate(*next, slot_);
        } else {
            Log::Warning(Format("Old daily record \"{0}{1}\": nextDate ({2}) forms no date and is not carried over",
                                SaveSystem::DailyKey, slot_, daily.nextDate.Describe()));
        }
    }

    void SaveContacts() const {
        for (size_t p = 0; p < data_.MobileUserSaves.size(); ++p) {
            const auto name = LegacyPositions::Contact(static_cast<int>(p));
            if (!name) {
                Log::Warning(Format("Old save record \"{0}\": MobileUserSaves[{1}] names no contact and is not carried over",
                                    recordName_, p));
                // Skips only this entry. Every later position has no contact either, so each of
                // them gets its own log line.
                continue;
            }
            // The contact's state is stored as one JSON text under the contact's name, not split
            // into separate entries.
            SaveManager::SaveMobileUser(*name, record::Text(data_.MobileUserSaves[p].ToJson()), slot_);
        }
    }

    const SaveData& data_;
    int slot_;
    std::string recordName_;
};

// Record number and slot number are the same, so the count includes unreadable records. The list
// belongs to SaveSystem: nothing in the loop may call LoadAll or GetOldSaves, which would clear it
// under this reference.
void MigrateOldSaves() {
    const auto& saves = SaveSystem::GetOldSaves();
    SaveManager::SetSavesCount(static_cast<int>(saves.size()));
    for (size_t i = 0; i < saves.size(); ++i) {
        const int slot = static_cast<int>(i);
        if (saves[i]) {
            LifeMigration(*saves[i], slot).Run();
        } else {
            // The slot keeps its number but shows no empty life; the old record stays in the store.
            SaveManager::SaveAvailable(false, slot);
        }
    }
}

}  // namespace

// A store without a version entry reads as the default version and takes the branch; on a fresh
// store HasOldSave is false and nothing is copied.
void SaveManager::CheckSaveVersion() {
    if (LoadString(KEY_SAVEVERSION, SAVEVERSION_DEFAULT) == SAVEVERSION_DEFAULT) {
        if (SaveSystem::HasOldSave()) MigrateOldSaves();
        // Must come after the copy: removing the index makes HasOldSave false, and the lives would
        // no longer be found. While index and default version both remain, the next check starts
        // the copy over.
        SaveSystem::DeleteOldVersion();
    }
    // Written on every call, whatever version was found, so later checks skip the branch.
    SaveString(KEY_SAVEVERSION, SAVEVERSION_001);
}

}  // namespace ll

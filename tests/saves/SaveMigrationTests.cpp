/*
 * Checks how SaveManager::CheckSaveVersion turns a store of the earlier format, a count plus one
 * JSON text per life, into separate entries for each slot. Apart from the fresh-store case, the
 * tests write old lives first and then make the call, since the version mark it leaves keeps a
 * later run from migrating again. Results are read back raw through Pref and SlotEntries or
 * through the SaveManager loaders, and rejected values are looked up in the captured log. The
 * store, the log and a device clock standing at kNow come from the fixture, so expiry times can be
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SaveStoreFixture.h"

namespace ll {
namespace {

using nlohmann::json;

class SaveMigrationTests : public SaveStoreFixture {
protected:
    // A life with nothing but a name still migrates. Its missing birth date reads as zeros and is
    // reported in the log, so a test that expects an empty log needs a fuller life.
    static json Life(const std::string& name) { return json{{"playerName", name}}; }
    // The position in the vector becomes the number in the key, so lives[1] is stored as "Save 1"
    // and ends up in slot 1. A second call overwrites the count and the texts from 0 upward, but
    // leaves higher-numbered texts of an earlier call in place.
    static void PutOldLives(const std::vector<json>& lives) {
        std::vector<std::string> texts;
        for (const json& life : lives) texts.push_back(life.dump());
        PutOldSaves(texts);
    }
    // Goes through Pref rather than a loader, so a missing entry shows up as "absent" instead of
    // as some default value.
    std::string SlotPref(int slot, const std::string& name) const { return Pref(SaveManager::Key(name, slot)); }
};

TEST_F(SaveMigrationTests, AFreshInstallationIsMarkedWithNoLives) {
    SaveManager::CheckSaveVersion();
    EXPECT_EQ(Pref("Saves count reserv"), "0");
    EXPECT_EQ(Pref("Save version"), "001");
    // SavesCount must therefore answer 0 without this entry being there.
    EXPECT_EQ(Pref("Saves"), "absent");
    EXPECT_EQ(SaveManager::SavesCount(), 0);
    // The reserve count and the version mark are the only two entries allowed, so a default
    // written for a slot that does not exist would fail here.
    EXPECT_EQ(Entries().size(), 2U);
}

TEST_F(SaveMigrationTests, ALifeIsCopiedIntoTheSlotOfItsNumber) {
    // The values are picked to make each conversion visible. Money of -1234.9 loses its fraction
    // and becomes -1234, the tutorial list turns into one 1 or 0 entry per position, and a cat
    // that is present is stored as 1 while a missing dog is -1. The fields workWarnings and
    // workMaxPower have no counterpart in the expected map, so they must leave no trace in the
    // slot.
    const json life = {
        {"isDead", false},
        {"playerName", "Ann"},
        {"playerRace", 1},
        {"playerSex", 1},
        {"money", -1234.9},
        {"health", 55.5},
        {"mood", 60},
        {"date0", {{"Y", 2000}, {"M", 2}, {"D", 29}, {"h", 0}, {"m", 0}, {"s", 0}}},
        {"dateCurrent", {{"Y", 2030}, {"M", 7}, {"D", 15}, {"h", 13}, {"m", 45}, {"s", 10}}},
        {"maxAge", 95},
        {"LifePotionSecondsLeft", 3600.0},
        {"WorkTimeSecondsLeft", 90.0},
        {"slotSum", 12345678901234LL},
        {"slotBonus", 3},
        {"rouletteSum", -20},
        {"rouletteBonus", 1},
        {"IsTutorEnabled", true},
        {"isTutorialComplited", {true, false}},
        {"GoalStates", {2, 3}},
        {"isClothReached", {true}},
        {"isCarReached", {false, true}},
        {"isHomeReached", {true}},
        {"isFoodReached", {true}},
        {"isFamilyReached", {true}},
        {"studyExps", {4}},
        {"studyPremiumExp", 2},
        {"workExps", {10}},
        {"workAdditionalExps", {5}},
        {"workWarnings", {true}},
        {"healthDateLastUse", {{{"Y", 2030}, {"M", 7}, {"D", 1}, {"h", 8}, {"m", 0}, {"s", 0}}}},
        {"moodDateLastUse", {{{"Y", 2030}, {"M", 6}, {"D", 1}, {"h", 9}, {"m", 0}, {"s", 0}}}},
        {"lastEventDate", {{"Y", 2030}, {"M", 7}, {"D", 1}, {"h", 0}, {"m", 0}, {"s", 0}}},
        {"dayEventCooldown", 5},
        {"MobileUserSaves", {{{"fromPart", 0}, {"unknown", 1}}}},
        {"currentClothIndex", 0},
        {"currentCarIndex", 1},
        {"currentHomeIndex", 2},
        {"currentFoodIndex", 3},
        {"currentFamilyIndex", 4},
        {"currentWorkIndex", 0},
        {"currentWorkAdditionalIndex", 0},
        {"currentStudyIndex1", 0},
        {"currentStudyIndex2", 1},
        {"currentCatStatus", true},
        {"currentDogStatus", false},
        {"workMaxPower", 7},
        {"deathEventGirl", true},
        {"deathEventAzart", true},
    };
    PutOldLives({life});
    // The daily reward lives in a text of its own, tied to the life only by the number in its key.
    // Its day and nextDate must land in the same slot as the rest of the life.
    Prefs::SetString("DailySave 0", R"({"day":3,"nextDate":{"Y":2026,"M":3,"D":11,"h":0,"m":0,"s":0}})");

    SaveManager::CheckSaveVersion();

    // Keys are written without the slot prefix, because SlotEntries strips it, and dates are tick
    // counts in text form. The contact shows both sides of the conversion: lists missing from the
    // old record are added empty, and the field "unknown" is dropped. Death events not named in
    // the old life are stored as 0.
    const std::map<std::string, std::string> expected{
        {"Available", "1"},
        {"Death type ", "0"},
        {"PlayerName", "Ann"},
        {"Race", "Black"},
        {"Sex", "Female"},
        {"Money", "-1234"},
        {"Health", "55.5"},
        {"Mood", "60"},
        {"DateBirth", std::to_string(DateTime::Make(2000, 2, 29).Ticks())},
        {"DateCurrent", std::to_string(DateTime::Make(2030, 7, 15, 13, 45, 10).Ticks())},
        {"MaxAge", "95"},
        {"Slot bonus", "3"},
        {"Slot sum", "12345678901234"},
        {"Roulette bonus", "1"},
        {"Roulette sum", "-20"},
        {"Tutor enabled", "1"},
        {"Tutor Complited 0", "1"},
        {"Tutor Complited 1", "0"},
        {"Goal state GoalWork7Max", "2"},
        {"Goal state GoalWorkFirst", "3"},
        {"Current index Cloth", "0"},
        {"Current index Car", "1"},
        {"Current index Home", "2"},
        {"Current index Food", "3"},
        {"Current index Family", "4"},
        {"Current index Cat", "1"},
        {"Current index Dog", "-1"},
        {"Current index Work", "0"},
        {"Current index WorkAdditional", "0"},
        {"Current index Study1", "0"},
        {"Current index Study2", "1"},
        {"Is reached Cloth01", "1"},
        {"Is reached Car01", "0"},
        {"Is reached Car02", "1"},
        {"Is reached Home01", "1"},
        {"Is reached Food01", "1"},
        {"Is reached Family01", "1"},
        {"Experience Study01", "4"},
        {"Experience StudyPremium01", "2"},
        {"Experience Work101", "10"},
        {"Experience Work111", "5"},
        {"Quick Date Health01", std::to_string(DateTime::Make(2030, 7, 1, 8, 0, 0).Ticks())},
        {"Quick Date Mood01", std::to_string(DateTime::Make(2030, 6, 1, 9, 0, 0).Ticks())},
        {"Daily day number", "3"},
        {"Daily next date", std::to_string(DateTime::Make(2026, 3, 11).Ticks())},
        {"Mobile next event date", std::to_string(DateTime::Make(2030, 8, 10).Ticks())},
        {"Mobile user Darling", R"({"Story":[],"lastEventDates":[],"isEventActive":[],"wasEventHappeneds":[],"fromPart":0})"},
        {"Event Girl", "1"},
        {"Event Careerist", "0"},
        {"Event Azart", "1"},
        {"Event Idiot", "0"},
    };
    // Comparing the whole map catches an entry too many as well as a missing or wrong one, so a
    // new slot entry has to be added to the expected list too.
    EXPECT_EQ(SlotEntries(0), expected);
    EXPECT_EQ(Pref("Saves"), "1");
    // Seconds left become a fixed moment counted from the device clock: 3600 seconds after 10:00
    // is 11:00, and 90 seconds is 10:01:30. Both are kept outside the slot.
    EXPECT_EQ(Pref("LifePotion"), std::to_string(kNow.AddHours(1).Ticks()));
    EXPECT_EQ(Pref("WorkTime"), std::to_string(kNow.AddSeconds(90).Ticks()));
    // The old count is removed once the lives are copied, with its number kept under the reserve
    // key. The old text of the life itself stays in the store unchanged.
    EXPECT_EQ(Pref("Saves count"), "absent");
    EXPECT_EQ(Pref("Saves count reserv"), "1");
    EXPECT_EQ(Pref("Save version"), "001");
    EXPECT_EQ(Pref("Save 0"), life.dump());
    EXPECT_TRUE(log_.Lines().empty());

    // The slot reads back as the life it was.
    EXPECT_EQ(SaveManager::LoadPlayerMoney(0), -1234);
    EXPECT_EQ(SaveManager::LoadPlayerRace(0), Race::Black);
    EXPECT_EQ(SaveManager::LoadPlayerDateBirth(0), DateTime::Make(2000, 2, 29));
}

// A deleted life still takes up its number. Dropping it would shift "Kept" from slot 1 to slot 0,
// away from the records that are found by number. Its name and money are not copied.
TEST_F(SaveMigrationTests, ADeletedLifeKeepsOnlyItsSlot) {
    PutOldLives({json{{"isAvailable", false}, {"playerName", "Gone"}, {"money", 5}}, Life("Kept")});
    SaveManager::CheckSaveVersion();
    EXPECT_EQ(SlotEntries(0), (std::map<std::string, std::string>{{"Available", "0"}}));
    EXPECT_EQ(SaveManager::SavesCount(), 2);
    EXPECT_EQ(SaveManager::LoadPlayerName(1), "Kept");
}

// The cases fix an order of precedence. A victory gives 1 whether or not the life is dead, and
// otherwise a living one gives 0 whatever its variants say. For a dead one, a health variant of 0
// or more gives 2, failing that a mood variant of 0 or more gives 3, and with both at -1 the
// result is 4.
TEST_F(SaveMigrationTests, TheDeathTypeFollowsTheVictoryFlagAndTheEndingVariants) {
    struct Case {
        bool won;
        bool isDead;
        int healthN;
        int moodN;
        int expected;
    };
    const std::vector<Case> cases{
        {false, false, -1, -1, 0}, {false, true, 1, -1, 2},  {false, true, 0, 2, 2},
        {false, true, -1, 2, 3},   {false, true, -1, 0, 3},  {false, true, -1, -1, 4},
        {true, true, -1, 2, 1},    {true, false, -1, -1, 1}, {false, false, 2, 2, 0},
    };
    std::vector<json> lives;
    for (const Case& c : cases) lives.push_back({{"isDead", c.isDead}, {"deathHealthN", c.healthN}, {"deathMoodN", c.moodN}});
    PutOldLives(lives);
    for (size_t i = 0; i < cases.size(); ++i) {
        // Victory is not part of the life's JSON but a separate preference found by number, here
        // "ThisSaveWasWin 6" and "ThisSaveWasWin 7". It has to be set before the migration reads
        // it.
        if (cases[i].won) Prefs::SetInt("ThisSaveWasWin " + std::to_string(i), 1);
    }
    SaveManager::CheckSaveVersion();
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(SaveManager::LoadDeathType(static_cast<int>(i)), cases[i].expected) << i;
}

// There is one pair of expiries for all slots, so every available life overwrites what the one
// before it wrote. The second life wins with 600 seconds, which is 10:10, and with 0 seconds,
// which is kNow itself. The third is deleted, so its 9999 must not count.
TEST_F(SaveMigrationTests, TheSharedBoostExpiriesAreThoseOfTheLastAvailableLife) {
    PutOldLives({json{{"LifePotionSecondsLeft", 60}, {"WorkTimeSecondsLeft", 120}},
                 json{{"LifePotionSecondsLeft", 600}, {"WorkTimeSecondsLeft", 0}},
                 json{{"isAvailable", false}, {"LifePotionSecondsLeft", 9999}}});
    SaveManager::CheckSaveVersion();
    EXPECT_EQ(SaveManager::LoadPlayerLifePotion(), kNow.AddMinutes(10));
    EXPECT_EQ(SaveManager::LoadPlayerWorkTime(), kNow);
}

TEST_F(SaveMigrationTests, FourteenCoursesAndThePremiumOne) {
    std::vector<int> exps;
    for (int i = 0; i < 14; ++i) exps.push_back(i * 10);
    PutOldLives({json{{"studyExps", exps}, {"studyPremiumExp", 7}}});
    SaveManager::CheckSaveVersion();
    for (int i = 0; i < 14; ++i) {
        // Course numbers start at 1 and are padded to two digits: i = 8 gives "Study09" and i = 9
        // gives "Study10".
        const std::string key = i < 9 ? "Study0" + std::to_string(i + 1) : "Study" + std::to_string(i + 1);
        EXPECT_EQ(SaveManager::LoadExperience(key, 0), i * 10) << key;
    }
    // The premium course has a key of its own and must not be appended as a fifteenth ordinary
    // one.
    EXPECT_EQ(SlotPref(0, "Experience Study15"), "absent");
    EXPECT_EQ(SaveManager::LoadExperience("StudyPremium01", 0), 7);
}

TEST_F(SaveMigrationTests, ASecondRunChangesNothingEvenWithALegacyIndexBack) {
    PutOldLives({Life("Ann"), Life("Bob")});
    SaveManager::CheckSaveVersion();
    // Brings the old count back and replaces the text of "Save 0", so that only the version mark
    // can stop a second migration.
    PutOldLives({Life("Intruder")});
    // Entries returns a reference, and plain auto makes a copy of it. With a reference the
    // comparison below would set the store against itself.
    const auto before = Entries();
    // Expiries are counted from the clock, so if they were written again they would come out three
    // days later and break the comparison.
    Clock::Install(std::make_unique<ManualClock>(kNow.AddDays(3)));
    SaveManager::CheckSaveVersion();
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(SaveManager::LoadPlayerName(0), "Ann");
}

// A mark other than "001" is not treated as an unmigrated store: the mark is replaced, but the old
// count stays and no slot is filled.
TEST_F(SaveMigrationTests, AStoreMarkedWithAnotherVersionIsOnlyMarkedAgain) {
    Prefs::SetString("Save version", "002");
    PutOldLives({Life("Ann")});
    SaveManager::CheckSaveVersion();
    EXPECT_EQ(Pref("Save version"), "001");
    EXPECT_EQ(Pref("Saves count"), "1");
    EXPECT_TRUE(SlotEntries(0).empty());
}

TEST_F(SaveMigrationTests, ARecordThatCannotBeReadIsSkippedAndTheRestGoOn) {
    // The second text breaks off in the middle and the third is empty. Each still takes up a slot,
    // marked as not available, so that Dan keeps number 3.
    PutOldSaves({Life("Ann").dump(), "{\"playerName\":", "", Life("Dan").dump()});
    Prefs::SetString("DailySave 1", "{\"day\":2}");
    SaveManager::CheckSaveVersion();
    EXPECT_EQ(SaveManager::SavesCount(), 4);
    EXPECT_EQ(SaveManager::LoadPlayerName(0), "Ann");
    EXPECT_EQ(SaveManager::LoadPlayerName(3), "Dan");
    for (const int slot : {1, 2}) EXPECT_EQ(SlotEntries(slot), (std::map<std::string, std::string>{{"Available", "0"}}));
    EXPECT_TRUE(log_.Contains("\"Save 1\" cannot be read: the text is not valid JSON"));
    EXPECT_TRUE(log_.Contains("\"Save 2\" cannot be read: the text is empty"));
    // Unreadable texts stay in the store as they were, and so does the daily record of the skipped
    // life, whose day does not reach the slot.
    EXPECT_EQ(Pref("Save 1"), "{\"playerName\":");
    EXPECT_EQ(Pref("DailySave 1"), "{\"day\":2}");
    EXPECT_EQ(Pref("Save version"), "001");
}

// Five dates fail in different ways: date0 is missing, month 13, two empty objects and 31
// February. Each costs only its own entry and a log line, while the name and the daily day number
// 5 are still copied.
TEST_F(SaveMigrationTests, ADateThatFormsNoDateLeavesItsEntryAtTheDefault) {
    json life = Life("Ann");
    life["dateCurrent"] = {{"Y", 2030}, {"M", 13}, {"D", 1}};
    // The bad first element must not move the second one up: the valid date belongs to position 1
    // and so to "Health02".
    life["healthDateLastUse"] = json::array({json::object(), {{"Y", 2030}, {"M", 1}, {"D", 2}}});
    life["lastEventDate"] = json::object();
    PutOldLives({life});
    Prefs::SetString("DailySave 0", R"({"day":5,"nextDate":{"Y":2026,"M":2,"D":31}})");
    SaveManager::CheckSaveVersion();
    const auto slot = SlotEntries(0);
    for (const std::string key :
         {"DateBirth", "DateCurrent", "Quick Date Health01", "Mobile next event date", "Daily next date"}) {
        EXPECT_FALSE(slot.contains(key)) << key;
    }
    EXPECT_EQ(SaveManager::LoadQuickDate("Health02", 0), DateTime::Make(2030, 1, 2));
    EXPECT_EQ(SaveManager::LoadDailyDayNumber(0, 0), 5);
    EXPECT_EQ(SaveManager::LoadPlayerName(0), "Ann");
    EXPECT_TRUE(log_.Contains("\"Save 0\": date0 (Y 0, M 0, D 0, h 0, m 0, s 0) forms no date"));
    EXPECT_TRUE(log_.Contains("\"Save 0\": dateCurrent (Y 2030, M 13, D 1, h 0, m 0, s 0) forms no date"));
    EXPECT_TRUE(log_.Contains("\"Save 0\": healthDateLastUse[0]"));
    EXPECT_TRUE(log_.Contains("\"Save 0\": lastEventDate"));
    EXPECT_TRUE(log_.Contains("\"DailySave 0\": nextDate (Y 2026, M 2, D 31"));
}

// An overlong name is shortened and reported rather than costing the life its slot, and the next
// life is not affected.
TEST_F(SaveMigrationTests, AnOldNameIsCarriedOverCutToTheLimitAndNamed) {
    PutOldLives({Life(std::string(1'000'000, 'N')), Life("Ann")});
    SaveManager::CheckSaveVersion();
    EXPECT_EQ(SlotPref(0, "PlayerName"), std::string(SaveManager::PlayerNameLimit, 'N'));
    EXPECT_EQ(SlotPref(1, "PlayerName"), "Ann");
    EXPECT_TRUE(log_.Contains("\"Save 0\": playerName is no text of at most 24 characters"));
}

TEST_F(SaveMigrationTests, ContactsAreNamedByTheirPosition) {
    json contacts = json::array();
    // fromPart repeats the position, so each stored contact shows which old element it came from.
    // There are 16 contacts but 15 names, so the element at index 15 is left over and must be
    // logged.
    for (int i = 0; i < 16; ++i) contacts.push_back({{"fromPart", i}});
    PutOldLives({json{{"MobileUserSaves", contacts}}});
    SaveManager::CheckSaveVersion();
    const std::vector<std::string> names{"Darling",   "Mike",  "Bank", "Doctor",   "Police", "Mother",   "Lottery01", "Roger",
                                         "Abubadbul", "Anton", "John", "Client01", "Boss01", "Client02", "Boss02"};
    for (size_t i = 0; i < names.size(); ++i) {
        const json stored = json::parse(SaveManager::LoadMobileUser(names[i], "", 0));
        EXPECT_EQ(stored["fromPart"], i) << names[i];
    }
    EXPECT_TRUE(log_.Contains("MobileUserSaves[15] names no contact"));
}

TEST_F(SaveMigrationTests, MoneyIsTruncatedTowardZeroWithinTheStoredRange) {
    struct Case {
        double money;
        std::string stored;
    };
    // Fractions are dropped, not rounded, so -5.7 gives -5. For 1e30 the limit is
    // 9223372036854774784, which is 2^63 - 1024 and the largest double below 2^63; the maximum of
    // a 64-bit integer would round up to 2^63 as a double and no longer fit.
    const std::vector<Case> cases{
        {1234.99, "1234"}, {-5.7, "-5"}, {0.4, "0"}, {1e30, "9223372036854774784"}, {-1e30, "-9223372036854774784"}};
    std::vector<json> lives;
    for (const Case& c : cases) lives.push_back({{"money", c.money}});
    PutOldLives(lives);
    SaveManager::CheckSaveVersion();
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(SlotPref(static_cast<int>(i), "Money"), cases[i].stored);
}

// Seconds too large to add to a date stop at the ends of the calendar: 1e300 gives the latest date
// and -1e300 gives tick 0.
TEST_F(SaveMigrationTests, BoostSecondsBeyondTheCalendarGiveItsLastDate) {
    PutOldLives({json{{"LifePotionSecondsLeft", 1e300}, {"WorkTimeSecondsLeft", -1e300}}});
    SaveManager::CheckSaveVersion();
    EXPECT_EQ(SaveManager::LoadPlayerLifePotion(), DateTime::Max());
    EXPECT_EQ(Pref("WorkTime"), "0");
}

}  // namespace
}  // namespace ll

/*
 * Pins how SaveManager lays lives out in the preferences and what it reads back from missing or
 * damaged entries. The tests run on an in-memory store and look at it from both sides: they save
 * through SaveManager and inspect the raw entry, or plant raw entries and load them. Calls given
 * no slot, or -1, act on the current slot, which is state shared by later calls, so a test chooses
 * it before it saves. The keys are written out in full because stored lives are found by exactly
 * these texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/SaveManager.h"
#include "platform/MemoryPreferences.h"
#include "support/GameFixture.h"

namespace ll {
namespace {

// Inherits the in-memory store, which the tests reach through prefs, and adds a way to replace it
// in the middle of a test.
class SaveKeys : public testing::EngineTest {
protected:
    // An empty store holding only the count, for each case of a table.
    void FreshStore(int count) {
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. Prefs owns
        // the store from then on, and prefs must follow it or the test would go on using the
        // earlier store. The count is set last so that it lands in the new one.
        auto store = std::make_unique<MemoryPreferences>();
        prefs = store.get();
        Prefs::Install(std::move(store));
        SaveManager::SetSavesCount(count);
    }
};

// A key is the slot prefix, which ends in a space, followed directly by the entry's name. An
// explicit slot such as 12 is used whatever the current one is; the calls without a slot follow
// SetCurrentSaveIndex. A changed character in any key would leave existing entries unread.
TEST_F(SaveKeys, KeysCarryTheSlotPrefixAndTheCallersName) {
    EXPECT_EQ(SaveManager::GetSaveKey(12), "Save index 12 ");
    SaveManager::SavePlayerMoney(5000, 12);
    EXPECT_EQ(prefs->Describe("Save index 12 Money"), "5000");
    SaveManager::SetCurrentSaveIndex(3);
    SaveManager::SaveDeathType(2);
    EXPECT_EQ(prefs->Describe("Save index 3 Death type "), "2") << "the trailing space is part of the key";
    SaveManager::SaveCurrentIndex("Cloth", 4);
    SaveManager::SaveIsReachedItem("ClothPremium1", true);
    SaveManager::SaveExperience("Work101", 7);
    SaveManager::SaveAdsCount("Resuscitation", 2);
    EXPECT_EQ(prefs->Describe("Save index 3 Current index Cloth"), "4");
    EXPECT_EQ(prefs->Describe("Save index 3 Is reached ClothPremium1"), "1");
    EXPECT_EQ(prefs->Describe("Save index 3 Experience Work101"), "7");
    EXPECT_EQ(prefs->Describe("Save index 3 Ads count Resuscitation"), "2");
    SaveManager::SetCurrentSaveIndex(-1);
    SaveManager::SaveSlotBonus(1);
    EXPECT_EQ(prefs->Describe("Save index -1 Slot bonus"), "1") << "no slot chosen yet";
}

// The first life takes slot 0 and raises the count to 1. The default birth date lies 18 years
// before the starting date, so 2026-03-01 gives 2008-03-01. An index or experience that was never
// stored reads -1, not 0.
TEST_F(SaveKeys, AFreshSlotReadsAsANewLife) {
    SaveManager::StartNewGame();
    EXPECT_EQ(SaveManager::CurrentSaveIndex(), 0);
    EXPECT_EQ(SaveManager::SavesCount(), 1);
    EXPECT_EQ(SaveManager::LoadPlayerMoney(), 1000);
    EXPECT_FLOAT_EQ(SaveManager::LoadPlayerHealth(), 100.0F);
    EXPECT_FLOAT_EQ(SaveManager::LoadPlayerMood(), 100.0F);
    EXPECT_EQ(SaveManager::LoadPlayerMaxAge(), 90);
    EXPECT_EQ(SaveManager::LoadPlayerDateCurrent().ToString(), "2026-03-01T00:00:00.000");
    EXPECT_EQ(SaveManager::LoadPlayerDateBirth().ToString(), "2008-03-01T00:00:00.000");
    EXPECT_EQ(SaveManager::LoadCurrentIndex("Work"), -1);
    EXPECT_EQ(SaveManager::LoadExperience("Study01"), -1);
    EXPECT_TRUE(SaveManager::LoadAvailable());
    EXPECT_TRUE(SaveManager::LoadRevivalable());
    EXPECT_FALSE(SaveManager::IsDead());
    EXPECT_EQ(SaveManager::LoadDailyDayNumber(0), 0);
}

// Deleting a life only marks its slot as not available. The count still includes it, so the next
// life gets slot 1 and cannot pick up entries left in slot 0.
TEST_F(SaveKeys, SlotNumbersAreNeverGivenOutTwice) {
    SaveManager::StartNewGame();
    SaveManager::SaveAvailable(false);  // the player deletes the life
    SaveManager::StartNewGame();
    EXPECT_EQ(SaveManager::CurrentSaveIndex(), 1);
    EXPECT_EQ(SaveManager::SavesCount(), 2);
    EXPECT_FALSE(SaveManager::LoadAvailable(0));
}

// The new slot is the larger of the count and the highest stored slot plus one, and the count
// becomes that slot plus one. When this would pass the largest int, the lowest free slot is taken
// and the count stays as it is.
TEST_F(SaveKeys, ANewLifeTakesASlotNoStoredLifeHoldsAndTheMenuLists) {
    constexpr int kLast = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        int count;
        std::vector<int> stored;
        int slot;
        int countAfter;
    };
    // Count 1 with slots 0, 1 and 5 gives slot 6 and count 7. With a life at the last number there
    // is no next one, so slot 1, the lowest gap, is used; it is below the count of 4 and so still
    // listed.
    const std::vector<Case> cases = {
        {"the next number", 2, {0, 1}, 2, 3},
        {"a count edited below the stored lives", 1, {0, 1, 5}, 6, 7},
        {"a count lost", 0, {0, 3}, 4, 5},
        {"a count edited to the last number", kLast, {}, 0, kLast},
        {"the last number with lives stored", kLast, {0, 1, 3}, 2, kLast},
        {"a life stored at the last number", 4, {0, kLast}, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshStore(c.count);
        for (const int slot : c.stored) Prefs::SetString(SaveManager::GetSaveKey(slot) + "PlayerName", "stored");
        SaveManager::StartNewGame();
        EXPECT_EQ(SaveManager::CurrentSaveIndex(), c.slot);
        EXPECT_EQ(SaveManager::SavesCount(), c.countAfter);
        // -1 writes to the slot just chosen. Slots are listed from their keys, so the new life
        // needs an entry of its own before the check below.
        SaveManager::SavePlayerName("New", -1);
        const std::vector<int> listed = SaveManager::StoredSlots();
        EXPECT_NE(std::find(listed.begin(), listed.end(), c.slot), listed.end()) << "the new life is listed";
    }
}

// The slots come from the keys present, not from counting up to the stored number, so a count of
// the largest int costs no long loop. The count still acts as an upper bound: slots at or above it
// are left out.
TEST_F(SaveKeys, TheStoredSlotsAreFoundFromTheKeysWhateverTheCountSays) {
    struct Case {
        const char* what;
        int count;
        std::vector<std::string> keys;
        std::vector<int> slots;
        bool warned;
    };
    // Slots are sorted as numbers, with 10 after 2, and the two keys of slot 2 list it once. In
    // the last case "Save index 4" still names slot 4, as its number ends with the key, while
    // "7Money" names none. A count of 11 over three lives brings no warning; 100 over two does.
    const std::vector<Case> cases = {
        {"no lives", 0, {}, {}, false},
        {"every slot below the count, in number order",
         11,
         {"Save index 0 PlayerName", "Save index 10 Money", "Save index 2 Race", "Save index 2 Sex"},
         {0, 2, 10},
         false},
        {"a count edited to the largest number",
         std::numeric_limits<int>::max(),
         {"Save index 0 PlayerName", "Save index 1 PlayerName", "Save index 3 Available"},
         {0, 1, 3},
         true},
        {"a count below the stored lives keeps hiding the ones above it",
         2,
         {"Save index 0 PlayerName", "Save index 1 PlayerName", "Save index 5 PlayerName"},
         {0, 1},
         false},
        {"keys that name no slot",
         100,
         {"Save index -1 Slot bonus", "Save index x Money", "Save index 4", "Save index 7Money", "Save indexes",
          "Save index 1 PlayerName", "Save index 01 PlayerName"},
         {1, 4},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshStore(c.count);
        for (const std::string& key : c.keys) Prefs::SetString(key, "stored");
        // Created anew for each case, so that a warning from an earlier row cannot satisfy this
        // one.
        const LogCapture log;
        EXPECT_EQ(SaveManager::StoredSlots(), c.slots);
        EXPECT_EQ(log.Contains("The stored count of lives ('Saves') is " + std::to_string(c.count)), c.warned);
    }
}

// Money is kept as decimal text, which holds amounts far outside 32 bits. Race is kept by name and
// a date as its tick count, so the half second in this date must survive the round trip.
TEST_F(SaveKeys, ValueEncodingsReadBackAsStored) {
    SaveManager::SavePlayerMoney(-9'000'000'000'000, 0);
    EXPECT_EQ(prefs->Describe("Save index 0 Money"), "-9000000000000");
    EXPECT_EQ(SaveManager::LoadPlayerMoney(0), -9'000'000'000'000);
    SaveManager::SaveRace(Race::Asian, 0);
    SaveManager::SaveSex(Sex::Female, 0);
    EXPECT_EQ(prefs->Describe("Save index 0 Race"), "Asian");
    EXPECT_EQ(SaveManager::LoadPlayerRace(0), Race::Asian);
    EXPECT_EQ(SaveManager::LoadPlayerSex(0), Sex::Female);
    const DateTime date = DateTime::Make(1999, 12, 31, 23, 59, 59, 500);
    SaveManager::SavePlayerDateCurrent(date, 0);
    EXPECT_EQ(prefs->Describe("Save index 0 DateCurrent"), std::to_string(date.Ticks()));
    EXPECT_EQ(SaveManager::LoadPlayerDateCurrent(0), date);
}

// One damaged entry: store plants it raw, past SaveManager's own saving, and check loads it the
// normal way.
struct BadEntry {
    const char* what;
    std::function<void(MemoryPreferences&)> store;
    std::function<void()> check;
};

TEST_F(SaveKeys, DamagedEntriesReadSafely) {
    const DateTime month = DateTime::Make(2026, 3, 1);
    // Absent and damaged are different: missing money reads 1000, while unreadable money reads 0.
    // Dates fall back to their default in both cases. In the last row the whole run of broken
    // bytes becomes a single replacement character, EF BF BD in UTF-8.
    const std::vector<BadEntry> cases = {
        {"money text that is no number reads 0", [](auto& p) { p.SetString("Save index 12 Money", "abc"); },
         [] { EXPECT_EQ(SaveManager::LoadPlayerMoney(12), 0); }},
        {"money beyond 64 bits reads 0", [](auto& p) { p.SetString("Save index 12 Money", "99999999999999999999"); },
         [] { EXPECT_EQ(SaveManager::LoadPlayerMoney(12), 0); }},
        {"absent money reads the default", [](auto&) {}, [] { EXPECT_EQ(SaveManager::LoadPlayerMoney(12), 1000); }},
        {"a race that names no value reads value 0", [](auto& p) { p.SetString("Save index 12 Race", "Martian"); },
         [] { EXPECT_EQ(SaveManager::LoadPlayerRace(12), Race::White); }},
        {"a boolean other than 1 reads false", [](auto& p) { p.SetInt("Save index 12 Available", 2); },
         [] { EXPECT_FALSE(SaveManager::LoadAvailable(12)); }},
        {"a date of tick 0 reads the default", [](auto& p) { p.SetString("Save index 12 DateCurrent", "0"); },
         [month] { EXPECT_EQ(SaveManager::LoadPlayerDateCurrent(12), month); }},
        {"a negative tick count reads the default", [](auto& p) { p.SetString("Save index 12 DateCurrent", "-5"); },
         [month] { EXPECT_EQ(SaveManager::LoadPlayerDateCurrent(12), month); }},
        {"a tick count past 9999 reads the default",
         [](auto& p) { p.SetString("Save index 12 DateCurrent", "3155378976000000000"); },
         [month] { EXPECT_EQ(SaveManager::LoadPlayerDateCurrent(12), month); }},
        {"a date that is no number reads the default", [](auto& p) { p.SetString("Save index 12 DateBirth", "x"); },
         [month] { EXPECT_EQ(SaveManager::LoadPlayerDateBirth(12), month.AddYears(-18)); }},
        {"a name of a million characters reads its first 24",
         [](auto& p) { p.SetString("Save index 12 PlayerName", std::string(1'000'000, 'a')); },
         [] { EXPECT_EQ(SaveManager::LoadPlayerName(12), std::string(24, 'a')); }},
        {"a name of broken bytes reads repaired",
         [](auto& p) { p.SetString("Save index 12 PlayerName", "Ann\xFF" + std::string(1'000'000, '\x80')); },
         [] { EXPECT_EQ(SaveManager::LoadPlayerName(12), "Ann\xEF\xBF\xBD"); }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        // Each case needs an empty store, or the row for absent money would find the text of the
        // row before it. SetUp comes before prefs is used, since it sets up the store that prefs
        // points to.
        SetUp();
        entry.store(*prefs);
        entry.check();
    }
}

// The limit of 24 counts characters, not bytes. A Cyrillic letter takes two bytes in UTF-8, so a
// limit in bytes would keep only 12 of them and could split one in half.
TEST_F(SaveKeys, ANameIsStoredAsUtf8OfAtMostItsLimit) {
    const struct {
        std::string given;
        std::string stored;
    } cases[] = {
        {"Анна-Мария", "Анна-Мария"},
        {std::string(30, 'z'), std::string(24, 'z')},
        {"Жжжжжжжжжжжжжжжжжжжжжжжжжжжж", "Жжжжжжжжжжжжжжжжжжжжжжжж"},
        {std::string(1'000'000, '\x80'), "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SaveManager::SavePlayerName(c.given, 3);
        EXPECT_EQ(prefs->Describe("Save index 3 PlayerName"), c.stored);
    }
}

// Slot 3 is neither the first nor the current one, so with nothing stored it reads false. Once a
// value is stored, it wins over the default.
TEST_F(SaveKeys, TheTutorialDefaultsOnOnlyForTheFirstOrCurrentSlot) {
    EXPECT_TRUE(SaveManager::LoadTutorEnabled(-1));
    EXPECT_TRUE(SaveManager::LoadTutorEnabled(0));
    EXPECT_FALSE(SaveManager::LoadTutorEnabled(3));
    SaveManager::SaveTutorEnabled(true, 3);
    EXPECT_TRUE(SaveManager::LoadTutorEnabled(3));
}

// The potion is saved with slot 4, yet its key has no slot prefix, so the life started afterwards
// reads the same expiry. A boost that was never stored reads the earliest date.
TEST_F(SaveKeys, BoostExpiriesBelongToTheDeviceNotTheLife) {
    const DateTime expiry = DateTime::Make(2026, 3, 10, 12);
    SaveManager::SavePlayerLifePotion(expiry, 4);
    EXPECT_TRUE(prefs->HasKey("LifePotion"));
    SaveManager::StartNewGame();
    EXPECT_EQ(SaveManager::LoadPlayerLifePotion(), expiry);
    EXPECT_EQ(SaveManager::LoadPlayerWorkTime(), DateTime::Min());
}

}  // namespace
}  // namespace ll

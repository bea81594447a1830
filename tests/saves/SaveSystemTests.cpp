/*
 * Checks how SaveSystem reads the earlier save format: the counted records, the two layouts one
 * record may have, the daily records and the retiring of the index. GetOldSaves takes the number
 * of records from "Saves count" and gives one entry per number, empty where a record cannot be
 * read, so a position always matches a record number. ParseSave works on a single text and gives
 * its reason for failing through the error argument. LoadDaily also leaves its result in the
 * static CurrentDailySaveData, which the fixture resets before each test.
 */
#include <gtest/gtest.h>

#include "saves/SaveDataOLD.h"
#include "SaveStoreFixture.h"

namespace ll {
namespace {

using SaveSystemTests = SaveStoreFixture;

TEST_F(SaveSystemTests, ReadsEveryCountedLifeInRecordOrderWithItsVictoryFlag) {
    EXPECT_FALSE(SaveSystem::HasOldSave());
    PutOldSaves({R"({"playerName":"Ann"})", R"({"playerName":"Bob","playerSex":1,"playerRace":2})"});
    // Only the second life gets a flag, so LoadWin(0) below shows that a missing key reads as no
    // victory.
    Prefs::SetInt("ThisSaveWasWin 1", 1);
    EXPECT_TRUE(SaveSystem::HasOldSave());
    const auto& saves = SaveSystem::GetOldSaves();
    ASSERT_EQ(saves.size(), 2U);
    EXPECT_EQ(saves[0]->playerName, "Ann");
    EXPECT_EQ(saves[1]->playerName, "Bob");
    EXPECT_EQ(saves[1]->playerSex, Sex::Female);
    EXPECT_EQ(saves[1]->playerRace, Race::Asian);
    EXPECT_FALSE(SaveSystem::LoadWin(0));
    EXPECT_TRUE(SaveSystem::LoadWin(1));
}

TEST_F(SaveSystemTests, AbsentMembersKeepTheRecordDefaultsAndUnknownOnesAreIgnored) {
    std::string error;
    // A null counts as an absent member, not as a wrong type, so playerName keeps its default and
    // the parse succeeds.
    const auto data = SaveSystem::ParseSave(R"({"unknown":[1,2],"playerName":null,"money":12.5})", error);
    ASSERT_TRUE(data) << error;
    EXPECT_TRUE(data->isAvailable);
    EXPECT_EQ(data->playerName, "");
    EXPECT_EQ(data->moneyMax, 2000);
    EXPECT_EQ(data->money, 12.5);
    EXPECT_EQ(data->health, 100);
    EXPECT_EQ(data->maxAge, 90);
    EXPECT_EQ(data->studyPremiumExp, -1);
    EXPECT_EQ(data->currentClothIndex, -1);
    EXPECT_EQ(data->deathAgeN, -1);
    // The two dates have different defaults: an absent date0 forms no date at all, while an absent
    // lastEventDate is the lowest date.
    EXPECT_FALSE(data->date0.ToDateTime());
    EXPECT_EQ(data->lastEventDate.ToDateTime(), DateTime::Min());
}

TEST_F(SaveSystemTests, ATextOfTheFirstLayoutReadsAsTheLaterOneUnchanged) {
    std::string error;
    // Each member here is either valid in the later layout or unknown to it, so no conversion
    // takes place: currentStudyIndex is ignored and the first experience stays 7 instead of
    // becoming 9.
    const auto data = SaveSystem::ParseSave(R"({"currentStudyIndex":3,"studyExps":[7,2],"playerName":"Old"})", error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->currentStudyIndex1, -1);
    EXPECT_EQ(data->currentStudyIndex2, -1);
    EXPECT_EQ(data->playerRace, Race::White);
    EXPECT_EQ(data->playerSex, Sex::Male);
    EXPECT_EQ(data->studyExps, (std::vector<int>{7, 2}));
}

TEST_F(SaveSystemTests, ConvertingTheFirstLayoutMovesItsCourseAndCapsTheFirstExperience) {
    struct Case {
        std::vector<int> exps;
        std::vector<int> converted;
    };
    // Only the first experience is changed, and only above 5: 5 stays 5, while 6 and 7 become 9.
    // The 8 in {2, 8} stays because it comes second, and an empty list must pass through.
    for (const Case& c : {Case{{7, 2}, {9, 2}}, Case{{5}, {5}}, Case{{6}, {9}}, Case{{}, {}}, Case{{2, 8}, {2, 8}}}) {
        SaveDataOLD old;
        old.currentStudyIndex = 3;
        old.studyExps = c.exps;
        old.playerName = "Old";
        const SaveData data = old.ToSaveData();
        EXPECT_EQ(data.currentStudyIndex1, 3);
        EXPECT_EQ(data.currentStudyIndex2, -1);
        EXPECT_EQ(data.playerName, "Old");
        EXPECT_EQ(data.studyExps, c.converted);
    }
}

TEST_F(SaveSystemTests, ATextThatFitsOnlyTheFirstLayoutIsReadThroughIt) {
    std::string error;
    // The race given as text does not fit the later layout, which makes the reader turn to the
    // first one. The conversion then applies: course index 2 moves to currentStudyIndex1 and the
    // experience 8 becomes 9.
    const auto data = SaveSystem::ParseSave(R"({"playerRace":"White","currentStudyIndex":2,"studyExps":[8]})", error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->currentStudyIndex1, 2);
    EXPECT_EQ(data->studyExps, (std::vector<int>{9}));
}

TEST_F(SaveSystemTests, ARecordThatCannotBeReadKeepsItsNumberAndIsLoggedByItsKey) {
    struct Case {
        std::string text;
        std::string why;
    };
    // A wrong member rejects the whole record, and the reason gives the full path to it, with
    // array positions counted from zero. 3000000000 is whole but exceeds a signed 32-bit number,
    // whose limit is 2147483647.
    const std::vector<Case> cases{
        {"", "the text is empty"},
        {R"({"playerName":"Ann")", "the text is not valid JSON"},
        {"[1,2]", "the text is not a JSON object"},
        {R"({"money":"lots"})", "money: expected a number"},
        {R"({"maxAge":90.5})", "maxAge: expected a whole number"},
        {R"({"slotBonus":3000000000})", "slotBonus: whole number out of range"},
        {R"({"health":1e300})", "health: number out of range"},
        {R"({"GoalStates":[1,true]})", "GoalStates[1]: expected a whole number"},
        {R"({"MobileUserSaves":[{"Story":[{"dateSave":{"Y":"x"}}]}]})",
         "MobileUserSaves[0].Story[0].dateSave.Y: expected a whole number"},
    };
    for (const Case& c : cases) {
        PutOldSaves({R"({"playerName":"First"})", c.text, R"({"playerName":"Third"})"});
        // Drops the messages of the previous case, so that the reason found below comes from this
        // text.
        log_.Clear();
        const auto& saves = SaveSystem::GetOldSaves();
        ASSERT_EQ(saves.size(), 3U) << c.text;
        EXPECT_EQ(saves[0]->playerName, "First");
        EXPECT_FALSE(saves[1]) << c.text;
        EXPECT_EQ(saves[2]->playerName, "Third");
        EXPECT_TRUE(log_.Contains("Old save record \"Save 1\" cannot be read: " + c.why)) << c.text;
    }
    // With the count at 2 and its key deleted, record 1 must still give an empty entry rather than
    // shorten the list.
    Prefs::SetString("Saves count", "2");
    Prefs::DeleteKey("Save 1");
    EXPECT_FALSE(SaveSystem::GetOldSaves()[1]);
}

TEST_F(SaveSystemTests, ACountThatIsNoWholeNumberGivesNoRecords) {
    PutOldSaves({R"({"playerName":"Ann"})"});
    // The whole text has to be a number, so "1x" and "1.0" fail although they begin with a digit.
    // "99999999999" has digits only but does not fit 32 bits.
    for (const std::string text : {"abc", "", "1x", "1.0", "99999999999"}) {
        Prefs::SetString("Saves count", text);
        log_.Clear();
        EXPECT_TRUE(SaveSystem::GetOldSaves().empty()) << text;
        EXPECT_TRUE(log_.Contains("Old save count \"" + text + "\" is not a whole number")) << text;
    }
    // Blanks on either side and a leading plus are accepted.
    for (const std::string text : {" 1", "+1", "1 "}) {
        Prefs::SetString("Saves count", text);
        EXPECT_EQ(SaveSystem::GetOldSaves().size(), 1U) << text;
    }
}

TEST_F(SaveSystemTests, ACountBeyondAnyRealStoreReadsOnlyTheFirstRecords) {
    PutOldSaves({R"({"playerName":"Ann"})"});
    // The count is held at MostOldSaves. Without that bound the list would grow to over 1.5
    // billion entries for a single stored record.
    Prefs::SetString("Saves count", "1537968517");
    const auto& saves = SaveSystem::GetOldSaves();
    ASSERT_EQ(saves.size(), static_cast<size_t>(SaveSystem::MostOldSaves));
    EXPECT_EQ(saves[0]->playerName, "Ann");
    EXPECT_FALSE(saves[1]);
    EXPECT_TRUE(log_.Contains("Old save count 1537968517 is beyond any real store"));
}

TEST_F(SaveSystemTests, TheDailyRecordOfALifeOrADefaultOne) {
    Prefs::SetString("DailySave 0", R"({"day":4,"nextDate":{"Y":2026,"M":3,"D":11,"h":9,"m":0,"s":0}})");
    // A readable record under -1, so the default expected for that slot below cannot come from a
    // missing key.
    Prefs::SetString("DailySave -1", R"({"day":6})");
    Prefs::SetString("DailySave 2", "{\"day\":");

    const DailySaveData first = SaveSystem::LoadDaily(0);
    EXPECT_EQ(first.day, 4);
    EXPECT_EQ(first.nextDateTime(), DateTime::Make(2026, 3, 11, 9, 0, 0));
    EXPECT_EQ(SaveSystem::CurrentDailySaveData.day, 4);

    // Covers a missing record, the slot number -1 and a broken text. LoadDaily(0) has left day 4
    // in CurrentDailySaveData, so the 0 expected there shows that a failed load replaces the
    // earlier record.
    for (const int slot : {1, -1, 2}) {
        const DailySaveData daily = SaveSystem::LoadDaily(slot);
        EXPECT_EQ(daily.day, 0) << slot;
        EXPECT_EQ(daily.nextDateTime(), DateTime::Min()) << slot;
        EXPECT_EQ(SaveSystem::CurrentDailySaveData.day, 0) << slot;
    }
    EXPECT_TRUE(log_.Contains("Old daily record \"DailySave 2\" cannot be read"));
}

TEST_F(SaveSystemTests, RetiringTheIndexKeepsItsCountAndEveryRecord) {
    PutOldSaves({"{}", "{}"});
    Prefs::SetInt("ThisSaveWasWin 0", 1);
    SaveSystem::DeleteOldVersion();
    EXPECT_EQ(Pref("Saves count reserv"), "2");
    EXPECT_EQ(Pref("Saves count"), "absent");
    EXPECT_FALSE(SaveSystem::HasOldSave());
    EXPECT_EQ(Pref("Save 0"), "{}");
    EXPECT_EQ(Pref("Save 1"), "{}");
    EXPECT_EQ(Pref("ThisSaveWasWin 0"), "1");

    // A count that cannot be read is put in reserve as "0", replacing the "2" left by the first
    // call.
    Prefs::SetString("Saves count", "abc");
    SaveSystem::DeleteOldVersion();
    EXPECT_EQ(Pref("Saves count reserv"), "0");
}

}  // namespace
}  // namespace ll

/*
 * Checks the phone's rules on objects built inside the tests, with no scene and no store: what an
 * outcome moves, which chat line is previewed and counted, how the cast loader reports bad data,
 * and which remark is spoken. Inputs are plain fields and arguments, and the results are compared
 * straight away. Some objects keep state between calls, such as the spoken line, its cooldown or
 * the phase of a remark, so the order of calls within a test matters. The shared random generator
 * is seeded before the loops that draw from it.
 */
#include <gtest/gtest.h>

#include "catalogue/Debaff.h"
#include "engine/data/DesignerData.h"
#include "phone/MobileCast.h"
#include "phone/MobileEventResult.h"
#include "phone/MobileUser.h"
#include "phone/PhrazeChoice.h"
#include "phone/PlayerSpeech.h"
#include "platform/RandomSource.h"

namespace ll {
namespace {

// One row of the table: share decides which figure counts. With share false, a part of 0.5 is
// ignored and a fixed -250.7 gives -250, cut toward zero.
struct AmountCase {
    bool share;
    float part;
    float fixed;
    int64_t salaries;
    int64_t expected;
};

TEST(MobileEventResultTests, AShareOfTheSalariesNeverMovesLessThanAHundred) {
    for (const AmountCase& c :
         {AmountCase{true, 0.01F, 0, 5000, 100}, AmountCase{true, -0.01F, 0, 5000, -100}, AmountCase{true, 0.5F, 0, 5000, 2500},
          AmountCase{true, -0.5F, 0, 5000, -2500}, AmountCase{true, 0.0F, 0, 5000, 0}, AmountCase{true, 0.3F, 0, 0, 100},
          AmountCase{false, 0.5F, -250.7F, 5000, -250}, AmountCase{false, 0, 40.9F, 0, 40},
          // Past the money's range the amount stops at its end instead of being undefined.
          AmountCase{true, 3e38F, 0, 5000, INT64_MAX}, AmountCase{true, -3e38F, 0, 5000, INT64_MIN},
          AmountCase{false, 0, 1e30F, 0, INT64_MAX}, AmountCase{false, 0, -1e30F, 0, INT64_MIN}}) {
        MobileEventResult result;
        result.needPartOfSalary = c.share;
        result.partOfSalary = c.part;
        result.changeMoney = c.fixed;
        EXPECT_EQ(result.Amount(c.salaries), c.expected) << c.part << " " << c.fixed;
        // A question that names a share names the figure its result will move.
        if (c.share) {
            EXPECT_EQ(SalaryShare(c.salaries, c.part), c.expected) << c.part;
        }
    }
}

// Builds a line dated in January 2030, unread unless told otherwise.
std::shared_ptr<Message> Line(int who, const std::string& key, int day, bool read = false) {
    auto message = std::make_shared<Message>(who, key, DateTime::Make(2030, 1, day));
    message->isRead = read;
    return message;
}

TEST(MobileUserTests, ThePreviewSkipsAnEmptyServiceLineAndUnreadCountsOnlyRealLines) {
    MobileUser user;
    EXPECT_EQ(user.PreviewMessage(), nullptr);
    user.AddMessage(Line(Message::FromContact, "Question", 1, true));
    user.AddMessage(Line(Message::FromPlayer, "Answer", 2));
    user.AddMessage(Line(Message::ServiceLine, "", 3));
    // The newest line is a service line without text, so the preview falls back to the line before
    // it.
    EXPECT_EQ(user.PreviewMessage()->textKey, "Answer");
    // Three lines are stored and two are unread, but the one without text does not count: only the
    // answer is left.
    EXPECT_EQ(user.UnreadCount(), 1);
    EXPECT_TRUE(user.IsLastUnread());
    user.AddMessage(Line(Message::ServiceLine, "Casino", 4));
    EXPECT_EQ(user.PreviewMessage()->textKey, "Casino");
    // The return value tells whether anything changed, so a second call with nothing left to mark
    // gives false.
    EXPECT_TRUE(user.MarkAllRead());
    EXPECT_FALSE(user.MarkAllRead());
    EXPECT_EQ(user.UnreadCount(), 0);
}

// Each case breaks one thing in a valid cast; the load names the file, the contact and the field.
struct BrokenCast {
    const char* what;
    // Edits a copy of the valid cast in place.
    std::function<void(nlohmann::json&)> breakIt;
    // The whole text of the error, compared for equality, so a changed wording in the loader must
    // be changed here too.
    const char* message;
};

TEST(MobileCastTests, BadDesignerDataStopsTheLoadWithOneLineNamingWhereItIs) {
    const nlohmann::json valid = nlohmann::json::parse(R"({"Users": [{"saveKey": "Mike", "nameKey": "MikeName", "MobileEvents": [
        {"name": "Vegas", "mobileEventChoise": {"messageKey": "Q", "aNameKey": "A", "aResult": {"messageKey": "RA"},
         "bNameKey": "B", "bResult": {"messageKey": "RB"}, "ignoreResult": {"messageKey": "RI"}}}]}]})");
    // Plays the dictionary: every key has a text except the one named Missing.
    const auto known = [](const std::string& key) { return key != "Missing"; };
    // The unbroken cast must load first; otherwise a case below could fail for a reason other than
    // its own break.
    EXPECT_NO_THROW(MobileCast::Load(DataRecord(valid, "contacts.json", "cast"), known));
    const std::vector<BrokenCast> cases{
        {"unknown text", [](nlohmann::json& j) { j["Users"][0]["nameKey"] = "Missing"; },
         "contacts.json: record 'Mike': field 'nameKey' names 'Missing', which has no text in the dictionary"},
        {"result without reply",
         [](nlohmann::json& j) { j["Users"][0]["MobileEvents"][0]["mobileEventChoise"]["aResult"].erase("messageKey"); },
         "contacts.json: record 'Mike/Vegas.mobileEventChoise.aResult': field 'messageKey' is missing"},
        {"one answer", [](nlohmann::json& j) { j["Users"][0]["MobileEvents"][0]["mobileEventChoise"].erase("bResult"); },
         "contacts.json: record 'Mike/Vegas.mobileEventChoise': field 'bResult' is missing: answer b needs a follow-up question or a result"},
        {"no button", [](nlohmann::json& j) { j["Users"][0]["MobileEvents"][0]["mobileEventChoise"].erase("bNameKey"); },
         "contacts.json: record 'Mike/Vegas.mobileEventChoise': field 'bNameKey' is missing"},
        {"bad type",
         [](nlohmann::json& j) { j["Users"][0]["MobileEvents"][0]["mobileEventChoise"]["aResult"]["MobileEventType"] = "Rich"; },
         "contacts.json: record 'Mike/Vegas.mobileEventChoise.aResult': field 'MobileEventType' names no event type: 'Rich'"},
    };
    for (const BrokenCast& c : cases) {
        // A fresh copy for each case keeps the breaks from adding up.
        nlohmann::json broken = valid;
        c.breakIt(broken);
        try {
            MobileCast::Load(DataRecord(broken, "contacts.json", "cast"), known);
            // Without this a load that throws nothing would pass unnoticed.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const DataError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.what;
        }
    }
}

TEST(PlayerSpeechTests, ALineFitsTheBandAndTheFoodItSpeaksOf) {
    PlayerSpeech speech;
    speech.keysMood80 = {"Wonderful"};
    speech.keysMood00 = {"Sad"};
    speech.keysHealth50 = {"EatBetter", "Tired"};
    // The key stands in two lists: the health list makes it a candidate at 60 health, and this one
    // ties it to poor food.
    speech.keysPoorFood = {"EatBetter"};
    const DateTime day = DateTime::Make(2030, 1, 1);
    ASSERT_EQ(speech.Speak(day, 95, 90), "Wonderful");
    EXPECT_TRUE(speech.StillFits(95, 90, false));
    EXPECT_FALSE(speech.StillFits(95, 16, false)) << "a cheerful line at 16 % mood";
    Random::Seed(3);
    // Two keys match 60 health, so forty draws are made: a single one could give the right key by
    // luck even if the food were ignored.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(speech.Speak(day, 60, 90, false), "Tired") << "eating well, no wish to eat better";
    // StillFits judges the line held in currentKey, so the test puts the wanted one there itself.
    speech.currentKey = "EatBetter";
    EXPECT_TRUE(speech.StillFits(60, 90, true));
    EXPECT_FALSE(speech.StillFits(60, 90, false));
}

TEST(PlayerSpeechTests, TheLowerStatChoosesTheListAndTheCooldownStaysBelowItsMaximum) {
    PlayerSpeech speech;
    speech.keysHealth25 = {"Health25"};
    speech.keysHealth80 = {"Health80"};
    speech.keysMood80 = {"Mood80"};
    speech.keysMood00 = {"Mood00"};
    const DateTime day = DateTime::Make(2030, 1, 1);
    // The arguments are health, then mood. Health 40 is the lower one and falls into the list that
    // starts at 25.
    EXPECT_EQ(speech.Speak(day, 40, 90), "Health25");
    // With equal stats the mood list wins.
    EXPECT_EQ(speech.Speak(day, 90, 90), "Mood80");
    EXPECT_EQ(speech.Speak(day, 90, 10), "Mood00");
    EXPECT_EQ(speech.lastSpeechDay, day);
    speech.cooldownMin = 3;
    speech.cooldownMax = 6;
    std::set<int> seen;
    Random::Seed(11);
    for (int i = 0; i < 200; ++i) {
        speech.Dismiss(day);
        seen.insert(speech.cooldown);
    }
    // The maximum is exclusive: 3 and 6 give 3, 4 or 5. Two hundred draws leave practically no
    // chance of missing one of them.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    // The cooldown must be exceeded, not just reached: exactly that many days later is too early,
    // one second more is enough.
    EXPECT_FALSE(speech.IsDue(day.AddDays(speech.cooldown)));
    EXPECT_TRUE(speech.IsDue(day.AddDays(speech.cooldown).AddSeconds(1)));
}

TEST(PhrazeChoiceTests, TheHealthTabTellsTheFirstReasonThenTheWarningThenAUsualRemark) {
    Debaff mood;
    mood.messageKey = "Lonely";
    Debaff hungry;
    hungry.forHealth = true;
    hungry.messageKey = "Hungry";
    Debaff cold;
    cold.forHealth = true;
    cold.messageKey = "Cold";
    PhrazeChoice choice;
    choice.healthDropFasterKey = "HealthFaster";
    choice.moodDropFasterKey = "MoodFaster";
    const auto usual = [](Stat stat) { return stat == Stat::Health ? std::string("HealthUsual") : std::string("MoodUsual"); };
    choice.Open(Stat::Health);
    // The order matters, since the first debuff of the open tab is told. The mood debuff stands in
    // front to show that it is skipped on the health tab, and Cold is never reached behind Hungry.
    const std::vector<const Debaff*> active{&mood, &hungry, &cold};
    std::vector<std::string> said;
    for (int i = 0; i < 4; ++i) {
        const auto remark = choice.Next(active, usual);
        said.push_back(remark.key + (remark.warning ? "!" : ""));
        // A debuff's remark carries its debuff, so its message can name what would end it.
        EXPECT_EQ(remark.reason, remark.key == "Hungry" ? &hungry : nullptr) << remark.key;
    }
    // The fourth remark starts the round again with the same reason; the exclamation mark stands
    // for the warning flag.
    EXPECT_EQ(said, (std::vector<std::string>{"Hungry!", "HealthFaster!", "HealthUsual", "Hungry!"}));
    choice.Open(Stat::Mood);
    EXPECT_EQ(choice.Next({}, usual).key, "MoodUsual");  // no reason: the usual remark at once
    // The usual remark ends the round, so the next call looks for a reason first.
    EXPECT_EQ(choice.phase, PhrasePhase::Debuff);
}

}  // namespace
}  // namespace ll

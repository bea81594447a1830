/*
 * Plays the phone's event rules through days of game time with small casts made for each test. A
 * test sets the rules' numbers, loads its contacts with UseCast and calls CheckAt with a date; a
 * check may bring one new event and also closes questions whose days have run out. Answers and
 * their results arrive over several frames, so Settle has to run before lines, money or stats are
 * read. Where saving matters, the tests compare the stored values as well as the live ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "catalogue/ItemsController.h"
#include "foundation/SaveManager.h"
#include "phone/PhoneFixture.h"

namespace ll {
namespace {

// The tests count their days from here. The time is six in the morning, not midnight, so deadlines
// and cooldowns are tested with a time of day.
const DateTime kDay = DateTime::Make(2030, 1, 1, 6, 0, 0);

class MobileControllerTests : public PhoneFixture {};

// The kind of the event that a day's check brought, read from the new line it wrote.
std::string NewestKey(const std::vector<MobileUser*>& users) {
    // Contacts without lines are skipped, and if nobody has written the result is an empty string.
    // On equal dates the contact later in the list wins.
    const MobileUser* newest = nullptr;
    for (const MobileUser* user : users) {
        if (!user->Story.empty() && (newest == nullptr || user->Story.back()->date >= newest->Story.back()->date)) newest = user;
    }
    return newest != nullptr ? newest->Story.back()->textKey : "";
}

TEST_F(MobileControllerTests, EventsComeBigThenKFastAndTheFirstThreeAreKind) {
    // Two fast events after each big one make a cycle of three: big, fast, fast.
    Rules().fastEventsBetweenBigEvents = 2;
    Rules().dayCooldown = 5;
    UseCast(
        nlohmann::json::array({Contact("Asker", {Big("BigGood", true), Big("BigBad", false)}),
                               Contact("Teller", {Fast("FastGood1", true), Fast("FastGood2", true), Fast("FastBad", false)})}));
    std::vector<std::string> picked;  // by event number
    DateTime day = kDay;
    // The checks are as far apart as the cooldown, so the cooldown never holds an event back.
    for (int check = 0; check < 20; ++check, day = day.AddDays(5)) {
        const int before = Rules().NextEventFastNumber();
        CheckAt(day);
        if (Rules().NextEventFastNumber() == before) continue;  // a day on which the round started over
        picked.push_back(NewestKey({&User("Asker"), &User("Teller")}));
        // An open question is answered at once, so that the asker is free when the next big event
        // is due.
        if (MobileUser& asker = User("Asker"); asker.currentMobileEvent != nullptr) {
            Rules().Answer(asker, MobileEventChoise::B);
            Settle();
        }
        // Read at once, as a player would, so that no unread pile holds the next event back.
        for (const char* key : {"Asker", "Teller"}) Rules().MarkRead(User(key));
    }
    // Nine events are three full cycles; with fewer, the loop below would prove too little.
    ASSERT_GE(picked.size(), 9U);
    for (size_t n = 0; n < picked.size(); ++n) {
        // Numbers 0, 3, 6 and so on must be big, the two after each of them fast. The cast names
        // its events so that the key begins with the kind.
        const std::string kind = n % 3 == 0 ? "Big" : "Fast";
        EXPECT_EQ(picked[n].rfind(kind, 0), 0U) << n << ": " << picked[n];
        // Bad events are on offer from the start, so the first three being kind is a matter of
        // choice, not of a lack of others.
        if (n < 3) {
            EXPECT_NE(picked[n].find("Good"), std::string::npos) << n << ": " << picked[n];
        }
    }
    EXPECT_EQ(SaveManager::LoadMobileNextEventFastNumber(), Rules().NextEventFastNumber());
}

TEST_F(MobileControllerTests, NoOtherEventBeforeTheCooldownCountedToTheTimeOfDay) {
    Rules().dayCooldown = 5;
    // With no fast events in between, every turn belongs to a big one, and this cast has only big
    // ones.
    Rules().fastEventsBetweenBigEvents = 0;
    // The 30 days to answer outlast the test, so no line about an ignored question adds to the
    // count.
    UseCast(nlohmann::json::array({Contact("One", {Big("AskOne", true, 30)}), Contact("Two", {Big("AskTwo", true, 30)})}));
    const auto asked = [] { return User("One").Story.size() + User("Two").Story.size(); };
    CheckAt(kDay);
    EXPECT_EQ(asked(), 1U);
    // Five days less one minute is still too early; whole calendar days alone would already let
    // the event through.
    CheckAt(kDay.AddDays(5).AddMinutes(-1));
    EXPECT_EQ(asked(), 1U);
    CheckAt(kDay.AddDays(5));
    EXPECT_EQ(asked(), 2U);
    // The next date counts from the check that brought the event: day 5 plus the cooldown of 5 is
    // day 10.
    EXPECT_EQ(Rules().NextEventDate(), kDay.AddDays(10));
    EXPECT_EQ(SaveManager::LoadMobileNextEventDate(), kDay.AddDays(10));
}

// An event that speaks of the life (a speeding fine of a car, a shift of a job) waits until the life has it.
TEST_F(MobileControllerTests, AnEventAboutTheLifeComesOnlyWhileTheLifeHasWhatItSpeaksOf) {
    const struct {
        const char* field;
        nlohmann::json value;
        std::function<void()> provide;
    } cases[] = {
        {"needsPossession", "Car", [] { ItemsController::SetItem(ItemsController::Instance().Cars.front(), false); }},
        {"needsJob", true, [] { ItemsController::SetWork(ItemsController::Instance().Works.front(), false); }},
    };
    Rules().dayCooldown = 5;
    Rules().fastEventsBetweenBigEvents = 0;
    DateTime day = kDay;
    for (const auto& c : cases) {
        nlohmann::json event = Big(std::string("About") + c.field, true, 30);
        event[c.field] = c.value;
        const std::string writer = std::string("Writer") + c.field;
        // The writer has only this one event, so an empty story can only mean that the event was
        // held back.
        UseCast(nlohmann::json::array({Contact(writer, {event})}));
        CheckAt(day);
        EXPECT_TRUE(User(writer).Story.empty()) << c.field << ": it came before the life had it";
        c.provide();
        // The date moves on by a full cooldown, so the second check is due even if the first one
        // used up its turn.
        day = day.AddDays(5);
        CheckAt(day);
        EXPECT_EQ(User(writer).Story.size(), 1U) << c.field;
        day = day.AddDays(5);
    }
}

// Lines waiting unread, by who wrote them and whether they were read, as a day's check finds them.
void Fill(MobileUser& user, int who, int count, bool read) {
    for (int line = 0; line < count; ++line) {
        auto message = std::make_shared<Message>(who, "Earlier", kDay.AddDays(-1));
        message->isRead = read;
        user.AddMessage(std::move(message));
    }
}

TEST_F(MobileControllerTests, NoNewEventWhileEnoughUnreadLinesWait) {
    const struct {
        const char* name;
        int who;
        int lines;
        bool read;
        bool comes;
    } cases[] = {
        {"fewer unread than the limit", Message::FromContact, 2, false, true},
        {"as many unread as the limit", Message::FromContact, 3, false, false},
        {"more unread than the limit", Message::FromContact, 7, false, false},
        {"service lines, which no badge counts", Message::ServiceLine, 7, false, true},
        {"lines already read", Message::FromContact, 7, true, true},
    };
    // With a limit of 3, two unread lines still let an event come and the third already holds it.
    Rules().unreadLimit = 3;
    Rules().dayCooldown = 5;
    Rules().fastEventsBetweenBigEvents = 0;
    DateTime day = kDay;
    for (const auto& c : cases) {
        // A contact of its own per case: a stored one would come back with its question.
        const std::string key = std::string("Asker ") + c.name;
        UseCast(nlohmann::json::array({Contact(key, {Big("Ask", true, 30)})}));
        MobileUser& asker = User(key);
        Fill(asker, c.who, c.lines, c.read);
        // Kept from before the check: a held event must leave this date as it was, while one that
        // comes moves it to five days after the check.
        const DateTime due = Rules().NextEventDate();
        // The check is never earlier than the due date, so the cooldown cannot be what holds the
        // event back.
        day = std::max(day, due);
        CheckAt(day);
        EXPECT_EQ(asker.currentMobileEvent != nullptr, c.comes) << c.name;
        EXPECT_EQ(Rules().NextEventDate(), c.comes ? day.AddDays(5) : due) << c.name;
        day = day.AddDays(5);
    }
}

// A held event is not lost: the days it waited do not count, so the first day after reading brings it;
// the questions already asked still reach their deadlines meanwhile.
TEST_F(MobileControllerTests, ReadingBringsTheHeldEventTheNextDay) {
    Rules().unreadLimit = 2;
    Rules().dayCooldown = 5;
    Rules().fastEventsBetweenBigEvents = 0;
    UseCast(nlohmann::json::array({Contact("One", {Big("AskOne", true, 8)}), Contact("Two", {Big("AskTwo", true, 8)}),
                                   Contact("Three", {Big("AskThree", true, 8)})}));
    const auto asking = [] {
        return std::count_if(Rules().Cast().Users.begin(), Rules().Cast().Users.end(),
                             [](const auto& user) { return user->currentMobileEvent != nullptr; });
    };
    // One contact asks on day 0 and another on day 5. Their two unread lines reach the limit, so
    // the third question, due on day 10, is held.
    CheckAt(kDay);
    CheckAt(kDay.AddDays(5));
    ASSERT_EQ(asking(), 2);
    ASSERT_EQ(Rules().UnreadTotal(), 2);
    // The questions run out after 8 days: the first on day 8, the second on day 13.
    CheckAt(kDay.AddDays(8));
    Settle();
    CheckAt(kDay.AddDays(13));
    Settle();
    EXPECT_EQ(asking(), 0) << "a held phone still lets its questions' deadlines pass";
    // Two questions and two lines about being ignored; the service lines that come with them are
    // not counted.
    EXPECT_EQ(Rules().UnreadTotal(), 4);
    // The check on day 13 was past the due date but brought nothing, so the date did not move.
    EXPECT_EQ(Rules().NextEventDate(), kDay.AddDays(10));
    for (const auto& user : Rules().Cast().Users) Rules().MarkRead(*user);
    // Day 10 is long past, so the first check after reading brings the event, and the next date
    // counts from this day: 14 + 5 = 19.
    CheckAt(kDay.AddDays(14));
    EXPECT_EQ(asking(), 1);
    EXPECT_EQ(Rules().NextEventDate(), kDay.AddDays(19));
}

TEST_F(MobileControllerTests, AnUnansweredQuestionIsIgnoredOnceItsDaysHavePassed) {
    UseCast(nlohmann::json::array({Contact("Asker", {Big("Ask", true, 3)})}));
    CheckAt(kDay);
    MobileUser& asker = User("Asker");
    ASSERT_NE(asker.currentMobileEvent, nullptr);
    const int64_t money = Player::Money();
    // The deadline is exact to the second: one second before three full days the question is still
    // open.
    CheckAt(kDay.AddDays(3).AddSeconds(-1));
    Settle();
    EXPECT_NE(asker.currentMobileEvent, nullptr);
    CheckAt(kDay.AddDays(3));
    Settle();
    EXPECT_EQ(asker.currentMobileEvent, nullptr);
    EXPECT_EQ(Keys(asker), (std::vector<std::string>{"Ask", "AskIgnored", "AskIgnoredService"}));
    EXPECT_TRUE(asker.MobileEvents[0]->wasHappened);
    EXPECT_FALSE(asker.MobileEvents[0]->isActive);
    // Ignoring is recorded in the same field as a real answer, so a closed event shows how it
    // ended.
    EXPECT_EQ(asker.MobileEvents[0]->answer1, MobileEventChoise::Ignored);
    EXPECT_EQ(Player::Money(), money - 10);
}

TEST_F(MobileControllerTests, AnAnswerWritesTheLinesAndMovesTheStatsAsTheServiceLineSays) {
    UseCast(nlohmann::json::array({Contact("Asker", {Big("Ask", true)})}));
    // Values in the middle of the bars leave room both ways, so no change is cut short at an end.
    Player::SetHealth(50);
    Player::SetMood(50);
    CheckAt(kDay);
    MobileUser& asker = User("Asker");
    const int64_t money = Player::Money();
    Rules().Answer(asker, MobileEventChoise::A);
    EXPECT_TRUE(asker.isWaitingAnswer);
    Rules().Answer(asker, MobileEventChoise::B);  // one answer in flight
    Settle();
    // All the lines belong to answer A, so the second call left nothing behind.
    EXPECT_EQ(Keys(asker), (std::vector<std::string>{"Ask", "AskALine", "AskAResult", "AskAResultService"}));
    const Message& service = *asker.Story.back();
    EXPECT_EQ(service.who, Message::ServiceLine);
    // The service line is what the player reads, so each of its numbers must match what the life
    // really gained or lost.
    EXPECT_EQ(Player::Money() - money, service.money);
    EXPECT_EQ(service.money, 30);
    EXPECT_FLOAT_EQ(Player::Health(), 50.0F + static_cast<float>(service.health));
    EXPECT_FLOAT_EQ(Player::Mood(), 50.0F + static_cast<float>(service.mood));
    // Stored with the life as it happened.
    EXPECT_NE(SaveManager::LoadMobileUser("Asker", "").find("AskAResultService"), std::string::npos);
}

// The store commits at the end of each frame, so what it holds then is what a game killed before the
// next frame ends comes back to. After every frame of an answer the stored life must hold either the open
// question and nothing of its outcome, or the closed question with all of it: reply, money, service line, mark.
TEST_F(MobileControllerTests, AKillAtAnyFrameOfAnAnswerLeavesTheQuestionOpenOrItsWholeResult) {
    for (const bool fast : {false, true}) {
        nlohmann::json event = fast ? Fast("Tip", true) : Big("Deal", true);
        // This is a reference into the event, so the changes below reach the cast. A fast event
        // holds its result directly, a big one under the answer chosen later.
        nlohmann::json& result = fast ? event["mobileEventResult"] : event["mobileEventChoise"]["aResult"];
        result["MobileEventType"] = "Legal";
        result["changeMoney"] = 30;
        const std::string name = fast ? "Tipster" : "Roger";
        UseCast(nlohmann::json::array({Contact(name, {event})}));
        const int64_t money = Player::Money();
        const std::string reply = fast ? "Tip" : "DealAResult";
        // Reads the stored values, not the live objects. A missing entry gives an empty string,
        // and std::get throws if an entry is not held as text.
        const auto stored = [this](const std::string& entry) {
            const auto found = prefs->Values().find(SaveManager::Key(entry, -1));
            return found == prefs->Values().end() ? std::string() : std::get<std::string>(found->second);
        };
        const auto consistent = [&] {
            const std::string record = stored("Mobile user " + name);
            // The quotes match the key as a whole; without them DealAResult would also be found
            // inside DealAResultService.
            const bool replied = record.find("\"" + reply + "\"") != std::string::npos;
            // Only two states pass: the service line, the 30 added and the Legal mark all present,
            // or no reply, the old money and no mark. Any mixture, such as money without its line,
            // fails.
            const bool whole = record.find(reply + "Service") != std::string::npos &&
                               stored("Money") == std::to_string(money + 30) && SaveManager::LoadEvent("Legal");
            const bool untouched = !replied && stored("Money") == std::to_string(money) && !SaveManager::LoadEvent("Legal");
            return whole || untouched;
        };
        if (fast) {
            Rules().ShowEvent(*User(name).MobileEvents[0], 0, false);
        } else {
            CheckAt(kDay);
            Rules().Answer(User(name), MobileEventChoise::A);
        }
        // The check comes before the frame, so the first look is straight after the answer, when
        // no frame has run yet.
        for (int frame = 0; frame < 120; ++frame) {
            ASSERT_TRUE(consistent()) << name << ", frame " << frame << ": " << stored("Mobile user " + name);
            Frame();
        }
        // Without this, an outcome that never arrived would pass as an untouched question in every
        // frame.
        EXPECT_EQ(Player::Money(), money + 30);
        // The mark would otherwise remain for the second pass, where the untouched state requires
        // that there is none.
        prefs->DeleteKey(SaveManager::Key("Event Legal", -1));
    }
}

TEST_F(MobileControllerTests, TheServiceLineTellsWhatAFullBarReallyTook) {
    UseCast(nlohmann::json::array({Contact("Asker", {Big("Ask", true)})}));
    // A full bar can take none of the +1 health, and a mood one below its maximum takes only 1 of
    // the +2. The line must report 0 and 1, not the planned values.
    Player::SetHealth(Player::MaxHealth());
    Player::SetMood(Player::MaxMood() - 1.0F);
    CheckAt(kDay);
    Rules().Answer(User("Asker"), MobileEventChoise::A);  // +1 health, +2 mood
    Settle();
    const Message& service = *User("Asker").Story.back();
    EXPECT_EQ(service.health, 0);
    EXPECT_EQ(service.mood, 1);
    EXPECT_EQ(service.money, 30);
}

TEST_F(MobileControllerTests, AResultOfAKindMarksTheLifeForItsSummary) {
    nlohmann::json event = Big("Deal", true);
    event["mobileEventChoise"]["aResult"]["MobileEventType"] = "Illegal";
    UseCast(nlohmann::json::array({Contact("Roger", {event})}));
    CheckAt(kDay);
    Rules().Answer(User("Roger"), MobileEventChoise::A);
    Settle();
    EXPECT_TRUE(SaveManager::LoadEvent("Illegal"));
    // Only the kind that the result names is marked, not the others along with it.
    EXPECT_FALSE(SaveManager::LoadEvent("Legal"));
}

TEST_F(MobileControllerTests, AnEventWithNeitherQuestionNorResultIsSwitchedOffAndLogged) {
    UseCast(nlohmann::json::array({Contact("Broken", {{{"name", "Hollow"}, {"IsPositive", true}}})}));
    MobileEvent& event = *User("Broken").MobileEvents[0];
    // The event is shown directly, so the outcome does not depend on whether a day's check would
    // pick it.
    Rules().ShowEvent(event, 0, false);
    EXPECT_TRUE(event.wasHappened);
    EXPECT_FALSE(event.isAvailable);
    EXPECT_FALSE(event.isActive);
    EXPECT_NE(std::find(log.begin(), log.end(), "Something wrong with Mobile Event Hollow, it was deactivated!"), log.end());
}

TEST_F(MobileControllerTests, WithNoCandidateLeftTheRoundStartsOver) {
    UseCast(nlohmann::json::array({Contact("Asker", {Big("Only", true)})}));
    MobileEvent& only = *User("Asker").MobileEvents[0];
    // The only event has already happened, which leaves the check without a candidate.
    only.wasHappened = true;
    CheckAt(kDay);
    EXPECT_FALSE(only.wasHappened);  // cleared for the next round; this day's turn is spent
    EXPECT_TRUE(User("Asker").Story.empty());
    // After one more cooldown the same event is a candidate again and comes a second time.
    CheckAt(kDay.AddDays(Rules().dayCooldown));
    EXPECT_EQ(Keys(User("Asker")), std::vector<std::string>{"Only"});
}

}  // namespace
}  // namespace ll

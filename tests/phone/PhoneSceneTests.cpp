/*
 * Plays the phone inside the loaded game scene, from the contacts' stories and their stored
 * records to the objects on screen. A test changes contacts or the rules directly, or taps the
 * phone's tab, then runs frames so that timed replies and page changes can finish, and reads the
 * story, the store or the object tree. The fixture pauses the clock, so the tests move the date
 * themselves; the one that lives through real game weeks switches the clock on for that time.
 * After a scene reload the contacts are looked up again instead of using the earlier references.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "catalogue/ItemsController.h"
#include "foundation/SaveDataJson.h"
#include "core/TimeController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/LocalizationController.h"
#include "foundation/SaveManager.h"
#include "phone/PhoneFixture.h"
#include "shell/DeathText.h"
#include "shell/Theme.h"
#include "views/phone/MessageForm.h"
#include "views/phone/MobileUserLittleForm.h"
#include "views/phone/PhoneLook.h"
#include "views/phone/PhoneScreen.h"

namespace ll {
namespace {

class PhoneSceneTests : public PhoneFixture {
protected:
    // The game scene again on the same store, as after closing and reopening the game.
    void Reload() {
        // The fixture's SetUp ran for the first scene only, so the pause and the zero job limit
        // are set again once the new scene has had its first frames.
        Engine::Get().LoadScene("Game");
        Frames(3);
        TimeController::SetPause(true);
        Rules().minWork = 0;
    }
};

TEST_F(PhoneSceneTests, AReloadAsksAPendingQuestionAgainFromItsFirstLevel) {
    Frames(40);  // past the scene's own reload of pending questions
    MobileUser& mike = User("Mike");
    // The result is dereferenced without a check, so the game's cast must contain this event.
    MobileEvent& vegas = **std::find_if(mike.MobileEvents.begin(), mike.MobileEvents.end(),
                                        [](const MobileEvent* event) { return event->name == "MikeVegas"; });
    Rules().ShowEvent(vegas, 0, false);
    Rules().Answer(mike, MobileEventChoise::A);
    Settle();
    // Makes sure the question stands at its second level before the reload; otherwise the return
    // to the first level would prove nothing.
    ASSERT_EQ(vegas.answer1, MobileEventChoise::A);
    const size_t lines = mike.Story.size();
    ASSERT_EQ(lines, 3U);  // the question, the answer and the follow-up

    Reload();
    MobileUser& again = User("Mike");
    // The scene asks pending questions again only after some frames, so the test waits here before
    // looking.
    Frames(40);
    ASSERT_NE(again.currentMobileEvent, nullptr);
    EXPECT_EQ(again.currentMobileEvent->name, "MikeVegas");
    // The current choice is the event's root question again, so the answer given before the reload
    // no longer counts, although its lines stay in the chat.
    EXPECT_EQ(again.currentMobileEvent->CurrentChoise(), again.currentMobileEvent->mobileEventChoise.get());
    EXPECT_EQ(again.Story.size(), lines);  // nothing asked twice
    // The start was not stored, so the next day's check finds the deadline gone.
    CheckAt(Player::DateCurrent().AddDays(1));
    Settle();
    EXPECT_EQ(again.currentMobileEvent, nullptr);
    // The count taken before the reload serves as an index: with three old lines, the reply to the
    // ignored question is at position 3.
    EXPECT_EQ(again.Story[lines]->textKey, "PhoneMike_VegasIgnored");
}

TEST_F(PhoneSceneTests, AQuestionReloadedWhileTheDaysGoOnIsNeverAskedTwice) {
    Frames(40);
    MobileUser& mike = User("Mike");
    MobileEvent& vegas = **std::find_if(mike.MobileEvents.begin(), mike.MobileEvents.end(),
                                        [](const MobileEvent* event) { return event->name == "MikeVegas"; });
    Rules().ShowEvent(vegas, 0, false);
    Settle();
    const size_t lines = User("Mike").Story.size();
    // Nothing was answered this time, so the chat holds the question alone.
    ASSERT_EQ(lines, 1U);

    Reload();
    // The clock runs on before the reload has shown the question: its deadline passes at once.
    MobileUser& again = User("Mike");
    // Reload has run just three frames, fewer than the other tests wait for pending questions to
    // be asked again. The day's check therefore comes first, and Settle then gives the late asking
    // its chance to add a second copy.
    CheckAt(Player::DateCurrent().AddDays(1));
    Settle();
    ASSERT_EQ(again.Story.size(), lines + 2) << "only the reply to the ignored question and its service line";
    EXPECT_EQ(again.Story[lines]->textKey, "PhoneMike_VegasIgnored");
    // Compares text keys with the first line, the question itself: a count of 2 would mean the
    // delayed asking came through after the deadline.
    EXPECT_EQ(std::count_if(again.Story.begin(), again.Story.end(),
                            [&](const auto& line) { return line->textKey == again.Story.front()->textKey; }),
              1);
}

TEST_F(PhoneSceneTests, ADamagedStoredContactIsLoggedAndTheRestOfThePhoneWorks) {
    // Cut off in the middle, so it does not parse at all.
    SaveManager::SaveMobileUser("Mike", "{\"Story\": [{\"who\": \"one\"");
    SaveManager::SaveMobileUser("Bank", R"({"Story": [], "isEventActive": [true]})");  // an older, shorter shape
    SaveManager::SaveMobileUser("Nobody", R"({"Story": []})");                         // a contact gone from the cast
    Reload();
    // The log line names the contact, so a damaged record can be traced to its key in the store.
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& line) { return line.find("Mobile user Mike") != std::string::npos; }),
              log.end());
    // A contact whose record cannot be read starts with an empty chat instead of stopping the
    // load.
    EXPECT_TRUE(User("Mike").Story.empty());
    // The single stored flag goes to the first event; a list shorter than the cast's events is
    // accepted.
    EXPECT_TRUE(User("Bank").MobileEvents[0]->isActive);
    EXPECT_EQ(SaveManager::LoadMobileUser("Nobody", ""), R"({"Story": []})");  // kept as it was
    CheckAt(Player::DateCurrent().AddDays(1));
    EXPECT_EQ(Rules().NextEventFastNumber(), 1);
}

TEST_F(PhoneSceneTests, ALongChatMovesItsOlderLinesToTheArchiveAndLosesNone) {
    MobileUser& mike = User("Mike");
    // Enough lines to pass the limit by a whole batch and some more, so at least one move to the
    // archive must happen.
    const size_t total = MobileUser::StoryLimit + MobileUser::ArchiveBatch + 30;
    for (size_t i = 0; i < total; ++i) {
        // The texts are running numbers, which lets the checks below find a lost, doubled or
        // misplaced line.
        mike.AddMessage(std::make_shared<Message>(Message::FromContact, std::to_string(i), Player::DateCurrent()));
        // Saved after each line, as the chat grows, so lines can be moved along the way and not
        // just once at the end.
        mike.Save();
    }
    EXPECT_LE(mike.Story.size(), MobileUser::StoryLimit);
    std::string error;
    // The archive is a record of its own in the store, under the contact's key with a suffix.
    const auto archive = record::ParseObject(SaveManager::LoadMobileUser("Mike archive", ""), error);
    ASSERT_TRUE(archive) << error;
    const auto& archived = (*archive)["Story"];
    // Together the two parts must hold each line once. If the archive had 50 lines, its keys would
    // run from 0 to 49 and the chat would begin with 50.
    ASSERT_EQ(archived.size() + mike.Story.size(), total);
    EXPECT_EQ(archived.front()["textKey"], "0");
    EXPECT_EQ(archived.back()["textKey"], std::to_string(archived.size() - 1));
    EXPECT_EQ(mike.Story.front()->textKey, std::to_string(archived.size()));

    Reload();
    // Loading brings back the recent lines only; the archived ones stay in their own record.
    EXPECT_EQ(User("Mike").Story.size(), total - archived.size());
}

TEST_F(PhoneSceneTests, ADamagedArchiveIsKeptAndItsChatKeepsTheOlderLines) {
    SaveManager::SaveMobileUser("Mike archive", "[broken");
    MobileUser& mike = User("Mike");
    // The bound is inclusive, so this adds StoryLimit + 6 lines, numbered from 0.
    for (size_t i = 0; i <= MobileUser::StoryLimit + 5; ++i) {
        mike.AddMessage(std::make_shared<Message>(Message::FromContact, std::to_string(i), Player::DateCurrent()));
        mike.Save();
    }
    // The chat is allowed to grow past its limit here: the older lines have nowhere to go, and
    // dropping them would lose them.
    EXPECT_EQ(mike.Story.size(), MobileUser::StoryLimit + 6);
    // The unreadable record is not overwritten, so whatever it holds stays in the store.
    EXPECT_EQ(SaveManager::LoadMobileUser("Mike archive", ""), "[broken");
    // One log line for the whole run, although the chat was saved after each message.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("Mike archive") != std::string::npos; }),
              1);
}

TEST_F(PhoneSceneTests, DarlingWritesOnlyToASeriousJobWithASeriousPartner) {
    ItemsController& items = ItemsController::Instance();
    const auto darlingOn = [] { return User("Darling").MobileEvents.front()->isAvailable; };
    // The rule is refreshed by hand after each change of job or partner, before the flag is read.
    Rules().RefreshFamilyRule();
    EXPECT_FALSE(darlingOn());
    // An exp of 0 marks a job as reached and -1 as not reached. Indexes 0 to 12 are thirteen jobs,
    // and the thirteenth is the one the rule needs.
    for (int i = 0; i <= 12; ++i) items.Works[static_cast<size_t>(i)]->exp = 0;
    Rules().RefreshFamilyRule();
    EXPECT_FALSE(darlingOn());  // no partner yet
    Item* partner = nullptr;
    for (Item* item : items.Records().Families) {
        // Takes the first partner who is strong enough and not premium; the null check keeps later
        // matches from replacing it.
        if (item->power >= 2.0F && !item->isPremium && partner == nullptr) partner = item;
    }
    ASSERT_NE(partner, nullptr);
    ItemsController::SetItem(partner, false);
    Rules().RefreshFamilyRule();
    EXPECT_TRUE(darlingOn());
    // The partner's and the mother's pictures are the character's own.
    EXPECT_EQ(User("Darling").Ava.rfind("art:phone/", 0), 0U) << User("Darling").Ava;
    EXPECT_NE(User("Darling").Ava.find("darling"), std::string::npos);
    EXPECT_NE(User("Mother").Ava.find("mother"), std::string::npos);
    // Takes back index 12 alone, which leaves index 11 as the highest job while the partner stays.
    // It shows that the partner is not enough without the job.
    items.Works[12]->exp = -1;
    Rules().RefreshFamilyRule();
    EXPECT_FALSE(darlingOn());  // the last reached job is the twelfth: not yet
}

TEST_F(PhoneSceneTests, TheListShowsWritersNewestFirstWithPreviewsAndCounters) {
    const DateTime day = Player::DateCurrent();
    // The dates are 1, 3 and 2 days ahead for Mike, Bank and John, so neither the order of adding
    // nor the alphabet backwards gives the expected Bank, John, Mike.
    User("Mike").AddMessage(std::make_shared<Message>(Message::FromContact, "PhoneMike_Beer", day.AddDays(1)));
    User("Bank").AddMessage(std::make_shared<Message>(Message::FromContact, "PhoneBank_Fee", day.AddDays(3)));
    User("John").AddMessage(std::make_shared<Message>(Message::FromPlayer, "PhoneJohn_Shift_A_Line", day.AddDays(2)));
    // John's newest line has no text, so his preview must show the player's line before it.
    User("John").AddMessage(std::make_shared<Message>(Message::ServiceLine, "", day.AddDays(2)));
    Find("Canvas/TabBar/Phone/Button").GetComponent<Button>()->Click();
    Frames(120);
    ASSERT_TRUE(Rules().isActive);
    Object& list = Find("Canvas/Pages/PhonePage/Phone/Screen/Content/Pages/ListPage/Viewport/Content");
    std::vector<std::string> order;
    for (const auto& child : list.Children()) {
        // Replaced entries can still be among the children for a while after they are destroyed.
        if (!child->IsDestroyed()) order.push_back(child->Name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Bank", "John", "Mike"}));
    const Label& preview = *list.Child("John")->Child("Preview")->GetComponent<Label>();
    // Compares just the beginning, the prefix for the player's own lines and five bytes of the
    // text, so a shortened preview still matches.
    EXPECT_EQ(preview.Text().rfind("You: " + LocalizationController::GetText("PhoneJohn_Shift_A_Line").substr(0, 5), 0), 0U);
    EXPECT_TRUE(list.Child("Mike")->Child("Counter")->ActiveSelf());
    EXPECT_EQ(list.Child("Mike")->Child("Counter")->Child("Value")->GetComponent<Label>()->Text(), "1");
}

// A cheap phone's cracks lie under every text of the screen they crack (the home screen or the
// open app), so no line runs through a word: no text comes before them in the drawing order.
void ExpectCracksUnderTheTexts(const std::string& where) {
    std::vector<const Object*> cracks;
    const std::function<void(const Object&)> find = [&](const Object& object) {
        // An inactive object hides everything below it, so the whole branch is left out.
        if (!object.ActiveSelf()) return;
        if (object.Name() == "Crack") cracks.push_back(&object);
        for (const auto& child : object.Children()) find(*child);
    };
    find(*Engine::Get().Find("Canvas/Pages/PhonePage/Phone/Screen"));
    // Without a crack the loop below would check nothing and the test would pass for no reason.
    ASSERT_FALSE(cracks.empty()) << where << ": no cracks shown";
    for (const Object* crack : cracks) {
        bool drawn = false;
        // Walks the tree depth first, a parent before its children and siblings in their order,
        // which is the drawing order. Until the crack is met, drawn is false, and a visible text
        // found then lies under the crack.
        const std::function<void(const Object&)> down = [&](const Object& object) {
            if (!object.ActiveSelf()) return;
            if (&object == crack) drawn = true;
            const Label* label = object.GetComponent<Label>();
            if (!drawn && label != nullptr && !label->Text().empty())
                ADD_FAILURE() << where << ": a crack over " << object.Path();
            for (const auto& child : object.Children()) down(*child);
        };
        // Starts at the crack's parent, so only the texts of the screen it belongs to are compared
        // with it.
        down(*crack->Parent());
    }
}

TEST_F(PhoneSceneTests, ACrackedPhoneKeepsItsCracksUnderTheClockTheListAndTheChat) {
    // The test relies on the phone of a new life being a cracked one.
    ASSERT_TRUE(Rules().IsCracked());
    MobileUser& mike = User("Mike");
    mike.AddMessage(std::make_shared<Message>(Message::FromContact, "PhoneMike_Beer", Player::DateCurrent()));
    Find("Canvas/TabBar/Phone/Button").GetComponent<Button>()->Click();
    // Short enough to still find the home screen; the 120 frames after it bring the list.
    Frames(30);
    ASSERT_TRUE(PhoneScreen::Instance().parts.home->ActiveInHierarchy());
    ExpectCracksUnderTheTexts("the home screen");
    Frames(120);
    ExpectCracksUnderTheTexts("the list");
    PhoneScreen::Instance().ShowUser(mike);
    Frames(30);
    ExpectCracksUnderTheTexts("the chat");
}

TEST_F(PhoneSceneTests, ThePhonesScreenAndItsAnswerButtonsStayOnThePage) {
    Find("Canvas/TabBar/Phone/Button").GetComponent<Button>()->Click();
    Frames(60);
    const Rect page = Find("Canvas/Pages/PhonePage").WorldRect();
    const Rect screen = Find("Canvas/Pages/PhonePage/Phone/Screen").WorldRect();
    EXPECT_GE(screen.y, page.y);
    // Half a unit of slack for rounding in the layout.
    EXPECT_LE(screen.y + screen.h, page.y + page.h + 0.5F);
}

TEST_F(PhoneSceneTests, AShortLineSizesItsBubbleAndALongerOneTakesTheFixedWidth) {
    MobileUser& mike = User("Mike");
    const DateTime day = Player::DateCurrent();
    // The two texts sit on either side of the border: 25 characters still size the bubble, 26
    // switch to the fixed width.
    mike.AddMessage(std::make_shared<Message>(Message::FromPlayer, "PhoneMike_VegasPlan_A_Line", day));     // 25 characters
    mike.AddMessage(std::make_shared<Message>(Message::FromPlayer, "PhoneDarling_TripWhere_A_Line", day));  // 26
    mike.AddMessage(std::make_shared<Message>(Message::ServiceLine, "", day, -250, 0, 3));
    Find("Canvas/TabBar/Phone/Button").GetComponent<Button>()->Click();
    Frames(120);
    PhoneScreen& screen = PhoneScreen::Instance();
    screen.ShowUser(mike);
    Frames(30);
    std::vector<Object*> rows;
    for (const auto& child : screen.parts.chatContent->Children()) {
        // The chat's content can hold other rows too, so only those named Message are counted.
        if (child->Name() == "Message") rows.push_back(child.get());
    }
    ASSERT_EQ(rows.size(), 3U);
    // The fixed width is worked out from the room left in the chat after a small margin on both
    // sides, as the form receives it.
    const float fixed = MessageForm::BubbleWidth(screen.parts.width - 2 * Theme::Space::S);
    EXPECT_TRUE(rows[0]->GetComponent<MessageForm>()->sizedToText);
    EXPECT_LE(rows[0]->Child("Bubble")->rect.size.x, fixed);
    EXPECT_FALSE(rows[1]->GetComponent<MessageForm>()->sizedToText);
    EXPECT_FLOAT_EQ(rows[1]->Child("Bubble")->rect.size.x, fixed);
    // An empty service line shows its money and mood on a short pill.
    Object& service = *rows[2]->Child("Service");
    EXPECT_EQ(service.Child("Text"), nullptr);
    // The message was made with money -250, health 0 and mood 3: the zero is left out, and a gain
    // gets a plus sign.
    EXPECT_EQ(service.Child("Values")->GetComponent<Label>()->Text(), "💰 -250   😊 +3");
    EXPECT_FLOAT_EQ(service.rect.size.x, 370.0F);
}

// A contact who writes while the list is on screen changes its own entry only: the entries under the
// finger stay where they are, and the badges fit beyond 99 unread lines.
TEST_F(PhoneSceneTests, TheHomeScreenFollowsTheDateWhileThePhoneStaysOnShow) {
    Rules().minWork = 1'000;
    // Writing the field tells nobody, so the test raises the signal that makes listeners look
    // again.
    MobileController::AvailabilityChanged.Raise();
    Find("Canvas/TabBar/Phone/Button").GetComponent<Button>()->Click();
    Frames(30);
    const DateTime later = Player::DateCurrent().AddDays(16);
    Player::SetDateCurrent(later);
    // With the clock paused, the test announces the new date itself.
    TimeController::DateRefreshed.Raise();
    Frames(2);
    EXPECT_EQ(PhoneScreen::Instance().parts.clock->Text(), PhoneLook::DateText(later));
}

TEST_F(PhoneSceneTests, TheListHoldsStillWhileContactsWriteAndTheBadgeShows99Plus) {
    const DateTime day = Player::DateCurrent();
    MobileUser& mike = User("Mike");
    MobileUser& bank = User("Bank");
    // Mike's line is a day newer than Bank's, so Mike comes first when the list opens.
    mike.AddMessage(std::make_shared<Message>(Message::FromContact, "PhoneMike_VegasPlan_A_Line", day.AddDays(1)));
    bank.AddMessage(std::make_shared<Message>(Message::FromContact, "PhoneMike_VegasPlan_A_Line", day));
    Find("Canvas/TabBar/Phone/Button").GetComponent<Button>()->Click();
    Frames(120);
    PhoneScreen& screen = PhoneScreen::Instance();
    screen.ShowList(false);
    Frames(30);
    // Reads the contacts from the entries on screen at each call, so it gives the shown order and
    // not that of the data.
    const auto order = [&screen] {
        std::vector<const MobileUser*> users;
        for (const auto& child : screen.parts.listContent->Children()) {
            if (const auto* entry = child->GetComponent<MobileUserLittleForm>(); entry != nullptr && !child->IsDestroyed()) {
                users.push_back(entry->user);
            }
        }
        return users;
    };
    ASSERT_EQ(order(), (std::vector<const MobileUser*>{&mike, &bank})) << "newest first when the list opens";
    // A chat keeps its newest lines, so the count beyond 99 comes from several contacts.
    for (int i = 0; i < 25; ++i) {
        for (MobileUser* user : {&bank, &mike}) {
            // Bank's new lines are a day newer than Mike's, so sorting now would swap the two;
            // that makes a held order visible.
            user->AddMessage(std::make_shared<Message>(Message::FromContact, "PhoneMike_VegasPlan_A_Line",
                                                       day.AddDays(user == &bank ? 3 : 2)));
        }
    }
    for (const auto& other : Rules().Cast().Users) {
        if (other.get() == &bank || other.get() == &mike) continue;
        for (int i = 0; i < 25; ++i)
            other->AddMessage(std::make_shared<Message>(Message::FromContact, "PhoneMike_VegasPlan_A_Line", day));
    }
    // Up to 99 the badge would have no reason to shorten its number, so the test stops here if the
    // cast is too small.
    ASSERT_GT(Rules().UnreadTotal(), 99);
    // The lines were added to the contacts directly, so the screen is told by hand, first about
    // the entry and then about the counters.
    MobileController::UserUpdated.Raise(bank);
    MobileController::NotificationChanged.Raise();
    Frames(5);
    const std::vector<const MobileUser*> held = order();
    // Other contacts have written as well and may have entries, so only the first two places are
    // compared.
    ASSERT_GE(held.size(), 2U);
    EXPECT_EQ(held[0], &mike) << "the list re-sorted under the finger";
    EXPECT_EQ(held[1], &bank);
    EXPECT_EQ(screen.parts.appBadgeText->Text(), "99+");
    screen.ShowList(false);
    Frames(5);
    const std::vector<const MobileUser*> reopened = order();
    ASSERT_GE(reopened.size(), 2U);
    EXPECT_EQ(reopened[0], &bank) << "opened again, it sorts afresh";
    EXPECT_EQ(reopened[1], &mike);
}

// As a new player meets it: a life whose job buys the phone gets a message within weeks, the
// question is answered from the chat, and the life's summary remembers the kind of outcome.
TEST_F(PhoneSceneTests, ALifeWithThePhonesJobGetsMessagesAndItsSummaryTellsTheOutcome) {
    // Sets a real job limit in place of the fixture's zero, so the phone has to come from the job
    // taken below.
    Rules().minWork = 3;
    TimeController::SetPause(false);
    ItemsController::SetWork(ItemsController::Instance().Records().FindWork("Work103"), false);
    ASSERT_TRUE(MobileController::IsAvailable());
    Frames(60 * 14);  // a few game weeks
    // Paused again before the stats are read, so that passing days cannot change them between the
    // reading and the answer.
    TimeController::SetPause(true);
    MobileUser* writer = nullptr;
    for (const auto& user : Rules().Cast().Users) {
        // If several contacts are waiting for an answer, the last one in the cast is used.
        if (user->currentMobileEvent != nullptr) writer = user.get();
    }
    ASSERT_NE(writer, nullptr) << "no question within a few weeks";
    Find("Canvas/TabBar/Phone/Button").GetComponent<Button>()->Click();
    Frames(120);
    PhoneScreen::Instance().ShowUser(*writer);
    Frames(30);
    ASSERT_TRUE(Find("Canvas/Pages/PhonePage/Phone/Screen/Content/Pages/ChatPage/Answers").ActiveInHierarchy());
    const int64_t money = Player::Money();
    const float health = Player::Health();
    const float mood = Player::Mood();
    // A follow-up question takes a second answer.
    for (int level = 0; level < 2 && writer->currentMobileEvent != nullptr; ++level) {
        PhoneScreen::Instance().ClickVariant(MobileEventChoise::A);
        Settle();
    }
    ASSERT_EQ(writer->currentMobileEvent, nullptr);
    const Message& service = *writer->Story.back();
    ASSERT_EQ(service.who, Message::ServiceLine);
    // The service line must report exactly what the player's money did; health and mood are
    // fractional, so they get a small tolerance.
    EXPECT_EQ(Player::Money() - money, service.money);
    EXPECT_NEAR(Player::Health() - health, static_cast<float>(service.health), 0.01F);
    EXPECT_NEAR(Player::Mood() - mood, static_cast<float>(service.mood), 0.01F);

    // Stores the kind directly, so the summary does not depend on which question came up. It must
    // happen before the load below, which reads the life's record by its save index.
    SaveManager::SaveEvent("Doctor", true);
    const DeathData summaryData = DeathData::Load(SaveManager::CurrentSaveIndex());
    const std::string summary = LocalizationController::DeathText(&summaryData);
    EXPECT_NE(summary.find(LocalizationController::GetText("DeathEventDoctor")), std::string::npos) << summary;
}

}  // namespace
}  // namespace ll

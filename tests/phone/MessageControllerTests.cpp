/*
 * Tests the message bubble, the warnings and remarks about the player's stats, the parrot's
 * phrases and the full view that hides messages. Ordinary messages show one at a time and the rest
 * wait in a short queue, while tutorial texts go ahead of them. Most tests show a text, run frames
 * until the opening or closing is over, and then read the controller's state or the bubble object
 * itself. The calendar is paused throughout, so the texts come from the test's own calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/LocalizationController.h"
#include "foundation/TutorialState.h"
#include "support/GameFixture.h"
#include "views/phone/MainVisualFeature.h"
#include "views/phone/MessageController.h"

namespace ll {
namespace {

class MessageControllerTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        testing::GameSceneTest::SetUp();
        // The calendar stands still, so that no day brings a message of its own.
        TimeController::SetPause(true);
    }
    static MessageController& Messages() { return MessageController::Instance(); }
    static Object& Bubble() { return *Messages().message.object; }
    // A warning may be any text of its list, so the tests compare against the set of all of them.
    static std::set<std::string> TextsOf(const std::vector<std::string>& keys) {
        std::set<std::string> texts;
        for (const auto& key : keys) texts.insert(LocalizationController::GetText(key));
        return texts;
    }
    // Long enough for any opening or closing to finish.
    static void Settle() { Frames(40); }
    // The text last offered: the one waiting last, or the one on screen.
    static void CloseAll() {
        // Closing one message lets the next waiting one appear, so this repeats until none is
        // active. The limit of 10 ends the loop even if a message stays open.
        for (int i = 0; i < 10 && MessageController::IsActive(); ++i) {
            MessageController::CloseMessage();
            Settle();
        }
    }
    static std::string Latest() {
        const std::vector<std::string> waiting = MessageController::Waiting();
        return waiting.empty() ? MessageController::Text() : waiting.back();
    }
};

TEST_F(MessageControllerTest, ASecondMessageWaitsForTheFirstToFadeByItself) {
    MessageController::ShowMessage("First", false);
    Frame();
    MessageController::ShowMessage("Second", false);
    EXPECT_EQ(MessageController::Text(), "First") << "two messages never stack";
    EXPECT_EQ(MessageController::Waiting(), std::vector<std::string>{"Second"});
    Settle();
    // The opening ends at the size held in scale3.
    EXPECT_EQ(Bubble().rect.scale.x, Messages().scale3.x);
    Time::timeScale = 8.0F;  // the reading time runs in real time, whatever the game's speed
    // At 0.1 seconds a frame, showSeconds * 10 frames make up the reading time. Stopping ten
    // frames, or one second, short of it must still find the first text, although the game runs at
    // eight times its speed.
    Frames(static_cast<int>(Messages().showSeconds * 10.0F) - 10, 0.1F);
    EXPECT_EQ(MessageController::Text(), "First");
    // Two more seconds pass the end of the reading time, and the waiting text takes over.
    Frames(20, 0.1F);
    EXPECT_EQ(MessageController::Text(), "Second");
    EXPECT_TRUE(MessageController::Waiting().empty());
    // The second text needs its reading time plus maxT for the fade. The ten extra frames are a
    // second of margin.
    Frames(static_cast<int>((Messages().showSeconds + Messages().maxT) * 10.0F) + 10, 0.1F);
    EXPECT_FALSE(MessageController::IsActive());
    EXPECT_FALSE(Bubble().ActiveSelf());
}

TEST_F(MessageControllerTest, ATutorialTextShowsAtOnceAndStaysUntilTheTutorialMovesOn) {
    MessageController::ShowMessage("News", false);
    Frame();
    // The tutorial text replaces the news at once instead of waiting behind it.
    MessageController::ShowMessage("Tap here", true);
    EXPECT_EQ(MessageController::Text(), "Tap here");
    // Three full reading times pass, so an ordinary message would have closed by itself.
    Frames(static_cast<int>(Messages().showSeconds * 10.0F) * 3, 0.1F);
    EXPECT_EQ(MessageController::Text(), "Tap here");
    EXPECT_TRUE(MessageController::IsActive());
}

TEST_F(MessageControllerTest, ATutorialTextLeavesTheControlItPointsAtInSight) {
    MessageController::ShowMessage("Tap the button under me", true);
    Settle();
    // The place the bubble takes by itself; the controls below are laid out around it.
    const Rect home = Bubble().WorldRect();
    const auto overlaps = [](const Rect& a, const Rect& b) {
        // The comparisons are strict, so a bubble that only touches the edge of a control does not
        // overlap it.
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    const Rect controls[] = {
        {home.x + 40, home.y + 20, 200, 120},  // under the bubble: it moves below the control
        {100, 1700, 880, 200},                 // at the foot, clear of the bubble: it stays
        {100, home.y, 880, 1920 - home.y},     // no room below: it goes above
    };
    for (const Rect& control : controls) {
        Messages().KeepClearOf(control);
        EXPECT_FALSE(overlaps(Bubble().WorldRect(), control)) << control.y;
    }
    // The last control of the loop pushed the bubble upwards. Coming back to home.y shows that
    // each call starts from the bubble's own place, not from where the previous call left it.
    Messages().KeepClearOf({100, 1700, 880, 200});
    EXPECT_EQ(Bubble().WorldRect().y, home.y);
    // An empty rectangle stands for no control, so there is nothing to move away from.
    Messages().KeepClearOf({});
    EXPECT_EQ(Bubble().WorldRect().y, home.y);
}

TEST_F(MessageControllerTest, WaitingMessagesAreNotRepeatedAndTheOldestGiveWay) {
    MessageController::ShowMessage("Shown", false);
    // "Shown" is on screen and the second "A" is already waiting, so neither is queued. A, B and C
    // fill the three places, then D pushes out A, the oldest, which leaves B, C and D.
    for (const char* text : {"Shown", "A", "B", "A", "C", "D"}) MessageController::ShowMessage(text, false);
    EXPECT_EQ(Messages().maxWaiting, 3);
    EXPECT_EQ(MessageController::Waiting(), (std::vector<std::string>{"B", "C", "D"}));
}

TEST_F(MessageControllerTest, TheBubbleLetsTapsThroughToWhatItCovers) {
    MessageController::ShowMessage("Over a button", false);
    Settle();
    EXPECT_EQ(Engine::Get().Pick(Bubble().WorldRect().Center()) == &Bubble(), false);
    // A child of the bubble could catch the tap just as well, so every parent of the picked object
    // is checked too.
    for (Object* up = Engine::Get().Pick(Bubble().WorldRect().Center()); up != nullptr; up = up->Parent())
        EXPECT_NE(up, &Bubble());
}

TEST_F(MessageControllerTest, EmptyTextLeavesTheCurrentMessage) {
    MessageController::ShowMessage("Kept", false);
    MessageController::ShowMessage("", false);
    EXPECT_EQ(MessageController::Text(), "Kept");
}

TEST_F(MessageControllerTest, DuringTheTutorialOnlyTutorialMessagesShow) {
    TutorialState::SetActive(true);
    MessageController::ShowMessage("Not now", false);
    EXPECT_FALSE(MessageController::IsActive());
    // The flag, not the text, decides: the ordinary message above never shows, while this one
    // passes during the tutorial.
    MessageController::ShowMessage("Tap here", true);
    EXPECT_EQ(MessageController::Text(), "Tap here");
}

TEST_F(MessageControllerTest, ClosingFadesInRealTimeThenHides) {
    MessageController::ShowMessage("Bye", false);
    Settle();
    // The opacity of a fully opened message, used below both to see the fade begin and to see it
    // undone.
    const float opaque = Messages().message.text->color.a;
    Time::timeScale = 0.0F;  // a paused game still closes its bubble
    MessageController::CloseMessage();
    // Half of maxT stops in the middle of the fade: the text is paler, but the message still
    // counts as active until the fade ends.
    Frame(Messages().maxT / 2.0F);
    EXPECT_LT(Messages().message.text->color.a, opaque);
    EXPECT_TRUE(MessageController::IsActive());
    Frames(3, Messages().maxT);
    EXPECT_FALSE(MessageController::IsActive());
    EXPECT_FALSE(Bubble().ActiveSelf());
    // The next message shows in its normal colours again.
    MessageController::ShowMessage("Again", false);
    EXPECT_EQ(Messages().message.text->color.a, opaque);
}

TEST_F(MessageControllerTest, CheckMessageClosesOnlyTheSameText) {
    MessageController::ShowMessage("This one", false);
    MessageController::CheckMessage("Another");
    // Three seconds are enough for a closing to finish, so a message that is still active was
    // never told to close.
    Frames(30, 0.1F);
    EXPECT_TRUE(MessageController::IsActive());
    MessageController::CheckMessage("This one");
    Frames(30, 0.1F);
    EXPECT_FALSE(MessageController::IsActive());
}

TEST_F(MessageControllerTest, BubbleIsAsWideAsItsTextUpToTheMaximum) {
    MessageController::ShowMessage("Hi", false);
    // No frame has run yet, so ShowMessage itself must have set the width. A width left to a later
    // layout step would fail here.
    const float shortWidth = Bubble().rect.size.x;
    EXPECT_LT(shortWidth, Messages().maxMessageWidth);
    EXPECT_NEAR(shortWidth,
                Messages().message.text->PreferredWidth() + Messages().message.layout->padding.left +
                    Messages().message.layout->padding.right,
                0.5F);
    MessageController::CloseMessage();
    Settle();
    // 400 letters are wider than the limit, and the bubble then takes exactly the maximum width.
    MessageController::ShowMessage(std::string(400, 'w'), false);
    EXPECT_EQ(Bubble().rect.size.x, Messages().maxMessageWidth);
}

TEST_F(MessageControllerTest, WarningsComeWhenAValueFallsBelowFiftyOrTwentyFive) {
    struct Case {
        Stat stat;
        float previous, current;
        const std::vector<std::string>* list;  // nullptr: no warning
    };
    MessageController& messages = Messages();
    // A warning needs a value that was at or above a mark and is now strictly below it. So 26 to
    // 25 is silent and 25 to 24.9 warns; 60 to 20 passes both marks but only the lower one speaks;
    // 49 to 30 passes neither. Rising values and Money give no warning.
    const std::vector<Case> cases{
        {Stat::Health, 26.0F, 25.0F, nullptr},
        {Stat::Health, 25.0F, 24.9F, &messages.keysHealth25},
        {Stat::Health, 60.0F, 20.0F, &messages.keysHealth25},
        {Stat::Health, 50.0F, 49.9F, &messages.keysHealth50},
        {Stat::Health, 49.0F, 30.0F, nullptr},
        {Stat::Mood, 55.0F, 45.0F, &messages.keysMood50},
        {Stat::Mood, 30.0F, 10.0F, &messages.keysMood25},
        {Stat::Mood, 20.0F, 30.0F, nullptr},
        {Stat::Money, 60.0F, 10.0F, nullptr},
    };
    for (const Case& c : cases) {
        // Texts that are already shown or waiting are not queued again, so every case has to start
        // with nothing left over.
        CloseAll();
        // This text is the marker: without a warning it remains the latest one, and with a warning
        // the new text waits behind it, where Latest finds it.
        MessageController::ShowMessage("before", false);
        MessageController::ShowMessage(c.stat, c.previous, c.current);
        if (c.list == nullptr) {
            EXPECT_EQ(Latest(), "before") << c.previous << " -> " << c.current;
        } else {
            EXPECT_TRUE(TextsOf(*c.list).contains(Latest())) << c.previous << " -> " << c.current;
        }
    }
}

TEST_F(MessageControllerTest, PlayerFallingBelowFiftyIsWarned) {
    // Starting from a known 60 makes the next call cross the mark of 50, whatever health the life
    // began with.
    Player::SetHealth(60.0F);
    Player::SetHealth(45.0F);
    EXPECT_TRUE(TextsOf(Messages().keysHealth50).contains(MessageController::Text()));
}

TEST_F(MessageControllerTest, RemarkKeysFollowTheBands) {
    struct Case {
        float mood;
        const char* stem;
    };
    // Each band includes its upper end: 75.1 belongs to Mood100, 75.0 still to Mood75, 50.0 to
    // Mood50 and 25.0 to Mood25.
    for (const Case& c : {Case{75.1F, "Mood100_"}, Case{75.0F, "Mood75_"}, Case{50.5F, "Mood75_"}, Case{50.0F, "Mood50_"},
                          Case{25.0F, "Mood25_"}, Case{3.0F, "Mood25_"}}) {
        Player::SetMood(c.mood);
        // Calls may give different keys, so each mood is drawn many times. Keys of the short list
        // have a 0 after the stem, while the long list only has to keep the stem.
        for (int draw = 0; draw < 20; ++draw) {
            const std::string shortList = MessageController::GetKeyMessage(Stat::Mood, false);
            EXPECT_TRUE(shortList.starts_with(std::string(c.stem) + "0")) << shortList << " at " << c.mood;
            EXPECT_TRUE(MessageController::GetKeyMessage(Stat::Mood, true).starts_with(c.stem)) << c.mood;
        }
    }
    Player::SetHealth(90.0F);
    EXPECT_TRUE(MessageController::GetKeyMessage(Stat::Health, false).starts_with("Health100_0"));
}

TEST_F(MessageControllerTest, TheLongListAlsoGivesTheLongerRemarks) {
    std::set<std::string> seen;
    // With seven keys and 200 draws, an even draw practically cannot miss one, so a smaller set
    // means that some remark is out of reach.
    for (int draw = 0; draw < 200; ++draw) seen.insert(MessageController::GetKeyMessage(Stat::Health, true));
    EXPECT_EQ(seen.size(), 7U);
}

TEST_F(MessageControllerTest, AParrotPhraseAboutWhatTheLifeLacksWaitsUntilItHasIt) {
    // The test rests on phrase 39 being the one that needs a car; if the data changes, it stops
    // here instead of passing for nothing.
    ASSERT_EQ(Messages().parrotNeeds.at(39), "Car");
    const std::string car = LocalizationController::GetText("ParrotPhraze39");
    // Two full rounds give the phrase ample chance to turn up if it were not held back.
    for (int i = 0; i < 2 * MessageController::ParrotPhrazeCount; ++i) {
        Messages().ShowParrotPhrase();
        Frames(2);
        EXPECT_NE(MessageController::ParrotText(), car) << "a remark about the car of a life without one";
    }
    ItemsController::SetItem(ItemsController::Instance().Cars.front(), false);
    EXPECT_TRUE(Messages().ParrotPhraseFits(39));
}

TEST_F(MessageControllerTest, AllParrotPhrasesComeOnceBeforeAnyRepeats) {
    // A life with all the phrases speak of.
    ItemsController& items = ItemsController::Instance();
    // Without a job, a car, a dog and a home, some phrases would be held back and the round would
    // be shorter than ParrotPhrazeCount.
    ItemsController::SetWork(items.Works.front(), false);
    for (const auto* list : {&items.Cars, &items.Dogs, &items.Homes}) ItemsController::SetItem(list->front(), false);
    std::set<std::string> said;
    for (int i = 0; i < MessageController::ParrotPhrazeCount; ++i) {
        Messages().ShowParrotPhrase();
        Frames(2);
        ASSERT_TRUE(MessageController::IsActiveParrot());
        said.insert(MessageController::ParrotText());
    }
    // Each phrase is counted by its text, so this also needs no two phrases to share one.
    EXPECT_EQ(said.size(), static_cast<size_t>(MessageController::ParrotPhrazeCount));
    EXPECT_TRUE(Messages().ParrotBag().empty());
    Messages().ShowParrotPhrase();
    // The empty bag is filled again and one phrase is taken from it at once, which leaves one less
    // than the full count.
    EXPECT_EQ(Messages().ParrotBag().size(), static_cast<size_t>(MessageController::ParrotPhrazeCount - 1));
}

TEST_F(MessageControllerTest, TapsOnTheMainViewCloseMessageThenParrotThenSwitchTheFullView) {
    Messages().ShowParrotPhrase();
    Frames(2);
    MessageController::ShowMessage("Hello", false);
    MainVisualFeature::ClickMainView();
    Frames(30, 0.1F);
    EXPECT_FALSE(MessageController::IsActive());
    EXPECT_FALSE(MessageController::IsActiveParrot());  // closing the message takes the parrot along

    Messages().ShowParrotPhrase();
    Frames(2);
    // This tap goes through the real view object instead of the handler. With only the parrot
    // speaking, it is spent on closing the parrot, so the full view stays off.
    EXPECT_TRUE(Engine::Get().Tap(Find("Phone/MainViewCanvas/MainView")));
    EXPECT_FALSE(MessageController::IsActiveParrot());
    EXPECT_FALSE(MainVisualFeature::IsActive());

    // Nothing is left to close, so this time the tap switches the full view on.
    MainVisualFeature::ClickMainView();
    EXPECT_TRUE(MainVisualFeature::IsActive());
    MessageController::ShowMessage("Hidden by the full view", false);
    EXPECT_FALSE(MessageController::IsActive());
    MainVisualFeature::ClickMainView();
    EXPECT_FALSE(MainVisualFeature::IsActive());
}

TEST_F(MessageControllerTest, TheFullViewSlidesItsPanelsAwayAndBack) {
    Object& panel = Engine::Get().ActiveScene()->Root().AddChild("Panel");
    panel.rect.position = {10.0F, 20.0F};
    MainVisualFeature& fullView = MainVisualFeature::Instance();
    // The second argument is an offset, not a target: 20 - 600 gives -580 when hidden, and the
    // panel must return to exactly 20.
    fullView.AddPanel(panel, {0.0F, -600.0F});
    fullView.SetActive(true);
    Frames(40);
    EXPECT_EQ(panel.rect.position.y, -580.0F);
    fullView.SetActive(false);
    Frames(40);
    EXPECT_EQ(panel.rect.position.y, 20.0F);
}

class ParrotLoopTest : public MessageControllerTest {
protected:
    // The test below never calls ShowParrotPhrase; it counts on this stored parrot to speak by
    // itself.
    void PrepareLife() override { SaveManager::SaveCurrentIndex("Parrot", 0); }
};

TEST_F(ParrotLoopTest, AnOwnedParrotSpeaksAfterItsCooldownButNotOverAMessage) {
    const float cooldown = Messages().ParrotCooldown;
    // Each frame lasts one second, so this stops two seconds before the cooldown is over.
    Frames(static_cast<int>(cooldown) - 2, 1.0F);
    EXPECT_FALSE(MessageController::IsActiveParrot());
    MessageController::ShowMessage("Busy", false);
    // Ten more seconds go about eight past the cooldown, so only the open message keeps the parrot
    // silent.
    Frames(10, 1.0F);
    EXPECT_FALSE(MessageController::IsActiveParrot());
    MessageController::CloseMessage();
    // The overdue phrase comes within five seconds, which include the closing of the message.
    Frames(5, 1.0F);
    EXPECT_TRUE(MessageController::IsActiveParrot());
}

}  // namespace
}  // namespace ll

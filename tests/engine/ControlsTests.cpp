/*
 * Plays touches, keys, typed text and wheel turns into a small UI scene and checks how toggles,
 * text fields, scrolling lists, sliders, buttons and fading windows answer. Tests place boxes
 * under the canvas, add a control and send it events, mostly through Input, then compare its state
 * and the callbacks it made. A box's rectangle, with y growing downwards, tells which points hit
 * it. After Destroy a test runs a Frame before it looks at what is left.
 */
#include <gtest/gtest.h>

#include "UiSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace ll {

class ControlsTest : public UiSceneFixture {
protected:
    static void TapAt(Vec2 point) {
        Input::PointerDown(point);
        Input::PointerUp(point);
    }
};

TEST_F(ControlsTest, ToggleFlipsOnTapAndReportsOnlyRealChanges) {
    Object& object = Box(*canvasObject, "Sound", {0, 0, 200, 100});
    auto& toggle = object.AddComponent<Toggle>(true);
    std::vector<bool> seen;
    toggle.onValueChanged = [&](bool on) { seen.push_back(on); };
    TapAt({50, 50});
    toggle.SetIsOn(false);  // already off: nothing to tell
    // The first tap turned it off, this silent call turns it on, and the next tap turns it off
    // again: two reports of false. Without this call the second tap would report true.
    toggle.SetIsOnWithoutNotify(true);
    TapAt({50, 50});
    toggle.interactable = false;
    TapAt({50, 50});
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndTheOnOneStaysOnWhenTappedAgain) {
    auto& group = canvasObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto& toggle = Box(*canvasObject, "T" + std::to_string(i), {i * 100.0F, 0, 100, 100}).AddComponent<Toggle>(i == 0);
        group.Register(toggle);
        toggles.push_back(&toggle);
    }
    // x 150 lies in the second box, which spans 100 to 200. Turning it on switches the first off;
    // a second tap changes nothing until allowSwitchOff lets the group have none on.
    TapAt({150, 50});
    EXPECT_EQ(group.ActiveToggle(), toggles[1]);
    EXPECT_FALSE(toggles[0]->IsOn());
    TapAt({150, 50});
    EXPECT_TRUE(toggles[1]->IsOn());
    group.allowSwitchOff = true;
    TapAt({150, 50});
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(ControlsTest, InputFieldTakesTypingWhileFocusedWithinItsLimit) {
    Object& object = Box(*canvasObject, "Name", {0, 0, 600, 120});
    auto& field = object.AddComponent<InputField>();
    field.characterLimit = 5;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field.onValueChanged = [&](const std::string& text) { changes.push_back(text); };
    field.onEndEdit = [&](const std::string& text) { ends.push_back(text); };

    Input::TextTyped("ignored");  // nothing focused
    TapAt({10, 10});
    ASSERT_TRUE(field.IsFocused());
    Input::TextTyped("Иван");  // four code points, eight bytes
    Input::TextTyped("ович");  // only one more fits
    // Steps over the last letter, so that Backspace removes the one before it: Ивано becomes Ивао
    // with the caret between а and о. The caret is a byte offset, so it ends at 6, not 3.
    Input::KeyPressed(Key::Left);
    Input::KeyPressed(Key::Backspace);  // removes "н", a two-byte letter
    Input::TextTyped("\n");             // line breaks never enter a one-line field
    EXPECT_EQ(field.Text(), "Ивао");
    EXPECT_EQ(field.Caret(), std::string("Ива").size());
    TapAt({900, 900});  // a tap elsewhere ends the edit
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"Иван", "Ивано", "Ивао"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Ивао"}));
}

TEST_F(ControlsTest, InputFieldHoldsOnlyUtf8AndCountsItsLimitInCharacters) {
    auto& field = Box(*canvasObject, "Name", {0, 0, 600, 120}).AddComponent<InputField>();
    field.characterLimit = 24;
    const std::string replacement = "\xEF\xBF\xBD";
    // Bad input is replaced by marks, not dropped. A run of stray continuation bytes becomes a
    // single mark, while each 0xFF gets its own, so thirty of them fill the limit of 24
    // characters, 72 bytes, and the b is cut off. The literal with the cut letter is split because
    // B would otherwise be read as part of the hex escape.
    const struct {
        const char* what;
        std::string typed;
        std::string held;
    } cases[] = {
        {"a million stray continuation bytes", std::string(1'000'000, '\x80'), replacement},
        {"a cut letter between good ones",
         "A\xD0"
         "B",
         "A" + replacement + "B"},
        {"an overlong slash", "\xC0\xAF", replacement},
        {"a surrogate", "\xED\xA0\x80", replacement},
        {"past the last code point", "\xF4\x90\x80\x80", replacement},
        {"thirty letters", std::string(30, 'a'), std::string(24, 'a')},
        {"thirty broken bytes between letters", std::string(30, '\xFF') + "b",
         [&] {
             std::string held;
             for (int i = 0; i < 24; ++i) held += replacement;
             return held;
         }()},
    };
    for (const auto& c : cases) {
        // Empties the field so that text from the last case takes up none of the limit. The path
        // through Insert and the one through SetText must end with the same text.
        field.SetTextWithoutNotify("");
        field.Focus();
        field.Insert(c.typed);
        EXPECT_EQ(field.Text(), c.held) << c.what;
        field.SetText(c.typed);
        EXPECT_EQ(field.Text(), c.held) << c.what << " (set)";
    }
}

// A phone's keyboard hands over its whole text and caret: a word corrected in the middle must leave
// the caret after that word, not at the end where typing last happened.
TEST_F(ControlsTest, InputFieldReplacedWholeKeepsTheKeyboardsCaret) {
    auto& field = Box(*canvasObject, "Name", {0, 0, 600, 120}).AddComponent<InputField>();
    // Carets go in as characters and come out as bytes, so 3 in the Russian case is read back as
    // 6. A dropped character before the caret moves it back: 3 counts a, tab and b, and becomes 2
    // once the tab is gone. A limit of 0 lets the full text through.
    const struct {
        const char* what;
        std::string before;
        std::string text;
        size_t caret;  // in characters
        int limit;
        std::string held;
        std::string beforeCaret;
    } cases[] = {
        {"a word corrected mid-text", "Mata Lee", "Maya Lee", 4, 0, "Maya Lee", "Maya"},
        {"a Russian word picked from the suggestions", "Ана Ли", "Аня Ли", 3, 0, "Аня Ли", "Аня"},
        {"a tab pasted before the caret", "", "a\tb c", 3, 0, "ab c", "ab"},
        {"a caret past the end", "ab", "abc", 10, 0, "abc", "abc"},
        {"the limit cutting the text before the caret", "", "abcdefgh", 7, 5, "abcde", "abcde"},
        {"only the caret moved", "Maya", "Maya", 1, 0, "Maya", "M"},
    };
    for (const auto& c : cases) {
        field.characterLimit = c.limit;
        // Must stay silent: from the second pass on, onValueChanged still holds the previous
        // pass's handler, which refers to a vector that no longer exists.
        field.SetTextWithoutNotify(c.before);
        std::vector<std::string> changes;
        field.onValueChanged = [&](const std::string& text) { changes.push_back(text); };
        field.Replace(c.text, c.caret);
        EXPECT_EQ(field.Text(), c.held) << c.what;
        EXPECT_EQ(field.Caret(), c.beforeCaret.size()) << c.what;
        EXPECT_EQ(changes, c.held == c.before ? std::vector<std::string>{} : std::vector<std::string>{c.held}) << c.what;
    }
}

TEST_F(ControlsTest, DragScrollsTheListUnderTheFingerInsteadOfTappingAndClampsAtTheEnds) {
    Object& viewport = Box(*canvasObject, "Viewport", {0, 0, 500, 1000});
    auto& scroll = viewport.AddComponent<ScrollView>();
    Object& content = viewport.AddChild("Content");
    content.rect.anchorMin = {0, 0};
    content.rect.anchorMax = {1, 0};
    // Content of 3000 in a viewport of 1000 leaves 2000 to scroll, the limit that the checks below
    // use. The anchors stretch it over the viewport's width, so its own width is 0.
    content.rect.size = {0, 3000};
    scroll.content = &content;
    int taps = 0;
    Object& row = Box(content, "Row", {0, 0, 500, 200});
    row.AddComponent<Button>([&] { ++taps; });

    Input::PointerDown({100, 500});
    Input::PointerMove({100, 450});
    Input::PointerMove({100, 200});
    Input::PointerUp({100, 200});
    EXPECT_EQ(taps, 0);
    // The finger went up from 500 to 200, so the list moves 300 with it and its top edge leaves
    // the viewport upwards to -300.
    EXPECT_FLOAT_EQ(scroll.Offset(), 300.0F);
    EXPECT_FLOAT_EQ(content.WorldRect().y, -300.0F);

    // The fling goes on after release, slows down and stops at the bottom.
    const float released = scroll.Offset();
    Frame();
    EXPECT_GT(scroll.Offset(), released);
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_EQ(scroll.Velocity(), 0.0F);
    EXPECT_LE(scroll.Offset(), 2000.0F);

    scroll.SetOffset(5000.0F);
    EXPECT_FLOAT_EQ(scroll.Offset(), 2000.0F);
    Input::Wheel({100, 100}, 2.0F);
    EXPECT_FLOAT_EQ(scroll.Offset(), 2000.0F - 2 * scroll.wheelStep);
    scroll.ScrollToTop();
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition(), 1.0F);
    TapAt({100, 100});  // a press that does not move is still a tap
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, AHeldButtonLooksPressedUntilTheFingerLeavesOrLifts) {
    Object& button = Box(*canvasObject, "Ok", {0, 0, 200, 100});
    button.AddComponent<Button>();
    Input::PointerDown({50, 50});
    EXPECT_EQ(Input::Pressed(), &button);
    Input::PointerMove({300, 50});  // slid off: letting go here would not tap
    EXPECT_EQ(Input::Pressed(), nullptr);
    Input::PointerMove({60, 50});
    EXPECT_EQ(Input::Pressed(), &button);
    Input::PointerUp({60, 50});
    EXPECT_EQ(Input::Pressed(), nullptr);
}

TEST_F(ControlsTest, AHeldButtonThatGoesIsForgottenAndNothingElseIsTapped) {
    Object& button = Box(*canvasObject, "Ok", {0, 0, 200, 100});
    button.AddComponent<Button>();
    Input::PointerDown({50, 50});
    button.Destroy();
    Frame();
    EXPECT_EQ(Input::Pressed(), nullptr) << "the drawing asks every frame; the button's memory is gone";
    int taps = 0;
    // Takes the place of the destroyed button, so that the release falls on it with no press of
    // its own.
    Object& next = Box(*canvasObject, "Next", {0, 0, 200, 100});
    next.AddComponent<Button>([&] { ++taps; });
    Input::PointerUp({50, 50});
    EXPECT_EQ(taps, 0) << "the press began on another object";
}

TEST_F(ControlsTest, ControlsThatNeverWokeUnlinkAsTheyGo) {
    Object& hidden = Box(*canvasObject, "Hidden", {0, 0, 400, 400});
    // Switched off before its controls are added, so they never wake. Their links to the outside
    // still have to go with them: the toggle's group pointer and the shared focused field would
    // otherwise point to destroyed objects.
    hidden.SetActive(false);
    auto& field = Box(hidden, "Name", {0, 0, 400, 100}).AddComponent<InputField>();
    Object& groupHolder = Box(hidden, "Group", {0, 0, 10, 10});
    auto& group = groupHolder.AddComponent<ToggleGroup>();
    Object& shown = Box(*canvasObject, "Sound", {0, 200, 200, 100});
    auto& toggle = shown.AddComponent<Toggle>(true);
    group.Register(toggle);
    groupHolder.Destroy();
    Frame();
    EXPECT_EQ(toggle.group, nullptr) << "its group went without waking";
    // The toggle is still on, and a group without allowSwitchOff would have kept it on, so turning
    // off shows that the link is gone.
    TapAt({50, 250});
    EXPECT_FALSE(toggle.IsOn());
    field.Focus();
    ASSERT_EQ(InputField::Focused(), &field);
    hidden.Destroy();
    Frame();
    EXPECT_EQ(InputField::Focused(), nullptr) << "the focused field went without waking";
}

TEST_F(ControlsTest, AToggleMovedToAnotherGroupLeavesTheFirst) {
    auto& first = Box(*canvasObject, "First", {0, 0, 10, 10}).AddComponent<ToggleGroup>();
    auto& second = Box(*canvasObject, "Second", {0, 0, 10, 10}).AddComponent<ToggleGroup>();
    Object& holder = Box(*canvasObject, "Sound", {0, 0, 200, 100});
    auto& toggle = holder.AddComponent<Toggle>(true);
    first.Register(toggle);
    second.Register(toggle);
    EXPECT_EQ(first.ActiveToggle(), nullptr) << "the first group no longer holds it";
    EXPECT_EQ(second.ActiveToggle(), &toggle);
}

TEST_F(ControlsTest, InteractableSliderFollowsTheFinger) {
    Object& object = Box(*canvasObject, "Volume", {100, 0, 400, 80});
    auto& slider = object.AddComponent<Slider>();
    slider.interactable = true;
    slider.minValue = 0.0F;
    slider.maxValue = 10.0F;
    Input::PointerDown({200, 40});
    // x 200 is 100 into a slider 400 wide, a quarter of the way, and a quarter of 0 to 10 is 2.5.
    // At 900 the finger is past the right end and the value stops at 10.
    EXPECT_FLOAT_EQ(slider.Value(), 2.5F);
    Input::PointerMove({900, 40});
    Input::PointerUp({900, 40});
    EXPECT_FLOAT_EQ(slider.Value(), 10.0F);
}

TEST_F(ControlsTest, BackReachesEveryListener) {
    int heard = 0;
    auto joined = Input::BackPressed.Join([&] { ++heard; });
    Input::Back();
    EXPECT_EQ(heard, 1);
}

TEST_F(ControlsTest, FadeOutBlocksTapsAtOnceAndHidesAtTheEnd) {
    Object& window = Box(*canvasObject, "Window", {0, 0, 400, 400});
    auto& fade = window.AddComponent<FadeGroup>();
    int taps = 0;
    Box(window, "Ok", {0, 0, 400, 400}).AddComponent<Button>([&] { ++taps; });
    fade.FadeOut(0.2F);
    // No frame has run since FadeOut, yet the tap is already refused; the final count of 1
    // confirms that it never reached the button.
    EXPECT_FALSE(Engine::Get().TapAt({10, 10}));
    Frame(0.1F);
    EXPECT_GT(fade.Alpha(), 0.0F);
    EXPECT_LT(fade.Alpha(), 1.0F);
    Frame(0.1F);
    Frame(0.1F);
    EXPECT_FALSE(window.ActiveSelf());
    // FadeIn has to switch the inactive window on again as well, or the tap at the end would find
    // nothing.
    fade.FadeIn(0.2F);
    for (int i = 0; i < 3; ++i) Frame(0.1F);
    EXPECT_FLOAT_EQ(fade.Alpha(), 1.0F);
    EXPECT_TRUE(Engine::Get().TapAt({10, 10}));
    EXPECT_EQ(taps, 1);
}

}  // namespace ll

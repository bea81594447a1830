/*
 * Checks how keys move the focus among buttons and text fields, tap the focused one, and share the
 * back key with the screen. The tests lay out controls, let a frame pass and send keys through
 * Input, then read the result from the focused name, the recorded taps and the scroll offset.
 * Focus follows reading order and skips what cannot be tapped. A focused text field takes typing,
 * the caret keys and the first back press for itself.
 */
#include <gtest/gtest.h>

#include "UiSceneFixture.h"
#include "engine/KeyboardFocus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace ll {

class KeyboardFocusTest : public UiSceneFixture {
protected:
    Button& ButtonAt(Object& parent, const std::string& name, Rect r) {
        return Box(parent, name, r).AddComponent<Button>([this, name] { taps.push_back(name); });
    }
    static std::string FocusedName() {
        const Object* focused = KeyboardFocus::Focused();
        return focused != nullptr ? focused->Name() : "none";
    }
    // One name is recorded after each Tab, so wrapping around shows as a repeated name.
    std::vector<std::string> Round(int presses) {
        std::vector<std::string> names;
        for (int i = 0; i < presses; ++i) {
            Input::KeyPressed(Key::Tab);
            names.push_back(FocusedName());
        }
        return names;
    }
    // A list of rows taller than its viewport, between a header and a footer button.
    ScrollView& ListWithRows(int rows) {
        ButtonAt(*canvasObject, "Header", {0, 0, 300, 100});
        Object& viewport = Box(*canvasObject, "List", {0, 200, 600, 400});
        ScrollView& view = viewport.AddComponent<ScrollView>();
        // Rows are 180 high at a pitch of 200. Five of them make 1000 of content in a 400 high
        // viewport, so the later rows start out clipped.
        Object& content = Box(viewport, "Content", {0, 0, 600, static_cast<float>(rows) * 200.0F});
        view.content = &content;
        for (int i = 0; i < rows; ++i)
            ButtonAt(content, "Row" + std::to_string(i), {0, static_cast<float>(i) * 200.0F, 600, 180});
        ButtonAt(*canvasObject, "Footer", {0, 700, 300, 100});
        Frame();
        return view;
    }
    std::vector<std::string> taps;
};

TEST_F(KeyboardFocusTest, TabGoesInReadingOrderAndWrapsAroundBothWays) {
    ButtonAt(*canvasObject, "Right", {600, 10, 200, 100});  // a little lower, still the same row
    ButtonAt(*canvasObject, "Left", {0, 0, 200, 100});
    ButtonAt(*canvasObject, "Below", {0, 300, 200, 100});
    Frame();
    // Left and Right differ by 10 in y but overlap, so they count as one row and are read by x,
    // whatever order they were added in. The fourth press wraps to Left.
    EXPECT_EQ(Round(4), (std::vector<std::string>{"Left", "Right", "Below", "Left"}));
    Input::KeyPressed(Key::BackTab);
    EXPECT_EQ(FocusedName(), "Below");
    // Up steps back in reading order rather than to the control straight above: from Below it
    // reaches Right, though Left is the one over it.
    Input::KeyPressed(Key::Up);
    EXPECT_EQ(FocusedName(), "Right");
    Input::KeyPressed(Key::Down);
    EXPECT_EQ(FocusedName(), "Below");
    EXPECT_TRUE(KeyboardFocus::RingShown());
}

TEST_F(KeyboardFocusTest, EnterAndSpaceTapTheFocusedControlAndThePointerHidesTheRing) {
    ButtonAt(*canvasObject, "Only", {0, 0, 200, 100});
    Frame();
    Input::KeyPressed(Key::Enter);  // nothing focused yet: nothing tapped
    Input::KeyPressed(Key::Tab);
    Input::KeyPressed(Key::Enter);
    Input::KeyPressed(Key::Space);
    EXPECT_EQ(taps, (std::vector<std::string>{"Only", "Only"}));
    Input::PointerDown({900, 900});
    Input::PointerUp({900, 900});
    EXPECT_FALSE(KeyboardFocus::RingShown());
    EXPECT_EQ(FocusedName(), "Only");
}

TEST_F(KeyboardFocusTest, CoveredHiddenAndSwitchedOffControlsAreSkipped) {
    ButtonAt(*canvasObject, "Covered", {0, 0, 200, 100});
    ButtonAt(*canvasObject, "Hidden", {0, 200, 200, 100}).GetObject().SetActive(false);
    ButtonAt(*canvasObject, "Off", {0, 400, 200, 100}).interactable = false;
    ButtonAt(*canvasObject, "Open", {0, 600, 200, 100});
    // The panel is added last and covers all of Covered, leaving Open as the only candidate, so
    // Tab wraps from it onto itself.
    Box(*canvasObject, "Panel", {0, 0, 400, 150}).AddComponent<Image>().raycastTarget = true;
    Frame();
    EXPECT_EQ(Round(2), (std::vector<std::string>{"Open", "Open"}));
}

TEST_F(KeyboardFocusTest, AListReadsAsOneBlockAndScrollsToKeepTheFocusInView) {
    ScrollView& view = ListWithRows(5);
    // Before scrolling, Footer at y 700 lies between Row2 at 600 and Row3 at 800, so sorting all
    // controls by position alone would split the list.
    EXPECT_EQ(Round(7), (std::vector<std::string>{"Header", "Row0", "Row1", "Row2", "Row3", "Row4", "Footer"}));
    // Row4 (800 to 980 in the content) was brought into the 400 high viewport, with a little room below it.
    EXPECT_GE(view.Offset(), 980.0F - 400.0F);
    // The first Tab wraps from Footer to Header, and the second enters the list at Row0, which has
    // to scroll all the way back.
    Input::KeyPressed(Key::Tab);
    Input::KeyPressed(Key::Tab);
    EXPECT_EQ(FocusedName(), "Row0");
    EXPECT_FLOAT_EQ(view.Offset(), 0.0F);
}

TEST_F(KeyboardFocusTest, TheBackKeyTapsTheTopmostCloseButtonInReachElseTheScreenDecides) {
    int screenBacks = 0;
    const Subscription backs = Input::BackPressed.Join([&screenBacks] { ++screenBacks; });
    Input::Back();
    EXPECT_EQ(screenBacks, 1);
    ButtonAt(*canvasObject, "ListClose", {900, 0, 100, 100}).goesBack = true;
    Object& panel = Box(*canvasObject, "Panel", {0, 300, 1080, 900});
    panel.AddComponent<Image>().raycastTarget = true;
    ButtonAt(panel, "PanelClose", {900, 0, 100, 100}).goesBack = true;
    ButtonAt(panel, "Covered", {0, 0, 100, 100});
    Frame();
    // PanelClose wins because its panel lies above ListClose in sibling order. Once the panel is
    // inactive, ListClose is the one left. Neither press reaches the screen's handler, so
    // screenBacks stays at 1.
    Input::Back();
    panel.SetActive(false);
    Input::Back();
    EXPECT_EQ(taps, (std::vector<std::string>{"PanelClose", "ListClose"}));
    EXPECT_EQ(screenBacks, 1);
}

TEST_F(KeyboardFocusTest, ATextFieldTakesTheKeyboardUntilTabOrEscapeLeavesIt) {
    Object& fieldObject = Box(*canvasObject, "Name", {0, 0, 600, 100});
    InputField& field = fieldObject.AddComponent<InputField>();
    // goesBack makes Next a candidate for the back key, so the empty taps further down show that
    // the field used up that press.
    ButtonAt(*canvasObject, "Next", {0, 200, 200, 100}).goesBack = true;
    Frame();
    Input::KeyPressed(Key::Tab);
    EXPECT_TRUE(field.IsFocused());
    Input::TextTyped("Al");
    Input::KeyPressed(Key::Left);  // the caret, not the focus
    Input::TextTyped("i");
    Input::KeyPressed(Key::Space);  // typed as text by the window, not a tap
    EXPECT_EQ(field.Text(), "Ail");
    EXPECT_EQ(FocusedName(), "Name");
    Input::Back();  // puts the keyboard away first
    EXPECT_FALSE(field.IsFocused());
    EXPECT_TRUE(taps.empty());
    Input::KeyPressed(Key::BackTab);  // back onto the field: typing again
    Input::KeyPressed(Key::BackTab);
    EXPECT_TRUE(field.IsFocused());
    Input::KeyPressed(Key::Tab);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(FocusedName(), "Next");
}

TEST_F(KeyboardFocusTest, AFreedControlLeavesNoFocusBehind) {
    Button& gone = ButtonAt(*canvasObject, "Gone", {0, 0, 200, 100});
    ButtonAt(*canvasObject, "Stays", {0, 300, 200, 100});
    Frame();
    Input::KeyPressed(Key::Tab);
    ASSERT_EQ(FocusedName(), "Gone");
    // The button is freed by the end of the frame. The focus must then read null instead of
    // pointing at freed memory, and the next Tab finds the remaining button.
    gone.GetObject().Destroy();
    Frame();
    EXPECT_EQ(KeyboardFocus::Focused(), nullptr);
    Input::KeyPressed(Key::Tab);
    EXPECT_EQ(FocusedName(), "Stays");
}

}  // namespace ll

/*
 * Builds the phone page's object tree and hands its pieces to PhoneScreen through the shared parts
 * structure. BuildPhonePage places the phone and its masked glass, sets the width in parts, then
 * has the home picture and the messages app built inside the glass. The cracks, the dark cover and
 * the hand follow, because they are placed relative to what already exists. Sibling order decides
 * what covers what, so the order of the calls matters. The taps wired here go to MobileController
 * or back to PhoneScreen.
 */
#include "views/phone/PhonePage.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "foundation/Sounds.h"
#include "phone/MobileController.h"
#include "phone/MobileEventChoise.h"
#include "shell/LocalizatedText.h"
#include "shell/ShellWidgets.h"
#include "views/phone/PhoneLook.h"
#include "views/phone/PhoneScreen.h"
#include "views/phone/PhoneTabMark.h"

namespace ll {
namespace {

using namespace Theme;

// The hand picture's size and the hole of its screen, in the picture's pixels.
constexpr Vec2 kHandPicture{540, 960};
// Scaled by 1.7, the hole starts at (163.2, 163.2) and measures 591.6 by 1190 on the page.
constexpr Rect kScreenHole{96, 96, 348, 700};
// The phone fills the page's height; the hand runs on below it, under the tab bar.
constexpr float kScale = 1.7F;
constexpr float kTop = -70.0F;
// The pages start below this height, which leaves them 1190 - 130 = 1060 of the glass.
constexpr float kHeaderHeight = 130.0F;

// A failure to get the sprite yields an empty picture name, so the rest of the page is still
// built.
std::string HandPicture() {
    try {
        return CharacterAppearanceProvider::Instance().GetMobileHandSprite();
    } catch (const std::exception&) {
        return {};
    }
}

// Lays the home picture back to front: sky, glow, wallpaper, clock, then the buttons. It reads
// parts.width, which must be set beforehand.
void BuildHome(Object& screen, PhoneScreen::Parts& parts) {
    Object& home = screen.AddChild("Home");
    home.rect.Stretch();
    parts.home = &home;
    // The wallpaper: a calm sky with the character's home in the middle of it.
    Widgets::Box(home, "Sky", PhoneLook::Wallpaper).GetObject().rect.Stretch();
    Image& glow = Widgets::Box(home, "Glow", Colors::Accent.WithAlpha(0.35F), Radius::Pill);
    PhoneLook::Pinned(glow.GetObject(), {0.5F, 0}, {0, 250}, {440, 440});
    parts.homePicture = &Widgets::Picture(home, "Wallpaper", "");
    PhoneLook::Pinned(parts.homePicture->GetObject(), {0.5F, 0}, {0, 290}, {360, 360});
    parts.clock = &Widgets::Text(home, "Clock", "", Type::Heading, Colors::TextOnColor, Align::Center, true);
    PhoneLook::Pinned(parts.clock->GetObject(), {0.5F, 0}, {0, 90}, {parts.width, 90});

    // The open button and its locked counterpart are both built and stored in parts, in
    // overlapping places near the bottom; this function does not choose between them.
    Object& open = PhoneLook::Pinned(home.AddChild("OpenButton"), {0.5F, 1}, {0, -200}, {240, 280});
    Image& icon = Widgets::Box(open, "Icon", Colors::Secondary, Radius::Large, true);
    PhoneLook::Pinned(icon.GetObject(), {0.5F, 0}, {0, 0}, {200, 200});
    PhoneLook::Pinned(Widgets::Picture(icon.GetObject(), "Picture", "emoji:💬").GetObject(), {0.5F, 0.5F}, {0, 0}, {120, 120});
    PhoneLook::Pinned(
        Widgets::KeyText(open, "Label", "PhoneMessagesTitle", Type::Caption, Colors::TextOnColor, Align::Center, true)
            .GetObject(),
        {0.5F, 1}, {0, 0}, {240, 60});
    Image& badge = Widgets::Box(icon.GetObject(), "Badge", Colors::Danger, Radius::Pill);
    // Anchored to the icon's top right corner and pushed 16 out both ways, so the badge overhangs
    // the icon.
    PhoneLook::Pinned(badge.GetObject(), {1, 0}, {16, -16}, {64, 64});
    parts.appBadge = &badge.GetObject();
    parts.appBadgeText = &Widgets::Text(badge.GetObject(), "Value", "", 30.0F, Colors::TextOnColor, Align::Center, true);
    parts.appBadgeText->GetObject().rect.Stretch();
    open.AddComponent<Button>([] {
        Sounds::SoundBack();
        MobileController::Instance().Show();
    });
    parts.openButton = &open;

    Object& locked = PhoneLook::Pinned(home.AddChild("OpenButtonDisabled"), {0.5F, 1}, {0, -120}, {460, 420});
    Image& lockedIcon = Widgets::Box(locked, "Icon", Colors::Disabled, Radius::Large);
    PhoneLook::Pinned(lockedIcon.GetObject(), {0.5F, 0}, {0, 0}, {200, 200});
    PhoneLook::Pinned(Widgets::Picture(lockedIcon.GetObject(), "Picture", "emoji:🔒").GetObject(), {0.5F, 0.5F}, {0, 0},
                      {110, 110});
    Label& note = Widgets::KeyText(locked, "Label", "MobileNo", Type::Small, Colors::TextOnColor, Align::Center, true);
    PhoneLook::Pinned(note.GetObject(), {0.5F, 1}, {0, 0}, {460, 190});
    // A tap on the locked icon makes the same Show call as the open one, but without the sound.
    locked.AddComponent<Button>([] { MobileController::Instance().Show(); });
    parts.openButtonDisabled = &locked;
}

// Returns the page and fills two outputs: the column that takes the rows and the scroll view that
// moves it.
Object& ScrollingPage(Object& pages, const std::string& name, ScrollView*& scroll, Object*& content) {
    Object& page = pages.AddChild(name);
    page.rect.Stretch();
    Object& viewport = page.AddChild("Viewport");
    viewport.rect.Stretch();
    content = &Widgets::ScrollColumn(viewport, Space::S);
    // Read after ScrollColumn, since the viewport is created bare and has no scroll view before
    // that call.
    scroll = viewport.GetComponent<ScrollView>();
    return page;
}

// The tray is a child of the chat page rather than of its scrolling content, so it stays at the
// bottom while the messages move. Being added after the viewport, it is drawn over them.
void BuildAnswers(Object& chatPage, PhoneScreen& screen) {
    PhoneScreen::Parts& parts = screen.parts;
    Image& tray = Widgets::Box(chatPage, "Answers", PhoneLook::Header);
    PhoneLook::Pinned(tray.GetObject(), {0.5F, 1}, {0, 0}, {parts.width, PhoneScreen::AnswersHeight});
    const auto button = [&](const char* name, int variant, Color fill, float y) {
        // The variant is captured by value because it is a parameter of this lambda; the screen is
        // captured by reference and must outlive the button.
        Button& answer = Widgets::TextButton(tray.GetObject(), name, "", fill, Colors::TextOnColor,
                                             [&screen, variant] { screen.ClickVariant(variant); });
        PhoneLook::Pinned(answer.GetObject(), {0.5F, 0}, {0, y}, {parts.width - 2 * Space::M, Size::ButtonHeight});
        Label* label = answer.GetObject().Child("Label")->GetComponent<Label>();
        label->fontSize = Type::Caption;
        label->bestFit = true;
        // What is kept is the label's text component, not the button, so an answer's wording can
        // be set later. The button starts with an empty text.
        return answer.GetObject().Child("Label")->GetComponent<LocalizatedText>();
    };
    parts.answerA = button("AnswerA", MobileEventChoise::A, Colors::Primary, Space::M);
    // One margin, the first button and a second margin put this one just below the first.
    parts.answerB = button("AnswerB", MobileEventChoise::B, Colors::Secondary, Space::M * 2 + Size::ButtonHeight);
    parts.answers = &tray.GetObject();
    // Starts hidden, so a chat opens without an empty tray.
    tray.GetObject().SetActive(false);
}

// Builds the list and the chat side by side under a common header. Needs parts.width and a
// PhoneScreen that outlives the back button, whose handler refers to it.
void BuildContent(Object& screen, PhoneScreen& phone) {
    PhoneScreen::Parts& parts = phone.parts;
    Image& background = Widgets::Box(screen, "Content", PhoneLook::Screen);
    Object& content = background.GetObject();
    content.rect.Stretch();
    parts.content = &content;

    Object& pages = content.AddChild("Pages");
    pages.rect.Stretch(0, kHeaderHeight, 0, 0);
    parts.pages = &pages;
    parts.listPage = &ScrollingPage(pages, "ListPage", parts.list, parts.listContent);
    Label& empty = Widgets::KeyText(*parts.listPage, "EmptyNote", "PhoneListEmpty", Type::Small, Colors::TextMuted);
    PhoneLook::Pinned(empty.GetObject(), {0.5F, 0}, {0, 160}, {parts.width - 80, 200});
    parts.emptyNote = &empty.GetObject();
    parts.chatPage = &ScrollingPage(pages, "ChatPage", parts.chat, parts.chatContent);
    // The chat starts one glass width, 591.6, to the right, where the mask hides it and the list
    // is what shows.
    parts.chatPage->rect.position.x = parts.width;
    // Added before any message, so the note is the first row of the chat's column.
    Label& earlier = Widgets::KeyText(*parts.chatContent, "EarlierNote", "PhoneEarlier", 24.0F, Colors::TextMuted);
    earlier.GetObject().rect.size = {parts.width, 50};
    parts.earlierNote = &earlier.GetObject();
    BuildAnswers(*parts.chatPage, phone);

    // Comes after the pages so that it and its shadow are drawn over them.
    Image& header = Widgets::Box(content, "Header", PhoneLook::Header, 0, true);
    header.shadowBlur = 12.0F;
    PhoneLook::Pinned(header.GetObject(), {0.5F, 0}, {0, 0}, {parts.width, kHeaderHeight});
    Widgets::BackKeyButton(header.GetObject(), "BackButton", "emoji:⬅️", Colors::SurfaceAlt, [&phone] { phone.ClickMenu(); })
        .GetObject()
        .rect.Pin({0, 0.5F}, {Space::S, 0}, {Size::TouchTarget, Size::TouchTarget});
    parts.title = &Widgets::Text(header.GetObject(), "Title", "", Type::Caption, Colors::Text, Align::Center, true);
    PhoneLook::Pinned(parts.title->GetObject(), {0.5F, 0.5F}, {30, 0}, {parts.width - 260, 80});
    parts.title->bestFit = true;
}

// A cracked glass's lines over the whole screen, drawn just under the sibling it is given.
Object& Crack(Object& under) {
    Image& crack = Widgets::Picture(*under.Parent(), "Crack", "art:phone/crack");
    crack.GetObject().rect.Stretch();
    crack.preserveAspect = false;
    crack.color.a = 0.8F;
    // Taking the sibling's index pushes that sibling one place up. The clock is child 3 of the
    // home picture, so the crack becomes 3 and the clock 4.
    crack.GetObject().SetSiblingIndex(under.SiblingIndex());
    return crack.GetObject();
}

}  // namespace

// Expects a page that already has a parent, since the tab mark is added to that parent at the end.
void BuildPhonePage(Object& page) {
    Object& phone = page.AddChild("Phone");
    const Vec2 size{kHandPicture.x * kScale, kHandPicture.y * kScale};
    PhoneLook::Pinned(phone, {0.5F, 0}, {0, kTop}, size);

    Image& screenBack = Widgets::Box(phone, "Screen", PhoneLook::Blind);
    Object& screen = PhoneLook::Pinned(screenBack.GetObject(), {0, 0}, {kScreenHole.x * kScale, kScreenHole.y * kScale},
                                       {kScreenHole.w * kScale, kScreenHole.h * kScale});
    // The sliding pages and the long chats stay inside the glass.
    screen.AddComponent<Mask>();
    PhoneScreen& phoneScreen = page.AddComponent<PhoneScreen>();
    PhoneScreen::Parts& parts = phoneScreen.parts;
    // Set before the two builders run, because they size the clock, header, notes and answers from
    // it and place the chat page by it.
    parts.width = kScreenHole.w * kScale;
    parts.phone = &phone;
    // The page height at which the whole glass is visible: -70 + (96 + 700) * 1.7 = 1283.2, plus a
    // small margin.
    parts.neededHeight = kTop + (kScreenHole.y + kScreenHole.h) * kScale + Space::S;
    BuildHome(screen, parts);
    BuildContent(screen, phoneScreen);

    // The cracks run over the home picture and the app's background, under every text, so that no
    // line crosses the clock, a name or a chat.
    parts.cracks = {&Crack(parts.clock->GetObject()), &Crack(*parts.pages)};
    // Added to the glass last, so it lies over both the home picture and the app; as a raycast
    // target it also takes the taps meant for them.
    Image& blind = Widgets::Box(screen, "Blind", PhoneLook::Blind);
    blind.GetObject().rect.Stretch();
    blind.raycastTarget = true;
    parts.blind = &blind;

    // Under the screen: the fingers that reach over the glass would cover the badges and avatars.
    Image& hand = Widgets::Picture(phone, "Hand", HandPicture());
    hand.GetObject().rect.Stretch();
    hand.GetObject().SetAsFirstSibling();

    page.Parent()->AddComponent<PhoneTabMark>().phonePage = &page;
}

}  // namespace ll

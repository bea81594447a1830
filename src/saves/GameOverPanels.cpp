/*
 * Builds the five windows of a life's end on one canvas: the death message, the revival screen,
 * the old-age farewell, the bankruptcy notice and the warning. Each builder gets a card from
 * Modal, fills it with texts and buttons, and stores pointers in gameOver.view. The window to
 * switch on and off is the card's parent, so that is what the view keeps for each panel. Every
 * window starts inactive. Button handlers hold the GameOver by reference and call back into it, so
 * it must outlive the canvas.
 */
#include "saves/GameOverPanels.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "saves/GameOver.h"
#include "saves/HealthMoodSwitcher.h"
#include "shell/LocalizatedText.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"

namespace ll {
namespace {

// Above the game, the message bubbles and the tabs: a life's end covers everything.
constexpr int kGameOverSortOrder = 80;
constexpr float kCardWidth = 920.0F;

// A modal window: the dimmer, and a card in the middle that stacks its content under a
// large picture. Returns the card; the window is its parent, hidden until needed.
Object& Modal(Object& canvas, const std::string& name, const std::string& picture) {
    Object& modal = canvas.AddChild(name);
    modal.rect.Stretch();
    Widgets::Dimmer(modal);
    Object& card = Widgets::Card(modal, "Card").GetObject();
    // The height of 600 is only a starting value: fitHeight below lets the stacked content decide
    // it.
    card.rect.Pin({0.5F, 0.5F}, {0.0F, 0.0F}, {kCardWidth, 600.0F});
    LayoutGroup& column = card.AddComponent<LayoutGroup>(LayoutDirection::Vertical, Theme::Space::M);
    column.padding = Padding::All(Theme::Space::L);
    column.childAlignment = Align::Top;
    column.controlChildWidth = true;
    column.childForceExpandWidth = true;
    column.controlChildHeight = true;
    column.fitHeight = true;
    // An empty picture name leaves the picture out, as the revival screen needs, which adds two
    // icons of its own.
    if (!picture.empty()) {
        Widgets::Picture(card, "Picture", picture).GetObject().rect.size = {Theme::Size::IconLarge, Theme::Size::IconLarge};
    }
    // The window is switched off, not the card, so one SetActive on the parent brings back dimmer
    // and card together.
    modal.SetActive(false);
    return card;
}

// A text the panel changes by key.
LocalizatedText& KeyLabel(Object& parent, const std::string& name, const std::string& key, float size, bool bold = false) {
    // The key is given twice: once for the label's first text, once for the component through
    // which the key can be changed later. Panels with a fixed text simply drop the returned
    // reference.
    Label& label = Widgets::KeyText(parent, name, key, size, Theme::Colors::Text, Align::Center, bold);
    label.bestFit = false;
    return label.GetObject().AddComponent<LocalizatedText>(key);
}

// Relies on TextButton naming its caption object "Label", since the caption is looked up by that
// name to attach the key.
Button& Action(Object& parent, const std::string& name, const std::string& key, Color fill, std::function<void()> onClick) {
    Button& button = Widgets::TextButton(parent, name, key, fill, Theme::Colors::TextOnColor, std::move(onClick));
    button.GetObject().Child("Label")->AddComponent<LocalizatedText>(key);
    return button;
}

// "Health25" is just the first key. The view keeps the text component, not the label, so that the
// warning can be switched to another key before it is shown.
void BuildWarning(Object& canvas, GameOver& gameOver) {
    Object& card = Modal(canvas, "WarningPanel", "emoji:⚠️");
    gameOver.view.warningText = &KeyLabel(card, "Text", "Health25", Theme::Type::Body);
    Action(card, "OkButton", "WarningOk", Theme::Colors::Primary, [&gameOver] { gameOver.ClickCloseWarning(); });
    gameOver.view.warningPanel = card.Parent();
}

// Built like the warning: "Health0" is a starting key, replaceable through view.messageText, and
// the one button leads on through ClickReady.
void BuildPreDeathMessage(Object& canvas, GameOver& gameOver) {
    Object& card = Modal(canvas, "MessagePanel", "emoji:🕯️");
    gameOver.view.messageText = &KeyLabel(card, "Text", "Health0", Theme::Type::Heading);
    Action(card, "ReadyButton", "GameOverReady", Theme::Colors::Secondary, [&gameOver] { gameOver.ClickReady(); });
    gameOver.view.messagePanel = card.Parent();
}

// The revival screen: what the death was about, the ad progress and the two ways back.
void BuildDeathField(Object& canvas, GameOver& gameOver) {
    Object& content = Modal(canvas, "DeathField", "");
    // The card is renamed because this window is kept in two parts: deathField is the whole window
    // with its dimmer, contentPanel the card alone, so that each can be switched by itself.
    content.SetName("Content");
    Object& field = *content.Parent();
    KeyLabel(content, "Title", "GameOverRevivalTitle", Theme::Type::Title, true);

    HealthMoodSwitcher& switcher = content.AddComponent<HealthMoodSwitcher>();
    Object& health = Widgets::Picture(content, "HealthIcon", "emoji:❤️").GetObject();
    Object& mood = Widgets::Picture(content, "MoodIcon", "emoji:😊").GetObject();
    for (Object* icon : {&health, &mood}) icon->rect.size = {Theme::Size::IconLarge, Theme::Size::IconLarge};
    // Both icons are built, and these lists tell the switcher which one belongs to which
    // statistic. It takes lists, so further objects can join either side.
    switcher.healthObjects = {&health};
    switcher.moodObjects = {&mood};
    KeyLabel(content, "Text", "GameOverRevivalText", Theme::Type::Body);

    Object& progress = content.AddChild("AdsProgress");
    progress.rect.size = {kCardWidth, Theme::Size::BarHeight * 2.0F};
    Slider& slider = progress.AddComponent<Slider>();
    // The starting text matches a count of no ads out of the four that revive. Slider and label
    // both go to the view and have to be updated together.
    Label& count = Widgets::Text(progress, "Count", "0/4", Theme::Type::Caption, Theme::Colors::TextMuted);
    count.GetObject().rect.Stretch();

    // The rewarded-ad gate wires this button to its Resuscitation ad; until then it only shows the way.
    Button& ad = Action(content, "AdButton", "GameOverRevivalAd", Theme::Colors::Primary, {});
    // Action was handed an empty function, and calling an empty std::function throws
    // std::bad_function_call. Clearing the listeners takes it off the button before another
    // handler is added.
    ad.RemoveAllListeners();
    ad.interactable = false;
    // The sums start empty and are filled through the view. Each label stretches over its whole
    // button and is right-aligned with a margin, so it shares the row with the caption.
    Label& adMoney = Widgets::Text(ad.GetObject(), "Money", "", Theme::Type::Small, Theme::Colors::TextOnColor, Align::Right);
    adMoney.GetObject().rect.Stretch(0, 0, Theme::Space::L, 0);
    Button& buy = Action(content, "BuyButton", "GameOverRevivalBuy", Theme::Colors::Money, [&gameOver] { gameOver.BuyRevival(); });
    Label& buyMoney = Widgets::Text(buy.GetObject(), "Money", "", Theme::Type::Small, Theme::Colors::TextOnColor, Align::Right);
    buyMoney.GetObject().rect.Stretch(0, 0, Theme::Space::L, 0);
    Action(content, "GoMenuButton", "GameOverGoMenu", Theme::Colors::TextMuted, [&gameOver] { gameOver.ClickGoMenu(); });

    gameOver.view.deathField = &field;
    gameOver.view.contentPanel = &content;
    gameOver.view.switcher = &switcher;
    gameOver.view.adsSlider = &slider;
    gameOver.view.adsLabel = &count;
    gameOver.view.revivalMoneyByAd = &adMoney;
    gameOver.view.revivalMoneyByOffer = &buyMoney;
}

// A button of a notice: its object name, caption key, colour and handler.
struct Choice {
    const char* name;
    const char* key;
    Color fill;
    std::function<void()> onClick;
};

// A notice with a picture, a title, a text and two ways on; returns the window.
Object* Notice(Object& canvas, const std::string& name, const std::string& picture, const char* titleKey,
               const char* textKey, const Choice& first, const Choice& second) {
    Object& card = Modal(canvas, name, picture);
    KeyLabel(card, "Title", titleKey, Theme::Type::Title, true);
    KeyLabel(card, "Text", textKey, Theme::Type::Body);
    // The buttons stack in this order, first above second. Each handler is copied into its button,
    // so the Choice temporaries of the call may end when Notice returns.
    for (const Choice* choice : {&first, &second}) Action(card, choice->name, choice->key, choice->fill, choice->onClick);
    return card.Parent();
}

// Both buttons end in the same place, because ClickOpenEpitaph calls ClickGoMenu.
void BuildAgePanel(Object& canvas, GameOver& gameOver) {
    gameOver.view.agePanel =
        Notice(canvas, "AgePanel", "emoji:🌅", "GameOverAgeTitle", "GameOverAgeText",
               {"EpitaphButton", "GameOverEpitaph", Theme::Colors::Secondary, [&gameOver] { gameOver.ClickOpenEpitaph(); }},
               {"GoMenuButton", "GameOverGoMenu", Theme::Colors::TextMuted, [&gameOver] { gameOver.ClickGoMenu(); }});
}

void BuildBankruptcy(Object& canvas, GameOver& gameOver) {
    gameOver.view.bankruptPanel =
        Notice(canvas, "BankruptPanel", "emoji:💸", "BankruptTitle", "BankruptText",
               {"OkButton", "BankruptOk", Theme::Colors::Secondary, [&gameOver] { gameOver.ClickBankruptOk(); }},
               {"ShopButton", "BankruptToShop", Theme::Colors::Primary, [&gameOver] { gameOver.ClickBankruptToShop(); }});
}

}  // namespace

// Every builder overwrites its pointers in the view, so a second call would leave the first set of
// panels out of GameOver's reach.
void BuildGameOverPanels(Object& parent, GameOver& gameOver) {
    Object& canvas = Widgets::Screen(parent, "GameOverCanvas", kGameOverSortOrder);
    BuildPreDeathMessage(canvas, gameOver);
    BuildDeathField(canvas, gameOver);
    BuildAgePanel(canvas, gameOver);
    BuildBankruptcy(canvas, gameOver);
    BuildWarning(canvas, gameOver);
}

}  // namespace ll

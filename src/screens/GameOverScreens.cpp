#include "screens/GameOverScreens.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/CharacterArtProvider.h"
#include "saves/GameOver.h"
#include "shell/HealthMoodSwitcher.h"
#include "shell/LocalizatedText.h"
#include "shell/ShellWidgets.h"
#include "shell/SpriteImage.h"
#include "shell/Theme.h"
#include "views/monetisation/AdAvailabilityButtons.h"
#include "views/history/LifeChart.h"
#include "views/history/LifeChartWindow.h"
#include "views/saves/GameOverView.h"

namespace ll {
namespace {

using namespace Theme;

// Above the game's own canvas, below the settings window.
constexpr int GameOverSortOrder = 100;

// The character's own bankruptcy picture, looked up when the notice shows (the life's
// character is known only once the player has loaded).
class BankruptPicture : public Component {
public:
    Image* image = nullptr;

protected:
    // Runs each time the notice is enabled, so the picture follows the current character. A
    // character without such a picture must not keep the notice from opening, hence the catch.
    void OnEnable() override {
        try {
            ShowSprite(image, CharacterArtProvider::Instance().GetBankruptSprite());
        } catch (const SpriteNotFound&) {
            ShowSprite(image, "");
        }
    }
};

// Two references into the object tree. The struct owns nothing and may go away once the window is
// built; the objects stay with the canvas.
struct Window {
    Object& modal;
    Object& card;
};

// A modal card with a picture, a title and a text, from top to bottom.
// The text's box is tall enough for the longest of its languages; at the largest text size the
// text shrinks before it would run into what lies below.
Window MakeWindow(Object& canvas, const std::string& name, float height, const std::string& picture, const std::string& titleKey,
                  const std::string& textKey, float textHeight) {
    Object& modal = Widgets::Modal(canvas, name, {920, height});
    Object& card = *modal.Child("Card");
    float y = Space::XL;
    if (!picture.empty()) {
        Widgets::Picture(card, "Picture", picture).GetObject().rect.Pin({0.5F, 0}, {0, y}, {Size::IconLarge, Size::IconLarge});
        y += Size::IconLarge + Space::M;
    }
    if (!titleKey.empty()) {
        Widgets::KeyText(card, "Title", titleKey, Type::Heading, Colors::Text, Align::Center, true)
            .GetObject()
            .rect.Pin({0.5F, 0}, {0, y}, {800, 80});
        y += 80 + Space::S;
    }
    Label& text = Widgets::KeyText(card, "Text", textKey, Type::Body, Colors::TextMuted, Align::Top);
    text.bestFit = true;
    text.GetObject().rect.Pin({0.5F, 0}, {0, y}, {800, textHeight});
    return {modal, card};
}

// The life's chart so far, below a window's text: the player sees the whole story before deciding.
// The text above it holds four lines at the largest text size.
constexpr float WindowText = 330;
constexpr float ChartTop = 356 + WindowText + Space::M;
constexpr float ChartHeight = 520;

void LifeSoFar(Object& card) {
    LifeChart& chart = LifeChart::Build(card, "LifeChart", {800, ChartHeight}, "chart_hint");
    chart.GetObject().rect.Pin({0.5F, 0}, {0, ChartTop}, {800, ChartHeight});
    chart.GetObject().AddComponent<CurrentLifeChart>();
}

// The distance is given upwards from the card's lower edge and negated for Pin, whose y grows
// downwards. Stacked buttons add Size::ButtonHeight + Space::M per row: the lowest is at
// Space::XL, the second one such step higher, the third two.
Button& BottomButton(Object& card, const std::string& name, const std::string& key, Color fill, Color text, float fromBottom,
                     std::function<void()> onClick) {
    Button& button = Widgets::TextButton(card, name, key, fill, text, std::move(onClick));
    button.GetObject().rect.Pin({0.5F, 1}, {0, -fromBottom}, {720, Size::ButtonHeight});
    return button;
}

// A button with an icon on its left and the money it brings on its right: the caption keeps
// between them, shrinking for a long language rather than running under either.
Label& MoneyOnButton(Button& button, const std::string& icon) {
    constexpr float MoneyWidth = 180;
    Object& object = button.GetObject();
    if (!icon.empty())
        Widgets::Picture(object, "Icon", icon).GetObject().rect.Pin({0, 0.5F}, {Space::L, 0}, {Size::IconSmall, Size::IconSmall});
    // The caption takes all the room between the icon and the money, so it keeps its size longest.
    const float left = Space::L + (icon.empty() ? 0 : Size::IconSmall + Space::S);
    object.Child("Label")->rect.Stretch(left, 0, Space::L + MoneyWidth + Space::S, 0);
    Object& reward = object.AddChild("Reward");
    reward.rect.Pin({1, 0.5F}, {-Space::L, 0}, {MoneyWidth, 60});
    Label& money = Widgets::Text(reward, "Money", "", Type::Caption, Colors::TextOnColor, Align::Right, true);
    money.GetObject().rect.Stretch();
    return money;
}

}  // namespace

void BuildGameOverScreens(Object& sceneRoot) {
    GameOver& gameOver = GameOver::Instance();
    Object& canvas = Widgets::Screen(sceneRoot, "GameOverCanvas", GameOverSortOrder);
    GameOverView::Panels& view = canvas.AddComponent<GameOverView>().panels;

    // A notice's few lines sit in the middle of the room kept for the longest of them.
    constexpr float NoticeText = 400;
    constexpr float NoticeHeight = 700 + NoticeText - 200;
    const auto centred = [](Window& window) { window.card.Find("Text")->GetComponent<Label>()->align = Align::Center; };
    Window warning = MakeWindow(canvas, "Warning", NoticeHeight, "emoji:⚠️", "", "Health25", NoticeText);
    centred(warning);
    view.warningPanel = &warning.modal;
    view.warningText = warning.card.Find("Text")->GetComponent<LocalizatedText>();
    BottomButton(warning.card, "OkButton", "WarningOk", Colors::Primary, Colors::TextOnColor, Space::XL,
                 [&gameOver] { gameOver.ClickCloseWarning(); });

    Window message = MakeWindow(canvas, "DeathMessage", NoticeHeight, "emoji:💔", "", "Health0", NoticeText);
    centred(message);
    view.messagePanel = &message.modal;
    view.messageText = message.card.Find("Text")->GetComponent<LocalizatedText>();
    BottomButton(message.card, "ReadyButton", "GameOverReady", Colors::Secondary, Colors::TextOnColor, Space::XL,
                 [&gameOver] { gameOver.ClickReady(); });

    // The top picture says what ran out: the switcher shows the heart or the smile.
    // Its text is written when it opens: it names the ads to watch and the money of each way back.
    Window revival = MakeWindow(canvas, "Revival", ChartTop + ChartHeight + 630, "", "GameOverRevivalTitle", "", WindowText);
    view.deathField = &revival.modal;
    view.revivalText = revival.card.Find("Text")->GetComponent<Label>();
    view.contentPanel = &revival.card;
    HealthMoodSwitcher& switcher = revival.card.AddComponent<HealthMoodSwitcher>();
    Object& health = Widgets::Picture(revival.card, "HealthIcon", "emoji:💔").GetObject();
    Object& mood = Widgets::Picture(revival.card, "MoodIcon", "emoji:😞").GetObject();
    for (Object* icon : {&health, &mood}) {
        icon->rect.Pin({0.5F, 0}, {0, Space::XL}, {Size::IconLarge, Size::IconLarge});
        // The title and text move down below the picture, as in the other windows.
        icon->SetAsFirstSibling();
    }
    for (const char* name : {"Title", "Text"}) revival.card.Find(name)->rect.position.y += Size::IconLarge + Space::M;
    switcher.healthObjects = {&health};
    switcher.moodObjects = {&mood};
    view.switcher = &switcher;
    Object& progress = revival.card.AddChild("AdsProgress");
    LifeSoFar(revival.card);
    progress.rect.Pin({0.5F, 0}, {0, ChartTop + ChartHeight + Space::M}, {720, 60});
    Slider& ads = progress.AddChild("Bar").AddComponent<Slider>();
    ads.GetObject().rect.Pin({0, 0.5F}, {0, 0}, {560, Size::BarHeight});
    ads.trackColor = Colors::BarTrack;
    ads.fillColor = Colors::Accent;
    view.adsSlider = &ads;
    view.adsLabel = &Widgets::Text(progress, "Count", "0/4", Type::Caption, Colors::Text, Align::Right, true);
    view.adsLabel->GetObject().rect.Pin({1, 0.5F}, {0, 0}, {140, 60});
    Button& ad = BottomButton(revival.card, "AdButton", "GameOverRevivalAd", Colors::Secondary, Colors::TextOnColor,
                              Space::XL + 2 * (Size::ButtonHeight + Space::M), [&gameOver] { gameOver.ClickAd(); });
    revival.card.AddComponent<AdAvailabilityButtons>().disableIfNoAds.push_back(&ad);
    view.revivalMoneyByAd = &MoneyOnButton(ad, "emoji:📺");
    Button& buy = BottomButton(revival.card, "BuyButton", "GameOverRevivalBuy", Colors::Primary, Colors::TextOnColor,
                               Space::XL + Size::ButtonHeight + Space::M, [&gameOver] { gameOver.BuyRevival(); });
    view.revivalMoneyByOffer = &MoneyOnButton(buy, "");
    BottomButton(revival.card, "MenuButton", "GameOverGoMenu", Colors::SurfaceAlt, Colors::Text, Space::XL,
                 [&gameOver] { gameOver.ClickGoMenu(); });

    Window age = MakeWindow(canvas, "OldAge", ChartTop + ChartHeight + 2 * Space::XL + Size::ButtonHeight, "emoji:🕊️",
                            "GameOverAgeTitle", "GameOverAgeText", WindowText);
    LifeSoFar(age.card);
    view.agePanel = &age.modal;
    BottomButton(age.card, "EpitaphButton", "GameOverEpitaph", Colors::Secondary, Colors::TextOnColor, Space::XL,
                 [&gameOver] { gameOver.ClickOpenEpitaph(); });

    Window bankrupt = MakeWindow(canvas, "Bankrupt", 1000, "", "BankruptTitle", "BankruptText", 200);
    view.bankruptPanel = &bankrupt.modal;
    Image& picture = Widgets::Picture(bankrupt.card, "Picture", "");
    picture.GetObject().rect.Pin({0.5F, 0}, {0, 420}, {300, 300});
    bankrupt.modal.AddComponent<BankruptPicture>().image = &picture;
    BottomButton(bankrupt.card, "ShopButton", "BankruptToShop", Colors::SurfaceAlt, Colors::Text,
                 Space::XL + Size::ButtonHeight + Space::M, [&gameOver] { gameOver.ClickBankruptToShop(); });
    BottomButton(bankrupt.card, "OkButton", "BankruptOk", Colors::Primary, Colors::TextOnColor, Space::XL,
                 [&gameOver] { gameOver.ClickBankruptOk(); });
}

}  // namespace ll

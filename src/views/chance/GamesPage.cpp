/*
 * Lays out the Games tab as two cards and builds both games' full screens over it. Card makes each
 * card with a play button and a locked twin on the same spot, and BuildGamesPage then hands both
 * buttons to that game's screen component. Either button runs the same handler, a feedback call
 * and then the game's Show, so the age limit is only displayed here, not decided.
 */
#include "views/chance/GamesPage.h"

#include <functional>
#include <string>

#include "chance/ChanceFeedback.h"
#include "chance/Roulette.h"
#include "chance/SlotController.h"
#include "engine/Object.h"
#include "engine/StringFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ArtManifest.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/chance/ChanceWidgets.h"
#include "views/chance/RouletteTable.h"
#include "views/chance/RouletteWheelView.h"
#include "views/chance/SlotMachine.h"

namespace ll {
namespace {

using namespace Theme;

// The two share one spot, so one at a time should be active; for roulette, RouletteTable::Refresh
// chooses it from IsOpen.
struct GameCard {
    Object* openButton;
    Object* lockedButton;
};

// One game's card: its picture, name, a line about it, and the play button with its locked twin.
GameCard Card(Object& page, const std::string& name, float top, const std::string& titleKey, const std::string& aboutKey,
              int minAge, Color accent, std::function<void()> onOpen, std::function<void(Object&)> picture) {
    Image& card = Widgets::Card(page, name);
    Object& object = card.GetObject();
    object.rect.Pin({0.5F, 0}, {0, top}, {1000, 560});
    // With the pivot at the top centre, top is the card's upper edge: the first card spans 120 to
    // 680, leaving 20 before the second at 700.
    object.rect.pivot = {0.5F, 0};
    Image& stage = Widgets::Box(object, "Stage", accent, Radius::Large);
    stage.GetObject().rect.Pin({0, 0.5F}, {Space::L, 0}, {400, 480});
    stage.GetObject().rect.pivot = {0, 0.5F};
    picture(stage.GetObject());

    // The text column starts at 480, right of the picture, which is 400 wide after a margin of
    // Space::L.
    Label& title = Widgets::KeyText(object, "Title", titleKey, Type::Heading, Colors::Text, Align::Left, true);
    title.GetObject().rect.Pin({0, 0}, {480, 60}, {480, 80});
    title.GetObject().rect.pivot = {0, 0};
    Label& about = Widgets::KeyText(object, "About", aboutKey, Type::Caption, Colors::TextMuted, Align::Left);
    about.GetObject().rect.Pin({0, 0}, {480, 146}, {480, 160});
    about.GetObject().rect.pivot = {0, 0};

    // The translated text is a pattern that minAge is put into, so the age on the card follows the
    // game's data.
    const std::string ageText = Format(ChanceWidgets::Text("chance_from_age"), minAge);
    Image& agePill = Widgets::Box(object, "Age", Colors::BackgroundDeep, Radius::Pill);
    agePill.GetObject().rect.Pin({0, 0}, {480, 316}, {300, 60});
    agePill.GetObject().rect.pivot = {0, 0};
    Widgets::Text(agePill.GetObject(), "Value", ageText, Type::Small, Colors::PrimaryDark, Align::Center, true)
        .GetObject()
        .rect.Stretch(Space::S, 0, Space::S, 0);

    // onOpen is moved into this button, so the locked twin below has to take the handler from
    // open.onClick and not from the parameter.
    Button& open =
        Widgets::TextButton(object, "OpenButton", "chance_play", Colors::Primary, Colors::TextOnColor, std::move(onOpen));
    open.GetObject().rect.Pin({0, 1}, {480, -Space::L}, {470, Size::ButtonHeight});
    open.GetObject().rect.pivot = {0, 1};
    // Below the age the button is a grey twin with a lock that still answers with the age message.
    Button& locked = Widgets::TextButton(object, "OpenButtonDisabled", "chance_locked", Colors::Disabled, Colors::TextOnDisabled,
                                         open.onClick.front());
    // Taken only after open has been pinned, so the twins cover exactly the same spot and swapping
    // them moves nothing.
    locked.GetObject().rect = open.GetObject().rect;
    Widgets::Picture(locked.GetObject(), "Lock", "emoji:🔒").GetObject().rect.Pin({0, 0.5F}, {48, 0}, {60, 60});
    locked.GetObject().Find("Label")->rect.Stretch(48 + 60 + Space::S, 0, Space::L, 0);  // clear of the lock
    return {&open.GetObject(), &locked.GetObject()};
}

}  // namespace

void BuildGamesPage(Object& page) {
    Widgets::KeyText(page, "Heading", "chance_games_title", Type::Title, Colors::Text, Align::Center, true)
        .GetObject()
        .rect.Pin({0.5F, 0}, {0, 10}, {1000, 100});
    const GameCard roulette = Card(
        page, "RouletteCard", 120, "chance_roulette_title", "chance_roulette_about", Roulette::Instance().Data().minAge,
        Color::Hex(0x0E6B43),
        [] {
            ChanceFeedback::Back();
            Roulette::Instance().Show();
        },
        [](Object& stage) {
            Object& wheel = stage.AddChild("Wheel");
            wheel.rect.Stretch(24, 64, 24, 64);
            wheel.AddComponent<RouletteWheelView>();
        });
    const GameCard slot = Card(
        page, "SlotCard", 700, "chance_slot_title", "chance_slot_about", SlotController::Instance().Data().minAge,
        Color::Hex(0x2A0E3F),
        [] {
            ChanceFeedback::Back();
            SlotController::Instance().Show();
        },
        [](Object& stage) {
            Widgets::Picture(stage, "Machine", ArtManifest::InterfacePicture("slotMachine"))
                .GetObject()
                .rect.Stretch(40, 60, 40, 60);
        });

    // The games' own screens cover the whole screen, tab bar included, so they hang from the scene's root.
    Object& games = page.Root().AddChild("GamesOfChanceScreens");
    games.rect.Stretch();
    RouletteTable& table = BuildRouletteTable(games);
    // The buttons belong to the page while the table hangs from the root, so the table only
    // borrows them. Refresh tests these pointers for null and nothing more, so the cards must live
    // as long as the table uses them.
    table.openButton = roulette.openButton;
    table.openButtonDisabled = roulette.lockedButton;
    SlotMachine& machine = BuildSlotMachine(games);
    machine.openButton = slot.openButton;
    machine.openButtonDisabled = slot.lockedButton;
}

}  // namespace ll

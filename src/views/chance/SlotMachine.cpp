/*
 * Shows the slot machine and passes taps to SlotController, which holds the state of the game.
 * BuildSlotMachine creates the widgets and stores pointers to them in the view; until field is
 * set, Refresh and Update leave the screen alone. After that, state comes back in two ways: events
 * lead to Refresh, which switches panels and rewrites numbers, while Update reads the reels'
 * positions and speeds each frame the screen shows. A tap moves nothing by itself: the button
 * calls the controller, and the Pressed event starts the sequence that sinks the button and may
 * light its twin.
 */
#include "views/chance/SlotMachine.h"

#include <algorithm>
#include <string>

#include "chance/ChancePayout.h"
#include "chance/SlotController.h"
#include "engine/StringFormat.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Tween.h"
#include "shell/BackController.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/chance/ChanceWidgets.h"
#include "views/chance/CoinShowerView.h"
#include "views/chance/SlotLights.h"
#include "views/chance/SlotPalette.h"
#include "views/chance/SlotSpecialNumber.h"
#include "views/chance/WrapperScaler.h"

namespace ll {
namespace {

using namespace Theme;
using SlotPalette::Dark;
using SlotPalette::Gold;
using SlotPalette::LampOn;

constexpr Color kBackdrop = Color::Hex(0x2A0E3F);
constexpr Color kCabinet = Color::Hex(0xB71C1C);
constexpr Color kCabinetDeep = Color::Hex(0x7F1010);
constexpr Color kReelFace = Color::Hex(0xFFF8EE);
// Symbol 0 is the seven.
constexpr std::array<const char*, 6> kSymbols{"emoji:7️⃣", "emoji:🍒", "emoji:🍋", "emoji:🔔", "emoji:🍇", "emoji:💎"};

constexpr Rect kCabinetRect{50, 170, 980, 1560};
constexpr float kWindowTop = 250.0F;
constexpr float kWindowH = 520.0F;
constexpr float kReelW = 195.0F;
constexpr float kSymbolSize = 128.0F;
constexpr float kCopyShift = 34.0F;
constexpr float kTrayH = 120.0F;
constexpr float kStartTop = 1230.0F;
constexpr float kHelpTop = 30.0F;
// How far a pressed button sinks, and how long it takes to go down and to come back up.
constexpr float kPressDepth = 10.0F;
constexpr float kPressDownSeconds = 0.1F;
constexpr float kPressUpSeconds = 0.5F;

Object& At(Object& object, Vec2 anchor, Vec2 offset, Vec2 size) {
    object.rect.Pin(anchor, offset, size);
    return object;
}

// The pivot goes to the corner too, so offset is where the object's top left corner lands. Lower
// relies on this for the twin buttons, as it writes position.y from that same offset.
Object& TopLeft(Object& object, Vec2 offset, Vec2 size) {
    object.rect.Pin({0, 0}, offset, size);
    object.rect.pivot = {0, 0};
    return object;
}

// k and s must follow the controller's order, since Update pairs view.reels[k][s] with
// machine.reels[k][s] by index alone.
void BuildReels(Object& cabinet, SlotMachine& view) {
    Image& window = Widgets::Box(cabinet, "ReelWindow", Gold, Radius::Medium, true);
    TopLeft(window.GetObject(), {40, kWindowTop}, {900, kWindowH});
    for (int k = 0; k < SlotController::Reels; ++k) {
        Image& face = Widgets::Box(window.GetObject(), "Reel" + std::to_string(k + 1), kReelFace, Radius::Small);
        Object& reel = TopLeft(face.GetObject(), {22.0F + static_cast<float>(k) * (kReelW + 19.0F), 12}, {kReelW, kWindowH - 24});
        reel.AddComponent<Mask>();
        for (int s = 0; s < 6; ++s) {
            Object& symbol = At(reel.AddChild("Symbol" + std::to_string(s)), {0.5F, 0.5F}, {0, 0}, {kSymbolSize, kSymbolSize});
            SlotMachine::SymbolLook& look = view.reels[static_cast<size_t>(k)][static_cast<size_t>(s)];
            for (int c = 0; c < 2; ++c) {
                Image& copy = Widgets::Picture(symbol, "Copy" + std::to_string(c), kSymbols[static_cast<size_t>(s)]);
                // The opposite insets cancel out, so a copy keeps the symbol's size and only sits
                // 34 higher or lower. As children of symbol, the copies move with it.
                copy.GetObject().rect.Stretch(0, c == 0 ? -kCopyShift : kCopyShift, 0, c == 0 ? kCopyShift : -kCopyShift);
                look.copies[static_cast<size_t>(c)] = &copy;
            }
            look.main = &Widgets::Picture(symbol, "Main", kSymbols[static_cast<size_t>(s)]);
            look.main->GetObject().rect.Stretch();
            look.object = &symbol;
        }
        // A soft shade at the reel's top and bottom, as on a drum.
        for (int edge = 0; edge < 2; ++edge) {
            Image& shade = Widgets::Box(reel, edge == 0 ? "ShadeTop" : "ShadeBottom", Color::Hex(0x3B0A0A, 0.18F));
            At(shade.GetObject(), {0.5F, edge == 0 ? 0.0F : 1.0F}, {0, 0}, {kReelW, 70});
            shade.GetObject().rect.pivot = {0.5F, edge == 0 ? 0.0F : 1.0F};
        }
    }
    Image& line = Widgets::Box(window.GetObject(), "CentreLine", Color::Hex(0xE53935, 0.55F));
    At(line.GetObject(), {0.5F, 0.5F}, {0, 0}, {880, 6});
}

SlotSpecialNumber& Display(Object& cabinet, const std::string& name, const std::string& captionKey, float x) {
    Label& caption = Widgets::KeyText(cabinet, name + "Caption", captionKey, Type::Small, Gold, Align::Center, true);
    TopLeft(caption.GetObject(), {x, 930}, {280, 44});
    Image& box = Widgets::Box(cabinet, name, Color::Hex(0x120606), Radius::Small);
    box.outlineWidth = 4.0F;
    box.outlineColor = Gold;
    TopLeft(box.GetObject(), {x, 978}, {280, 110});
    return BuildSlotSpecialNumber(box.GetObject(), 4);
}

// A button with its lit twin on top, both moved together by the press animation.
SlotMachine::PressedButton TwinButton(Object& parent, const std::string& name, const std::string& key, Color fill, Color lit,
                                      Rect place, std::function<void()> onPress) {
    // Both buttons get the same place and handler, since just one is active at a time and either
    // may take the tap. top keeps the resting height that Lower adds to.
    SlotMachine::PressedButton twin;
    twin.top = place.y;
    for (int i = 0; i < 2; ++i) {
        Button& button = Widgets::TextButton(parent, i == 0 ? name : name + "Lit", key, i == 0 ? fill : lit,
                                             i == 0 ? Colors::TextOnColor : Dark, onPress);
        TopLeft(button.GetObject(), {place.x, place.y}, {place.w, place.h});
        (i == 0 ? twin.button : twin.lit) = &button.GetObject();
    }
    twin.lit->SetActive(false);
    return twin;
}

// The rules with every paying line: two, three or four alike, the sevens above the rest, each
// with what it wins on the stake now set (the premium raise included, as the machine pays it).
void BuildHelp(Object& screen, SlotMachine& view) {
    Object& help = Widgets::Modal(screen, "HelpPanel", {940, 1260});
    Object& card = *help.Child("Card");
    Widgets::KeyText(card, "Title", "chance_slot_help_title", Type::Heading, Colors::Text, Align::Center, true)
        .GetObject()
        .rect.Pin({0.5F, 0}, {0, 40}, {800, 80});
    Widgets::KeyText(card, "Text", "chance_slot_help_text", Type::Caption, Colors::TextMuted, Align::Center)
        .GetObject()
        .rect.Pin({0.5F, 0}, {0, 120}, {840, 170});
    // The stake, times and pays are created empty; ShowHelpPays fills them whenever Refresh runs
    // with the panel open.
    view.helpStake = &Widgets::Text(card, "Stake", "", Type::Caption, Colors::Text, Align::Center, true);
    view.helpStake->GetObject().rect.Pin({0.5F, 0}, {0, 296}, {840, 50});
    // The other symbols pay alike; each row shows another of them, so none looks left out.
    constexpr std::array<size_t, 3> kPlain{1, 3, 5};
    for (size_t i = 0; i < SlotMachine::HelpRows.size(); ++i) {
        const SlotMachine::HelpRow& line = SlotMachine::HelpRows[i];
        Object& row =
            At(card.AddChild("Row" + std::to_string(i)), {0.5F, 0}, {0, 352.0F + static_cast<float>(i) * 88.0F}, {840, 80});
        // 4 - matching picks the plain symbol: four alike gives kPlain[0], which is symbol 1,
        // three alike gives symbol 3 and two give symbol 5.
        const char* symbol = line.seven ? kSymbols[0] : kSymbols[kPlain[static_cast<size_t>(4 - line.matching)]];
        for (int s = 0; s < line.matching; ++s) {
            At(Widgets::Picture(row, "Symbol" + std::to_string(s), symbol).GetObject(), {0, 0.5F},
               {68.0F + static_cast<float>(s) * 88.0F, 0}, {76, 76});
        }
        view.helpTimes[i] = &Widgets::Text(row, "Times", "", Type::Heading, Colors::PrimaryDark, Align::Left, true);
        At(view.helpTimes[i]->GetObject(), {0, 0.5F}, {480, 0}, {140, 84});
        view.helpPays[i] = &Widgets::Text(row, "Pays", "", Type::Heading, Colors::Money, Align::Right, true);
        At(view.helpPays[i]->GetObject(), {1, 0.5F}, {-130, 0}, {240, 84});
    }
    Widgets::KeyText(card, "AnyAlike", "chance_slot_help_alike", Type::Small, Colors::TextMuted, Align::Center, true)
        .GetObject()
        .rect.Pin({0.5F, 0}, {0, 886}, {840, 44});
    for (size_t s = 1; s < kSymbols.size(); ++s) {
        At(Widgets::Picture(card, "Alike" + std::to_string(s), kSymbols[s]).GetObject(), {0.5F, 0},
           {(static_cast<float>(s) - 3.0F) * 96.0F, 940}, {72, 72});
    }
    Button& close = Widgets::TextButton(card, "CloseHelp", "chance_ok", Colors::Primary, Colors::TextOnColor,
                                        [] { SlotController::Instance().CloseHelp(); });
    At(close.GetObject(), {0.5F, 1}, {0, -Space::L}, {480, Size::ButtonHeight});
    view.help = &help;
}

// The multiplier as the machine pays it, the premium raise included, so that the stake times
// this figure is the amount beside it: "x6", "x4.8" ("x4,8" in Russian).
std::string PaidTimes(int multiplier) {
    // The raise is worked out on ten times the multiplier, so one decimal survives in whole
    // numbers: 48 tenths give "x4.8", and 60 give "x6" with no decimal part.
    const int64_t tenths = RaisePayout(10 * static_cast<int64_t>(multiplier), 0, SlotController::BonusK).payout;
    std::string text = "x" + std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += LocalizationController::CurrentLanguage() == Language::ru ? "," : ".";
        text += std::to_string(tenths % 10);
    }
    return text;
}

// How strongly a reel at this speed shows the blur copies of its symbols above and below them:
// not at all up to the designers' copySpeed, then rising to maxCopyAlfa at the top speed.
float Blur(float speed, const SlotData& data) {
    // A straight rise held between 0 and maxCopyAlfa, which needs maxSpeed above copySpeed. With
    // copySpeed 1000, maxSpeed 3000 and maxCopyAlfa 0.4, a speed of 2000 gives 1000 * 0.4 / 2000 =
    // 0.2.
    return std::clamp((speed - data.copySpeed) * data.maxCopyAlfa / (data.maxSpeed - data.copySpeed), 0.0F, data.maxCopyAlfa);
}

}  // namespace

void SlotMachine::OnEnable() {
    Listen(SlotController::Changed, [this] { Refresh(); });
    Listen(SlotController::Opened, [this] {
        // A press or a glow may be left over from the last time the machine was open, so all three
        // buttons are put to rest.
        for (PressedButton* twin : {&start, &ad, &ask}) Rest(*twin);
    });
    Listen(SlotController::Pressed, [this](SlotButton button) { Press(Twin(button)); });
    // Both back steps go through the controller, as the screen's own closing buttons do, so the
    // panels keep following its state.
    Listen(BackController::Closing(BackController::Step::SlotHelp), [] { SlotController::Instance().CloseHelp(); });
    Listen(BackController::Closing(BackController::Step::Slot), [] { SlotController::Instance().Close(); });
    Refresh();
}

void SlotMachine::Refresh() {
    const SlotController& machine = SlotController::Instance();
    const bool open = machine.IsOpen();
    // BuildSlotMachine leaves both opener buttons null, so each is checked by itself. They come
    // before the field check because they depend on IsOpen and not on the screen.
    if (openButton != nullptr) openButton->SetActive(open);
    if (openButtonDisabled != nullptr) openButtonDisabled->SetActive(!open);
    if (field == nullptr) return;
    field->SetActive(machine.isActive());
    if (!machine.isActive()) return;
    help->SetActive(machine.isActive2());
    if (machine.isActive2()) ShowHelpPays(machine.bet);
    // Taps wait while the reels run.
    tapCatcher->SetActive(machine.isSlotActive);
    slotWin->SetValue(machine.slotWin);
    slotSum->SetValue(SlotController::SlotSumValue());
    slotBonus->SetValue(SlotController::SlotBonusValue());
    for (Label* stake : stakes) stake->SetText(F::GetString(machine.bet));
    for (PressedButton* twin : {&start, &ad, &ask}) {
        // A twin glows for the spin its press started, and goes out with it.
        twin->glowing = twin->glowing && machine.isSlotActive;
        // Exactly one of the pair is active. Refresh can only put a glow out; Pressing is what
        // turns it on.
        twin->button->SetActive(!twin->glowing);
        twin->lit->SetActive(twin->glowing);
    }
}

SlotMachine::PressedButton& SlotMachine::Twin(SlotButton button) { return button == SlotButton::Start ? start : ask; }

// A second press stops the first and starts again from the top, since two sequences would both
// write the button's height. press keeps its id after the movement ends, so StopSequence may be
// given one that has run out.
void SlotMachine::Press(PressedButton& twin) {
    if (twin.press >= 0) StopSequence(twin.press);
    twin.press = StartSequence(Pressing(twin));
}

void SlotMachine::Rest(PressedButton& twin) {
    if (twin.press >= 0) StopSequence(twin.press);
    twin.press = -1;
    twin.glowing = false;
    Lower(twin, 0.0F);
}

// The canvas counts down the screen, so a sunk button sits lower by the depth.
void SlotMachine::Lower(PressedButton& twin, float offset) {
    // Both are moved although one is hidden, so the swap in the middle of a press shows no jump.
    for (Object* pressed : {twin.button, twin.lit}) pressed->rect.position.y = twin.top + offset;
}

// The button goes down 10 in 0.1 s and comes back in 0.5 s. The twin is lit at the lowest point,
// and only if a spin is running then; the Refresh that follows makes the swap. twin must outlive
// the sequence, which holds because it is a member of this view.
Sequence SlotMachine::Pressing(PressedButton& twin) {
    co_await Tween(kPressDownSeconds, Ease::OutCubic, [this, &twin](float t) { Lower(twin, kPressDepth * t); });
    if (SlotController::Instance().isSlotActive) twin.glowing = true;
    Refresh();
    co_await Tween(kPressUpSeconds, Ease::OutCubic, [this, &twin](float t) { Lower(twin, kPressDepth * (1.0F - t)); });
}

void SlotMachine::ShowHelpPays(int stake) {
    helpStake->SetText(Format(ChanceWidgets::Text("chance_slot_help_stake"), F::GetString(stake)));
    for (size_t i = 0; i < HelpRows.size(); ++i) {
        const int multiplier = SlotController::Multiplier(HelpRows[i].matching, HelpRows[i].seven);
        // Widened to 64 bits before the product, so a large stake cannot overflow an int. A stake
        // of 500 at a multiplier of 6 gives 3000 before the raise.
        const int64_t won = static_cast<int64_t>(stake) * multiplier;
        helpTimes[i]->SetText(PaidTimes(multiplier));
        helpPays[i]->SetText(F::GetString(RaisePayout(won, 0, SlotController::BonusK).payout));
    }
}

void SlotMachine::Update() {
    if (field == nullptr || !field->ActiveSelf()) return;
    const SlotController& machine = SlotController::Instance();
    for (size_t k = 0; k < reels.size(); ++k) {
        const float blur = Blur(machine.reelSpeeds[k], machine.Data());
        for (size_t s = 0; s < reels[k].size(); ++s) {
            SymbolLook& look = reels[k][s];
            // The controller counts y upwards and the canvas downwards, hence the sign: a symbol
            // at 100 is set at -100, above the centre line.
            look.object->rect.position.y = -machine.reels[k][s].y;
            // The main picture loses what the two copies gain: a blur of 0.2 gives it 0.6 and each
            // copy 0.2, which makes 1 in all. A maxCopyAlfa above 0.5 would take this below zero.
            look.main->color.a = 1.0F - 2.0F * blur;
            for (Image* copy : look.copies) copy->color.a = blur;
        }
    }
}

SlotMachine& BuildSlotMachine(Object& parent) {
    const SlotController& machine = SlotController::Instance();
    // The view sits on parent and not on the screen it switches off, so hiding the screen does not
    // hide the component that must show it again.
    SlotMachine& view = parent.AddComponent<SlotMachine>();
    Object& screen = ChanceWidgets::GameScreen(parent, "SlotMachine", "chance_slot_title", kBackdrop,
                                               [] { SlotController::Instance().Close(); });
    view.field = &screen;
    view.ask = TwinButton(screen, "HelpButton", "chance_help", Colors::Secondary, LampOn, {748, kHelpTop, 170, 112},
                          [] { SlotController::Instance().PressAskDown(); });

    Image& cabinetBox = Widgets::Box(screen, "Cabinet", kCabinet, Radius::Large, true);
    cabinetBox.outlineWidth = 10.0F;
    cabinetBox.outlineColor = Gold;
    Object& cabinet = TopLeft(cabinetBox.GetObject(), {kCabinetRect.x, kCabinetRect.y}, {kCabinetRect.w, kCabinetRect.h});
    // Shrinks about its top middle, so it stays centred under the title.
    cabinet.rect.pivot = {0.5F, 0};
    // With the pivot in the middle, x must be the middle as well: 50 + 490 = 540. Otherwise the
    // cabinet would stand half its width too far to the left.
    cabinet.rect.position.x = kCabinetRect.x + kCabinetRect.w * 0.5F;
    WrapperScaler& scaler = screen.AddComponent<WrapperScaler>();
    scaler.frame = &cabinet;
    // The game's canvas is 9:16; only a screen wider than that shrinks the machine.
    scaler.referenceAspect = 0.6F;

    // The signs go 30 below the reel window, at 250 + 520 + 30 = 800 in the cabinet.
    BuildSlotLights(parent, cabinet, machine.Data().lamps, kWindowTop + kWindowH + 30);
    BuildReels(cabinet, view);
    view.slotWin = &Display(cabinet, "SlotWin", "chance_last_win", 40);
    view.slotSum = &Display(cabinet, "SlotSum", "chance_total", 350);
    view.slotBonus = &Display(cabinet, "SlotBonus", "chance_bonus_spins", 660);

    Label& stakeCaption = Widgets::KeyText(cabinet, "StakeCaption", "chance_stake", Type::Caption, Gold, Align::Right, true);
    TopLeft(stakeCaption.GetObject(), {40, 1130}, {420, 60});
    view.stakes[0] = &Widgets::Text(cabinet, "Stake", "", Type::Heading, Colors::TextOnColor, Align::Left, true);
    TopLeft(view.stakes[0]->GetObject(), {480, 1124}, {300, 70});

    view.start = TwinButton(cabinet, "StartButton", "chance_spin", Colors::Primary, LampOn, {40, kStartTop, 560, 170},
                            [] { SlotController::Instance().PressStartDown(); });
    // This label is a child of the plain button, so it goes away while the lit twin shows; the
    // stake label on the cabinet stays.
    view.stakes[1] = &Widgets::Text(*view.start.button, "Stake", "", Type::Small, Colors::TextOnColor, Align::Center, true);
    At(view.stakes[1]->GetObject(), {0.5F, 1}, {0, -6}, {300, 40});
    view.ad = TwinButton(cabinet, "AdButton", "chance_bonus_ad", Colors::Secondary, LampOn, {630, kStartTop, 310, 170},
                         [] { SlotController::Instance().PressAdDown(); });
    // Both twins get the same icon and shifted label, so only the colours change when they swap.
    // The left inset of 90 leaves room for the icon.
    for (Object* button : {view.ad.button, view.ad.lit}) {
        At(Widgets::Picture(*button, "Icon", "emoji:📺").GetObject(), {0, 0.5F}, {50, 0}, {64, 64});
        button->Child("Label")->rect.Stretch(90, 0, Space::S, 0);
    }
    Image& tray = Widgets::Box(cabinet, "Tray", kCabinetDeep, Radius::Medium);
    At(tray.GetObject(), {0.5F, 1}, {0, -12}, {940, kTrayH});

    // Under the machine, where the tab bar would be.
    ChanceWidgets::MoneyBox(screen, {330, kCabinetRect.y + kCabinetRect.h + 20}, {420, 150}, Gold);

    BuildHelp(screen, view);
    // A clear box over the whole screen, added after the buttons and the help panel so that it
    // lies above them. It takes their taps only while Refresh has it active, during a spin.
    Image& catcher = Widgets::Box(screen, "TapCatcher", Color::Clear());
    catcher.GetObject().rect.Stretch();
    catcher.raycastTarget = true;
    catcher.GetObject().SetActive(false);
    view.tapCatcher = &catcher.GetObject();

    // The shower falls over both games and the tab bar: on a canvas of its own above them.
    Object& coinsScreen = Widgets::Screen(parent, "CoinShower", 30);
    CoinShowerView& coins = coinsScreen.AddComponent<CoinShowerView>();
    coins.machineArea = kCabinetRect;
    coins.Coins().Configure(machine.Data().coins);
    // The second figure lies half a tray's height above the cabinet's bottom edge: 170 + 1560 - 60
    // = 1670.
    coins.Coins().SetStage({540, 420}, kCabinetRect.y + kCabinetRect.h - kTrayH * 0.5F, 1920, 0, 1080);
    return view;
}

}  // namespace ll

/*
 * Puts both games of chance into the game scene and opens their state and actions to the console.
 * RegisterChance only records a scene builder and the console entries; the components come into
 * being when the builder runs, and they get their data and clips there. Console entries look up
 * the game's instance at each use, so they follow whichever one is current. Text arguments are
 * checked here first, so a typing mistake gives a console error where the game itself might
 * quietly ignore it.
 */
#include "chance/ChanceRegistration.h"

#include <algorithm>

#include "chance/ChanceData.h"
#include "chance/Roulette.h"
#include "chance/SlotController.h"
#include "foundation/GameSceneOrder.h"
#include "engine/Console.h"
#include "engine/Scene.h"
#include "engine/data/DesignerData.h"

namespace ll {
namespace {

// After the phone, whose bubble shows the age message; before the screens that draw the games.
constexpr int kChanceOrder = GameSceneOrder::Phone + 50;

void BuildGameScene(Scene& scene) {
    // Both files are opened before any object is added, so a failure in the games' data stops the
    // build with the scene still untouched.
    ChanceData data = ChanceData::Load();
    const DataRecord sounds = DataRecord::LoadFile("data/sounds.json").Object("slots");
    // On an object of their own that stays live, so no tab change cuts a spin short.
    Object& games = scene.Root().AddChild("GamesOfChance");
    // Roulette takes over its half of the data, and its cells then point into that copy. The slot
    // half is a separate member, so it is still intact when it is moved below.
    games.AddComponent<Roulette>().ApplyData(std::move(data.roulette));
    SlotController& slot = games.AddComponent<SlotController>();
    slot.ApplyData(std::move(data.slot));
    slot.clipRotate = SoundClip::Load(sounds.Object("clipRotate"));
    slot.clipStop = SoundClip::Load(sounds.Object("clipStop"));
}

// A cell by its key ("Red", "Number17") or its position; "none" for no cell.
int CellOf(const std::string& text) {
    if (text == "none") return -1;
    // The cells are filled by Roulette::ApplyData, so their keys can be matched once the scene has
    // been built.
    const auto& cells = Roulette::Instance().RouletteCells;
    const auto found = std::find_if(cells.begin(), cells.end(), [&](const RouletteCell& cell) { return cell.data->key == text; });
    // Keys are tried before positions, so a cell whose key happened to be "7" would win over the
    // cell at position 7.
    if (found != cells.end()) return static_cast<int>(found - cells.begin());
    const int position = Console::ParseInt(text);
    // A typed -1 is an error; "none" is the one way to ask for no cell. Roulette::ChangeChoise
    // would treat a position past the end as no cell, so without this check a wrong number would
    // silently clear the choice.
    if (position < 0 || position >= static_cast<int>(cells.size())) throw ConsoleError("no cell '" + text + "'");
    return position;
}

// A chip by its position from 0; "none" for no chip.
int ChipOf(const std::string& text) {
    if (text == "none") return -1;
    const int position = Console::ParseInt(text);
    // Positions count from 0: with five chips, 0 to 4 are accepted and 5 is refused, where
    // Roulette::ChangeChip would take 5 as no chip.
    if (position < 0 || position >= static_cast<int>(Roulette::Instance().Chips.size())) throw ConsoleError("no chip " + text);
    return position;
}

// Keeps "no result yet" apart from a payout of 0, which a losing spin leaves behind.
std::string Printed(const std::optional<int64_t>& value) { return value ? Console::Print(*value) : "none"; }

void RegisterRouletteConsole() {
    // A pointer to the accessor, not to a table, so registering needs no scene and the lambdas
    // hold nothing that can go stale.
    Roulette& (*table)() = &Roulette::Instance;
    Console::Value("Roulette.isActive", [table] { return Console::Print(table().isActive()); });
    Console::Value("Roulette.isOpen", [table] { return Console::Print(table().IsOpen()); });
    Console::Value("Roulette.isRouletting", [table] { return Console::Print(table().isRouletting); });
    Console::Value("Roulette.bet", [table] { return Console::Print(table().bet); });
    Console::Value("Roulette.startEnabled", [table] { return Console::Print(table().startEnabled); });
    Console::Value("Roulette.status", [table] { return table().statusKey; });
    Console::Value("Roulette.currentChip",
                   [table] { return table().currentChip < 0 ? "none" : Console::Print(table().currentChip); });
    // Prints the cell's key, which can be given back to Roulette.ChangeChoise as it is.
    Console::Value("Roulette.currentCell", [table] {
        const Roulette& r = table();
        return r.currentCell < 0 ? std::string("none") : r.RouletteCells[static_cast<size_t>(r.currentCell)].data->key;
    });
    Console::Value("Roulette.chips", [table] {
        std::string text;
        // The separator goes before each value but the first, so bets of 10 and 50 print as "10
        // 50".
        for (const Chip& chip : table().Chips) text += (text.empty() ? "" : " ") + Console::Print(chip.bet);
        return text;
    });
    Console::Value("Roulette.lastPayout", [table] { return Printed(table().lastPayout); });
    // 0 is a pocket of the wheel, so only a negative number stands for no spin.
    Console::Value("Roulette.lastNumber",
                   [table] { return table().lastNumber < 0 ? "none" : Console::Print(table().lastNumber); });
    // Writing goes through the same setter the game uses, so a value set from the console is also
    // saved and announced to the listeners of Changed.
    Console::Value(
        "Roulette.RouletteSumValue", [] { return Console::Print(Roulette::RouletteSumValue()); },
        [](const std::string& text) { Roulette::SetRouletteSumValue(Console::ParseLong(text)); });
    Console::Value(
        "Roulette.RouletteBonusValue", [] { return Console::Print(Roulette::RouletteBonusValue()); },
        [](const std::string& text) { Roulette::SetRouletteBonusValue(Console::ParseInt(text)); });
    Console::Action("Roulette.Show", [table] { table().Show(); });
    Console::Action("Roulette.Close", [table] { table().Close(); });
    // Runs under the game's own conditions: without a chip, a cell and enough money, or during a
    // spin, nothing happens and no error is shown.
    Console::Action("Roulette.StartRotate", [table] { table().StartRotate(); });
    Console::Action("Roulette.ClickAd", [table] { table().ClickAd(); });
    // Grants the bonus spins straight away, as a finished ad would, while ClickAd only asks for
    // the ad.
    Console::Action("Roulette.AdComplete", [table] { table().AdComplete(); });
    Console::Command("Roulette.ChangeChip", [table](const std::vector<std::string>& args) -> std::optional<std::string> {
        // Must come before args is indexed, as a command typed without arguments would otherwise
        // read past the end of the list.
        Console::ExpectArgs(args, 1, "Roulette.ChangeChip POSITION|none");
        // Naming the chip that is already chosen takes it back, just as "none" does.
        table().ChangeChip(ChipOf(args[0]));
        return std::nullopt;
    });
    Console::Command("Roulette.ChangeChoise", [table](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "Roulette.ChangeChoise CELL|POSITION|none");
        // A cell is accepted only while a chip is chosen, so Roulette.ChangeChip has to come
        // first.
        table().ChangeChoise(CellOf(args[0]));
        return std::nullopt;
    });
}

void RegisterSlotConsole() {
    SlotController& (*machine)() = &SlotController::Instance;
    Console::Value("SlotController.isActive", [machine] { return Console::Print(machine().isActive()); });
    Console::Value("SlotController.isActive2", [machine] { return Console::Print(machine().isActive2()); });
    Console::Value("SlotController.isOpen", [machine] { return Console::Print(machine().IsOpen()); });
    Console::Value("SlotController.isSlotActive", [machine] { return Console::Print(machine().isSlotActive); });
    Console::Value("SlotController.bet", [machine] { return Console::Print(machine().bet); });
    Console::Value("SlotController.SlotWin", [machine] { return Console::Print(machine().slotWin); });
    // The last outcome: its kind, whether it was sevens, and the four symbols.
    Console::Value("SlotController.Result", [machine] {
        const SlotResult& result = machine().Result;
        std::string text = result.key + " " + Console::Print(result.slotResultType) + " " + Console::Print(result.is7);
        for (int symbol : result.v) text += " " + Console::Print(symbol);
        return text;
    });
    // Reads and writes go through static methods, so unlike the other entries these do not use the
    // machine pointer.
    Console::Value(
        "SlotController.SlotSumValue", [] { return Console::Print(SlotController::SlotSumValue()); },
        [](const std::string& text) { SlotController::SetSlotSumValue(Console::ParseLong(text)); });
    Console::Value(
        "SlotController.SlotBonusValue", [] { return Console::Print(SlotController::SlotBonusValue()); },
        [](const std::string& text) { SlotController::SetSlotBonusValue(Console::ParseInt(text)); });
    Console::Action("SlotController.Show", [machine] { machine().Show(); });
    Console::Action("SlotController.Close", [machine] { machine().Close(); });
    Console::Action("SlotController.CloseHelp", [machine] { machine().CloseHelp(); });
    Console::Action("SlotController.PressStartDown", [machine] { machine().PressStartDown(); });
    Console::Action("SlotController.PressAskDown", [machine] { machine().PressAskDown(); });
    Console::Action("SlotController.ClickAd", [machine] { machine().ClickAd(); });
    Console::Action("SlotController.AdComplete", [machine] { machine().AdComplete(); });
    Console::Action("SlotController.PressAdTutor", [machine] { machine().PressAdTutor(); });
    Console::Command("SlotController.StartSlot", [machine](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "SlotController.StartSlot OUTCOME (-1 draws one)");
        const int needVar = Console::ParseInt(args[0]);
        // Only the upper end is tested, which lets -1 through as the request for a draw. With five
        // outcomes, 0 to 4 name one and 5 is an error.
        if (needVar >= static_cast<int>(machine().Data().results.size())) throw ConsoleError("no outcome " + args[0]);
        machine().StartSlot(needVar);
        return std::nullopt;
    });
    Console::Command("SlotController.SpawnCoins", [machine](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 2, "SlotController.SpawnCoins NUMBER MASK");
        // The first argument is the number of coins and the second a yes-or-no value; both are
        // parsed before the machine is called.
        machine().SpawnCoins(Console::ParseInt(args[0]), Console::ParseBool(args[1]));
        return std::nullopt;
    });
}

}  // namespace

void RegisterChance() {
    // Only stores the function under the scene's name and order; no data file is read at this
    // point.
    SceneBuilders::Add("Game", kChanceOrder, BuildGameScene);
    RegisterRouletteConsole();
    RegisterSlotConsole();
}

}  // namespace ll

/*
 * Adds the player, the clock and the localization controller to the scenes that need them, and
 * opens their state to the console. RegisterCore is the entry point: it hands the scene builders
 * over by scene name and order, then registers the commands. The commands hold no object of their
 * own; they go through static functions or Instance() when they are run, so registering them does
 * not need a built scene, but running those that use Instance() needs the object to be there.
 */
#include "core/CoreRegistration.h"

#include "core/GameTuning.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Console.h"
#include "engine/Scene.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"

namespace ll {
namespace {

// Both components are created before the tuning is applied, because ApplyGameTuning takes
// references to the two of them.
void BuildGameScene(Scene& scene) {
    Object& managers = scene.Root().AddChild("Managers");
    Player& player = managers.AddChild("Player").AddComponent<Player>();
    TimeController& clock = managers.AddChild("TimeController").AddComponent<TimeController>();
    ApplyGameTuning(player, clock);
}

void BuildLocalization(Scene& scene) { scene.Root().AddChild("LocalizationController").AddComponent<LocalizationController>(); }

// A value given two functions can be read and set; one given a single function is read-only. Text
// typed at the console is parsed here, so the Player setters receive typed values.
void RegisterPlayerConsole() {
    // Money is parsed with ParseLong, while the AddMoney command below goes through ParseInt and
    // so takes only amounts that fit an int.
    Console::Value(
        "Player.Money", [] { return Console::Print(Player::Money()); },
        [](const std::string& v) { Player::SetMoney(Console::ParseLong(v)); });
    Console::Value(
        "Player.Health", [] { return Console::Print(Player::Health()); },
        [](const std::string& v) { Player::SetHealth(Console::ParseFloat(v)); });
    Console::Value(
        "Player.Mood", [] { return Console::Print(Player::Mood()); },
        [](const std::string& v) { Player::SetMood(Console::ParseFloat(v)); });
    Console::Value(
        "Player.MaxAge", [] { return Console::Print(Player::MaxAge()); },
        [](const std::string& v) { Player::SetMaxAge(Console::ParseInt(v)); });
    Console::Value("Player.MaxHealth", [] { return Console::Print(Player::MaxHealth()); });
    Console::Value("Player.MaxMood", [] { return Console::Print(Player::MaxMood()); });
    Console::Value("Player.PlayerName", [] { return Player::PlayerName(); });
    // Sex, race and age are printed as text through ToString, wrapped in a string because that is
    // what a reader returns.
    Console::Value("Player.Sex", [] { return std::string(ToString(Player::GetSex())); });
    Console::Value("Player.Race", [] { return std::string(ToString(Player::GetRace())); });
    Console::Value(
        "Player.DateBirth", [] { return Console::Print(Player::DateBirth()); },
        [](const std::string& v) { Player::SetDateBirth(Console::ParseDate(v)); });
    Console::Value(
        "Player.DateCurrent", [] { return Console::Print(Player::DateCurrent()); },
        [](const std::string& v) { Player::SetDateCurrent(Console::ParseDate(v)); });
    Console::Value("Player.LifePotionExpirationDate", [] { return Console::Print(Player::LifePotionExpirationDate()); });
    Console::Value("Player.WorkTimeExpirationDate", [] { return Console::Print(Player::WorkTimeExpirationDate()); });
    Console::Value("Player.IsLifePotion", [] { return Console::Print(Player::IsLifePotion()); });
    Console::Value("Player.IsWorkTime", [] { return Console::Print(Player::IsWorkTime()); });
    Console::Value("Player.Age", [] { return std::string(ToString(Player::GetAge())); });

    // Turns a function taking one int into a command. The inner lambda copies the function pointer
    // and the usage pointer, since it outlives this call; the usage text must therefore be a
    // string literal or live as long.
    const auto intOperation = [](void (*operation)(int), const char* usage) {
        return [operation, usage](const std::vector<std::string>& args) -> std::optional<std::string> {
            // The count is checked first, because args[0] must exist before it is parsed.
            Console::ExpectArgs(args, 1, usage);
            operation(Console::ParseInt(args[0]));
            // An empty optional means that the command has nothing to print.
            return std::nullopt;
        };
    };
    Console::Command("Player.AddHealth", intOperation(&Player::AddHealth, "Player.AddHealth VALUE"));
    Console::Command("Player.AddMood", intOperation(&Player::AddMood, "Player.AddMood VALUE"));
    // AddMoney is wrapped in a lambda so that it fits the helper's void (*)(int) parameter; the
    // int is widened on the way in. The lambda must capture nothing, or it could not convert to a
    // function pointer.
    Console::Command("Player.AddMoney", intOperation([](int value) { Player::AddMoney(value); }, "Player.AddMoney VALUE"));
    Console::Command("Player.AddMaxYear", intOperation(&Player::AddMaxYear, "Player.AddMaxYear YEARS"));
    Console::Command("Player.AddLifePotion", intOperation(&Player::AddLifePotion, "Player.AddLifePotion MINUTES"));
    Console::Command("Player.AddWorkTime", intOperation(&Player::AddWorkTime, "Player.AddWorkTime MINUTES"));
    // Runs one month's step by hand on the current Player, without waiting for the clock.
    Console::Action("Player.MonthTick", [] { Player::Instance().MonthTick(); });
    Console::Command("Player.CheckStat", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 2, "Player.CheckStat Health|Mood|Money VALUE");
        const auto stat = ParseEnum<Stat>(args[0]);
        // ParseEnum gives an empty result for an unknown name. Throwing here keeps the dereference
        // below from reading an empty optional, and the message repeats the word that was typed.
        if (!stat) throw ConsoleError("not a statistic: '" + args[0] + "'");
        return Console::Print(Player::CheckStat(*stat, Console::ParseInt(args[1])));
    });
}

void RegisterFConsole() {
    // Builds a command from a function on two dates. The arguments are passed on in the order
    // typed, start before end, and the int result is printed.
    const auto dates = [](const char* usage, int (*operation)(const DateTime&, const DateTime&)) {
        return [usage, operation](const std::vector<std::string>& args) -> std::optional<std::string> {
            Console::ExpectArgs(args, 2, usage);
            return Console::Print(operation(Console::ParseDate(args[0]), Console::ParseDate(args[1])));
        };
    };
    // GetYears has two overloads, so the number of arguments decides: one is parsed as a slot
    // number, and any other count goes to the two-date form, which checks for exactly two and
    // holds the usage text for both forms. The helper is captured by copy because it is a local of
    // this function.
    Console::Command("F.GetYears", [dates](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() == 1) return Console::Print(F::GetYears(Console::ParseInt(args[0])));
        // The parameter type of the helper selects the two-date overload. The command is built and
        // run on the spot, at each call.
        return dates("F.GetYears START END | F.GetYears SLOT", &F::GetYears)(args);
    });
    Console::Command("F.GetMonths", dates("F.GetMonths START END", &F::GetMonths));
    Console::Command("F.GetString", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "F.GetString AMOUNT");
        return F::GetString(Console::ParseLong(args[0]));
    });
    Console::Command("F.GetYearText", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "F.GetYearText YEARS");
        return F::GetYearText(Console::ParseInt(args[0]));
    });
    Console::Command("F.GetDayText", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "F.GetDayText DAYS");
        return F::GetDayText(Console::ParseInt(args[0]));
    });
}

// Values and ClickPause go through the clock's Instance(), while the four switches are static
// functions passed by pointer.
void RegisterClockConsole() {
    Console::Value("TimeController.isStoped", [] { return Console::Print(TimeController::Instance().isStoped()); });
    Console::Value(
        "TimeController.SecondForDay", [] { return Console::Print(TimeController::Instance().SecondForDay()); },
        [](const std::string& v) {
            // The day length is parsed within the clock's own limits, ShortestDay to LongestDay,
            // so the setter is not handed a value outside them.
            TimeController::Instance().SetSecondForDay(
                Console::ParseFloatWithin(v, TimeController::ShortestDay, TimeController::LongestDay));
        });
    Console::Value("TimeController.GetYear", [] { return Console::Print(TimeController::GetYear()); });
    // Works like the int helper above, but for functions that take a bool.
    const auto flag = [](void (*operation)(bool), const char* usage) {
        return [operation, usage](const std::vector<std::string>& args) -> std::optional<std::string> {
            Console::ExpectArgs(args, 1, usage);
            operation(Console::ParseBool(args[0]));
            return std::nullopt;
        };
    };
    Console::Command("TimeController.SetPause", flag(&TimeController::SetPause, "TimeController.SetPause true|false"));
    Console::Command("TimeController.SetWarning", flag(&TimeController::SetWarning, "TimeController.SetWarning true|false"));
    Console::Command("TimeController.SetSettings", flag(&TimeController::SetSettings, "TimeController.SetSettings true|false"));
    Console::Command("TimeController.SetGameOver", flag(&TimeController::SetGameOver, "TimeController.SetGameOver true|false"));
    Console::Action("TimeController.ClickPause", [] { TimeController::Instance().ClickPause(); });
}

}  // namespace

// Localization is added to both scenes, as the menu shows text too, while the player and the clock
// are built only for the game. The order value, not the sequence of these calls, is what states
// each builder's place.
void RegisterCore() {
    SceneBuilders::Add("Menu", GameSceneOrder::Localization, BuildLocalization);
    SceneBuilders::Add("Game", GameSceneOrder::Localization, BuildLocalization);
    SceneBuilders::Add("Game", GameSceneOrder::Core, BuildGameScene);
    RegisterPlayerConsole();
    RegisterFConsole();
    RegisterClockConsole();
}

}  // namespace ll

/*
 * Adds the reward controllers to the game scene and gives the console names for reading and
 * driving them. RegisterRewards only records the scene builder and the commands; the controllers
 * come into being when the scene is built. Most commands go through a controller's Instance, so
 * they need that scene, while the daily day and time are static values.
 */
#include "rewards/RewardsRegistration.h"

#include "core/CoreRegistration.h"
#include "engine/Console.h"
#include "engine/Scene.h"
#include "rewards/DailyController.h"
#include "rewards/FreeMoneyController.h"
#include "rewards/GoalController.h"
#include "rewards/TutorController.h"

namespace ll {
namespace {

// GoalController reads the catalogue through ItemsController in its constructor, so
// ItemsController has to exist before this builder runs. The place given in RegisterRewards must
// respect that.
void BuildGameScene(Scene& scene) {
    Object& rewards = scene.Root().AddChild("Rewards");
    rewards.AddChild("DailyController").AddComponent<DailyController>();
    rewards.AddChild("GoalController").AddComponent<GoalController>();
    rewards.AddChild("FreeMoneyController").AddComponent<FreeMoneyController>();
    rewards.AddChild("TutorController").AddComponent<TutorController>();
}

// Turns an unknown name into a console error, so the goal commands can use the result without a
// null test.
Goal& GoalOf(const std::string& nameKey) {
    Goal* goal = GoalController::Instance().Find(nameKey);
    if (goal == nullptr) throw ConsoleError("no goal '" + nameKey + "'");
    return *goal;
}

const char* StateName(GoalState state) {
    // Indexed by the number of the state, so the order must follow GoalState: Rewarded is 3 and
    // takes the fourth name. A new state needs its name here too.
    constexpr const char* names[] = {"Invisible", "Visible", "Complited", "Rewarded"};
    return names[static_cast<int>(state)];
}

void RegisterDailyConsole() {
    // Written through SetDay, so the day is stored and the views are told. No range is applied at
    // this point: 8 ends the week at once.
    Console::Value(
        "DailyController.Day", [] { return Console::Print(DailyController::Day()); },
        [](const std::string& value) { DailyController::SetDay(Console::ParseInt(value)); });
    // A date further ahead than one full wait does not last: the next status check pulls it back
    // to now plus addSecond.
    Console::Value(
        "DailyController.NextDateTime", [] { return Console::Print(DailyController::NextDateTime()); },
        [](const std::string& value) { DailyController::SetNextDateTime(Console::ParseDate(value)); });
    Console::Value("DailyController.IsReady", [] { return Console::Print(DailyController::IsReady()); });
    Console::Value("DailyController.TimeLeft", [] { return DailyController::Countdown(DailyController::TimeLeft()); });
    // Follows the same rules as the game, so it prints false and pays nothing before the ready
    // time. Setting NextDateTime to a past date first makes an unfinished week's current day
    // collectable.
    Console::Command("DailyController.Get", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 0, "DailyController.Get");
        return Console::Print(DailyController::Instance().Get());
    });
}

void RegisterFreeMoneyConsole() {
    // Both actions open the same ad, but only ClickGet counts a tap towards a rest.
    Console::Action("FreeMoneyController.ClickGet", [] { FreeMoneyController::Instance().ClickGet(); });
    Console::Action("FreeMoneyController.ClickAd", [] { FreeMoneyController::Instance().ClickAd(); });
    Console::Value("FreeMoneyController.value", [] { return Console::Print(FreeMoneyController::Instance().value); });
    Console::Value("FreeMoneyController.IsResting", [] { return Console::Print(FreeMoneyController::Instance().IsResting()); });
}

void RegisterTutorConsole() {
    Console::Value("TutorController.IsTutorialNow", [] { return Console::Print(TutorController::IsTutorialNow()); });
    Console::Value("TutorController.CanDebuffFood", [] { return Console::Print(TutorController::CanDebuffFood()); });
    // Current gives null when there is no step to show, which is printed as a word of its own.
    Console::Value("TutorController.Current", [] {
        const Tutor* step = TutorController::Instance().Current();
        return std::string(step != nullptr ? step->name : "none");
    });
    Console::Action("TutorController.ClickNext", [] { TutorController::Instance().ClickNext(); });
    Console::Command("TutorController.IsCompleted", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "TutorController.IsCompleted STEP");
        const Tutor* step = TutorController::Instance().Find(args[0]);
        if (step == nullptr) throw ConsoleError("no tutorial step '" + args[0] + "'");
        return Console::Print(step->IsCompleted);
    });
}

void RegisterGoalConsole() {
    Console::Command("GoalController.State", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "GoalController.State GOAL");
        return StateName(GoalOf(args[0]).goalState);
    });
    Console::Command("GoalController.Reward", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "GoalController.Reward GOAL");
        return Console::Print(GoalOf(args[0]).Reward());
    });
    // A misspelt name raises an error, while a known goal that is not waiting to be collected
    // prints false.
    Console::Command("GoalController.Collect", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "GoalController.Collect GOAL");
        return Console::Print(GoalController::Instance().Collect(GoalOf(args[0])));
    });
    // Reads the result of the last full check, so just after a Collect it can still show the old
    // answer for a frame.
    Console::Value("GoalController.HasCompleted", [] { return Console::Print(GoalController::Instance().HasCompleted()); });
}

}  // namespace

void RegisterRewards() {
    SceneBuilders::Add("Game", GameSceneOrder::Rewards, BuildGameScene);
    RegisterDailyConsole();
    RegisterGoalConsole();
    RegisterFreeMoneyConsole();
    RegisterTutorConsole();
}

}  // namespace ll

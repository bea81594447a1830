/*
 * Plays the game's moves for a strategy by reading the current state from the game's controllers,
 * weighing a purchase, job, course or gamble against it, and acting through those same
 * controllers. Nothing is remembered here between calls: money, salaries and belongings are read
 * afresh, so each purchase tightens the test for the next one. Most spending must leave the
 * reserve, which grows with the running costs. The goal and gambling moves first check that the
 * life goes on; the other moves make no such check.
 */
#include "app/simulation/PlayerMoves.h"

#include "catalogue/Availability.h"
#include "catalogue/ItemsController.h"
#include "catalogue/Requirement.h"
#include "chance/Roulette.h"
#include "chance/SlotController.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "foundation/DeathType.h"
#include "foundation/SaveManager.h"
#include "rewards/GoalController.h"

namespace ll::PlayerMoves {

namespace {

// The frames of a spin: short enough for the ball's and the reels' own motion.
constexpr float SpinFrameSeconds = 1.0F / 20.0F;

bool Taking(const Study* study) { return study == ItemsController::CurrentStudy1() || study == ItemsController::CurrentStudy2(); }

int CoursesTaken() {
    return (ItemsController::CurrentStudy1() != nullptr ? 1 : 0) + (ItemsController::CurrentStudy2() != nullptr ? 1 : 0);
}

}  // namespace

bool LifeEnded() { return SaveManager::LoadDeathType() != static_cast<int>(DeathType::NotDead); }

int64_t MonthlyCosts() {
    int64_t upkeep = 0;
    for (const ItemType kind : Requirement::ItemTypes) {
        upkeep += ItemsController::CostMonth(ItemsController::GetCurrentItemByType(kind));
    }
    for (const Study* study : {ItemsController::CurrentStudy1(), ItemsController::CurrentStudy2()}) {
        upkeep += ItemsController::CostMonth(study);
    }
    return upkeep;
}

// With monthly costs of 200 and a new cost of 50 the reserve is 3 * 250 = 750.
int64_t Reserve(int extraMonthly) { return 3 * (MonthlyCosts() + extraMonthly); }

// Salaries of 1000 against costs of 900 bear an item at 300 a month that replaces one at 250,
// since 950 is left to pay.
bool Sustainable(int extraMonthly, int replaced) {
    return ItemsController::SumSalary() >= MonthlyCosts() + extraMonthly - replaced;
}

// Goes from the back of the list to the front and reads the money again before each boost. `value`
// is the reading taken at the call, so one call may use several boosts, each at most once.
void UseBoosts(const std::vector<Quick*>& boosts, float value, float threshold) {
    if (value >= threshold) return;
    for (auto it = boosts.rbegin(); it != boosts.rend(); ++it) {
        if (Player::Money() - (*it)->cost >= Reserve()) ItemsController::UseQuick(**it);
    }
}

void UseBoostsBelow(float threshold) {
    const ItemsController& items = ItemsController::Instance();
    UseBoosts(items.Healths, Player::Health(), threshold);
    UseBoosts(items.Moods, Player::Mood(), threshold);
}

void TakeCourses(int slots) {
    for (Study* study : ItemsController::Instance().Studies) {
        if (CoursesTaken() >= slots) return;
        if (study->IsComplited() || Taking(study)) continue;
        if (study->neededStudy != nullptr && !study->neededStudy->IsComplited()) continue;
        // Leaves instead of skipping: a course that is out of reach also holds back the ones after
        // it, even cheaper ones.
        if (Player::Money() < Reserve(study->costMonth) || !Sustainable(study->costMonth)) return;
        ItemsController::SetStudy(study, true);
    }
}

void Equip(const Requirement& requirement) {
    if (!requirement.hasRequirement) return;
    for (const ItemType kind : Requirement::ItemTypes) {
        Item* needed = requirement.NeededItem(kind);
        if (needed == nullptr || ItemsController::CheckItem(needed, true) || !Availability::Of(*needed).Usable()) continue;
        const int replaced = ItemsController::CostMonth(ItemsController::GetCurrentItemByType(kind));
        // Without any salary the monthly test is waived; otherwise a character with no job and
        // some running costs could never equip for a first one. The reserve does not deduct the
        // cost of the replaced item, so it is the stricter of the two tests.
        if (Player::Money() - needed->Cost() >= Reserve(needed->costMonth) &&
            (ItemsController::SumSalary() == 0 || Sustainable(needed->costMonth, replaced))) {
            ItemsController::TryBuyItem(needed);
        }
    }
}

void Climb(const Work* last) {
    ItemsController& items = ItemsController::Instance();
    if (const Work* work = ItemsController::CurrentWork()) Equip(work->requirement);
    // A character without a job starts at the front of the list, which must therefore not be
    // empty.
    Work* next = ItemsController::CurrentWork() != nullptr ? ItemsController::CurrentWork()->nextWork : items.Works.front();
    if (next == nullptr || next == last) return;
    Equip(next->requirement);
    if (next->GetIsAffordable()) ItemsController::SetWork(next, true);
    // Runs after the main job may have changed, so the section compared is the current one.
    // Meeting the side job already held ends the search, because only those further back in the
    // list are wanted.
    for (auto it = items.WorksAdditional.rbegin(); it != items.WorksAdditional.rend(); ++it) {
        Work* side = *it;
        if (side->workSection != ItemsController::CurrentWorkSection()) continue;
        if (side == ItemsController::CurrentWorkAdditional()) break;
        if (side->GetIsAffordable()) {
            ItemsController::SetWork(side, true);
            break;
        }
    }
}

void BuyBestAffordable() {
    const ItemsController& items = ItemsController::Instance();
    for (const ItemType kind : Requirement::ItemTypes) {
        const std::vector<Item*>& list = items.ItemsOf(kind);
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            Item* item = *it;
            if (ItemsController::CheckItem(item, true)) break;  // already has this one or better
            // Only the price counts here, with no reserve and no look at the monthly cost.
            if (item->isPremium || !Availability::Of(*item).Usable() || Player::Money() < item->Cost()) continue;
            ItemsController::TryBuyItem(item);
            break;
        }
    }
}

void CollectGoals() {
    if (LifeEnded()) return;
    GoalController& goals = GoalController::Instance();
    // By position: a collected goal reveals the ones after it, which may be met already.
    for (size_t i = 0; i < goals.Goals().size(); ++i) goals.Collect(goals.Goals()[i]);
}

void SpinRoulette(bool red) {
    if (LifeEnded()) return;
    Roulette& table = Roulette::Instance();
    if (!table.IsOpen() || table.isRouletting) return;
    table.Show();
    int chip = -1;
    for (size_t i = 0; i < table.Chips.size(); ++i) {
        // Later chips overwrite earlier ones. With bets of 10, 100 and 1000, money of 700 and a
        // reserve of 500, index 1 remains, because 700 - 100 leaves 600. If none passes, -1 keeps
        // the loop below from running.
        if (Player::Money() - table.Chips[i].bet >= Reserve()) chip = static_cast<int>(i);
    }
    for (size_t i = 0; chip >= 0 && i < table.RouletteCells.size(); ++i) {
        if (table.RouletteCells[i].data->key != (red ? "Red" : "Black")) continue;
        table.ChangeChip(chip);
        table.ChangeChoise(static_cast<int>(i));
        table.StartRotate();
        while (table.isRouletting) Engine::Get().Step(SpinFrameSeconds);
        break;
    }
    table.Close();
}

void PullSlot() {
    if (LifeEnded()) return;
    SlotController& machine = SlotController::Instance();
    if (!machine.IsOpen() || machine.isSlotActive) return;
    machine.Show();
    if (Player::Money() - SlotController::StakeFor(ItemsController::SumSalary()) >= Reserve()) {
        // The press only starts the machine; stepping the engine is what brings the pull to its
        // end, and the machine is closed after that.
        machine.PressStartDown();
        while (machine.isSlotActive) Engine::Get().Step(SpinFrameSeconds);
    }
    machine.Close();
}

}  // namespace ll::PlayerMoves

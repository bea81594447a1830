#pragma once
#include <cstdint>
#include <vector>

namespace ll {

struct Quick;
struct Requirement;
struct Work;

// The moves a player makes on the game screen, each through the operation its button calls.
// Strategies combine them; the money they keep back is a few months of the running costs.
namespace PlayerMoves {

// The life has ended by death or victory: no move is made any more.
bool LifeEnded();

int64_t MonthlyCosts();
// Money kept back: three months of the costs with a new monthly cost added.
int64_t Reserve(int extraMonthly = 0);
// The salaries still cover the month with a new monthly cost added (replacing `replaced`).
bool Sustainable(int extraMonthly, int replaced = 0);

// Uses the strongest boosts that leave the reserve when `value` has fallen below `threshold`.
void UseBoosts(const std::vector<Quick*>& boosts, float value, float threshold);
void UseBoostsBelow(float threshold);
// Starts the next courses in order while the slots, the money and the salaries allow, up to `slots` at once.
void TakeCourses(int slots);
// Buys what a requirement asks for and the character lacks, when the money and salaries allow it.
void Equip(const Requirement& requirement);
// Equips for and takes the next main job (never `last` itself), then the best side job of the section.
void Climb(const Work* last = nullptr);
// Buys or rents the most powerful possession of each basic kind that the money pays for outright.
void BuyBestAffordable();
// Collects every goal that is met, as a player does when the goals' badge shows.
void CollectGoals();
// One spin of the roulette on a colour with the largest chip that leaves the reserve, when the table is
// open to the character; the frames run until the ball settles and the table pays.
void SpinRoulette(bool red);
// One pull of the slot machine when it is open to the character and its stake leaves the reserve.
void PullSlot();

}  // namespace PlayerMoves

}  // namespace ll

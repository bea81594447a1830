#pragma once
#include "platform/DateTime.h"

namespace ll {

class Jobs;
struct Quick;

// A quick boost trades money for health or mood: the current main job must be good enough, the
// money at hand and the boost's cooldown over.
namespace QuickBoosts {

// The current main job is good enough for the boost.
bool JobAllows(const Quick& quick, const Jobs& jobs);
// The cooldown since the boost's last use is over on `today`, a game date.
bool Ready(const Quick& quick, const DateTime& today);
// Uses the boost when job, money and cooldown allow; false when nothing was used.
bool Use(Quick& quick, const Jobs& jobs);

}  // namespace QuickBoosts
}  // namespace ll

/*
 * Loads the limits for a balanced game and compares the summaries of simulated lives with them.
 * Loading refuses unknown strategy names and figures out of range, so the comparison uses the
 * fields without checking them again. The comparison finds strategies by name and gathers one
 * readable line for each breach, so an empty result means that nothing it could compare was
 * broken.
 */
#include "app/simulation/BalanceBounds.h"

#include <algorithm>

#include "app/simulation/SimulationSummary.h"
#include "app/simulation/Strategy.h"
#include "engine/data/DesignerData.h"

namespace ll {

namespace {

// Makes the strategy only to learn whether the name is known. A misspelt name would otherwise go
// unnoticed, because Broken passes over a strategy it cannot find.
std::string KnownStrategy(const DataRecord& record, const std::string& field) {
    std::string name = record.String(field);
    if (!Strategy::Make(name)) record.Fail(field, "names no strategy: '" + name + "'");
    return name;
}

int PositiveInt(const DataRecord& record, const std::string& field) {
    const int value = record.Int(field);
    if (value <= 0) record.Fail(field, "must be above 0");
    return value;
}

// The pointer leads into the caller's vector and holds only while that vector is unchanged; null
// means the strategy was not played.
const StrategySummary* Find(const std::vector<StrategySummary>& summaries, const std::string& strategy) {
    for (const StrategySummary& summary : summaries) {
        if (summary.strategy == strategy) return &summary;
    }
    return nullptr;
}

}  // namespace

BalanceBounds BalanceBounds::Load(const DataRecord& record) {
    BalanceBounds bounds;
    bounds.sensibleStrategy = KnownStrategy(record, "sensibleStrategy");
    bounds.idleDiesBeforeAge = PositiveInt(record, "idleDiesBeforeAge");
    bounds.gamblerNoBetterThan = KnownStrategy(record, "gamblerNoBetterThan");
    bounds.minimumYearsToWin = PositiveInt(record, "minimumYearsToWin");
    bounds.taughtStrategy = KnownStrategy(record, "taughtStrategy");
    bounds.taughtLivesPastAge = PositiveInt(record, "taughtLivesPastAge");
    bounds.taughtShareOfLives = record.Float("taughtShareOfLives");
    if (bounds.taughtShareOfLives <= 0.0 || bounds.taughtShareOfLives > 1.0)
        record.Fail("taughtShareOfLives", "must be above 0 and at most 1");
    return bounds;
}

BalanceBounds BalanceBounds::LoadDefault() { return Load(DataRecord::LoadFile("data/balance.json")); }

std::vector<std::string> BalanceBounds::Broken(const std::vector<StrategySummary>& summaries) const {
    std::vector<std::string> broken;
    if (const StrategySummary* sensible = Find(summaries, sensibleStrategy)) {
        if (sensible->wins < sensible->lives) {
            broken.push_back(sensibleStrategy + " won " + std::to_string(sensible->wins) + " of " +
                             std::to_string(sensible->lives) + " lives, not every one");
        }
    }
    if (const StrategySummary* idle = Find(summaries, "idle")) {
        if (idle->wins > 0) broken.push_back("idle won " + std::to_string(idle->wins) + " lives");
        // Reaching the age already breaks the bound: with a bound of 30, an oldest age of 30 is
        // reported and 29 is not.
        if (idle->lives > 0 && idle->oldestAge >= idleDiesBeforeAge) {
            broken.push_back("an idle life lasted until " + std::to_string(idle->oldestAge) + ", not below " +
                             std::to_string(idleDiesBeforeAge));
        }
    }
    const StrategySummary* gambler = Find(summaries, "gambler");
    const StrategySummary* measure = Find(summaries, gamblerNoBetterThan);
    // Compares the two shares of wins by cross-multiplying, which avoids division. For 3 of 10
    // against 5 of 20, 60 is above 50 and is reported; against 6 of 20 both sides are 60, and a
    // tie passes.
    if (gambler != nullptr && measure != nullptr && gambler->lives > 0 && measure->lives > 0 &&
        gambler->wins * measure->lives > measure->wins * gambler->lives) {
        broken.push_back("gambler won " + std::to_string(gambler->wins) + " of " + std::to_string(gambler->lives) +
                         ", more often than " + gamblerNoBetterThan);
    }
    if (const StrategySummary* taught = Find(summaries, taughtStrategy); taught != nullptr && taught->lives > 0) {
        const auto past =
            std::count_if(taught->endAges.begin(), taught->endAges.end(), [this](int age) { return age > taughtLivesPastAge; });
        // The small margin absorbs rounding: 0.07 * 100 comes out just above 7 in a double, so
        // exactly 7 of 100 lives would otherwise count as too few.
        if (static_cast<double>(past) < taughtShareOfLives * taught->lives - 1e-9) {
            // Adding 0.5 before the cast rounds the share to the nearest percent; 0.29 * 100 falls
            // just below 29 and would otherwise print as 28.
            broken.push_back(taughtStrategy + " lived past " + std::to_string(taughtLivesPastAge) + " in " +
                             std::to_string(past) + " of " + std::to_string(taught->lives) + " lives, fewer than " +
                             std::to_string(static_cast<int>(taughtShareOfLives * 100.0 + 0.5)) + " %");
        }
    }
    for (const StrategySummary& summary : summaries) {
        // This holds for whichever strategy won, not only the named ones. A summary without a
        // figure is skipped, and winning in exactly the minimum is allowed.
        if (summary.fewestYearsToWin && *summary.fewestYearsToWin < minimumYearsToWin) {
            broken.push_back(summary.strategy + " won in " + std::to_string(*summary.fewestYearsToWin) +
                             " game years, fewer than " + std::to_string(minimumYearsToWin));
        }
    }
    return broken;
}

}  // namespace ll

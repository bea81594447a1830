#pragma once
#include <string>
#include <vector>

namespace ll {

struct StrategySummary;
class DataRecord;

// What a balanced catalogue must give, from data/balance.json: the designers tune the catalogue
// until the simulated lives meet these.
struct BalanceBounds {
    std::string sensibleStrategy;     // wins every life
    int idleDiesBeforeAge = 0;        // a life that does nothing never wins and ends before this age
    std::string gamblerNoBetterThan;  // the gambler wins no more often than this strategy
    int minimumYearsToWin = 0;        // no life reaches the top job sooner
    // A player who does only what the game teaches lives past an age in at least a share of its lives.
    std::string taughtStrategy;
    int taughtLivesPastAge = 0;
    double taughtShareOfLives = 0.0;

    // Raises DataError naming the file and the field.
    static BalanceBounds Load(const DataRecord& record);
    static BalanceBounds LoadDefault();

    // One line for each bound the summaries break; a bound whose strategies were not played is passed over.
    std::vector<std::string> Broken(const std::vector<StrategySummary>& summaries) const;
};

}  // namespace ll

/*
 * Condenses the outcomes of one strategy's lives into counts, medians and quartiles, and writes
 * these as a table row or as JSON. One pass over the lives adds up the counts and gathers raw
 * figures into lists, by fixed money age and by year of age. Quartiles are then taken from those
 * lists. A figure that no life supplied stays empty and shows as a dash in the table and as null
 * in JSON.
 */
#include "app/simulation/SimulationSummary.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "foundation/F.h"

namespace ll {

namespace {

// A figure between the sorted figures, by linear interpolation.
double At(const std::vector<double>& sorted, double share) {
    // Needs at least one figure, since the size less one would wrap round for none. For 10, 20,
    // 30, 40 and a share of 0.25 the position is 0.75, which gives 10 * 0.25 + 20 * 0.75 = 17.5.
    const double position = share * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<size_t>(position);
    // Held at the last figure, so that a single figure or a share of 1 does not read past the end.
    const size_t above = std::min(below + 1, sorted.size() - 1);
    const double weight = position - static_cast<double>(below);
    return sorted[below] * (1.0 - weight) + sorted[above] * weight;
}

Quartiles QuartilesOrZero(std::vector<double> figures) { return Quartiles::Of(std::move(figures)).value_or(Quartiles{}); }

std::string Money(const std::optional<double>& money) {
    return money ? F::GetString(static_cast<int64_t>(*money)) : std::string("-");
}

std::string AgeText(const std::optional<Quartiles>& ages) {
    if (!ages) return "-";
    char text[32];
    // Gives the median and then the range in whole years, such as "71 64-80".
    std::snprintf(text, sizeof text, "%.0f %.0f-%.0f", ages->median, ages->lower, ages->upper);
    return text;
}

std::string CausesText(const std::map<std::string, int>& causes) {
    std::string text;
    for (const auto& [cause, count] : causes) {
        if (!text.empty()) text += ' ';
        text += cause + ":" + std::to_string(count);
    }
    return text.empty() ? "-" : text;
}

nlohmann::json QuartilesJson(const Quartiles& quartiles) {
    return {{"q1", quartiles.lower}, {"median", quartiles.median}, {"q3", quartiles.upper}};
}

}  // namespace

// Takes its own copy because it sorts. The empty case must leave here, before At is called.
std::optional<Quartiles> Quartiles::Of(std::vector<double> figures) {
    if (figures.empty()) return std::nullopt;
    std::sort(figures.begin(), figures.end());
    return Quartiles{At(figures, 0.25), At(figures, 0.5), At(figures, 0.75)};
}

StrategySummary StrategySummary::Of(const std::string& strategy, const std::vector<LifeOutcome>& lives) {
    StrategySummary summary;
    summary.strategy = strategy;
    summary.lives = static_cast<int>(lives.size());
    std::vector<double> ages;
    std::vector<double> money[std::size(LifeOutcome::MoneyAges)];
    // Points into `lives`, which outlasts this map. The map's order makes the ages in `byAge`
    // rise, and the chart draws its lines in that order.
    std::map<int, std::vector<const LifeOutcome::Year*>> years;
    for (const LifeOutcome& life : lives) {
        if (life.Won()) {
            ++summary.wins;
            const int taken = life.ageAtEnd - life.startAge;
            // For the first win the value falls back to `taken` itself, so no made-up starting
            // figure is needed.
            summary.fewestYearsToWin = std::min(summary.fewestYearsToWin.value_or(taken), taken);
        }
        ages.push_back(life.ageAtEnd);
        summary.oldestAge = std::max(summary.oldestAge, life.ageAtEnd);
        summary.endAges.push_back(life.ageAtEnd);
        // A life that stopped without a death type is counted as "Stuck".
        ++summary.causes[life.end == DeathType::NotDead ? "Stuck" : std::string(ToString(life.end))];
        summary.bestSection = std::max(summary.bestSection, life.bestSection);
        summary.bankruptcies += life.bankruptcies;
        for (size_t i = 0; i < std::size(money); ++i) {
            // Lives with no figure for this age are left out and not counted as zero, so the
            // median at a later age may rest on fewer lives.
            if (life.moneyAt[i]) money[i].push_back(static_cast<double>(*life.moneyAt[i]));
        }
        for (const LifeOutcome::Year& year : life.years) years[year.age].push_back(&year);
    }
    summary.ages = Quartiles::Of(ages);
    for (size_t i = 0; i < std::size(money); ++i) {
        if (auto quartiles = Quartiles::Of(money[i])) summary.money[i] = quartiles->median;
    }
    for (const auto& [age, states] : years) {
        std::vector<double> moneys, healths, moods;
        for (const LifeOutcome::Year* year : states) {
            moneys.push_back(static_cast<double>(year->money));
            healths.push_back(year->health);
            moods.push_back(year->mood);
        }
        // An age is in the map only once a state was added to it, so these lists are never empty
        // and the zero fallback is not reached.
        summary.byAge.push_back({age, QuartilesOrZero(moneys), QuartilesOrZero(healths), QuartilesOrZero(moods)});
    }
    return summary;
}

nlohmann::json StrategySummary::ToJson() const {
    nlohmann::json json;
    json["lives"] = lives;
    json["wins"] = wins;
    json["ages"] = ages ? QuartilesJson(*ages) : nlohmann::json();
    json["oldestAge"] = oldestAge;
    json["fewestYearsToWin"] = fewestYearsToWin ? nlohmann::json(*fewestYearsToWin) : nlohmann::json();
    json["causes"] = causes;
    json["bestSection"] = bestSection;
    json["bankruptcies"] = bankruptcies;
    nlohmann::json moneyByAge = nlohmann::json::object();
    for (size_t i = 0; i < std::size(money); ++i) {
        // The medians and `MoneyAges` run in parallel: the same index gives the age used as the
        // key.
        moneyByAge[std::to_string(LifeOutcome::MoneyAges[i])] = money[i] ? nlohmann::json(*money[i]) : nlohmann::json();
    }
    json["money"] = moneyByAge;
    return json;
}

std::string SummaryTable(const std::vector<StrategySummary>& summaries) {
    std::ostringstream table;
    char line[256];
    std::snprintf(line, sizeof line, "%-9s %5s %5s  %-12s %-34s %4s %6s %9s %9s %9s\n", "strategy", "lives", "wins",
                  "age (q1-q3)", "causes", "best", "bankr.", "money@30", "money@50", "money@70");
    table << line;
    for (const StrategySummary& s : summaries) {
        // Must keep the widths of the heading above. They are minimum widths, so a long list of
        // causes pushes the later columns right. The temporary strings last until the call
        // returns, which keeps their c_str pointers valid.
        std::snprintf(line, sizeof line, "%-9s %5d %5d  %-12s %-34s %4s %6d %9s %9s %9s\n", s.strategy.c_str(), s.lives, s.wins,
                      AgeText(s.ages).c_str(), CausesText(s.causes).c_str(),
                      s.bestSection > 0 ? ("s" + std::to_string(s.bestSection)).c_str() : "-", s.bankruptcies,
                      Money(s.money[0]).c_str(), Money(s.money[1]).c_str(), Money(s.money[2]).c_str());
        table << line;
    }
    return table.str();
}

}  // namespace ll

/*
 * Plays simulated lives and follows their figures to the places that use them. LifeSimulation
 * turns a strategy and a seed into a LifeOutcome, StrategySummary::Of gathers the outcomes of one
 * strategy, and the bounds, the table, the JSON and the chart are all made from those summaries.
 * The bounds and quartiles are also checked on small figures worked out by hand. The last tests
 * drive the simulate command through its arguments, its two output streams and the files it
 * writes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/simulation/BalanceBounds.h"
#include "app/simulation/LifeSimulation.h"
#include "app/simulation/SimulateCommand.h"
#include "app/simulation/SimulationChart.h"
#include "app/simulation/SimulationSummary.h"
#include "app/simulation/Strategy.h"
#include "engine/data/DesignerData.h"
#include "engine/Engine.h"

namespace ll {
namespace {

// A few lives of every strategy, played once: the gambler's spins run frame by frame, so the lives
// are shared by every check below rather than played again for each.
std::vector<StrategySummary> SimulateEveryStrategy(int livesPerStrategy) {
    // One simulation plays all the lives in turn, so nothing of one life may carry over into the
    // next.
    LifeSimulation simulation;
    std::vector<StrategySummary> summaries;
    for (const std::string& name : Strategy::Names()) {
        std::vector<LifeOutcome> lives;
        for (int seed = 1; seed <= livesPerStrategy; ++seed) {
            // The strategy is made anew for each life, so nothing it remembers passes on. Every
            // strategy meets the same seeds, 1 up to livesPerStrategy.
            lives.push_back(simulation.Play(*Strategy::Make(name), static_cast<uint64_t>(seed)));
        }
        summaries.push_back(StrategySummary::Of(name, lives));
    }
    return summaries;
}

// Returns a reference into the given list, which must outlive it. A name that is not there throws,
// so a misspelt strategy fails the test instead of comparing the wrong one.
const StrategySummary& Of(const std::vector<StrategySummary>& summaries, const std::string& strategy) {
    for (const StrategySummary& summary : summaries) {
        if (summary.strategy == strategy) return summary;
    }
    throw std::out_of_range(strategy);
}

TEST(SimulatedLives, MeetTheDesignersBoundsAndFillTheReportAndTheChart) {
    constexpr int LivesPerStrategy = 3;
    const std::vector<StrategySummary> summaries = SimulateEveryStrategy(LivesPerStrategy);

    const std::vector<std::string> broken = BalanceBounds::LoadDefault().Broken(summaries);
    std::string lines;
    // The broken bounds are joined into one text so that a failure prints all of them, followed by
    // the table of figures they were judged on.
    for (const std::string& line : broken) lines += line + "\n";
    EXPECT_TRUE(broken.empty()) << lines << SummaryTable(summaries);

    // Every life ends by a rule of the game.
    for (const StrategySummary& summary : summaries) {
        EXPECT_EQ(summary.lives, LivesPerStrategy);
        EXPECT_EQ(summary.causes.count("Stuck"), 0U) << summary.strategy;
    }
    EXPECT_EQ(Of(summaries, "idle").bestSection, 0);
    EXPECT_EQ(Of(summaries, "idle").money[0], std::nullopt) << "an idle life does not live to 30";

    for (const StrategySummary& summary : summaries) {
        const nlohmann::json json = summary.ToJson();
        for (const char* field : {"lives", "wins", "ages", "causes", "bestSection", "bankruptcies", "money"}) {
            EXPECT_TRUE(json.contains(field)) << summary.strategy << " lacks " << field;
        }
    }
    const std::string chart = SimulationChart(summaries);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the chart begins with the tag.
    EXPECT_EQ(chart.rfind("<svg", 0), 0U);
    for (const StrategySummary& summary : summaries) {
        // The angle brackets make the name the whole text of an element. A name that appears only
        // inside an attribute or a longer label does not count.
        EXPECT_NE(chart.find(">" + summary.strategy + "<"), std::string::npos) << summary.strategy;
    }
    size_t polylines = 0;
    // Each search starts one character past the last match; starting at the match itself would
    // find the same tag for ever.
    for (size_t at = chart.find("<polyline"); at != std::string::npos; at = chart.find("<polyline", at + 1)) {
        ++polylines;
    }
    EXPECT_EQ(polylines, 3 * summaries.size()) << "money, health and mood for each strategy";
}

TEST(LifeSimulation, TheSameSeedPlaysTheSameLife) {
    LifeSimulation simulation;
    const LifeOutcome first = simulation.Play(*Strategy::Make("cautious"), 11);
    // Played on the same simulation as the first life, so this also shows that an earlier life
    // does not disturb a later one with the same seed.
    const LifeOutcome again = simulation.Play(*Strategy::Make("cautious"), 11);
    const LifeOutcome other = simulation.Play(*Strategy::Make("cautious"), 12);
    EXPECT_EQ(first.end, again.end);
    EXPECT_EQ(first.ageAtEnd, again.ageAtEnd);
    ASSERT_EQ(first.years.size(), again.years.size());
    for (size_t i = 0; i < first.years.size(); ++i) EXPECT_EQ(first.years[i].money, again.years[i].money) << i;
    // Another seed must give another life. The last year's money is compared only when both lives
    // have the same number of years.
    EXPECT_FALSE(first.years.size() == other.years.size() && first.years.back().money == other.years.back().money);
}

TEST(Quartiles, InterpolateBetweenTheSortedFigures) {
    EXPECT_EQ(Quartiles::Of({}), std::nullopt);
    const Quartiles one = *Quartiles::Of({7});
    EXPECT_DOUBLE_EQ(one.lower, 7);
    EXPECT_DOUBLE_EQ(one.upper, 7);
    // Given out of order on purpose. Sorted they are 10, 20, 30, 40, with positions 0 to 3. The
    // lower quartile sits at 0.25 * 3 = 0.75, giving 10 + 0.75 * 10 = 17.5. The median at 1.5
    // gives 25, and the upper at 2.25 gives 32.5.
    const Quartiles four = *Quartiles::Of({40, 10, 30, 20});
    EXPECT_DOUBLE_EQ(four.lower, 17.5);
    EXPECT_DOUBLE_EQ(four.median, 25);
    EXPECT_DOUBLE_EQ(four.upper, 32.5);
}

TEST(BalanceBounds, ABadFileNamesItsField) {
    // Each record has a single thing wrong, so only one field can be blamed. In turn they have a
    // missing field, an unknown strategy, an age of 0, text in place of a number, and a share
    // above 1.
    const struct {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"idleDiesBeforeAge": 40, "gamblerNoBetterThan": "cautious", "minimumYearsToWin": 30})", "sensibleStrategy"},
        {R"({"sensibleStrategy": "lucky", "idleDiesBeforeAge": 40, "gamblerNoBetterThan": "cautious",
             "minimumYearsToWin": 30})",
         "sensibleStrategy"},
        {R"({"sensibleStrategy": "studious", "idleDiesBeforeAge": 0, "gamblerNoBetterThan": "cautious",
             "minimumYearsToWin": 30})",
         "idleDiesBeforeAge"},
        {R"({"sensibleStrategy": "studious", "idleDiesBeforeAge": 40, "gamblerNoBetterThan": "cautious",
             "minimumYearsToWin": "thirty"})",
         "minimumYearsToWin"},
        {R"({"sensibleStrategy": "studious", "idleDiesBeforeAge": 40, "gamblerNoBetterThan": "cautious",
             "minimumYearsToWin": 30, "taughtStrategy": "hinted", "taughtLivesPastAge": 50, "taughtShareOfLives": 1.5})",
         "taughtShareOfLives"},
    };
    for (const auto& each : cases) {
        const nlohmann::json json = nlohmann::json::parse(each.json);
        try {
            BalanceBounds::Load(DataRecord(json, "data/balance.json", "balance"));
            ADD_FAILURE() << each.json;
        } catch (const DataError& error) {
            // The message must name the file as well as the field, so that whoever edits the data
            // knows where to look.
            EXPECT_NE(std::string(error.what()).find("data/balance.json"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(each.field), std::string::npos) << error.what();
        }
    }
}

TEST(BalanceBounds, NameWhatIsBroken) {
    StrategySummary sensible{.strategy = "studious", .lives = 4, .wins = 3, .fewestYearsToWin = 12};
    StrategySummary idle{.strategy = "idle", .lives = 4, .wins = 1, .oldestAge = 45};
    StrategySummary cautious{.strategy = "cautious", .lives = 4, .wins = 1};
    BalanceBounds bounds{"studious", 40, "cautious", 30};
    // The lines come in the order of the bounds and not of the summaries: studious gives both the
    // first and the last. No gambler is among the summaries, so the bound that compares it with
    // cautious adds no line.
    const std::vector<std::string> broken = bounds.Broken({sensible, idle, cautious});
    ASSERT_EQ(broken.size(), 4U);
    EXPECT_EQ(broken[0], "studious won 3 of 4 lives, not every one");
    EXPECT_EQ(broken[1], "idle won 1 lives");
    EXPECT_EQ(broken[2], "an idle life lasted until 45, not below 40");
    EXPECT_EQ(broken[3], "studious won in 12 game years, fewer than 30");
    EXPECT_TRUE(bounds.Broken({cautious}).empty()) << "bounds of strategies not played are passed over";
}

TEST(BalanceBounds, ThePlayerWhoFollowsTheHintsLivesPastTheAgeInItsShareOfLives) {
    BalanceBounds bounds{"studious", 40, "cautious", 30, "hinted", 50, 0.8};
    // Seven of these ages are above 50; 45, 49 and 50 are not. That makes 7 of 10, short of the
    // 0.8 asked for.
    StrategySummary hinted{.strategy = "hinted", .lives = 10, .endAges = {72, 72, 51, 60, 72, 45, 72, 49, 50, 72}};
    const std::vector<std::string> broken = bounds.Broken({hinted});
    ASSERT_EQ(broken.size(), 1U) << "a life that ends at 50 has not lived past it";
    EXPECT_EQ(broken[0], "hinted lived past 50 in 7 of 10 lives, fewer than 80 %");
    // Moving the life that ended at exactly 50 to 51 makes it 8 of 10. A share equal to the bound
    // is enough.
    hinted.endAges[8] = 51;
    EXPECT_TRUE(bounds.Broken({hinted}).empty());
}

TEST(SimulateCommand, RefusesABadCommandLineWithItsReason) {
    // A value can fail in two ways: '0' is read as a number and then refused for its size, while
    // 'ten' and '-1' are not accepted as whole numbers at all.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--lives"}, "--lives needs a value"},
        {{"--lives", "0"}, "--lives takes a number above 0"},
        {{"--lives", "ten"}, "--lives takes a whole number, not 'ten'"},
        {{"--seed", "-1"}, "--seed takes a whole number, not '-1'"},
        {{"--strategy", "lucky"}, "unknown strategy 'lucky'"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--jobs", "0"}, "--jobs takes a number above 0"},
        {{"--jobs", "2", "--data-dir", "lives"}, "--data-dir keeps every life in one store"},
    };
    for (const auto& each : cases) {
        std::ostringstream out, err;
        // A refused command line returns 2 and writes both the reason and the usage to the error
        // stream.
        EXPECT_EQ(RunSimulate(each.args, out, err), 2) << each.reason;
        EXPECT_NE(err.str().find(each.reason), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("usage: lifeladder simulate"), std::string::npos);
    }
}

TEST(SimulateCommand, PrintsItsUsageForHelp) {
    std::ostringstream out, err;
    // Usage that was asked for is a result, so it goes to the output stream with status 0, and the
    // error stream stays empty.
    EXPECT_EQ(RunSimulate({"--help"}, out, err), 0);
    EXPECT_EQ(out.str().rfind("usage: lifeladder simulate", 0), 0U);
    EXPECT_TRUE(err.str().empty());
}

TEST(SimulateCommand, NamedStrategiesKeepTheOrderGiven) {
    // A repeated option adds to the list instead of replacing it, and commas split one value into
    // several names. No option at all and the word all both mean every strategy, in the order of
    // Names().
    const SimulateOptions options = SimulateOptions::Parse({"--strategy", "studious,idle", "--strategy", "cautious"});
    EXPECT_EQ(options.strategies, (std::vector<std::string>{"studious", "idle", "cautious"}));
    EXPECT_EQ(SimulateOptions::Parse({}).strategies, Strategy::Names());
    EXPECT_EQ(SimulateOptions::Parse({"--strategy", "all"}).strategies, Strategy::Names());
}

std::string FileText(const std::filesystem::path& path) {
    // Opened as binary so the bytes are compared as written. A file that cannot be opened reads as
    // empty text, which is why the caller also checks that its texts are not empty.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(SimulateCommand, PrintsTheSameFiguresForAnyNumberOfWorkers) {
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("ll-jobs-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::string outputs[2], reports[2], charts[2];
    const char* jobs[] = {"1", "3"};
    for (int run = 0; run < 2; ++run) {
        const std::string report = (folder / ("report" + std::to_string(run) + ".json")).string();
        const std::string chart = (folder / ("chart" + std::to_string(run) + ".svg")).string();
        std::ostringstream out, err;
        // Apart from the paths of the files written, the two runs differ only in the number of
        // jobs.
        RunSimulate({"--lives", "2", "--strategy", "idle,cautious", "--seed", "4", "--jobs", jobs[run], "--report", report,
                     "--plot", chart},
                    out, err);
        outputs[run] = out.str();
        reports[run] = FileText(report);
        charts[run] = FileText(chart);
        // 2 lives for each of 2 strategies make 4. This line goes to the error stream, outside the
        // output compared below.
        EXPECT_NE(err.str().find("simulated 4 lives"), std::string::npos) << err.str();
    }
    // The files are already held as text, so the folder can go before the checks, and a failed
    // check leaves nothing behind.
    std::filesystem::remove_all(folder);
    EXPECT_NE(outputs[0].find("cautious"), std::string::npos) << outputs[0];
    EXPECT_EQ(outputs[0], outputs[1]);
    // Without this, two missing reports would compare as equal.
    EXPECT_FALSE(reports[0].empty());
    EXPECT_EQ(reports[0], reports[1]);
    EXPECT_FALSE(charts[0].empty());
    EXPECT_EQ(charts[0], charts[1]);
}

}  // namespace
}  // namespace ll

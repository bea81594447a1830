/*
 * Turns the words of the command line into a batch of lives, has them played, and reports on them
 * as a table, optional files and an exit code. Parsing settles the strategies first, then every
 * life gets one index that fixes its strategy and seed. The outcomes come back as one flat list in
 * that order, are cut into one stretch per strategy and summarised. The summaries feed the table,
 * the report, the chart and the balance check, while the typical money is drawn from the whole
 * list. Figures go to `out`; progress, timing and errors go to `err`.
 */
#include "app/simulation/SimulateCommand.h"

#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "app/ExitCodes.h"
#include "app/OptionWords.h"
#include "app/simulation/BalanceBounds.h"
#include "app/simulation/LifeSimulation.h"
#include "app/simulation/LifeWorkers.h"
#include "app/simulation/SimulationChart.h"
#include "app/simulation/SimulationSummary.h"
#include "app/simulation/Strategy.h"
#include "platform/PreferencesStore.h"
#include "app/simulation/TypicalMoney.h"

namespace ll {

namespace {

// Splits at commas and checks each name. For "idle,all" the first pass takes "idle" and moves to
// 5, the second finds no comma, takes "all" up to the end at 8 and moves to 9, which ends the
// loop. Empty text or a trailing comma still gives one pass with an empty name. Names given twice
// are kept twice.
std::vector<std::string> StrategyList(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string name = text.substr(start, comma - start);
        if (name == "all") {
            names.insert(names.end(), Strategy::Names().begin(), Strategy::Names().end());
        } else if (Strategy::Make(name)) {
            names.push_back(name);
        } else {
            std::string known;
            for (const std::string& each : Strategy::Names()) known += " " + each;
            throw std::invalid_argument("unknown strategy '" + name + "' (known: all" + known + ")");
        }
        start = comma + 1;
    }
    return names;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // The flush pushes buffered text out now, so that a write error is seen here and not lost when
    // the stream closes. A file that failed to open is caught by the same test.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

// A line that rewrites itself on a terminal, and nothing when the output goes elsewhere.
class Progress {
public:
    // The terminal test is made on the process's standard error, so `err` is expected to be that
    // stream.
    explicit Progress(std::ostream& err) : err_(err), shown_(isatty(STDERR_FILENO) == 1) {}
    ~Progress() {
        // Ends the rewritten line, so that the next message starts on a line of its own.
        if (shown_ && written_) err_ << '\n';
    }
    void Show(int done, int lives) {
        if (!shown_) return;
        err_ << "\rsimulated " << done << '/' << lives << " lives   " << std::flush;
        written_ = true;
    }

private:
    std::ostream& err_;
    bool shown_;
    bool written_ = false;
};

// The cores this process may run on, so that a run pinned to a few cores starts as many workers.
int UsableCores() {
    cpu_set_t cores;
    // When the call fails, the count of online cores serves instead. Both ways give at least 1,
    // even if sysconf returns -1.
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
}

}  // namespace

const char* SimulateOptions::Usage() {
    return "usage: lifeladder simulate [--lives N] [--strategy NAME[,NAME...]|all] [--seed S] [--jobs N]\n"
           "                           [--data-dir DIR] [--report FILE.json] [--plot FILE.svg] [--typical FILE.json]\n"
           "Plays N lives (default 100) per strategy headless at full speed through the game's own operations\n"
           "and prints one row per strategy. Strategies: idle, cautious, greedy, studious, gambler, ads, hinted (default: all).\n"
           "Life i of every strategy plays with seed S+i (default S 1), so the same command gives the same table.\n"
           "  --jobs N            play the lives in N worker processes (default: one per core); the figures\n"
           "                      are the same for any N\n"
           "  --data-dir DIR      keep the lives in DIR's store, one save slot each (default: in memory);\n"
           "                      the lives then play one after another in this process\n"
           "  --report FILE.json  write the figures per strategy as JSON\n"
           "  --plot FILE.svg     write a chart of money, health and mood over age\n"
           "  --typical FILE.json write the median money by age of all the lives played, with the seed and\n"
           "                      the designer data's version: the typical lives of the archive cards\n"
           "Exits 0 when the balance bounds of data/balance.json hold, 4 when one is broken, 2 on a bad command line,\n"
           "3 when the store of --data-dir cannot be opened or written (in use by a game, read-only, damaged), 1 on\n"
           "another failure.";
}

SimulateOptions SimulateOptions::Parse(const std::vector<std::string>& args) {
    SimulateOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Holds `i` by reference, so that fetching a value can move the loop past it; otherwise
        // the value would be read as the next option.
        const auto value = [&]() -> const std::string& { return OptionValue(args, i); };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--lives") {
            options.lives = WholeNumber<int>(arg, value());
            if (options.lives <= 0) throw std::invalid_argument("--lives takes a number above 0");
        } else if (arg == "--strategy") {
            // Adds to the list, so a repeated --strategy extends the earlier one, whereas most
            // other options keep the last value given.
            for (std::string& name : StrategyList(value())) options.strategies.push_back(std::move(name));
        } else if (arg == "--seed") {
            options.seed = WholeNumber<uint64_t>(arg, value());
        } else if (arg == "--jobs") {
            options.jobs = WholeNumber<int>(arg, value());
            if (*options.jobs <= 0) throw std::invalid_argument("--jobs takes a number above 0");
        } else if (arg == "--data-dir") {
            options.dataDir = value();
        } else if (arg == "--report") {
            options.report = value();
        } else if (arg == "--plot") {
            options.plot = value();
        } else if (arg == "--typical") {
            options.typical = value();
        } else {
            throw std::invalid_argument("unknown option '" + arg + "'");
        }
    }
    if (options.strategies.empty()) options.strategies = Strategy::Names();
    // Checked after the loop so that the two options may come in either order. An explicit --jobs
    // 1 is accepted, as it asks for what a store needs anyway.
    if (options.dataDir && options.jobs.value_or(1) > 1) {
        throw std::invalid_argument("--data-dir keeps every life in one store, so it takes no --jobs above 1");
    }
    return options;
}

int SimulateOptions::Workers() const {
    if (dataDir) return 1;
    return jobs.value_or(UsableCores());
}

int RunSimulate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SimulateOptions options;
    try {
        // Has its own try block, so that only a bad command line prints the usage and gives 2. The
        // same exception type thrown later, while playing, ends in the general handler with 1.
        options = SimulateOptions::Parse(args);
    } catch (const std::invalid_argument& error) {
        err << "lifeladder simulate: " << error.what() << '\n' << SimulateOptions::Usage() << '\n';
        return 2;
    }
    if (options.help) {
        out << SimulateOptions::Usage() << '\n';
        return 0;
    }
    try {
        // Loaded before any life is played, so that bounds that cannot be read stop the command at
        // once and not after a long run.
        const BalanceBounds bounds = BalanceBounds::LoadDefault();
        LifeSimulation simulation(options.dataDir);
        // Life k is life k % lives of strategy k / lives, whichever worker plays it.
        const int count = options.lives * static_cast<int>(options.strategies.size());
        const auto playLife = [&](int k) {
            // With 100 lives per strategy, index 250 is life 50 of strategy 2 and plays with the
            // seed plus 50. Each strategy thus meets the same seeds. The strategy is made anew for
            // each life, so it carries nothing over from another.
            const std::unique_ptr<Strategy> strategy = Strategy::Make(options.strategies[k / options.lives]);
            return simulation.Play(*strategy, options.seed + static_cast<uint64_t>(k % options.lives));
        };
        const auto started = std::chrono::steady_clock::now();
        std::vector<LifeOutcome> lives;
        {
            // The inner block ends the progress line before the timing is written to the same
            // stream.
            Progress progress(err);
            lives = LifeWorkers::Play(count, options.Workers(), playLife, [&](int done) { progress.Show(done, count); });
        }
        // The time goes to the error stream: the figures on the output are the same on every run.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // More workers than lives would have nothing to do, so the message names no more than
        // there are lives.
        const int workers = std::min(options.Workers(), count);
        char timing[128];
        std::snprintf(timing, sizeof timing, "simulated %d lives in %.1f s (%s)\n", count, seconds,
                      workers == 1 ? "in this process" : (std::to_string(workers) + " workers").c_str());
        err << timing;
        std::vector<StrategySummary> summaries;
        for (size_t s = 0; s < options.strategies.size(); ++s) {
            // Relies on the outcomes being in index order: with 100 lives, strategy 1 owns entries
            // 100 to 199.
            const auto first = lives.begin() + static_cast<std::ptrdiff_t>(s) * options.lives;
            summaries.push_back(
                StrategySummary::Of(options.strategies[s], std::vector<LifeOutcome>(first, first + options.lives)));
        }
        out << SummaryTable(summaries);
        if (options.report) {
            nlohmann::json report = nlohmann::json::object();
            // Keyed by name, so a strategy listed twice has one entry, the later one.
            for (const StrategySummary& summary : summaries) report[summary.strategy] = summary.ToJson();
            WriteFile(*options.report, report.dump(2) + "\n");
        }
        if (options.plot) WriteFile(*options.plot, SimulationChart(summaries));
        if (options.typical) {
            WriteFile(*options.typical, TypicalMoney(lives, options.seed, options.strategies).ToJson().dump(1) + "\n");
        }
        // Judged after the files are written, so a broken bound still leaves the report and charts
        // to look into.
        const std::vector<std::string> broken = bounds.Broken(summaries);
        for (const std::string& line : broken) out << "bound broken: " << line << '\n';
        if (broken.empty()) out << "balance bounds hold\n";
        return broken.empty() ? 0 : kExitBoundBroken;
    } catch (const PreferencesError& error) {
        // Handlers are tried in order, so this narrower one has to stand before the general one to
        // give a store failure its own exit code.
        err << "lifeladder simulate: " << error.what() << '\n';
        return kExitStoreFailed;
    } catch (const std::exception& error) {
        err << "lifeladder simulate: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace ll

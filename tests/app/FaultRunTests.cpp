// The real game on a data folder that is treated as a phone would treat it: the process killed at any
// moment, the folder read-only, the disk full, a file of another program where the store should be.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <sqlite3.h>

namespace ll {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Runs the built game as a separate headless process on a scratch data folder and judges it from
// outside: by its exit code, its error lines and what its SQLite store holds afterwards. The
// fixture gives each test its own folder and builds the command line; a test writes a script
// there, runs the game through the shell and compares. The kill test forks the game itself, reads
// the counters it prints and checks the reopened store against them. Tests that need a mount
// namespace ask CanMount first and skip where there is none.
constexpr int kKills = 40;  // each start under the sanitizers costs several times as much
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces the sanitizer through __has_feature, GCC through the macro above. The check sits
// in a nested #if because a preprocessor without __has_feature could not parse the call.
constexpr int kKills = 40;
#else
constexpr int kKills = 150;
#endif
#else
constexpr int kKills = 150;
#endif

const std::string kGame = std::string(LL_TEST_BINARY_DIR) + "/app/lifeladder";

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The exit code stays -1 when the command did not end by exiting, so it can never be mistaken for
// a code the game returned.
struct Outcome {
    int exitCode = -1;
    std::string err;
};

class FaultRun : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run in parallel processes out of each
        // other's folder; remove_all then clears what an earlier process with the same id may have
        // left.
        folder = std::filesystem::temp_directory_path() / ("ll-fault-" + std::to_string(::getpid()) + "-" +
                                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        dataDir = folder / "data";
        std::filesystem::create_directories(dataDir);
        // Only the path: the file appears when the game or the test itself creates it.
        store = dataDir / "prefs.sqlite3";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Scripts lie beside the data folder, not in it, so they stay readable when that folder is
    // mounted over or made read-only. The temporary stream closes at the end of its statement, so
    // the file is complete before its path is returned.
    std::filesystem::path Script(const std::string& name, const std::string& lines) const {
        const auto file = folder / name;
        std::ofstream(file) << lines;
        return file;
    }

    // The fixed clock and seed make runs repeatable. The paths go into the shell line unquoted, so
    // neither the build folder nor the temporary folder may contain spaces.
    std::string GameCommand(const std::filesystem::path& script) const {
        return kGame + " --headless --data-dir " + dataDir.string() + " --clock 2026-03-10T10:00:00 --seed 1 --script " +
               script.string();
    }

    // Runs `shell` (which runs the game) and collects the exit code and the error lines.
    Outcome Shell(const std::string& shell) const {
        // Each call overwrites this file, which is why the Outcome carries a copy of the text.
        const auto err = folder / "stderr.txt";
        const int status = std::system((shell + " 2>" + err.string() + " >/dev/null").c_str());
        // std::system returns a wait status, not the exit code: on Linux exit code 3 arrives as
        // 768 and WEXITSTATUS turns it back into 3.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(err)};
    }

    // Whether a namespace of our own may mount file systems here; without it the test is skipped.
    static bool CanMount() {
        // Probed once per process and remembered. The user check comes first, so an ordinary user
        // starts no shell, and the trial mount vanishes with its namespace.
        static const bool can =
            ::geteuid() == 0 && std::system("unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs /mnt' 2>/dev/null") == 0;
        return can;
    }

    std::filesystem::path folder;
    std::filesystem::path dataDir;
    std::filesystem::path store;
};

// What a reopened store holds, read without the game.
struct Reopened {
    // "ok" for an intact store, SQLite's message when it could not be opened, empty when the check
    // gave no row.
    std::string integrity;
    long long counter = -1;
    std::string blob;
};

// Opened for writing, because SQLite must be able to replay the write-ahead log a killed game
// leaves behind. Without the CREATE flag a missing store is an error instead of a new empty
// database.
Reopened Reopen(const std::filesystem::path& store) {
    Reopened reopened;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite hands back a handle even when opening fails; the message is copied out of it
        // before it is closed.
        reopened.integrity = sqlite3_errmsg(db);
        sqlite3_close(db);
        return reopened;
    }
    // `read` runs only when there is a row, so on any failure the fields keep their defaults.
    // Finalizing a null statement does nothing.
    const auto query = [&](const char* sql, auto read) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
            read(statement);
        }
        sqlite3_finalize(statement);
    };
    query("PRAGMA integrity_check",
          [&](sqlite3_stmt* s) { reopened.integrity = reinterpret_cast<const char*>(sqlite3_column_text(s, 0)); });
    query("SELECT value FROM prefs WHERE key = 'Counter'",
          [&](sqlite3_stmt* s) { reopened.counter = sqlite3_column_int64(s, 0); });
    query("SELECT value FROM prefs WHERE key = 'Blob'", [&](sqlite3_stmt* s) {
        // A NULL value gives a null pointer. The text belongs to the statement, so it is copied
        // before the statement is finalized.
        if (const auto* text = sqlite3_column_text(s, 0)) reopened.blob = reinterpret_cast<const char*>(text);
    });
    sqlite3_close(db);
    return reopened;
}

// Starts the game on `script` and kills it after `delay`; returns the last counter it reported committed.
long long RunAndKill(const std::string& command, std::chrono::microseconds delay, bool& finished) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl("/bin/sh", "sh", "-c", ("exec " + command + " 2>/dev/null").c_str(), nullptr);
        ::_exit(127);
    }
    ::close(out[1]);
    long long reported = -1;
    // A read may stop in the middle of a line; the rest waits here for its newline.
    std::string pending;
    const auto deadline = std::chrono::steady_clock::now() + delay;
    finished = false;
    while (true) {
        // The cast cuts towards zero, so the loop ends once the deadline is a full millisecond
        // past; until then a wait of 0 only polls again.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) break;
        pollfd readable{out[0], POLLIN, 0};
        if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        // End of output means the game has ended. This is seen only because the parent closed its
        // own copy of the pipe's writing end.
        if (got <= 0) {
            finished = true;
            break;
        }
        pending.append(buffer, static_cast<size_t>(got));
        // After "1000000\n10000" the first number is taken and "10000" is kept for the next read.
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            // Only the counter lines: a value is printed once the frame that wrote it has ended, i.e. committed.
            if (line.starts_with("1")) reported = std::max(reported, std::atoll(line.c_str()));
        }
    }
    ::kill(child, SIGKILL);
    // The wait must finish before the store is reopened, since until then the game may still hold
    // its files and locks. If the game has already ended, the kill does nothing, as an unreaped
    // child keeps its process id.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(out[0]);
    // Lines still in the pipe at the kill are not read, so this can lag behind the store.
    return reported;
}

TEST_F(FaultRun, KilledAtRandomMomentsTheStoreKeepsEverythingCommitted) {
    std::mt19937 random(20261223);
    long long committed = -1;
    // Each run takes the next 40 numbers on the same store: the first writes 1000000 to 1000039,
    // the second starts at 1000040. Even 150 runs end at 1005999, so each number begins with the
    // "1" that RunAndKill looks for.
    long long next = 1'000'000;
    int survived = 0;
    int midRun = 0;
    std::chrono::microseconds longest{200'000};
    for (int kill = 0; kill < kKills; ++kill) {
        std::ostringstream lines;
        lines << "call SaveManager.StartNewGame\nscene Game\n";
        for (int step = 0; step < 40; ++step, ++next) {
            // Both values are set in one frame and carry the same number, so a frame stored by
            // halves would show as a mismatch.
            lines << "pref set-int Counter " << next << "\npref set-string Blob b" << next << std::string(1500, 'x')
                  << "\nframes 1\npref get Counter\n";
        }
        const auto script = Script("kill.txt", lines.str());
        const auto started = std::chrono::steady_clock::now();
        bool finished = false;
        // The first run is timed whole; the others die anywhere in a span that long, start-up included.
        const auto delay = kill == 0
                               ? std::chrono::microseconds(60'000'000)
                               : std::chrono::microseconds(std::uniform_int_distribution<long long>(0, longest.count())(random));
        const long long reported = RunAndKill(GameCommand(script), delay, finished);
        if (kill == 0)
            longest = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
        committed = std::max(committed, reported);

        // The first run is given time to finish, so a later one killed during start-up still finds
        // a store with a counter.
        const Reopened reopened = Reopen(store);
        ASSERT_EQ(reopened.integrity, "ok") << "after kill " << kill;
        // At least, not equal: a frame may be committed without its line having been read before
        // the kill.
        ASSERT_GE(reopened.counter, committed) << "a committed frame was lost at kill " << kill;
        // Cut at the first 'x', the blob "b1000039xxx…" gives "b1000039".
        ASSERT_EQ(reopened.blob.substr(0, reopened.blob.find('x')), "b" + std::to_string(reopened.counter))
            << "a frame was committed in part at kill " << kill;
        // The floor rises to what the store really held, so the next run may not lose a frame that
        // was committed but never reported.
        committed = reopened.counter;
        ++survived;
        midRun += finished ? 0 : 1;
    }
    std::cout << "kills tried: " << kKills << " (" << midRun << " before the run ended), survived: " << survived
              << " (integrity ok, nothing committed lost)\n";
}

TEST_F(FaultRun, AForeignSqliteFileWhereTheStoreShouldBeIsRefusedAndLeftAlone) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    // The foreign table has the very name and columns the game's store is queried by, so a
    // matching table is not enough to pass for the game's own.
    sqlite3_exec(db, "CREATE TABLE prefs (key, value); INSERT INTO prefs VALUES ('photos', 'of the holidays');", nullptr, nullptr,
                 nullptr);
    // Closed before the bytes are read and the game starts, so the file is complete and no lock of
    // ours is in the way.
    sqlite3_close(db);
    const std::string before = Contents(store);
    const Outcome run = Shell(GameCommand(Script("one.txt", "frames 1\n")));
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.err.find("is a database of another program"), std::string::npos) << run.err;
    EXPECT_EQ(Contents(store), before);
}

TEST_F(FaultRun, ASecondGameOnTheSameDataFolderIsRefusedWhileTheFirstPlaysOn) {
    // The first game reads its script from us, so it holds its store for as long as we keep writing.
    const std::string first = kGame + " --headless --data-dir " + dataDir.string() + " --script - >/dev/null 2>&1";
    FILE* running = ::popen(first.c_str(), "w");
    ASSERT_NE(running, nullptr);
    std::fputs("pref set-int Kept 7\nframes 1\n", running);
    // Without the flush the lines could stay in our buffer, and the first game would wait for
    // input while we wait for its store.
    std::fflush(running);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(dataDir / "prefs.sqlite3-wal") && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // until the first game has its store open
    }
    const Outcome second = Shell(GameCommand(Script("second.txt", "pref set-int Kept 8\nframes 1\n")));
    std::fputs("expect-pref Kept 7\nframes 1\n", running);
    // Closes the script, which lets the first game end, and waits for it. This comes before the
    // checks, so no game is left running when one fails.
    const int firstStatus = ::pclose(running);
    EXPECT_EQ(second.exitCode, 3) << second.err;
    EXPECT_NE(second.err.find(store.string() + " is in use by another running game"), std::string::npos) << second.err;
    EXPECT_EQ(WEXITSTATUS(firstStatus), 0) << "the first game kept its store and its value";
}

TEST_F(FaultRun, AReadOnlyDataFolderIsRefusedByNameAndKeptAsItWas) {
    ASSERT_EQ(Shell(GameCommand(Script("first.txt", "pref set-int Kept 7\nframes 1\n"))).exitCode, 0);
    const std::string before = Contents(store);
    const auto script = Script("second.txt", "pref set-int Kept 8\nframes 1\n");
    Outcome run;
    if (::geteuid() != 0) {
        // The folder can still be entered and read, but no file can be created in it, such as the
        // log beside the store.
        std::filesystem::permissions(dataDir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        std::filesystem::permissions(store, std::filesystem::perms::owner_read);
        run = Shell(GameCommand(script));
        // Restored before any check, since TearDown could not empty a read-only folder.
        std::filesystem::permissions(dataDir, std::filesystem::perms::owner_all);
        std::filesystem::permissions(store, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    } else if (CanMount()) {
        // Permissions do not hold for the superuser: the folder is mounted read-only instead.
        run = Shell("unshare -m sh -c 'mount --bind " + dataDir.string() + " " + dataDir.string() +
                    " && mount -o remount,bind,ro " + dataDir.string() + " && exec " + GameCommand(script) + "'");
    } else {
        GTEST_SKIP() << "no read-only data folder here: running as the superuser without a mount namespace";
    }
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.err.find(store.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("read-only"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(Contents(store), before) << "the store is kept as it was";
}

TEST_F(FaultRun, ADiskThatFillsMidRunEndsItWithOneLineAndKeepsWhatWasCommitted) {
    if (!CanMount()) GTEST_SKIP() << "no small disk to fill here: mounting a tmpfs needs the superuser and a mount namespace";
    // The filler takes 600 of the disk's 1024 KiB, which leaves at most 434,176 bytes for the
    // store and its log: hardly room for one such frame, let alone three.
    const std::string big = "pref set-string Big " + std::string(400'000, 'x') + "\nframes 1\n";
    const auto first = Script("first.txt", "pref set-int Kept 7\nframes 1\n");
    const auto filling = Script("filling.txt", big + big + big + "pref set-int Kept 8\nframes 1\n");
    const auto check = Script("check.txt", "expect-pref Kept 7\n");
    // Error text and exit code are written outside the mounted folder, so a full disk cannot
    // swallow them and they outlive the namespace.
    const auto err = folder / "full.txt";
    // All on one small tmpfs, gone with the namespace: the store, a filler, a run that fills the rest, the
    // filler removed to make room, a check.
    const std::string filler = (dataDir / "filler").string();
    // Steps up to the filling run are joined by &&; after it comes ";", so its failure does not
    // stop the cleanup and the check. The check runs last, which makes its exit code the one Shell
    // returns; that of the filling run is saved in code.txt.
    const std::string inside = "mount -t tmpfs -o size=1m tmpfs " + dataDir.string() + " && " + GameCommand(first) +
                               " && dd if=/dev/zero of=" + filler + " bs=1k count=600 2>/dev/null && { " + GameCommand(filling) +
                               " 2>" + err.string() + "; echo $? > " + (folder / "code.txt").string() + "; } ; rm -f " + filler +
                               "; " + GameCommand(check);
    const Outcome run = Shell("unshare -m sh -c '" + inside + "'");
    EXPECT_EQ(run.exitCode, 0) << "what was committed before the disk filled is still there: " << run.err;
    const std::string full = Contents(err);
    EXPECT_EQ(Contents(folder / "code.txt"), "3\n") << full;
    EXPECT_NE(full.find("disk is full"), std::string::npos) << full;
    EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 1) << "said once:\n" << full;
}

}  // namespace
}  // namespace ll

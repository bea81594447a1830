/*
 * Runs the preferences store against real SQLite files in a temporary folder and checks what a
 * caller reads back, what lies on disk and what an open or a commit says when it fails. Many tests
 * write in an inner scope, let the destructor flush and close the store, and only then open a
 * second one, since a file in use by one store is refused to another. To reach states that a tidy
 * close does not leave, others kill a forked child, lower the file size limit or build files with
 * plain SQLite calls.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cfloat>
#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "platform/SqliteFailure.h"
#include "platform/SqlitePreferences.h"

namespace ll {
namespace {

// Why the store at `file` would not open, or "(opened)" when it did.
std::string OpenRefusal(const std::filesystem::path& file) {
    // A store that opens is closed again at the end of this block, so the call leaves no hold on
    // the file. An exception of another type passes through and fails the test.
    try {
        SqlitePreferences store(file);
    } catch (const PreferencesError& error) {
        return error.what();
    }
    return "(opened)";
}

// Gives each test a folder of its own, named after the process and the test, so that runs side by
// side do not meet. Only the folder is made; `file` is a path with nothing there yet. The name is
// settled once in SetUp, so a forked child, whose process id differs, still works in its parent's
// folder.
class SqliteStore : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("ll-store-" + std::to_string(::getpid()) + "-" +
                                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed earlier run never reached TearDown, and process ids come round again, so the
        // folder may hold old files.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / SqlitePreferences::FileName;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(SqliteStore, WritesAreSeenAtOnceAndSurviveAReopenOnceCommitted) {
    {
        SqlitePreferences store(file);
        store.SetInt("Saves", 3);
        store.SetFloat("Save index 0 Health", 42.5F);
        // Too large for a 32-bit int, so it has to survive as text.
        store.SetString("Save index 0 Money", "-12345678901");
        EXPECT_EQ(store.GetInt("Saves", 0), 3);
        store.Commit();
        store.SetString("deleted", "x");
        store.Commit();
        store.DeleteKey("deleted");
        store.SetInt("uncommitted but flushed on close", 1);
    }
    SqlitePreferences reopened(file);
    EXPECT_EQ(reopened.GetInt("Saves", 0), 3);
    EXPECT_FLOAT_EQ(reopened.GetFloat("Save index 0 Health", 0), 42.5F);
    EXPECT_EQ(reopened.GetString("Save index 0 Money", ""), "-12345678901");
    EXPECT_FALSE(reopened.HasKey("deleted"));
    EXPECT_EQ(reopened.GetInt("uncommitted but flushed on close", 0), 1);
    EXPECT_EQ(reopened.Describe("absent key"), "absent");
}

TEST_F(SqliteStore, KeysAreWalkedInByteOrderFromWhatTheFileHolds) {
    {
        SqlitePreferences store(file);
        store.SetInt("Save index 2 Money", 1);
        store.SetInt("Save index 10 Money", 1);
        store.SetInt("Saves", 11);
        store.SetInt("deleted", 1);
        store.Commit();
        store.DeleteKey("deleted");
        store.Commit();
    }
    SqlitePreferences reopened(file);
    // Bytes decide, not numbers: '1' sorts before '2', so life 10 comes ahead of life 2.
    EXPECT_EQ(reopened.FirstKeyFrom(""), "Save index 10 Money");
    EXPECT_EQ(reopened.FirstKeyFrom("Save index 10 Money"), "Save index 10 Money");
    // '!' (0x21) comes right after the space (0x20), so this bound passes over the keys that begin
    // with "Save index 10 " and lands on life 2.
    EXPECT_EQ(reopened.FirstKeyFrom("Save index 10!"), "Save index 2 Money");
    // Nothing in the family reaches this bound, so the walk leaves it: "Saves" is greater because
    // its 's' is compared with a space.
    EXPECT_EQ(reopened.FirstKeyFrom("Save index 3"), "Saves");
    EXPECT_EQ(reopened.FirstKeyFrom("Savet"), std::nullopt) << "the deleted key is gone from the walk too";
}

// The lives of a store, one family: only the current one is held in memory, and the store answers for the
// others from the file exactly as it would with everything in memory.
class FamilyStore : public SqliteStore {
protected:
    void SetUp() override {
        SqliteStore::SetUp();
        // There is no commit here; the destructor writes the eight keys before the test body opens
        // its own store. Lives 1 and 12 share a first digit, and the three keys outside the family
        // sort after it with nearly the same beginning, so a prefix cut too short or too long
        // shows.
        SqlitePreferences store(file);
        for (const char* key : {"Saves", "Save version", "Save index 1 Money", "Save index 1 Name", "Save index 2 Money",
                                "Save index 2 Name", "Save index 12 Money", "Savings"}) {
            store.SetString(key, std::string("v ") + key);
        }
    }
    // Every key from the first on, as the store walks them.
    static std::vector<std::string> Walk(const PreferencesStore& store) {
        std::vector<std::string> keys;
        // A key with a zero byte added is the smallest string greater than that key, so the next
        // search starts just past it and neither repeats nor skips one. The walk ends when no key
        // is left and the optional is empty.
        for (auto key = store.FirstKeyFrom(""); key; key = store.FirstKeyFrom(*key + '\0')) keys.push_back(*key);
        return keys;
    }
    static constexpr const char* kFamily = "Save index ";
};

TEST_F(FamilyStore, OnlyTheResidentLifeIsHeldAndTheOthersAreReadFromTheFile) {
    // Naming the family without choosing a life keeps all five of its keys out of memory; the
    // three others are held.
    SqlitePreferences store(file, kFamily);
    std::vector<std::string> held;
    for (const auto& [key, value] : store.Values()) held.push_back(key);
    EXPECT_EQ(held, (std::vector<std::string>{"Save version", "Saves", "Savings"}));
    // The space ends the number. With "1" in place of "1 ", life 12 would be taken for life 1.
    store.KeepResident(kFamily, "2 ");
    held.clear();
    for (const auto& [key, value] : store.Values()) held.push_back(key);
    EXPECT_EQ(held, (std::vector<std::string>{"Save index 2 Money", "Save index 2 Name", "Save version", "Saves", "Savings"}));
    // Every life answers, resident or not.
    EXPECT_EQ(store.GetString("Save index 1 Money", ""), "v Save index 1 Money");
    EXPECT_EQ(store.Describe("Save index 12 Money"), "v Save index 12 Money");
    EXPECT_FALSE(store.HasKey("Save index 1 Age"));
    // The walk has to weave the two sources together: life 2 comes from memory but sorts between
    // keys that are only in the file.
    EXPECT_EQ(Walk(store),
              (std::vector<std::string>{"Save index 1 Money", "Save index 1 Name", "Save index 12 Money", "Save index 2 Money",
                                        "Save index 2 Name", "Save version", "Saves", "Savings"}));
}

TEST_F(FamilyStore, WritesAndDeletesOfALifeAwayFromMemoryHoldBeforeAndAfterTheCommit) {
    {
        SqlitePreferences store(file, kFamily);
        store.KeepResident(kFamily, "2 ");
        store.SetString("Save index 1 Money", "changed");
        store.DeleteKey("Save index 12 Money");
        store.SetInt("Save index 12 Age", 40);
        // The file still has "Save index 12 Money" and lacks "Save index 12 Age", so this walk is
        // right only if pending writes and deletes are laid over what the file holds. The commit
        // moves them into the file and must not change the walk.
        const auto uncommitted = Walk(store);
        EXPECT_EQ(store.GetString("Save index 1 Money", ""), "changed");
        EXPECT_FALSE(store.HasKey("Save index 12 Money"));
        store.Commit();
        EXPECT_EQ(Walk(store), uncommitted);
        EXPECT_EQ(store.Values().count("Save index 1 Money"), 0U) << "let go once the file has it";
        EXPECT_EQ(store.GetString("Save index 1 Money", ""), "changed");
        EXPECT_EQ(store.GetInt("Save index 12 Age", 0), 40);
        // Made resident with a write pending: the pending write wins over the file.
        store.SetString("Save index 1 Name", "pending");
        store.KeepResident(kFamily, "1 ");
        EXPECT_EQ(store.GetString("Save index 1 Name", ""), "pending");
        EXPECT_EQ(store.GetString("Save index 1 Money", ""), "changed");
        // Life 2 was held until the switch to life 1 and was not written to, so it is now answered
        // from the file again.
        EXPECT_EQ(store.GetString("Save index 2 Name", ""), "v Save index 2 Name");
    }
    SqlitePreferences reopened(file);
    EXPECT_EQ(reopened.GetString("Save index 1 Money", ""), "changed");
    EXPECT_EQ(reopened.GetString("Save index 1 Name", ""), "pending");
    EXPECT_FALSE(reopened.HasKey("Save index 12 Money"));
    EXPECT_EQ(reopened.GetInt("Save index 12 Age", 0), 40);
}

TEST_F(SqliteStore, ALargeFrameOfWritesAndDeletesCommitsWhole) {
    {
        SqlitePreferences store(file);
        for (int i = 0; i < 150; ++i) store.SetInt("key " + std::to_string(i), i);
        store.Commit();
        // The second commit mixes 50 deletes with 50 overwrites that also turn an int into a
        // float. Of keys 0, 1 and 2, the first goes, the second becomes 0.5 and the third stays 2,
        // which the check below tells apart by `i % 3`.
        for (int i = 0; i < 150; i += 3) store.DeleteKey("key " + std::to_string(i));
        for (int i = 1; i < 150; i += 3) store.SetFloat("key " + std::to_string(i), 0.5F);
        store.Commit();
    }
    SqlitePreferences reopened(file);
    for (int i = 0; i < 150; ++i) {
        const std::string key = "key " + std::to_string(i);
        switch (i % 3) {
            case 0: EXPECT_FALSE(reopened.HasKey(key)) << key; break;
            case 1: EXPECT_FLOAT_EQ(reopened.GetFloat(key, -1), 0.5F) << key; break;
            default: EXPECT_EQ(reopened.GetInt(key, -1), i) << key;
        }
    }
}

// Makes every file of this process stop growing past `bytes`, much as a full disk would (SQLite reads it as a
// write error rather than a full disk; the fault runs try a real one), until it goes out of scope.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // A write past the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write fails with an error instead, and SQLite can hand that on.
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit full = before_;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        full.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, previous_);
    }

private:
    // The limits and the signal handler belong to the whole process, so both are kept here and put
    // back when the object goes; tests that follow would otherwise fail to write.
    rlimit before_{};
    sighandler_t previous_ = SIG_DFL;
};

TEST_F(SqliteStore, ACommitThatCannotWriteKeepsItsWritesForTheNext) {
    {
        SqlitePreferences store(file);
        store.SetInt("before", 1);
        store.Commit();
        // Far more than the room left below, so the commit cannot get by with a small write.
        store.SetString("during", std::string(200'000, 'x'));
        {
            // The journal is measured after the first commit. A hundred bytes more do not hold
            // even one further page of it, since a SQLite page has at least 512 bytes, so the
            // commit fails at its first write beyond the present end.
            const FullDisk full(std::filesystem::file_size(file.string() + "-wal") + 100);
            try {
                store.Commit();
                ADD_FAILURE() << "a commit on a full disk must fail";
            } catch (const PreferencesError& error) {
                const std::string message = error.what();
                // The message has to name the file as well as the trouble, because it is all that
                // a caller gets to show.
                EXPECT_NE(message.find(file.string()), std::string::npos) << message;
                EXPECT_NE(message.find("could not be read or written"), std::string::npos) << message;
            }
            EXPECT_EQ(store.GetString("during", "").size(), 200'000U) << "readers still see the write";
        }
        // `full` is gone and the limit is back. Nothing is set again, so this succeeds in full
        // only if the failed commit kept its pending writes.
        store.Commit();
    }
    SqlitePreferences reopened(file);
    EXPECT_EQ(reopened.GetString("during", "").size(), 200'000U);
    EXPECT_EQ(reopened.GetInt("before", 0), 1);
}

TEST_F(SqliteStore, AFrameThatChangedNothingWritesNothing) {
    SqlitePreferences store(file);
    store.SetString("Save index 0 Date", "2024-01-01T00:00:00.000");
    store.SetInt("Saves", 1);
    store.Commit();
    store.SetString("Save index 0 Date", "2024-01-01T00:00:00.000");
    store.SetInt("Saves", 1);
    store.DeleteKey("never stored");
    // At a limit of zero even one byte added to the journal fails, so a quiet commit shows that
    // equal values and the delete of an absent key count as no change. Being declared after
    // `store`, this object goes first, and the store closes under the normal limit.
    const FullDisk full(0);
    EXPECT_NO_THROW(store.Commit()) << "nothing changed, so nothing may be written";
}

TEST_F(SqliteStore, ASecondGameOnTheSameStoreIsRefusedByName) {
    SqlitePreferences running(file);
    running.SetInt("Saves", 2);
    // A new store puts nothing on disk before its first commit, so this is what gives the second
    // store a file to be refused.
    running.Commit();
    const std::string refusal = OpenRefusal(file);
    EXPECT_NE(refusal.find(file.string()), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("in use by another running game"), std::string::npos) << refusal;
    running.SetInt("Saves", 3);
    EXPECT_NO_THROW(running.Commit()) << "the refused second game leaves the first one working";
}

TEST_F(SqliteStore, KeysWithQuotesAndSqlAreStoredVerbatim) {
    // The quote would end a literal if keys were pasted into the statement text; coming back under
    // the same key shows that it was treated as data.
    const std::string key = "Mobile user '); DROP TABLE prefs; --";
    {
        SqlitePreferences store(file);
        store.SetString(key, "{\"a\":1}");
    }
    SqlitePreferences reopened(file);
    EXPECT_EQ(reopened.GetString(key, ""), "{\"a\":1}");
}

TEST_F(SqliteStore, ADamagedFileStopsWithItsNameAndIsLeftAlone) {
    {
        std::ofstream out(file, std::ios::binary);
        out << "this is not a database, but somebody's saves might be in here";
    }
    const auto before = std::filesystem::file_size(file);
    const std::string refusal = OpenRefusal(file);
    EXPECT_NE(refusal.find(file.string()), std::string::npos) << refusal;
    EXPECT_EQ(std::filesystem::file_size(file), before) << "the damaged file is never overwritten";
}

// Reads the bytes as they are; a file that cannot be opened gives an empty string. Call it only
// while no store has the file open: closing a descriptor drops the POSIX locks that this process
// holds on that file, those of SQLite included.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bare names in a sorted set, so two listings compare equal whatever order the directory gives
// them in. Subfolders are named but not entered.
std::set<std::string> Listing(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// Works on the file behind the store's back, so no store may have it open. A failed open ends only
// this function, not the test that called it. The close at the end folds a WAL journal into the
// file and removes it, so afterwards the main file holds everything.
void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The table as stores had it before they were stamped. In the rows put into it below, `kind` is 0
// for an int, 1 for a float and 2 for a string. `value` has no declared type, so SQLite also keeps
// a text in a row marked as a number.
constexpr const char* kOldStoreTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;";

struct ForeignFile {
    const char* what;
    std::string sql;  // empty: the file is written as plain bytes instead
    std::string bytes;
    // Words that the refusal must contain besides the path of the file.
    const char* said;
};

TEST_F(SqliteStore, ANewStoreIsMadeWholeUnderItsOwnNameWithNothingLeftBeside) {
    // A file of zero bytes counts as no store yet, so both rounds must end with the same result.
    for (const bool emptyFileThere : {false, true}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (emptyFileThere) std::ofstream(file, std::ios::binary).flush();
        {
            SqlitePreferences store(file);
            for (const std::string& name : Listing(folder)) {
                EXPECT_EQ(name.find(".new"), std::string::npos) << name << ": the draft it was made as is gone";
            }
            store.SetInt("Saves", 1);
        }
        // The `-wal` and `-shm` files that SQLite keeps during use are removed by a clean close,
        // so a single name must remain.
        EXPECT_EQ(Listing(folder), std::set<std::string>{SqlitePreferences::FileName});
        // The SQLite header takes the first 100 bytes. It starts with a 16-byte mark whose last
        // byte is zero, which is why the length is given below; byte 18 is 2 for a WAL database,
        // and the application id stands in the four bytes from 68.
        const std::string header = Contents(file).substr(0, 100);
        ASSERT_EQ(header.size(), 100U);
        EXPECT_EQ(header.substr(0, 16), std::string("SQLite format 3", 16));
        EXPECT_EQ(header.substr(68, 4), "LLpf") << "stamped as ours";
        EXPECT_EQ(header[18], 2) << "made in the WAL journal, so opening it writes nothing";
        EXPECT_EQ(SqlitePreferences(file).GetInt("Saves", 0), 1);
    }
}

// A process of its own running `body` with the writing end of a pipe, killed by the caller; the
// reading end is put in `reading`.
template <class Body>
pid_t ChildWithPipe(int& reading, Body body) {
    int pipeFds[2];
    // A failed pipe or fork gives -1. Callers must stop on that before they kill: a signal sent to
    // process -1 goes to every process the user may signal.
    if (::pipe(pipeFds) != 0) return -1;
    // Each side closes the end it does not use. The parent has to: while it held a writing end
    // itself, a read after the child's death would wait for ever instead of returning 0.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // If the body returns, `_exit` ends the child on the spot. It must not go back into the
        // test runner, where it would run TearDown on the parent's folder and report results of
        // its own.
        body(pipeFds[1]);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    reading = pipeFds[0];
    return child;
}

TEST_F(SqliteStore, ANewStoreReachesTheDiskAtItsFirstCommitWithEverythingWrittenBefore) {
    const std::string family = "Save index ";
    {
        SqlitePreferences store(file, family);
        store.KeepResident(family, "1 ");
        store.SetString("Save index 1 Name", "one");
        store.SetString("Save index 2 Name", "two");
        store.SetInt("Saves", 2);
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        EXPECT_TRUE(Listing(folder).empty()) << "nothing is written before the first commit";
        EXPECT_EQ(store.GetString("Save index 2 Name", ""), "two");
        // With no file yet, the answer comes from the pending writes alone, life 2 included
        // although it is not the resident one.
        EXPECT_EQ(store.FirstKeyFrom("Save index 10"), "Save index 2 Name");
        // 'g' sorts after 'S', so "gone" would turn up here if its delete did not count.
        EXPECT_EQ(store.FirstKeyFrom("Saves!"), std::nullopt);
        store.Commit();
        EXPECT_TRUE(Listing(folder).contains(SqlitePreferences::FileName));
        EXPECT_EQ(store.Values().count("Save index 2 Name"), 0U) << "a life away from memory is let go once in the file";
        EXPECT_EQ(store.GetString("Save index 2 Name", ""), "two");
        // The hold on the file must begin with the commit that creates it, not at the next start.
        const std::string refusal = OpenRefusal(file);
        EXPECT_NE(refusal.find("in use by another running game"), std::string::npos) << refusal;
        // Left uncommitted on purpose: the close has to write it to the file that the first commit
        // made.
        store.SetInt("Saves", 3);
    }
    SqlitePreferences reopened(file, family);
    EXPECT_EQ(reopened.GetString("Save index 1 Name", ""), "one");
    EXPECT_EQ(reopened.GetString("Save index 2 Name", ""), "two");
    EXPECT_EQ(reopened.GetInt("Saves", 0), 3);
    EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST_F(SqliteStore, AGameKilledAroundItsFirstCommitLeavesNoStoreOrAWholeOne) {
    // A first start that writes a few keys and commits them once, killed at moments spread over that span.
    constexpr int kKeys = 40;
    const auto firstStart = [&](const std::filesystem::path& at) {
        SqlitePreferences store(at);
        for (int key = 0; key < kKeys; ++key) store.SetString("key " + std::to_string(key), std::string(100, 'v'));
        store.Commit();
    };
    const auto started = std::chrono::steady_clock::now();
    // One undisturbed run sets the time scale for the kills. Nothing here makes the "timed"
    // folder, so the store has to create it.
    firstStart(folder / "timed" / SqlitePreferences::FileName);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    // The wait before a kill is `span * kill / 30`. With a span of 3000 microseconds, kill 0 waits
    // nothing, kill 15 waits 1500 and kill 38 waits 3800, beyond the measured end, which leaves
    // some room for the time a fork takes.
    constexpr int kKills = 40;
    for (int kill = 0; kill < kKills; ++kill) {
        const auto at = folder / std::to_string(kill);
        std::filesystem::create_directories(at);
        int reading = -1;
        const pid_t child = ChildWithPipe(reading, [&](int writing) {
            firstStart(at / SqlitePreferences::FileName);
            // Sent after `firstStart` has returned, so the byte vouches for a finished commit and
            // a closed store. The child then pauses until it is killed.
            const char committed = 'c';
            if (::write(writing, &committed, 1) != 1) ::_exit(1);
            ::pause();
        });
        ASSERT_GE(child, 0);
        char committed = 0;
        bool reported = false;
        // The last is killed once its commit is done, however slow the machine: one store at least is looked into.
        if (kill == kKills - 1) {
            reported = ::read(reading, &committed, 1) == 1;
        } else {
            ::usleep(static_cast<useconds_t>(span.count() * kill / 30));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Bytes in a pipe outlive their writer, so a report sent just before the kill is still
        // found here, and without one the read returns 0. In the last round the byte may already
        // be taken, and `||` then skips this read.
        reported = reported || ::read(reading, &committed, 1) == 1;
        ::close(reading);

        const auto store = at / SqlitePreferences::FileName;
        // No store is a fair outcome only when the child had not reported. If there is one,
        // reported or not, the loop below wants all 40 keys with their full values.
        if (!std::filesystem::exists(store)) {
            EXPECT_FALSE(reported) << "a committed first start lost its store at kill " << kill;
            continue;
        }
        SqlitePreferences reopened(store);
        for (int key = 0; key < kKeys; ++key) {
            EXPECT_EQ(reopened.GetString("key " + std::to_string(key), "").size(), 100U) << "key " << key << " at kill " << kill;
        }
    }
}

TEST_F(SqliteStore, AFileThatIsNoStoreOfOursIsRefusedWithoutChangingAByte) {
    // The rows go from the bytes to the application id, the tables and the version. The cut header
    // gives its length because a plain literal would stop at the zero byte, and the newer store
    // uses `SchemaVersion + 1`, so it stays newer when the version is raised.
    const ForeignFile cases[] = {
        {"plain text", "", "this is not a database, but somebody's saves might be in here", "holds no database"},
        {"a database header cut short", "", std::string("SQLite format 3\0", 16) + "short", "holds no database"},
        {"another program's id", "PRAGMA application_id=1234; CREATE TABLE prefs (key, kind, value);", "",
         "database of another program"},
        {"a prefs table of another shape", "CREATE TABLE prefs (key TEXT, value TEXT);", "", "another program"},
        {"our table beside others", std::string(kOldStoreTable) + "CREATE TABLE contacts (name TEXT);", "", "another program"},
        {"a journalled database of another program",
         "PRAGMA journal_mode=WAL; CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep me');", "", "another program"},
        {"an empty database of another program", "PRAGMA user_version=7;", "", "another program"},
        {"a store of a newer game",
         "PRAGMA application_id=" + std::to_string(SqlitePreferences::ApplicationId) +
             "; PRAGMA user_version=" + std::to_string(SqlitePreferences::SchemaVersion + 1) + ";" + kOldStoreTable,
         "", "newer version"},
    };
    for (const ForeignFile& foreign : cases) {
        SCOPED_TRACE(foreign.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (foreign.sql.empty()) {
            std::ofstream(file, std::ios::binary) << foreign.bytes;
        } else {
            RunSql(file, foreign.sql);
        }
        // Both are taken once the file is closed, so in the WAL row the journal is already folded
        // in. A `-wal`, `-shm` or draft left by the refused open would therefore show up as an
        // extra name.
        const std::string before = Contents(file);
        const std::set<std::string> files = Listing(folder);
        const std::string refusal = OpenRefusal(file);
        EXPECT_NE(refusal.find(file.string()), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(foreign.said), std::string::npos) << refusal;
        EXPECT_EQ(Contents(file), before) << "not a byte of a foreign file changes";
        EXPECT_EQ(Listing(folder), files) << "and nothing is left beside it";
    }
}

TEST_F(SqliteStore, AStoreFromBeforeTheStampIsAdoptedWithEverythingInIt) {
    RunSql(file, std::string("PRAGMA journal_mode=WAL;") + kOldStoreTable +
                     "INSERT INTO prefs VALUES ('Saves', 0, 2), ('Save index 0 Health', 1, 42.5), "
                     "('Save index 0 PlayerName', 2, 'Анна');");
    {
        SqlitePreferences store(file);
        EXPECT_EQ(store.GetInt("Saves", 0), 2);
        EXPECT_FLOAT_EQ(store.GetFloat("Save index 0 Health", 0), 42.5F);
        EXPECT_EQ(store.GetString("Save index 0 PlayerName", ""), "Анна");
    }
    // The store above only read, so opening and closing it must be enough to set the stamp.
    const std::string header = Contents(file).substr(0, 100);
    EXPECT_EQ(header.substr(68, 4), "LLpf") << "adopted stores carry our stamp from then on";
    SqlitePreferences again(file);
    EXPECT_EQ(again.GetInt("Saves", 0), 2);
}

TEST_F(SqliteStore, AStoreFromBeforeTheStampKilledWithItsJournalPendingIsAdoptedWhole) {
    // The files as a killed game left them: its last commits still only in the journal beside the store.
    const auto running = folder / "running";
    std::filesystem::create_directories(running);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((running / SqlitePreferences::FileName).c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 (std::string("PRAGMA journal_mode=WAL;") + kOldStoreTable +
                  "INSERT INTO prefs VALUES ('Saves', 0, 4), ('Save index 3 Money', 2, '77');")
                     .c_str(),
                 nullptr, nullptr, nullptr);
    // Copied while `db` is still open, because closing it would fold the journal into the main
    // file and delete it. The copies keep the split state that a killed process leaves.
    for (const auto& entry : std::filesystem::directory_iterator(running)) {
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
    sqlite3_close(db);
    // Without a journal beside the store the rest would pass without testing anything, so its
    // presence is checked first.
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
    SqlitePreferences store(file);
    EXPECT_EQ(store.GetInt("Saves", 0), 4);
    EXPECT_EQ(store.GetString("Save index 3 Money", ""), "77");
}

TEST_F(SqliteStore, HandEditedNumbersOutsideTheGamesRangeReadAsTheNearestItHolds) {
    { SqlitePreferences create(file); }
    // The store above was closed at once and leaves its table for these rows. 1099511627776 is 2
    // to the 40th, beyond a 32-bit int, and 1e300 is beyond the largest float, about 3.4e38.
    RunSql(file,
           "INSERT INTO prefs VALUES ('big', 0, 1099511627776), ('small', 0, -1099511627776), "
           "('huge', 1, 1e300), ('tiny', 1, -1e300), ('text as number', 0, 'seven');");
    SqlitePreferences store(file);
    EXPECT_EQ(store.GetInt("big", 0), INT_MAX);
    EXPECT_EQ(store.GetInt("small", 0), INT_MIN);
    EXPECT_EQ(store.GetFloat("huge", 0), FLT_MAX);
    EXPECT_EQ(store.GetFloat("tiny", 0), -FLT_MAX);
    // The key is there, so the default of -1 does not apply; a text without leading digits
    // converts to 0.
    EXPECT_EQ(store.GetInt("text as number", -1), 0);
}

TEST(SqliteFailure, EachFailureSaysWhatHappened) {
    // The errno decides where SQLite's code alone is too broad: SQLITE_CANTOPEN means read-only
    // with EACCES or EROFS, but a file that cannot be opened with ENOENT.
    const struct {
        int code;
        int systemErrno;
        const char* said;
    } cases[] = {
        {SQLITE_READONLY, 0, "read-only"},
        {SQLITE_CANTOPEN, EACCES, "read-only"},
        {SQLITE_CANTOPEN, EROFS, "read-only"},
        {SQLITE_FULL, 0, "disk is full"},
        {SQLITE_IOERR_WRITE, ENOSPC, "disk is full"},
        {SQLITE_BUSY, 0, "in use by another running game"},
        {SQLITE_CORRUPT, 0, "is damaged"},
        {SQLITE_NOTADB, 0, "not a store of this game"},
        {SQLITE_IOERR_READ, EIO, "disk reported an error"},
        {SQLITE_CANTOPEN, ENOENT, "cannot be opened"},
    };
    for (const auto& failure : cases) {
        EXPECT_NE(DescribeSqliteFailure(failure.code, failure.systemErrno).find(failure.said), std::string::npos)
            << failure.code << " " << failure.systemErrno;
    }
}

TEST_F(SqliteStore, AKilledProcessLosesNothingCommittedBeforeItsLastFrame) {
    int reading = -1;
    const pid_t child = ChildWithPipe(reading, [&](int writing) {
        SqlitePreferences store(file);
        // Runs until the parent kills it. The frame number goes into the same commit as the 60
        // entries, so it tells which value each of them must have.
        for (int frame = 1;; ++frame) {
            for (int entry = 0; entry < 60; ++entry) {
                store.SetString("Save index 0 entry " + std::to_string(entry), std::to_string(frame));
            }
            store.SetInt("frame", frame);
            store.Commit();
            // Tell the parent which frame is now committed.
            if (::write(writing, &frame, sizeof frame) != sizeof frame) ::_exit(1);
        }
    });
    ASSERT_GE(child, 0);
    int committed = 0;
    for (int reads = 0; reads < 40; ++reads) {
        // Each read waits for one more commit, so the kill falls on a store that has been through
        // at least 40. Writes this small go into a pipe in one piece, so a number never arrives in
        // halves.
        ASSERT_EQ(::read(reading, &committed, sizeof committed), static_cast<ssize_t>(sizeof committed));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(reading);

    // The child has been waited for, so its locks are gone and the file can be opened; commits
    // still in the journal are picked up from there.
    SqlitePreferences reopened(file);
    const int frame = reopened.GetInt("frame", 0);
    // The child may have committed again between the last read and the kill: after reading 40, a
    // stored 42 is right and 39 is a loss.
    EXPECT_GE(frame, committed);
    for (int entry = 0; entry < 60; ++entry) {
        // Every entry belongs to the same frame: a frame is committed whole or not at all.
        EXPECT_EQ(reopened.GetString("Save index 0 entry " + std::to_string(entry), ""), std::to_string(frame));
    }
}

}  // namespace
}  // namespace ll

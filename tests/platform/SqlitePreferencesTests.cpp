#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <sqlite3.h>

#include "platform/SqlitePreferences.h"

namespace ll {
namespace {

class SqliteStore : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("ll-store-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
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

TEST_F(SqliteStore, ALargeFrameOfWritesAndDeletesCommitsWhole) {
    {
        SqlitePreferences store(file);
        for (int i = 0; i < 150; ++i) store.SetInt("key " + std::to_string(i), i);
        store.Commit();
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

TEST_F(SqliteStore, ACommitThatCannotWriteKeepsItsWritesForTheNext) {
    SqlitePreferences store(file);
    store.SetInt("before", 1);
    store.Commit();
    // Another process holds the store's write lock for longer than the store waits.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("during", 2);
    EXPECT_THROW(store.Commit(), PreferencesError);
    EXPECT_EQ(store.GetInt("during", 0), 2) << "readers still see the write";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.Commit();
    SqlitePreferences reopened(file);
    EXPECT_EQ(reopened.GetInt("during", 0), 2);
}

TEST_F(SqliteStore, KeysWithQuotesAndSqlAreStoredVerbatim) {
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
    try {
        SqlitePreferences store(file);
        FAIL() << "a damaged store must not open";
    } catch (const PreferencesError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(std::filesystem::file_size(file), before) << "the damaged file is never overwritten";
}

TEST_F(SqliteStore, AKilledProcessLosesNothingCommittedBeforeItsLastFrame) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        SqlitePreferences store(file);
        for (int frame = 1;; ++frame) {
            for (int entry = 0; entry < 60; ++entry) {
                store.SetString("Save index 0 entry " + std::to_string(entry), std::to_string(frame));
            }
            store.SetInt("frame", frame);
            store.Commit();
            // Tell the parent which frame is now committed.
            if (::write(pipeFds[1], &frame, sizeof frame) != sizeof frame) ::_exit(1);
        }
    }
    ::close(pipeFds[1]);
    int committed = 0;
    for (int reads = 0; reads < 40; ++reads) {
        ASSERT_EQ(::read(pipeFds[0], &committed, sizeof committed), static_cast<ssize_t>(sizeof committed));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);

    SqlitePreferences reopened(file);
    const int frame = reopened.GetInt("frame", 0);
    EXPECT_GE(frame, committed);
    for (int entry = 0; entry < 60; ++entry) {
        // Every entry belongs to the same frame: a frame is committed whole or not at all.
        EXPECT_EQ(reopened.GetString("Save index 0 entry " + std::to_string(entry), ""), std::to_string(frame));
    }
}

}  // namespace
}  // namespace ll

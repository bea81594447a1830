/*
 * Runs the built lifeladder program through a shell and judges it from outside, by its exit code
 * and by what it prints. Arguments usually go to a helper that captures standard output and throws
 * standard error away; the test of a full store builds its own command, because it needs a shell
 * limit and the error text. The codes expected are 0 for success, 2 for a usage error and 3 for a
 * store that cannot be used. Tests that use a data folder clear it before and after the run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

namespace ll {
namespace {

struct ProcessRun {
    int exitCode;
    std::string out;
};

// The arguments reach the shell unquoted, so spaces part them and a value holding a space would
// need quotes of its own. Output is drained until fread returns 0, and only then does pclose close
// the pipe, wait for the child and hand over its status.
ProcessRun Lifeladder(const std::string& args) {
    const std::string command = std::string(LL_TEST_BINARY_DIR) + "/app/lifeladder " + args + " 2>/dev/null";
    ProcessRun run{};
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), read);
    run.exitCode = WEXITSTATUS(::pclose(pipe));
    return run;
}

TEST(CommandLine, HelpAndVersionAnswerAndExitZero) {
    const struct {
        const char* args;
        const char* begins;
    } cases[] = {
        {"--help", "usage: lifeladder"},
        {"-h", "usage: lifeladder"},
        {"--headless --help", "usage: lifeladder"},
        {"--version", "lifeladder 1.0 (build "},
        {"simulate --help", "usage: lifeladder simulate"},
    };
    for (const auto& each : cases) {
        const ProcessRun run = Lifeladder(each.args);
        EXPECT_EQ(run.exitCode, 0) << each.args;
        // A backward search from position 0 can match only at the very start, so the text must be
        // the first thing printed.
        EXPECT_EQ(run.out.rfind(each.begins, 0), 0U) << each.args << ": " << run.out;
    }
}

TEST(CommandLine, AVersionNamesItsBuildNumber) {
    const ProcessRun run = Lifeladder("--version");
    EXPECT_EQ(run.out.find("build unknown"), std::string::npos) << run.out;
}

TEST(CommandLine, AnUnknownOptionIsAUsageError) {
    EXPECT_EQ(Lifeladder("--fly").exitCode, 2);
    EXPECT_EQ(Lifeladder("simulate --fly").exitCode, 2);
}

TEST(CommandLine, SimulatePrintsOneRowPerStrategy) {
    const ProcessRun run = Lifeladder("simulate --lives 1 --strategy idle,cautious --seed 3");
    // The newline before the name asks for a row that starts its line; the same word inside
    // another line does not count.
    EXPECT_NE(run.out.find("\nidle "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\ncautious "), std::string::npos) << run.out;
}

TEST(CommandLine, SimulateOnAStoreItCannotUseExitsAsTheGameDoes) {
    const std::string folder = "/tmp/ll-simulate-foreign-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/prefs.sqlite3") << "a file of another program";
    const ProcessRun run = Lifeladder("simulate --lives 1 --strategy idle --data-dir " + folder);
    // Read back before the folder is removed: the foreign file must come through the refused run
    // unchanged.
    std::ifstream kept(folder + "/prefs.sqlite3");
    std::string text;
    std::getline(kept, text);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(text, "a file of another program");
}

TEST(CommandLine, SimulateOnAStoreThatStopsTakingWritesEndsWithItsLineAndCode) {
    // Files may not grow past a few megabytes, with SIGXFSZ ignored so that writes fail as on a full disk.
    const std::string folder = "/tmp/ll-simulate-full-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    // An ignored signal and a file size limit both pass from the shell to the program it starts.
    // The error file lies beside the data folder, not in it, and is removed separately.
    const std::string command = "trap '' XFSZ; ulimit -f 3000; " + std::string(LL_TEST_BINARY_DIR) +
                                "/app/lifeladder simulate --lives 30 --strategy cautious --data-dir " + folder +
                                " >/dev/null 2>" + folder + ".err";
    const int status = std::system(command.c_str());
    std::ifstream err(folder + ".err");
    const std::string said((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(folder);
    std::filesystem::remove(folder + ".err");
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << said;
    EXPECT_EQ(WEXITSTATUS(status), 3) << said;
    EXPECT_NE(said.find("lifeladder simulate: Preferences store " + folder + "/prefs.sqlite3"), std::string::npos) << said;
}

TEST(CommandLine, SimulatedLivesOnAStorePlayAsTheyDoInMemory) {
    // Each life restarts the device clock: a store must not hand one life's boosts to the next.
    const std::string folder = "/tmp/ll-simulate-store-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    const std::string args = "simulate --lives 4 --strategy ads,cautious --seed 3";
    const ProcessRun inMemory = Lifeladder(args);
    const ProcessRun onStore = Lifeladder(args + " --data-dir " + folder);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(inMemory.exitCode, 0);
    EXPECT_EQ(onStore.exitCode, 0);
    // Two outputs without any rows would also be equal, so a real row is asked for before the
    // comparison.
    EXPECT_NE(inMemory.out.find("\nads "), std::string::npos) << inMemory.out;
    EXPECT_EQ(onStore.out, inMemory.out);
}

}  // namespace
}  // namespace ll

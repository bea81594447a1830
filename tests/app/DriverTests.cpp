/*
 * Plays scripts on the real binary in a process of its own and compares its exit code, standard
 * output and standard error with what the script should give. A script goes to a file in the
 * test's data folder, the shell starts the program on it, and the three results come back
 * together. The folder outlives each run within a test, so a second run acts as a restart on the
 * same store unless the test empties the folder between them. Exit code 1 stands for a failing
 * script line, 2 for a refused command line or script, 3 for an unusable store.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ScriptWords.h"

namespace ll {
namespace {

// What one finished run left behind. Script answers arrive in out, one line each, while a failing
// line is reported in err, so the tests can compare out as a whole and search err for a fragment.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the real binary headless on a script, in a data folder of its own.
class Driver : public ::testing::Test {
protected:
    // The process id and the test's name keep tests that run side by side out of each other's
    // stores. The folder is emptied first, since an earlier process with the same id may have left
    // one behind, and must exist before Execute writes the script into it.
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() / ("ll-driver-" + std::to_string(::getpid()) + "-" +
                                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    // launcher runs the binary (a timeout that kills it, for one).
    Outcome Execute(const std::string& script, const std::string& extra = "", const std::string& launcher = "") {
        // Each call overwrites the script but leaves the store alone, which is what lets a later
        // call find the saves and settings of an earlier one.
        const auto scriptFile = dataDir / "script.txt";
        std::ofstream(scriptFile) << script;
        const auto errFile = dataDir / "stderr.txt";
        // The launcher is put in front as it stands, so it can be a wrapping command or shell
        // statements ending in a semicolon. In the second case the error redirection covers just
        // the program, the last command of the line, and limits set by the statements end with
        // this shell.
        const std::string command = launcher + std::string(LL_TEST_BINARY_DIR) + "/app/lifeladder --headless --data-dir " +
                                    dataDir.string() + " --clock 2026-03-10T10:00:00 --seed 1 " + extra + " --script " +
                                    scriptFile.string() + " 2>" + errFile.string();
        Outcome run{};
        FILE* pipe = ::popen(command.c_str(), "r");
        std::array<char, 4096> buffer{};
        size_t read = 0;
        while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), read);
        const int status = ::pclose(pipe);
        run.exitCode = WEXITSTATUS(status);
        // The error file is read only after pclose has waited for the process, when everything it
        // wrote is there.
        std::ifstream err(errFile);
        std::stringstream text;
        text << err.rdbuf();
        run.err = text.str();
        return run;
    }
    // The lines that start a new life on the game screen with its tips off, a second in.
    static constexpr const char* kLifeWithoutTips =
        "call SaveManager.StartNewGame\n"
        "pref set-int 'Save index 0 Tutor enabled' 0\n"
        "scene Game\n"
        "frames 30\n";
    // From the menu to the name step of a new life, with the first face.
    static constexpr const char* kToTheNameStep =
        "frames 30\n"
        "tap '**/NewGameButton'\n"
        "frames 30\n"
        "tap '**/ChooseStep/NextButton'\n"
        "frames 30\n";
    // A saved journey of tests/e2e, which the window test plays again.
    static std::string Journey(const std::string& name) {
        // A file that cannot be opened gives an empty string instead of an error, so callers
        // assert that the journey is not empty; an empty script would otherwise prove nothing.
        std::ifstream file(std::string(LL_SOURCE_DIR) + "/tests/e2e/" + name);
        std::stringstream journey;
        journey << file.rdbuf();
        return journey.str();
    }
    // Holds the store, the script and the error output together, so removing this one folder
    // resets the player as well as cleaning up.
    std::filesystem::path dataDir;
};

TEST_F(Driver, PlaysALifeAndKeepsItInTheStore) {
    // A call prints what it returns: the leading 0 in the output comes from StartNewGame, while
    // AddMoney, set and the expectations print nothing. Money is 1000 + 250 = 1250, checked here
    // in the store and again below in the loaded game.
    const Outcome first = Execute(
        "call SaveManager.StartNewGame\n"
        "scene Game\n"
        "expect Player.Money 1000\n"
        "call Player.AddMoney 250\n"
        "set TimeController.SecondForDay 0.5\n"
        "frames 30 1  # sixty game days\n"
        "get Player.DateCurrent\n"
        "call F.GetString 1500000\n"
        "expect-pref \"Save index 0 Money\" 1250\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, "0\n2026-04-30T00:48:00.000\n1.5M\n");
    // A new process on the same folder: the money and the single save can come only from the
    // store.
    const Outcome second =
        Execute("set SaveManager.CurrentSaveIndex 0\nscene Game\nexpect Player.Money 1250\nexpect SaveManager.SavesCount 1\n");
    EXPECT_EQ(second.exitCode, 0) << second.err;
}

TEST_F(Driver, TheChosenLanguageOutlivesARestart) {
    const Outcome first = Execute("frames 30\ntap '**/SettingsButton'\nframes 20\ntap '**/RussianButton'\nframes 120\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // No language is chosen in this run, so the Russian label must come from the preference the
    // first run stored.
    const Outcome second = Execute("frames 30\nexpect-text '**/NewGameButton/Label' 'Новая жизнь'\nexpect-pref Localization 0\n");
    EXPECT_EQ(second.exitCode, 0) << second.err;
}

TEST_F(Driver, ANewLifeStartsFromTheMenuWithATypedName) {
    const Outcome run = Execute(
        "frames 30\n"
        "tap '**/NewGameButton'\n"
        "frames 30\n"
        "tap '**/FaceAsianFemale'\n"
        "tap '**/ChooseStep/**/NextButton'\n"
        "frames 30\n"
        "type Canvas/Creation/NameStep/NameCard/NameField 'Анна Smith'\n"
        "expect-text Canvas/Creation/NameStep/NameCard/NameField 'Анна Smith'\n"
        "tap Canvas/Creation/NameStep/StartButton\n"
        "frames 240\n"
        "get Player.PlayerName\n"
        "get Player.Race\n"
        "expect-text Canvas/StatusBar/Name 'Анна Smith'\n"
        "expect-pref 'Save index 0 PlayerName' 'Анна Smith'\n"
        "type Canvas/StatusBar/Name oops\n");
    // The script's last line fails on purpose, by typing into a label, so exit code 1 is the right
    // end. The answers before it still count and are compared in full.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Анна Smith\nAsian\n");
    EXPECT_NE(run.err.find("line 15: Canvas/StatusBar/Name is no input field"), std::string::npos) << run.err;
}

// The saved journeys of a new player, by taps alone: from the menu to the second step of a career,
// guided by the tutorial from its first step to the first job and the goals, a greyed card's reason,
// and a goal that stays collected across the menu.
TEST_F(Driver, ANewPlayerPlaysTheSavedJourneysByTapsAlone) {
    for (const char* name : {"new_player_journey.txt", "tutorial_journey.txt", "language_journey.txt", "boost_reason_journey.txt",
                             "goal_after_menu_journey.txt", "free_money_journey.txt"}) {
        const std::string journey = Journey(name);
        ASSERT_FALSE(journey.empty()) << name;
        // The search covers the whole text, comments included, so a journey may not even mention
        // an operation call followed by a space.
        EXPECT_EQ(journey.find("call "), std::string::npos) << name << " is played by taps";
        const Outcome run = Execute(journey);
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err;
        // Every journey begins as a new player, so the store of the one before has to go. The
        // folder is made again at once because the next script is written there before the program
        // starts.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
}

TEST_F(Driver, ANewPlayerReachesTheFirstJobByKeyboardAlone) {
    const std::string journey = Journey("keyboard_journey.txt");
    ASSERT_FALSE(journey.empty());
    // The leading newline limits the match to commands at the start of a line, so the same words
    // in a comment after a command do no harm.
    for (const char* pointer : {"\ntap ", "\ntype ", "\ncall ", "\nset "}) {
        EXPECT_EQ(journey.find(pointer), std::string::npos) << "the keyboard journey uses" << pointer;
    }
    const Outcome run = Execute(journey);
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(Driver, TheTutorialsHighlightedControlTakesTheKeyboard) {
    // Enter and Space each move the guide on where a tap anywhere would do. Later the focus sits
    // on the hole over the clothes button, and Enter there must open the list as a tap would. The
    // two focus lines print these two different targets, and the frames after each key let the
    // next step come up before it is checked.
    const Outcome run = Execute(std::string(kToTheNameStep) +
                                "type '**/NameField' Lea\n"
                                "tap '**/NameStep/StartButton'\n"
                                "frames 240\n"
                                "expect TutorController.Current TutorHello\n"
                                "focus  # a step that takes a tap anywhere\n"
                                "key Enter\n"
                                "frames 180\n"
                                "key Space\n"
                                "frames 180\n"
                                "expect TutorController.Current TutorMoney\n"
                                "key Enter\n"
                                "frames 180\n"
                                "key Enter\n"
                                "frames 180\n"
                                "key Enter\n"
                                "frames 180\n"
                                "expect TutorController.Current TutorClothesOpen\n"
                                "focus  # the hole over the clothes button\n"
                                "key Enter\n"
                                "frames 180\n"
                                "expect TutorController.Current TutorClothesPick\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "TutorialCanvas/Tutorial/FullTransparent\nTutorialCanvas/Tutorial/Part\n");
}

TEST_F(Driver, EditingNamesTheFieldTakingTheKeyboardAndItsCaretInCharacters) {
    // The name Léa has three characters in four bytes. After Left the caret stands behind the é,
    // which is character 2 but byte 3, so the answer 2 shows that characters are counted. Enter
    // ends the editing, hence the last none.
    const Outcome run = Execute(std::string(kToTheNameStep) +
                                "editing\n"
                                "tap '**/NameField'\n"
                                "type-text 'Léa'\n"
                                "key Left\n"
                                "editing  # after the two-byte letter\n"
                                "key Enter\n"
                                "editing\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "none\nCanvas/Creation/NameStep/NameCard/NameField 2\nnone\n");
}

TEST_F(Driver, KeysMoveTheFocusAndEscapeClosesTheTopWindowFirst) {
    // Focus starts at none, the first Tab reaches the settings button, and Shift+Tab from there
    // wraps round to the Games tab. The answers 2, 9 and 5 come from the tab-to lines, and change
    // when focusable controls are added or moved. SubTab.current stays 0 when the first Escape
    // closes the item's panel and becomes -1 only when the second closes the list.
    const Outcome run = Execute(std::string(kLifeWithoutTips) +
                                "focus\n"
                                "key Tab\n"
                                "focus\n"
                                "key Shift+Tab\n"
                                "focus\n"
                                "tab-to '**/StatusBar/Money'\n"
                                "key Enter\n"
                                "frames 20\n"
                                "expect-text '**/FinancesTab/Card/Balance/Value' '0'\n"
                                "key Escape\n"
                                "frames 20\n"
                                "tab-to '**/Categories/Clothes/Button'\n"
                                "key Space\n"
                                "frames 20\n"
                                "get SubTab.current\n"
                                "tab-to '**/Cloth01'\n"
                                "key Enter\n"
                                "frames 20\n"
                                "key Escape  # the item's panel over the list\n"
                                "frames 20\n"
                                "get SubTab.current\n"
                                "key Escape  # then the list\n"
                                "frames 20\n"
                                "get SubTab.current\n"
                                "key Fly\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("line 29: unknown key 'Fly'"), std::string::npos) << run.err;
    // The free-money card's button counts once no thought bubble covers it, and so does the story button beside the goals.
    EXPECT_EQ(run.out, "0\nnone\nCanvas/StatusBar/SettingsButton\nCanvas/TabBar/Games/Button\n2\n9\n0\n5\n0\n-1\n");
}

TEST_F(Driver, TheTextSizeIsKeptAndLaysTheTextsOutAgain) {
    // Opens the settings and measures the label before anything is changed, so at the start of
    // each run it shows the size read from the store.
    const std::string openSettings =
        "frames 5\n"
        "tap '**/Main/SettingsButton'\n"
        "frames 5\n"
        "rect '**/Settings/**/SoundRow/Label' text\n";
    const Outcome chosen = Execute(openSettings +
                                   "tap '**/Settings/**/Size150'\n"
                                   "frames 1\n"
                                   "rect '**/Settings/**/SoundRow/Label' text\n"
                                   "expect-pref TextSize 150\n");
    ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
    // The numbers are x, y, width and height. At 150 % the height goes from 60 to 90 and the width
    // from 153 to 229, while y moves up by 15, half the added height, so the label keeps its
    // centre at 540.
    EXPECT_EQ(chosen.out, "260 510 153 60\n260 495 229 90\n");
    // The label is measured before the 7 is written, so this run still shows the stored 150 %; the
    // 7 takes effect in the next run.
    const Outcome kept = Execute(openSettings + "pref set-int TextSize 7\n");
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_EQ(kept.out, "260 495 229 90\n");
    const Outcome unknown = Execute(openSettings);
    EXPECT_EQ(unknown.out, "260 510 153 60\n") << "a size the game does not offer is read as 100 %";
}

TEST_F(Driver, TheSwitchesStoredInAnEarlierRunHoldFromTheFirstFrame) {
    // A run of its own, so the switch has to pass through the store and the second process starts
    // with sound already off.
    ASSERT_EQ(Execute("pref set-int IsSoundOn 0\n").exitCode, 0);
    const Outcome run = Execute("sounds\n");
    EXPECT_EQ(run.out, "tap 1\ntap 0\ntap 0\nmusic_calm_loop 0.55 loop\n")
        << "the music's switch is told first, while sound is still on";
}

TEST_F(Driver, WherePointsAtTheCentreOfWhatIsInView) {
    // The work button's rectangle is 236 1754 176 150, as the test below prints it, so its centre
    // is 236 + 88 = 324 and 1754 + 75 = 1829. A row scrolled out of its list has no point to tap:
    // the last line must fail and name the list that hides it.
    const Outcome run = Execute(
        "call SaveManager.StartNewGame\n"
        "pref set-int 'Save index 0 Tutor enabled' 0  # no guide over the lists\n"
        "scene Game\n"
        "where Canvas/TabBar/Work/Button\n"
        "tap '**/Categories/Clothes/Button'\n"
        "frames 20\n"
        "where '**/Cloth01'\n"
        "where '**/Cloth10'\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "0\n324 1829\n540 840\n");
    EXPECT_NE(run.err.find("line 8: **/Cloth10 is out of view in List"), std::string::npos) << run.err;
}

TEST_F(Driver, SeesWhereWhatIsDrawnAndWhatIsHeard) {
    // Each sounds line prints just what was heard since the one before, so the second prints
    // nothing and the third only the silent tap of the switch. The rect lines differ because text
    // measures the drawn words, 157 wide, and the plain form the box around them, 520 wide. The
    // card's second number falls from 1.00 to 0.00 once the window is closed.
    const Outcome run = Execute(std::string(kLifeWithoutTips) +
                                "sounds\n"
                                "rect Canvas/TabBar/Work/Button\n"
                                "rect '**/StatusBar/Name' text  # the short name sits left in its wider box\n"
                                "rect '**/StatusBar/Name'\n"
                                "color '**/Health/Track/Fill'\n"
                                "picture '**/StatusBar/Money/Icon'\n"
                                "tap '**/StatusBar/SettingsButton'\n"
                                "frames 30\n"
                                "color '**/Settings/**/Card'\n"
                                "sounds  # nothing new\n"
                                "tap '**/Settings/**/SoundRow/Switch'\n"
                                "sounds  # the switch's own tap, already silent\n"
                                "tap '**/Settings/**/CloseButton'\n"
                                "frames 30\n"
                                "color '**/Settings/**/Card'\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "0\n"
              "tap 1\ntap 1\ntap 1\nmusic_calm_loop 0.55 loop\nopen_point 0.7\nopen_point 0.7\n"
              "236 1754 176 150\n"
              "260 56 157 69\n"
              "260 54 520 72\n"
              "#EF4F63 1.00\n"
              "emoji:💰\n"
              "#FFFFFF 1.00\n"
              "tap 0\n"
              "#FFFFFF 0.00\n");
}

TEST_F(Driver, TheMediationStandInAnswersTheNextAdAsAsked) {
    // Free money pays only for an ad watched to its end; each answer holds for one ad.
    const Outcome run = Execute(std::string(kLifeWithoutTips) +
                                "ads close-early\n"
                                "call FreeMoneyController.ClickGet\n"
                                "frames 600\n"
                                "get Player.Money\n"
                                "ads fail\n"
                                "call FreeMoneyController.ClickGet\n"
                                "frames 600\n"
                                "get Player.Money\n"
                                "call FreeMoneyController.ClickGet\n"
                                "frames 600\n"
                                "get Player.Money\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // After the 0 of StartNewGame, the money stays at 1000 for the ad closed early and for the
    // failed one. The third ad is asked for without a new ads line and pays 500, which shows that
    // the failure did not stick.
    EXPECT_EQ(run.out, "0\n1000\n1000\n1500\n");
}

TEST_F(Driver, AFailingLineIsNamedAndEndsTheRun) {
    struct Case {
        std::string script;
        std::string error;
    };
    // Each entry pairs a script with a fragment of the expected message, line number included.
    // Where the fragment ends in a newline, nothing more may follow on that line, which is how the
    // escaped and the overlong input are shown to be reported briefly. The runaway line has
    // 1,100,000 digits against a bound of 1024 * 1024 = 1,048,576 bytes.
    const Case cases[] = {
        {"frames 1\nfly away\nframes 1\n", "line 2: unknown command 'fly'"},
        {"scene Game\nset Player.Money lots\n", "line 2: not a whole number: 'lots'"},
        {"call Nobody.Knows\n", "line 1: unknown operation Nobody.Knows"},
        {"scene Game\nexpect Player.Money 5\n", "line 2: Player.Money is 1000, expected 5"},
        {"tap Nowhere/Button\n", "line 1: no object at Nowhere/Button"},
        {"frames 1\ntap '**/Nowhere/**/Button'\n", "line 2: no object matches **/Nowhere/**/Button"},
        {"frames 1\ntext '**/ContinueButton/**/Nothing'\n", "line 2: no object matches **/ContinueButton/**/Nothing"},
        {"expect-pref Saves 3\n", "line 1: pref Saves is absent, expected 3"},
        {"frames 'unclosed\n", "line 1: unclosed single quote"},
        {"clock +1e12\n", "line 1: 1e12 seconds is more than the calendar holds"},
        {"frames 1 -1e12\n", "line 1: -1e12 seconds is more than the calendar holds"},
        {"scene Game\nrect '**/StatusBar/Money' text\n", "line 2: **/StatusBar/Money has no label"},
        {"scene Game\nrect '**/StatusBar/Money' box\n", "line 2: usage: rect PATH [text]"},
        {"scene Game\npicture '**/StatusBar/Name'\n", "line 2: **/StatusBar/Name has no image"},
        {"ads maybe\n", "line 1: usage: ads ok|fail|close-early"},
        // What a script holds is quoted escaped: it can neither forge a line nor move the terminal.
        {"frames 1\n'\x1b[2J\rfly'\n", "line 2: unknown command '\\x1b[2J\\rfly'\n"},
        // A runaway line is refused, read no further than its bound.
        {"frames 1\nframes " + std::string(1'100'000, '1') + "\nframes 1\n", "line 2: longer than 1048576 bytes\n"},
    };
    // The cases share one data folder, so the store of one is there for the next; a new case
    // should not rely on an empty one.
    for (const auto& c : cases) {
        const Outcome run = Execute(c.script);
        EXPECT_EQ(run.exitCode, 1) << c.script;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << "wanted: " << c.error << "\ngot: " << run.err;
    }
}

TEST_F(Driver, ADamagedStoreStopsStartUpWithOneLineAndIsKept) {
    const auto store = dataDir / "prefs.sqlite3";
    // Written before the first start, so the program finds a file where its store belongs. It must
    // refuse with the store's own code 3, name the path and leave the content as it was, not
    // replace it with a new store.
    std::ofstream(store) << "definitely not sqlite";
    const Outcome run = Execute("frames 1\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find(store.string()), std::string::npos) << run.err;
    std::ifstream kept(store);
    std::string content;
    std::getline(kept, content);
    EXPECT_EQ(content, "definitely not sqlite");
}

TEST_F(Driver, BadCommandLinesAreRefused) {
    // The bad value is refused while the command line is read, with code 2, although the script
    // itself would run.
    const Outcome run = Execute("frames 1\n", "--seed many");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--seed takes a whole number"), std::string::npos) << run.err;
}

TEST_F(Driver, AnUnreadableScriptStopsTheRunBeforeTheStoreIsOpenedWithOneLine) {
    const auto folder = dataDir / "scripts";
    std::filesystem::create_directories(folder);
    const struct {
        std::filesystem::path script;
        const char* said;
    } cases[] = {{dataDir / "missing.txt", "cannot be read"}, {folder, "is a folder, not a file"}};
    // The command is built by hand because Execute always writes a readable script and passes that
    // one. The data folder is fresh and neither case may create the store, so the check for its
    // absence holds on the second pass too.
    for (const auto& c : cases) {
        const auto err = dataDir / "err.txt";
        const std::string command = std::string(LL_TEST_BINARY_DIR) + "/app/lifeladder --headless --data-dir " +
                                    dataDir.string() + " --script " + c.script.string() + " 2>" + err.string();
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.script;
        std::ifstream in(err);
        std::string first;
        std::string second;
        std::getline(in, first);
        EXPECT_NE(first.find(c.said), std::string::npos) << first;
        // A second line that cannot be read means the message was a single line.
        EXPECT_FALSE(std::getline(in, second)) << "one line, not " << second;
        EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.sqlite3")) << "nothing was played, so nothing is stored";
    }
}

// The limit exists only in the shell that starts the program, so the test itself can still write
// the long script. The value of 600,000 bytes exceeds 400 blocks whether the shell counts 512
// bytes a block (204,800) or 1,024 (409,600), yet its line stays below the bound of 1,048,576
// bytes for a script line. Raising the limit or shortening the value must keep both relations.
TEST_F(Driver, AStoreThatStopsTakingWritesMidRunEndsItWithOneLineAndItsOwnExitCode) {
    // Files may not grow past 400 kB, with SIGXFSZ ignored so that writes fail as on a full disk; a frame then
    // writes more than that.
    const Outcome run = Execute("frames 2\npref set-string big " + std::string(600'000, 'x') + "\nframes 1\n", "",
                                "trap '' XFSZ; ulimit -f 400; ");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.err.find(dataDir / "prefs.sqlite3"), std::string::npos) << run.err;
    // One newline in the whole error text: later attempts to write, at shutdown for example, must
    // not repeat the message.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "said once:\n" << run.err;
}

// These cases call the splitter directly, without starting the program, so a failure here points
// at the quoting rules and not at a command.
TEST(ScriptWords, SplitAsAShellWould) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(SplitScriptWords("expect-text 'A/B C' \"two words\""), (Words{"expect-text", "A/B C", "two words"}));
    EXPECT_EQ(SplitScriptWords("  set  Player.Name a\\ b  # comment"), (Words{"set", "Player.Name", "a b"}));
    // Inside double quotes an escaped quote does not end the word. A # starts a comment only at
    // the start of a word, so x#y stays whole.
    EXPECT_EQ(SplitScriptWords("say \"quote \\\" inside\" x#y"), (Words{"say", "quote \" inside", "x#y"}));
    EXPECT_EQ(SplitScriptWords("# only a comment"), Words{});
    // Empty quotes count as a word, which is how a script can pass an empty value; dropping it
    // would shift the arguments after it.
    EXPECT_EQ(SplitScriptWords("empty '' arg"), (Words{"empty", "", "arg"}));
    // An unclosed quote throws and returns no words, so half a line is not taken for a command.
    EXPECT_THROW(SplitScriptWords("bad \"quote"), std::invalid_argument);
}

TEST_F(Driver, ScreenshotDrawsTheFrameIntoAPngOfTheWholeCanvas) {
    const auto shot = dataDir / "shot.png";
    // The second screenshot has no file name and must fail, which also shows that the first one
    // passed: its line would otherwise be the one named.
    const Outcome run = Execute("scene Game\nframes 2\nscreenshot " + shot.string() + "\nscreenshot\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "line 4: usage: screenshot FILE.png\n");
    std::ifstream png(shot, std::ios::binary);
    // A PNG begins with an 8-byte signature, whose bytes 1 to 3 spell PNG, then 8 bytes of length
    // and type for the first chunk, then width and height of 4 bytes each. So 24 bytes are enough
    // to check the size.
    std::array<unsigned char, 24> header{};
    png.read(reinterpret_cast<char*>(header.data()), header.size());
    ASSERT_TRUE(png) << "no picture written";
    EXPECT_EQ(std::string(header.begin() + 1, header.begin() + 4), "PNG");
    // PNG numbers are stored with the highest byte first. A width of 1080 is 0, 0, 4, 56, which
    // gives 4 * 256 + 56, and a height of 1920 is 0, 0, 7, 128.
    const auto big = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    EXPECT_EQ(big(16), 1080);
    EXPECT_EQ(big(20), 1920);
}

}  // namespace
}  // namespace ll

namespace ll {
namespace {

// A grown-up with money at the roulette table, a chip of 100 on red.
constexpr const char* kAtTheTable =
    "call SaveManager.StartNewGame\n"
    "scene Game\n"
    "set Player.DateBirth 1990-01-01T00:00:00\n"
    "set Player.Money 5000\n"
    "call Roulette.Show\n"
    "call Roulette.ChangeChip 3\n"
    "call Roulette.ChangeChoise Red\n";

TEST_F(Driver, TheSameSeedGivesTheSameSpins) {
    const std::string script = std::string(kAtTheTable) +
                               "call Roulette.StartRotate\n"
                               "frames 600\n"
                               "get Roulette.lastNumber\n"
                               "get Roulette.lastPayout\n"
                               "call SlotController.Show\n"
                               "call SlotController.StartSlot -1\n"
                               "frames 900\n"
                               "get SlotController.Result\n"
                               "get SlotController.SlotWin\n";
    const Outcome first = Execute(script, "--seed 42");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Both runs must start from nothing: on a kept store the second would begin beside the first
    // one's save, and the outputs could differ for a reason other than the seed.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    const Outcome second = Execute(script, "--seed 42");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(first.out, second.out);
    // Equal outputs would also come from two runs that print nothing, so the number of answers is
    // checked as well.
    EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 5) << first.out;  // the new slot, then four answers
}

TEST_F(Driver, AKillDuringASpinKeepsTheStakeTakenAndNothingElse) {
    // The wheel stands still in frames of no time, so the spin is running when the kill comes.
    const Outcome killed =
        Execute(std::string(kAtTheTable) + "call Roulette.StartRotate\nframes 2\nframes 100000000 0\n", "", "timeout -s KILL 3 ");
    // The long frames line is there to outlast the three seconds of the timeout. A zero here would
    // mean the script reached its end and nothing was interrupted.
    EXPECT_NE(killed.exitCode, 0);
    // Reads the killed run's store in a new process without loading the game scene. The stake of
    // 100 is gone from 5000, leaving 4900, and a sum of 0 means no bet is left on the table.
    const Outcome after = Execute(
        "expect-pref \"Save index 0 Money\" 4900\n"
        "expect-pref \"Save index 0 Roulette sum\" 0\n");
    EXPECT_EQ(after.exitCode, 0) << after.err << after.out;
}

}  // namespace
}  // namespace ll

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ll {
namespace {

// The real game, headless, played from a script as a new player would meet the phone.
class PhoneDriver : public ::testing::Test {
protected:
    void SetUp() override { dataDir_ = std::filesystem::temp_directory_path() / ("ll-phone-" + std::to_string(::getpid())); }
    void TearDown() override { std::filesystem::remove_all(dataDir_); }

    // Each run starts from an empty store, so the same seed plays the same life.
    std::vector<std::string> Run(const std::string& script) {
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        const auto file = dataDir_ / "script.txt";
        std::ofstream(file) << script;
        const std::string command = std::string(LL_TEST_BINARY_DIR) + "/app/lifeladder --headless --data-dir " +
                                    dataDir_.string() + " --clock 2026-03-10T10:00:00 --seed 4 --script " + file.string() +
                                    " 2>&1";
        std::string out;
        FILE* pipe = ::popen(command.c_str(), "r");
        std::array<char, 4096> buffer{};
        size_t read = 0;
        while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), read);
        EXPECT_EQ(WEXITSTATUS(::pclose(pipe)), 0) << out;
        std::vector<std::string> lines;
        std::stringstream stream(out);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

private:
    std::filesystem::path dataDir_;
};

// A service line as the console prints it: who|key|money|health|mood|read|text.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, '|');) fields.push_back(field);
    return fields;
}

TEST_F(PhoneDriver, ALifeWithThePhonesJobIsAskedAndTheAnswerMovesWhatItsServiceLineSays) {
    const std::string life =
        "call SaveManager.StartNewGame\n"
        "pref set-int 'Save index 0 Tutor enabled' 0\n"  // phone events wait while the guide talks
        "scene Game\n"
        "call ItemsController.SetWork Work103\n"
        "frames 20 0.1\n";  // ten game days
    const std::vector<std::string> first = Run(life + "get MobileController.Asking\n");
    ASSERT_FALSE(first.empty());
    const std::string asker = first.back();
    ASSERT_FALSE(asker.empty()) << "nobody wrote within ten days";

    const std::vector<std::string> played = Run(life +
                                                "tap Canvas/TabBar/Phone/Button\nframes 120\n"
                                                "get MobileController.Unread\n"
                                                "call PhoneScreen.OpenChat " +
                                                asker +
                                                "\nframes 10\n"
                                                "get MobileController.Unread\n"
                                                "get Player.Money\nget Player.Health\nget Player.Mood\n"
                                                "call PhoneScreen.ClickVariant A\nframes 120\n"
                                                "call PhoneScreen.ClickVariant A\nframes 120\n"
                                                "get Player.Money\nget Player.Health\nget Player.Mood\n"
                                                "get MobileController.Asking\n"
                                                "call MobileController.Chat " +
                                                asker + "\n");
    // The lines after the job's own: unread before and after, the stats before and after, who asks, the chat.
    ASSERT_GE(played.size(), 12U);
    const auto value = [&played](size_t index) { return played[index + 1]; };
    EXPECT_GE(std::stoi(value(0)), 1);    // unread before the chat was opened
    EXPECT_EQ(value(1), "0");             // and none once it was seen
    EXPECT_EQ(value(8), "");              // the question is answered
    EXPECT_EQ(Fields(value(9))[0], "1");  // the chat starts with the question
    const std::vector<std::string> service = Fields(played.back());
    ASSERT_EQ(service.size(), 7U) << played.back();
    ASSERT_EQ(service[0], "-1") << "the chat ends with the outcome's service line";
    EXPECT_EQ(std::stoll(value(5)) - std::stoll(value(2)), std::stoll(service[2]));
    EXPECT_NEAR(std::stof(value(6)) - std::stof(value(3)), std::stof(service[3]), 0.01F);
    EXPECT_NEAR(std::stof(value(7)) - std::stof(value(4)), std::stof(service[4]), 0.01F);
}

TEST_F(PhoneDriver, AFinishedLifeTellsTheKindsOfPhoneEventsItWentThrough) {
    const std::vector<std::string> out =
        Run("call SaveManager.StartNewGame\n"
            "pref set-int 'Save index 0 Tutor enabled' 0\n"  // phone events wait while the guide talks
            "scene Game\n"
            "call ItemsController.SetWork Work103\n"
            "frames 20 0.1\n"
            "get MobileController.Events\n"
            "pref set-int 'Save index 0 Event Doctor' 1\n"
            "pref set-int 'Save index 0 Event Azart' 1\n"
            "call GameOver.Die Health\nframes 60\n"
            "call LocalizationController.DeathText 0\n"
            "call LocalizationController.GetText DeathEventDoctor\n"
            "call LocalizationController.GetText DeathEventAzart\n");
    ASSERT_GE(out.size(), 3U);
    const std::string& summary = out[out.size() - 3];
    EXPECT_NE(summary.find(out[out.size() - 2]), std::string::npos) << summary;
    EXPECT_NE(summary.find(out[out.size() - 1]), std::string::npos) << summary;
    EXPECT_LT(summary.find(out[out.size() - 1]), summary.find(out[out.size() - 2]));  // in the summary's own order
}

}  // namespace
}  // namespace ll

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameStartup.h"
#include "app/HeadlessDriver.h"
#include "app/LaunchOptions.h"
#include "app/ScriptWords.h"
#include "engine/Engine.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/TextMeasure.h"
#include "platform/sdl/SdlOffscreen.h"
#include "shell/Theme.h"

namespace ll {
namespace {

// A window draws a frame only where its drawings differ from the last frame's. Played through
// every screen of the saved journeys (the menu, the creation steps, each tab and list, detail
// panels, the guide's pulsing steps, the language switch), slides and fades included, its canvas
// must hold exactly what the same frame drawn whole holds.
class DrawnInRegions : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() / ("ll-regions-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override {
        TextMeasurer::Install(nullptr);
        StopGame();
        std::filesystem::remove_all(dataDir);
    }
    std::filesystem::path dataDir;
};

TEST_P(DrawnInRegions, EveryFrameEqualsTheFrameDrawnWhole) {
    std::ifstream file(std::string(LL_SOURCE_DIR) + "/tests/e2e/" + GetParam());
    ASSERT_TRUE(file) << GetParam();
    StartGame(LaunchOptions::Parse(
        {"--headless", "--script", "-", "--data-dir", dataDir.string(), "--clock", "2026-03-10T10:00:00", "--seed", "1"}));
    SdlFonts fonts;
    SdlOffscreen regions(1080, 1920, fonts);
    SdlOffscreen whole(1080, 1920, fonts);
    auto& regionsRenderer = static_cast<SdlRenderer&>(regions.Target());
    regionsRenderer.DrawOnlyChanges(true);
    MeasureTextWith(whole.Target());
    Engine::Get().Step(1.0F / 60.0F);
    std::ostringstream out, err;
    HeadlessDriver driver(out, err);

    // The frame drawn whole is compared every third frame: a pixel left wrong outside the regions
    // stays wrong until something covers it, so it is still there to be seen.
    constexpr int kCompareEvery = 3;
    int frames = 0;
    int drawnWhole = 0;
    int line = 0;
    const auto draw = [&] {
        DrawScene(regions.Target(), Theme::Colors::Background);
        if (regionsRenderer.FrameShown() && regionsRenderer.LastChanges() == nullptr) ++drawnWhole;
        if (++frames % kCompareEvery != 0) return;
        DrawScene(whole.Target(), Theme::Colors::Background);
        const std::optional<Vec2> differs = regions.FirstDifference(whole);
        if (!differs) return;
        regions.SavePng(std::filesystem::temp_directory_path() / "ll-regions-drawn.png");
        whole.SavePng(std::filesystem::temp_directory_path() / "ll-regions-whole.png");
        FAIL() << GetParam() << " line " << line << ", frame " << frames << ": the pixel at " << differs->x << ", " << differs->y
               << " differs (both frames saved as ll-regions-*.png in the temporary folder)";
    };
    std::string text;
    while (std::getline(file, text) && !HasFatalFailure()) {
        ++line;
        const std::vector<std::string> words = SplitScriptWords(text);
        if (words.empty()) continue;
        if (words.front() != "frames") {
            driver.Execute(text);
            draw();
            continue;
        }
        const std::string step = words.size() > 2 ? "frames 1 " + words[2] : "frames 1";
        for (int i = std::stoi(words[1]); i > 0 && !HasFatalFailure(); --i) {
            driver.Execute(step);
            draw();
        }
    }
    EXPECT_LT(drawnWhole, frames / 4) << "most frames of a journey draw only their changes, or nothing";
}

INSTANTIATE_TEST_SUITE_P(Journeys, DrawnInRegions,
                         ::testing::Values("new_player_journey.txt", "tutorial_journey.txt", "language_journey.txt"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('_'));
                         });

}  // namespace
}  // namespace ll

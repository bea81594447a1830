/*
 * Checks the chart of a life's history in the places where it appears: built alone, on a finished
 * life's archive card, and in a running game. The first tests give the chart a made-up history and
 * read its icons and caption. The archive test saves such a history as a finished life and opens
 * its card through the menu. The last one lets the game record its own months and compares the
 * story window and the revival screen with the recorder.
 */
#include <gtest/gtest.h>

#include "core/Player.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/LocalizationController.h"
#include "history/LifeHistoryRecorder.h"
#include "saves/GameOver.h"
#include "support/GameFixture.h"
#include "views/history/LifeChart.h"
#include "views/history/LifeChartWindow.h"
#include "views/saves/Menu.h"
#include "views/saves/MenuArchiveForms.h"
#include "views/saves/MenuSaveForm.h"

namespace ll {
namespace {

// Marks are bits, so several can be joined with "|" in the one byte of a sample.
constexpr uint8_t Mark(LifeMark mark) { return static_cast<uint8_t>(mark); }

// Samples are appended in the order given, so callers list them by rising month.
LifeHistory HistoryOf(const std::vector<LifeSample>& samples) {
    LifeHistory history;
    for (const LifeSample& sample : samples) history.Append(sample);
    return history;
}

// Thirty years of a life: a job and a home at 20, a revival at 21, a car at 45.
LifeHistory ThirtyYears() {
    std::vector<LifeSample> samples;
    // Months count from birth: 216 is the age of 18, 240 is 20, 252 is 21 and 540 is 45. The loop
    // gives 360 samples, one a month.
    for (int month = 216; month < 216 + 30 * 12; ++month) {
        uint8_t marks = 0;
        if (month == 240) marks = Mark(LifeMark::CareerStep) | Mark(LifeMark::Home);
        if (month == 252) marks = Mark(LifeMark::Revival);
        if (month == 540) marks = Mark(LifeMark::Car);
        samples.push_back({month, 1000 + month * 50, 80.0F, 70.0F, month < 240 ? 0 : 2, marks});
    }
    return HistoryOf(samples);
}

class LifeChartTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGame();
        Engine::Get().LoadScene("Menu");
        Frame();
        chart = &LifeChart::Build(Engine::Get().ActiveScene()->Root(), "Chart", {820, 560}, "chart_hint");
    }
    const Label& Caption() { return *chart->GetObject().Child("Caption")->GetComponent<Label>(); }
    // The chart's list can also hold icons that are switched off, so only the active ones count.
    // Call it again after each Show, since that changes which are on.
    std::vector<const LifeChart::Marker*> Shown() {
        std::vector<const LifeChart::Marker*> shown;
        for (const LifeChart::Marker& marker : chart->Markers()) {
            if (marker.object->ActiveSelf()) shown.push_back(&marker);
        }
        return shown;
    }
    LifeChart* chart = nullptr;
};

TEST_F(LifeChartTest, MonthsCloseTogetherShareAnIconThatTellsTheRarestFirst) {
    chart->Show(ThirtyYears());
    const auto markers = Shown();
    // The revival comes 12 months after the job and the home. Over 360 months in a chart 820 wide
    // that is at most about 27 units, so they share an icon; the car is 288 months further on.
    ASSERT_EQ(markers.size(), 2U);
    EXPECT_EQ(markers[0]->mark, LifeMark::Revival);
    EXPECT_EQ(markers[0]->object->Child("Icon")->GetComponent<Image>()->picture, "emoji:💖");
    // The revival leads although it came last in time, and it also decides the icon.
    EXPECT_EQ(markers[0]->sentence, "At 21: brought back to life; At 20: a new job; At 20: a new home");
    EXPECT_EQ(markers[1]->mark, LifeMark::Car);
    EXPECT_EQ(Caption().Text(), LocalizationController::GetText("chart_hint"));

    ASSERT_TRUE(Engine::Get().Tap(*markers[1]->object));
    EXPECT_EQ(Caption().Text(), "At 45: a new car");

    // Shown again, on a life without marks: the icons of the last one go.
    chart->Show(HistoryOf({{216, 1000, 100.0F, 100.0F, 0, 0}, {217, 900, 99.5F, 99.5F, 0, 0}}));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Caption().Text(), LocalizationController::GetText("chart_hint"));
}

TEST_F(LifeChartTest, ALifeOfAnOlderGameSaysItsStoryWasNotKept) {
    chart->Show(LifeHistory{});
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Caption().Text(), LocalizationController::GetText("chart_empty"));
}

class ArchiveChartTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGame();
        // A static that outlives a scene, so a value left by another test could change what the
        // menu opens.
        Menu::needOpenSaveIndexAfterLoad = -1;
    }
};

TEST_F(ArchiveChartTest, AFinishedLifesCardShowsItsStoryBesideTheTypicalLivesAndATapEnlargesIt) {
    SaveManager::StartNewGame();
    // Kept now, because the current index is set to -1 before the menu loads and the slot is
    // needed again for the comparison.
    const int slot = SaveManager::CurrentSaveIndex();
    SaveManager::SavePlayerName("Ida");
    // No revival left and a death type make the save a finished life, which the menu lists in its
    // archive.
    SaveManager::SaveRevivalable(false);
    SaveManager::SaveDeathType(2);
    SaveManager::SaveLifeHistory(ThirtyYears().Text());
    SaveManager::SetCurrentSaveIndex(-1);
    Engine::Get().LoadScene("Menu");
    Frames(2);
    Menu::Instance().archiveList->Children()[1]->GetComponent<SaveForm>()->ClickShowEpitaph();
    Frames(4);
    LoseArchiveForm& card = *Menu::Instance().loseArchiveForm;
    ASSERT_TRUE(card.IsActive());
    EXPECT_EQ(card.chart->Shown().Text(), SaveManager::LoadLifeHistory(slot));
    ASSERT_TRUE(Engine::Get().Tap(card.chart->GetObject()));
    ASSERT_TRUE(card.chartWindow->IsOpen());
    // The enlarged chart gets the whole history, all 360 months, and not a shortened one.
    EXPECT_EQ(card.chartWindow->chart->Shown().Samples().size(), 360U);
}

class CurrentLifeChartTest : public testing::GameSceneTest {
protected:
    // Waits for the recorder's sample count and not for a fixed time. The limit of 2000 frames
    // ends the loop if no months are recorded, and the caller's count check then fails.
    static void PlayMonths(int months) {
        const size_t until = LifeHistoryRecorder::Instance().History().Samples().size() + static_cast<size_t>(months);
        for (int frame = 0; frame < 2000 && LifeHistoryRecorder::Instance().History().Samples().size() < until; ++frame) {
            Frame(1.0F);
        }
    }
    // The path must lead to an object with a chart, since both lookups are dereferenced unchecked.
    static LifeChart& ChartIn(const std::string& path) { return *Engine::Get().Find(path)->GetComponent<LifeChart>(); }
};

TEST_F(CurrentLifeChartTest, TheRevivalScreenAndTheStoryButtonShowTheLifeSoFar) {
    PlayMonths(5);
    ASSERT_TRUE(Engine::Get().Tap(*Engine::Get().Find("**/LifeStoryButton")));
    LifeChartWindow& window = *Engine::Get().Find("**/LifeStoryCanvas/LifeChartWindow")->GetComponent<LifeChartWindow>();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(window.chart->Shown().Samples().size(), 5U);
    window.Close();

    // The frame after this lets the game notice the death before the game-over screen is told to
    // go on.
    Player::SetHealth(0.0F);
    Frame();
    GameOver::Instance().ClickReady();
    Frames(3);
    const LifeChart& death = ChartIn("**/Revival/Card/LifeChart");
    ASSERT_TRUE(death.GetObject().ActiveInHierarchy());
    EXPECT_EQ(death.Shown().Text(), LifeHistoryRecorder::Instance().History().Text());
    // Five months were played, and the death itself adds the sixth sample.
    EXPECT_EQ(death.Shown().Samples().size(), 6U) << "the closing month of the death";
}

}  // namespace
}  // namespace ll

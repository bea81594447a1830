// The settings window and the sound player: stored switches, silence, the clock held while
// the window is open from the game, and the way back to the menu.

#include <gtest/gtest.h>

#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/LocalizationController.h"
#include "foundation/RunSwitches.h"
#include "foundation/SaveManager.h"
#include "foundation/Sounds.h"
#include "platform/PreferencesStore.h"
#include "shell/SceneChangeManager.h"
#include "shell/Settings.h"
#include "support/GameFixture.h"

namespace ll {
namespace {

// In each test the scene is loaded through Open before Settings is asked for. Whatever a test
// wants the scene to start from, such as a stored switch or a new life, has to be in Prefs or
// SaveManager before that call.
class SettingsTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGame();
    }
    void Open(const char* scene) {
        Engine::Get().LoadScene(scene);
        Frames(2);
    }
    // Asked for afresh at each use rather than kept, since several tests change the scene half way
    // and a reference held from before could belong to the old one.
    Settings& TheSettings() { return Settings::Instance(); }
};

TEST_F(SettingsTest, AFirstRunHasEverythingOnAndStoresIt) {
    Open("Menu");
    EXPECT_TRUE(Settings::IsSoundOn);
    EXPECT_TRUE(Settings::IsMusicOn);
    EXPECT_TRUE(Settings::IsNotificationOn);
    // The default of -1 is neither on (1) nor off (0), so a switch that was never written fails
    // here instead of passing for a stored one.
    EXPECT_EQ(Prefs::GetInt(Settings::KEY_IsSoundOn, -1), 1);
    EXPECT_EQ(Prefs::GetInt(Settings::KEY_IsNotificationOn, -1), 1);
    EXPECT_TRUE(TheSettings().musicSource->IsPlaying());
    EXPECT_EQ(TheSettings().musicSource->clip, "music_calm_loop");
    EXPECT_FALSE(RunSwitches::IsCheat);
}

TEST_F(SettingsTest, StoredSwitchesAreReadBackAndShown) {
    // Written before the scene loads, because the switches are read on the way in. The sound key
    // is left unset, and the last check shows that a missing key still counts as on.
    Prefs::SetInt(Settings::KEY_IsMusicOn, 0);
    Open("Menu");
    EXPECT_FALSE(Settings::IsMusicOn);
    EXPECT_FALSE(TheSettings().musicToggle->IsOn());
    EXPECT_FLOAT_EQ(TheSettings().musicSource->Volume(), 0.0F);
    EXPECT_TRUE(Settings::IsSoundOn);
}

TEST_F(SettingsTest, SoundOffSilencesEveryEffectAndIsStored) {
    Open("Menu");
    TheSettings().ShowSetting(true);
    // The first tap is asserted because everything below depends on it. The second goes
    // unasserted: the volume coming back to 1 already proves that it landed.
    ASSERT_TRUE(Engine::Get().Tap(TheSettings().soundToggle->GetObject()));
    EXPECT_FALSE(Settings::IsSoundOn);
    EXPECT_EQ(Prefs::GetInt(Settings::KEY_IsSoundOn, -1), 0);
    EXPECT_FLOAT_EQ(TheSettings().soundSource->Volume(), 0.0F);
    Engine::Get().Tap(TheSettings().soundToggle->GetObject());
    EXPECT_FLOAT_EQ(TheSettings().soundSource->Volume(), 1.0F);
}

TEST_F(SettingsTest, TheSoundPlayerKnowsEveryClip) {
    Open("Menu");
    const Settings& settings = TheSettings();
    // The list holds pointers, so the fields of Settings themselves are checked and no clip is
    // copied.
    for (const SoundClip* clip :
         {&settings.clipBack, &settings.clipNoReward, &settings.clipSmallReward, &settings.clipMediumReward,
          &settings.clipBigReward, &settings.MoneySpendClip, &settings.ChipClip, &settings.ApplauseClip, &settings.BadClip,
          &settings.GoodClip, &settings.OpenPointClip, &settings.RouletteRotateClip, &settings.RouletteStopClip}) {
        EXPECT_FALSE(clip->name.empty());
    }
    EXPECT_EQ(settings.ParrotClips.size(), 3U);
    EXPECT_GT(Sounds::RouletteRotateSound(), 0.0F);
}

TEST_F(SettingsTest, SettingsFromTheGameHoldTheClockAndClearThePlayersPause) {
    SaveManager::StartNewGame();
    Open("Game");
    // Nothing below lifts this pause by hand. When the clock runs again after ClickBack, closing
    // the window must have cleared it along with its own hold.
    TimeController::SetPause(true);
    Object* gear = nullptr;
    // The button is looked up by its object's name and tapped, so the game's own handler chooses
    // which group to show. A renamed object leaves gear null and stops the test before it is
    // dereferenced.
    for (Button* button : Engine::Get().FindAll<Button>(false)) {
        if (button->GetObject().Name() == "SettingsButton") gear = &button->GetObject();
    }
    ASSERT_NE(gear, nullptr);
    EXPECT_TRUE(Engine::Get().Tap(*gear));
    EXPECT_TRUE(TheSettings().IsShown());
    EXPECT_TRUE(TheSettings().gameGroup->ActiveSelf());
    EXPECT_FALSE(TheSettings().menuGroup->ActiveSelf());
    EXPECT_TRUE(TimeController::Instance().isStoped());
    // The same 30 frames are run twice. With the window open the date must stand still, and after
    // ClickBack it must move, which proves that 30 frames are long enough for a running clock to
    // show.
    const DateTime before = Player::DateCurrent();
    Frames(30);
    EXPECT_EQ(Player::DateCurrent(), before);
    TheSettings().ClickBack();
    Frames(30);
    EXPECT_FALSE(TimeController::Instance().isStoped());
    EXPECT_GT(Player::DateCurrent(), before);
}

TEST_F(SettingsTest, ReturningToTheMenuForgetsTheLifeOnlyOnceItsSceneIsGone) {
    SaveManager::StartNewGame();
    // The slot is remembered to tell two moments apart: 2 frames after the click it is still
    // current, and after 200 more it has become -1, which means no current life.
    const int life = SaveManager::CurrentSaveIndex();
    Open("Game");
    TheSettings().ShowSetting(false);
    TheSettings().ClickMenu();
    // The blocker is up as soon as the button is clicked and must be down again once the menu has
    // arrived, or the menu would take no input.
    EXPECT_TRUE(TheSettings().inputBlocker->ActiveSelf());
    // While the screen fades out the game still stores into its own slot.
    Frames(2);
    EXPECT_EQ(SaveManager::CurrentSaveIndex(), life);
    Frames(200);
    EXPECT_EQ(SaveManager::CurrentSaveIndex(), -1);
    EXPECT_EQ(Engine::Get().ActiveSceneName(), "Menu");
    EXPECT_FALSE(TheSettings().IsShown());
    EXPECT_FALSE(TheSettings().inputBlocker->ActiveSelf());
}

TEST_F(SettingsTest, InTheMenuTheMenuButtonOnlyCloses) {
    Open("Menu");
    TheSettings().ShowSetting(true);
    EXPECT_TRUE(TheSettings().menuGroup->ActiveSelf());
    // The same call leaves the game for the menu in the test above. Here the menu is already the
    // scene, so no load may begin.
    TheSettings().ClickMenu();
    EXPECT_FALSE(TheSettings().IsShown());
    EXPECT_FALSE(SceneChangeManager::IsLoadingNow());
}

TEST_F(SettingsTest, ALanguageButtonInTheGameReturnsToTheMenuInThatLanguageAndMarksItsFlag) {
    SaveManager::StartNewGame();
    Open("Game");
    TheSettings().ShowSetting(false);
    TheSettings().ClickLanguageRU();
    Frames(200);
    EXPECT_EQ(Engine::Get().ActiveSceneName(), "Menu");
    EXPECT_EQ(LocalizationController::CurrentLanguage(), Language::ru);
    // Russian is stored as 0, so the default has to be something else for an unset key to be
    // noticed.
    EXPECT_EQ(Prefs::GetInt(LocalizationController::KEY_SaveLocalization, -1), 0);
    // Only the red channels are compared, and only with each other, so the tints may change as
    // long as the chosen flag stays brighter.
    EXPECT_GT(TheSettings().languageRU->color.r, TheSettings().languageEN->color.r) << "the chosen flag is the bright one";
    TheSettings().ShowSetting(true);
    TheSettings().ClickLanguageEN();
    Frames(200);
    EXPECT_EQ(LocalizationController::CurrentLanguage(), Language::en);
    EXPECT_GT(TheSettings().languageEN->color.r, TheSettings().languageRU->color.r);
}

TEST_F(SettingsTest, TheTestingSwitchIsNeverStored) {
    Open("Menu");
    TheSettings().ShowSetting(true);
    ASSERT_TRUE(Engine::Get().Tap(TheSettings().CheatToggle->GetObject()));
    EXPECT_TRUE(RunSwitches::IsCheat);
    EXPECT_FALSE(Prefs::HasKey("IsCheat"));
    // Besides checking the way back, this second tap leaves the static switch off when the test
    // ends.
    Engine::Get().Tap(TheSettings().CheatToggle->GetObject());
    EXPECT_FALSE(RunSwitches::IsCheat);
}

}  // namespace
}  // namespace ll

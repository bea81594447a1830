#pragma once
#include <gtest/gtest.h>

#include "app/GameRegistration.h"
#include "engine/Engine.h"
#include "foundation/RunSwitches.h"
#include "foundation/SaveManager.h"
#include "foundation/TutorialState.h"
#include "support/EngineFixture.h"

namespace ll::testing {

// A clean engine as the engine's tests have it, with every switch of the game that outlives a
// scene back at its start too.
class EngineTest : public BareEngineTest {
protected:
    void SetUp() override {
        ResetGameSwitches();
        BareEngineTest::SetUp();
    }
    void TearDown() override {
        BareEngineTest::TearDown();
        ResetGameSwitches();
    }

private:
    static void ResetGameSwitches() {
        SaveManager::SetCurrentSaveIndex(-1);
        TutorialState::SetActive(false);
        RunSwitches::IsCheat = false;
    }
};

// The real game scene in a new life, loaded and past its first frame.
class GameSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGame();
        SaveManager::StartNewGame();
        // A life without the guided tutorial, whose steps would hold the clock's effects and the
        // notices; the tutorial's own tests turn it on in PrepareLife.
        SaveManager::SaveTutorEnabled(false);
        PrepareLife();
        Engine::Get().LoadScene("Game");
        Frame();
    }
    // Stored values of the life the scene will load; runs before the scene is built.
    virtual void PrepareLife() {}
};

}  // namespace ll::testing

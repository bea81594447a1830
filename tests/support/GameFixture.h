#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameRegistration.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/TextMeasure.h"
#include "foundation/RunSwitches.h"
#include "foundation/SaveManager.h"
#include "foundation/TutorialState.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"
#include "platform/RandomSource.h"

namespace ll::testing {

// A clean engine, an in-memory store, a fixed device clock and a fixed seed for every test,
// and every switch that outlives a scene back at its start: no test sees what the one before left.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        auto store = std::make_unique<MemoryPreferences>();
        prefs = store.get();
        Prefs::Install(std::move(store));
        auto clock = std::make_unique<ManualClock>(DateTime::Make(2026, 3, 10, 10, 0, 0));
        deviceClock = clock.get();
        Clock::Install(std::move(clock));
        Random::Seed(7);
    }
    void TearDown() override { ResetStatics(); }

    static void Frame(float seconds = 1.0F / 60.0F) { Engine::Get().Step(seconds); }
    static void Frames(int count, float seconds = 1.0F / 60.0F) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    static Object& Find(const std::string& path) {
        Object* found = Engine::Get().Find(path);
        if (found == nullptr) throw std::runtime_error("no object at " + path);
        return *found;
    }

    MemoryPreferences* prefs = nullptr;
    ManualClock* deviceClock = nullptr;

private:
    static void ResetStatics() {
        Engine::Reset();
        Input::Reset();
        TextMeasurer::Install(nullptr);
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

#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/GameRegistration.h"
#include "engine/Engine.h"
#include "foundation/SaveManager.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"
#include "platform/RandomSource.h"

namespace ll::testing {

// A clean engine, an in-memory store and a fixed device clock for every test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        auto store = std::make_unique<MemoryPreferences>();
        prefs = store.get();
        Prefs::Install(std::move(store));
        auto clock = std::make_unique<ManualClock>(DateTime::Make(2026, 3, 10, 10, 0, 0));
        deviceClock = clock.get();
        Clock::Install(std::move(clock));
        Random::Seed(7);
        SaveManager::SetCurrentSaveIndex(-1);
    }
    void TearDown() override { Engine::Reset(); }

    void Frames(int count, float seconds = 1.0F / 60.0F) {
        for (int i = 0; i < count; ++i) Engine::Get().Step(seconds);
    }

    MemoryPreferences* prefs = nullptr;
    ManualClock* deviceClock = nullptr;
};

// The real game scene in a new life, loaded and past its first frame.
class GameSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGame();
        SaveManager::StartNewGame();
        Engine::Get().LoadScene("Game");
        Frames(1);
    }
};

}  // namespace ll::testing

#pragma once
#include <gtest/gtest.h>

#include "app/GameRegistration.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/TextMeasure.h"
#include "foundation/SaveManager.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"
#include "platform/PreferencesStore.h"
#include "platform/RandomSource.h"
#include "rewards/TutorController.h"

namespace ll {

// The real game scene of a fresh life, on a memory store, a fixed clock and a fixed seed.
class GameSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Input::Reset();
        TextMeasurer::Install(nullptr);
        Prefs::Install(std::make_unique<MemoryPreferences>());
        Clock::Install(std::make_unique<ManualClock>(DateTime::Make(2026, 3, 10, 10, 0, 0)));
        Random::Seed(7);
        TutorController::SetActive(false);
        RegisterGame();
        SaveManager::StartNewGame();
        PrepareLife();
        Engine::Get().LoadScene("Game");
        Frame();
    }
    void TearDown() override {
        TutorController::SetActive(false);
        Engine::Reset();
    }
    // Stored values of the life the scene will load; runs before the scene is built.
    virtual void PrepareLife() {}

    static void Frame(float seconds = 1.0F / 60.0F) { Engine::Get().Step(seconds); }
    static void Frames(int count, float seconds = 1.0F / 60.0F) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    static Object& Find(const std::string& path) {
        Object* found = Engine::Get().Find(path);
        if (found == nullptr) throw std::runtime_error("no object at " + path);
        return *found;
    }
};

}  // namespace ll

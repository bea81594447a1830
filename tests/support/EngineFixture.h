#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/TextMeasure.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"
#include "platform/RandomSource.h"

namespace ll::testing {

// A clean engine, an in-memory store, a fixed device clock and a fixed seed for every test: no
// test sees what the one before left. Knows nothing of the game, so the engine's tests use it too.
class BareEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        auto store = std::make_unique<MemoryPreferences>();
        prefs = store.get();
        Prefs::Install(std::move(store));
        auto clock = std::make_unique<ManualClock>(DateTime::Make(2026, 3, 10, 10, 0, 0));
        deviceClock = clock.get();
        Clock::Install(std::move(clock));
        Random::Seed(7);
    }
    void TearDown() override { ResetEngine(); }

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
    static void ResetEngine() {
        Engine::Reset();
        Input::Reset();
        TextMeasurer::Install(nullptr);
    }
};

}  // namespace ll::testing

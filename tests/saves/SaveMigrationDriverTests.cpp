/*
 * Runs scripts through the headless driver to show that opening the menu carries lives over from
 * the old store. Each script plants old-format entries, opens scenes and checks the resulting
 * preferences, and a result of 0 means that its expectations held.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/GameRegistration.h"
#include "app/HeadlessDriver.h"
#include "engine/Engine.h"
#include "SaveStoreFixture.h"

namespace ll {
namespace {

class SaveMigrationDriverTests : public SaveStoreFixture {
protected:
    // The game is registered before any script runs, as the scripts open its scenes by name. The
    // engine is global, so it is reset on both sides of a test.
    void SetUp() override {
        SaveStoreFixture::SetUp();
        RegisterGame();
        Engine::Reset();
    }
    void TearDown() override { Engine::Reset(); }

    int Run(const std::string& script) {
        std::istringstream in(script);
        HeadlessDriver driver(out_, err_);
        return driver.Run(in);
    }

    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(SaveMigrationDriverTests, OpeningTheMenuMigratesAnOldStoreOnce) {
    // The rename and the restored count test the second run: migrating again would bring back
    // "Ann". The money loses its fraction, 1500.5 becoming 1500.
    EXPECT_EQ(Run(R"(pref set-string "Saves count" 1
pref set-string "Save 0" '{"playerName":"Ann","money":1500.5}'
scene Menu
expect-pref "Save index 0 PlayerName" Ann
expect-pref "Save index 0 Money" 1500
expect-pref "Save version" 001
expect-pref "Saves count" absent
pref set-string "Save index 0 PlayerName" Renamed
pref set-string "Saves count" 1
scene Menu
call SaveManager.CheckSaveVersion
expect-pref "Save index 0 PlayerName" Renamed
)"),
              0)
        << err_.str();
}

// A life of the old format has no story to copy: it comes over with an empty history, which the
// game then keeps month by month.
TEST_F(SaveMigrationDriverTests, AMigratedLifeStartsItsHistoryEmptyAndKeepsIt) {
    // At half a second for a day, 40 frames of one second pass 80 days, which covers two month
    // ends.
    EXPECT_EQ(Run(R"(pref set-string "Saves count" 1
pref set-string "Save 0" '{"playerName":"Ann","money":1500.5,"IsTutorEnabled":false}'
scene Menu
expect-pref "Save index 0 Life history" absent
set SaveManager.CurrentSaveIndex 0
scene Game
expect LifeHistory.months 0
set TimeController.SecondForDay 0.5
frames 40 1
expect LifeHistory.months 2
)"),
              0)
        << err_.str();
}

}  // namespace
}  // namespace ll

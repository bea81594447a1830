// The game's start on designer data a designer broke: each file is read before the menu, and a bad one
// stops the start with the line naming it before the player's store is opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameStartup.h"
#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "engine/data/DesignerData.h"
#include "platform/DataFolder.h"
#include "platform/SqlitePreferences.h"
#include "support/ScratchAssets.h"

namespace ll::testing {
namespace {

class StartOnDesignerData : public ScratchAssets {
protected:
    // The start's refusal, or "" when the game started (and was stopped again).
    std::string StartError() {
        LaunchOptions options;
        options.headless = true;
        options.dataDir = folder_ / "player";
        try {
            StartGame(options);
        } catch (const DataError& error) {
            Engine::Reset();
            return error.what();
        }
        StopGame();
        return "";
    }
    bool StoreExists() const { return std::filesystem::exists(folder_ / "player" / SqlitePreferences::FileName); }
};

TEST_F(StartOnDesignerData, TheShippedDataStartsTheGame) {
    EXPECT_EQ(StartError(), "");
    EXPECT_TRUE(StoreExists());
}

TEST_F(StartOnDesignerData, EachFileTheGameIsBuiltFromIsCheckedBeforeTheStoreIsOpened) {
    // offers.json is left out: it is read once for the whole process, so here only by the first start.
    for (const char* file : {"ads.json", "chance.json", "daily.json", "debuffs.json", "goals.json", "lifeend.json", "messages.json",
                             "sounds.json", "tuning.json", "tutorial.json", "phone/contacts.json", "phone/speech.json",
                             "catalogue/items.json", "catalogue/works.json", "catalogue/studies.json", "catalogue/quicks.json"}) {
        TearDown();
        SetUp();
        Change(file, [](nlohmann::json& data) { data = nlohmann::json::object(); });
        const std::string error = StartError();
        EXPECT_EQ(error.rfind("data/" + std::string(file) + ": ", 0), 0U) << file << ": " << error;
        EXPECT_NE(error.find("field '"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_FALSE(StoreExists()) << file;
    }
}

TEST_F(StartOnDesignerData, ANumberPastItsRangeInTheDailyWeekStopsTheStart) {
    Change("daily.json", [](nlohmann::json& data) { data["days"][3]["moneyK"] = 1e30; });
    EXPECT_EQ(StartError(), "data/daily.json: record 'daily.days[3]': field 'moneyK' is 1e+30, outside 0 … 100");
    EXPECT_FALSE(StoreExists());
}

}  // namespace
}  // namespace ll::testing

// The game's start on designer data a designer broke: each file is read before the menu, and a bad one
// stops the start with the line naming it before the player's store is opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/GameStartup.h"
#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "engine/data/DesignerData.h"
#include "foundation/ArtManifest.h"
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
    for (const char* file :
         {"ads.json", "chance.json", "daily.json", "debuffs.json", "goals.json", "lifeend.json", "messages.json", "sounds.json",
          "tuning.json", "tutorial.json", "phone/contacts.json", "phone/speech.json", "catalogue/items.json",
          "catalogue/works.json", "catalogue/studies.json", "catalogue/quicks.json"}) {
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

// Faults that once escaped as other exceptions than the refusal naming the file: the start's own line
// then named neither the file nor the field.
TEST_F(StartOnDesignerData, EachFaultStopsTheStartWithTheLineNamingFileAndField) {
    const struct {
        const char* file;
        std::function<void(nlohmann::json&)> change;
        const char* begins;
    } cases[] = {
        {"daily.json", [](nlohmann::json& d) { d["days"][3]["moneyK"] = 1e30; },
         "data/daily.json: record 'daily.days[3]': field 'moneyK' is 1e+30, outside 0 … 100"},
        {"messages.json", [](nlohmann::json& d) { d["MessageController"].erase("scale1"); },
         "data/messages.json: record 'messages.MessageController': field 'scale1' is missing"},
        {"messages.json",
         [](nlohmann::json& d) {
             d["MessageController"]["scale2"] = {1e300, 1};
         },
         "data/messages.json: record 'messages.MessageController': field 'scale2' must be a pair of numbers [x, y]"},
        {"phone/contacts.json", [](nlohmann::json& d) { d["MobileController"]["ICQ"]["file"] = "sounds/p0hone_message.wav"; },
         "data/phone/contacts.json: record 'contacts.MobileController.ICQ': field 'file' names no sound of the game (Missing sound file: "},
        // Colours only the screens read.
        {"tuning.json", [](nlohmann::json& d) { d["TimeController"]["ColorBaffed"] = "gold"; },
         "data/tuning.json: record 'tuning.TimeController': field 'ColorBaffed' must be a colour"},
        {"debuffs.json", [](nlohmann::json& d) { d["colors"].erase("ColorNormal"); },
         "data/debuffs.json: record 'debuffs.colors': field 'ColorNormal' is missing"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Change(c.file, c.change);
        const std::string error = StartError();
        EXPECT_EQ(error.rfind(c.begins, 0), 0U) << error;
        EXPECT_FALSE(StoreExists()) << c.file;
    }
}

// The kit reads its settings when the services start, after the store is open; the menu is built from them first.
TEST_F(StartOnDesignerData, BrokenKitSettingsStopTheStartBeforeTheStoreIsOpened) {
    Change("KorvalinPublishingSettings.json", [](nlohmann::json& d) { d = nlohmann::json::array(); });
    const std::string error = StartError();
    EXPECT_NE(error.find("KorvalinPublishingSettings.json"), std::string::npos) << error;
    EXPECT_FALSE(StoreExists());
}

TEST_F(StartOnDesignerData, APictureTheManifestNamesButTheGameLacksIsARefusalNamingTheManifest) {
    Change("art.json", [](nlohmann::json& d) { d["heads"][0]["sprites"][0]["picture"] = "art:heads/nosuch"; });
    try {
        ArtManifest::Read();
        ADD_FAILURE() << "the manifest was accepted";
    } catch (const DataError& error) {
        EXPECT_EQ(std::string(error.what())
                      .rfind("data/art.json: the picture 'art:heads/nosuch' cannot be used (Missing picture file: ", 0),
                  0U)
            << error.what();
    }
}

}  // namespace
}  // namespace ll::testing

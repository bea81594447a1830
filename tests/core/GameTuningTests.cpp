/*
 * Feeds broken tuning files to ApplyGameTuning and checks the error text that comes back. The
 * fixture points the assets folder at a temporary one, ApplyError writes a file there and applies
 * it to a new player and clock, and the test derives its bad files from one good text by a single
 * replacement.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/GameTuning.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Object.h"
#include "engine/data/DesignerData.h"
#include "platform/DataFolder.h"

namespace ll {
namespace {

class Tuning : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("ll-tuning-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "data");
        // Read before Set replaces it, so that TearDown can put the folder back for later tests in
        // this process.
        original = AssetsFolder::Get();
        AssetsFolder::Set(folder);
    }
    void TearDown() override {
        AssetsFolder::Set(original);
        std::filesystem::remove_all(folder);
    }
    std::string ApplyError(const std::string& json) {
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before ApplyGameTuning reads it.
        std::ofstream(folder / "data" / "tuning.json") << json;
        Object root("root");
        Player& player = root.AddChild("p").AddComponent<Player>();
        TimeController& clock = root.AddChild("t").AddComponent<TimeController>();
        try {
            ApplyGameTuning(player, clock);
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    }
    std::filesystem::path folder;
    std::filesystem::path original;
};

TEST_F(Tuning, BadFilesNameTheFileRecordAndField) {
    const std::string good =
        R"({"Player": {"healthPerMonth": -1, "moodPerMonth": -1, "deltaSize": 0.2, "pulsatingTime1": 0.2,
           "pulsatingTimeWait1": 0.1, "pulsatingTime2": 0.2, "pulsatingTimeWait2": 0.5},
           "TimeController": {"SecondForDay": 0.5}})";
    EXPECT_EQ(ApplyError(good), "");
    struct Case {
        std::string from, to, error;
    };
    // The error is matched as a part of the message. 1e300 fits a double and gets a range error
    // for its field, while 1e999 does not fit one and is refused as invalid JSON.
    const Case cases[] = {
        {R"("moodPerMonth": -1, )", "", "data/tuning.json: record 'tuning.Player': field 'moodPerMonth' is missing"},
        {R"("SecondForDay": 0.5)", R"("SecondForDay": "slow")",
         "data/tuning.json: record 'tuning.TimeController': field 'SecondForDay' must be a number"},
        {R"("SecondForDay": 0.5)", R"("SecondForDay": 0)",
         "data/tuning.json: record 'tuning.TimeController': field 'SecondForDay' is 0, outside 0.01 … 86400"},
        {R"("SecondForDay": 0.5)", R"("SecondForDay": 1e-30)", "field 'SecondForDay' is 1e-30, outside 0.01 … 86400"},
        {R"("SecondForDay": 0.5)", R"("SecondForDay": -2)", "field 'SecondForDay' is -2, outside 0.01 … 86400"},
        {R"("SecondForDay": 0.5)", R"("SecondForDay": 1e300)", "field 'SecondForDay' is out of range"},
        {"{\"Player\"", "{\"Player\" oops", "data/tuning.json: not valid JSON"},
        {R"("SecondForDay": 0.5)", R"("SecondForDay": 1e999)", "data/tuning.json: not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string json = good;
        // The text in from must occur in the good file: find would otherwise give npos and replace
        // would throw out_of_range.
        json.replace(json.find(c.from), c.from.size(), c.to);
        EXPECT_NE(ApplyError(json).find(c.error), std::string::npos) << ApplyError(json);
    }
}

}  // namespace
}  // namespace ll

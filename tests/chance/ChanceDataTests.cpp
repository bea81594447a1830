/*
 * Checks that loading the chance data rejects a damaged file with one line that says which field
 * is wrong. The fixture points the global assets folder at a temporary directory. Each case then
 * copies the real file there, changes the parsed JSON in one place, writes it back and loads it.
 * The message of the DataError is what the tests compare, and an empty string stands for a load
 * that succeeded.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "chance/ChanceData.h"
#include "engine/data/DesignerData.h"
#include "platform/DataFolder.h"

namespace ll {
namespace {

using nlohmann::json;

// A scratch copy of data/chance.json that each case breaks in one place.
class BadChanceData : public ::testing::Test {
protected:
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files, and remove_all clears what an aborted run with the same id left behind.
    void SetUp() override {
        original_ = AssetsFolder::Get();
        folder_ = std::filesystem::temp_directory_path() / ("ll-chance-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "data");
        AssetsFolder::Set(folder_);
    }
    // The real folder is restored first, so the global setting doesn't point at a deleted
    // directory.
    void TearDown() override {
        AssetsFolder::Set(original_);
        std::filesystem::remove_all(folder_);
    }
    std::string LoadErrorAfter(const std::function<void(json&)>& change) {
        const auto path = folder_ / "data" / "chance.json";
        // Starts from a fresh copy on every call, so the faults of a table of cases don't pile up.
        // From the second call on the file already exists, hence overwrite_existing.
        std::filesystem::copy_file(original_ / "data" / "chance.json", path, std::filesystem::copy_options::overwrite_existing);
        json data = json::parse(std::ifstream(path));
        change(data);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(path) << data.dump(1);
        try {
            ChanceData::Load();
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    }
    std::filesystem::path original_;
    std::filesystem::path folder_;
};

// The baseline for the cases below: the copy, parsed and written again without a change, must
// load, so that an error there comes from the change itself.
TEST_F(BadChanceData, TheShippedDataLoads) {
    EXPECT_EQ(LoadErrorAfter([](json&) {}), "");
}

TEST_F(BadChanceData, EachFaultStopsTheLoadWithALineNamingTheField) {
    struct Case {
        const char* expected;
        std::function<void(json&)> change;
    };
    // Several values are chosen to look valid once cut to 32 bits: 4294967396 is 2^32 + 100 and
    // would pass as a bet of 100, and 4294967303 is 2^32 + 7 and would pass as number 7. The range
    // must therefore be checked before the value is narrowed.
    const Case cases[] = {
        {"record 'chance.Roulette': field 'minAge' ", [](json& d) { d["Roulette"].erase("minAge"); }},
        {"field 'chipBets3' must have one value per chip", [](json& d) { d["Roulette"]["chipBets3"].push_back(5); }},
        {"record 'Number7': field 'numbers' must hold whole numbers within 0 … 36",
         [](json& d) { d["Roulette"]["cells"][7]["numbers"] = {37}; }},
        {"record 'Number7': field 'numbers' holds 8 twice",
         [](json& d) {
             d["Roulette"]["cells"][7]["numbers"] = {8, 8};
         }},
        {"field 'cellQueue' names no cell 'Green'", [](json& d) { d["Roulette"]["cellQueue"].push_back("Green"); }},
        {"field 'slotResultType' must be within 0 … 4", [](json& d) { d["SlotController"]["results"][1]["slotResultType"] = 5; }},
        {"field 'maxT2' must not be below minT2", [](json& d) { d["SlotController"]["maxT2"] = 0.1; }},
        {"field 'coinDForce' must be a list of 2 numbers", [](json& d) { d["SlotController"]["coinDForce"] = {1}; }},
        // Numbers past what a machine can play, or past the range they are kept in.
        {"field 'coinDForce' must hold numbers within -100000 … 100000",
         [](json& d) {
             d["SlotController"]["coinDForce"] = {1e300, 1};
         }},
        {"field 'chipBets1' must hold whole numbers within 1 … 1000000000",
         [](json& d) { d["Roulette"]["chipBets1"][0] = 4294967396; }},
        {"field 'chipBets2' must hold whole numbers within 1 … 1000000000",
         [](json& d) { d["Roulette"]["chipBets2"][0] = -2147483649; }},
        {"record 'Number7': field 'numbers' must hold whole numbers within 0 … 36",
         [](json& d) { d["Roulette"]["cells"][7]["numbers"] = {4294967303}; }},
        {"field 'timeToWait' is 2.14748e+09, outside 0 … 60", [](json& d) { d["SlotController"]["timeToWait"] = 2147483648; }},
        {"field 'deepChips' is 2, outside 0 … 1", [](json& d) { d["Roulette"]["deepChips"] = 2; }},
        {"field 'xBet' must be within 1 … 1000", [](json& d) { d["Roulette"]["cells"][3]["xBet"] = 5000000000; }},
        {"field 'lamps' must be within 1 … 100", [](json& d) { d["SlotController"]["lamps"] = 0; }},
        {"field 'results' must give some outcome a chance",
         [](json& d) {
             // A single outcome may well have no chance; the rule concerns all of them together,
             // so each one is set to zero.
             for (auto& result : d["SlotController"]["results"]) result["chance"] = 0;
         }},
    };
    for (const Case& c : cases) {
        const std::string error = LoadErrorAfter(c.change);
        EXPECT_NE(error.find("data/chance.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace ll

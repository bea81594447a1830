/*
 * Loads the daily, goals and tutorial data through the game's own loaders and checks the exact
 * message that a broken value produces. LoadError runs the loaders in turn and hands back the text
 * of the DataError that stopped them. One test expects the unchanged files to load; the other
 * edits one file per case, starting from fresh files, and compares the whole message.
 */
#include <gtest/gtest.h>

#include "catalogue/CatalogueLoader.h"
#include "engine/data/DesignerData.h"
#include "monetisation/OfferCatalogue.h"
#include "rewards/DailyDesign.h"
#include "rewards/GoalController.h"
#include "rewards/TutorController.h"
#include "support/ScratchAssets.h"

namespace ll::testing {
namespace {

using nlohmann::json;

class BadRewardsData : public ScratchAssets {
protected:
    // The message of loading the three files, or "" when they all load.
    static std::string LoadError() {
        // The first DataError ends the block, so a fault in daily.json hides one in goals.json or
        // tutorial.json. The goals need the catalogue, which in turn needs the offers. The
        // controller is built just for the loading its constructor does. An exception of another
        // type is not caught here and fails the test.
        try {
            DailyDesign::Load();
            GoalController::Load(*CatalogueLoader::Load(OfferCatalogue::Load()));
            TutorController tutor;
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(BadRewardsData, TheShippedDataLoads) { EXPECT_EQ(LoadError(), ""); }

TEST_F(BadRewardsData, EachFaultIsNamedByFileRecordAndField) {
    // The message is compared whole, so rewording one in a loader means rewording it here too.
    struct Case {
        const char* file;
        std::function<void(json&)> change;
        const char* message;
    };
    // Indices count from 0, as in the messages: erasing days[6] removes the seventh day and leaves
    // 6. The values 1e30, which fits no 64-bit integer, and 2147483647, the largest 32-bit one,
    // must meet the ordinary range message as well.
    const std::vector<Case> cases = {
        {"daily.json", [](json& d) { d["days"].erase(6); },
         "data/daily.json: record 'daily': field 'days' needs exactly 7 days, has 6"},
        {"daily.json", [](json& d) { d["days"][2]["moneyK"] = -1; },
         "data/daily.json: record 'daily.days[2]': field 'moneyK' is -1, outside 0 … 100"},
        {"daily.json", [](json& d) { d["days"][6]["moneyK"] = 1e30; },
         "data/daily.json: record 'daily.days[6]': field 'moneyK' is 1e+30, outside 0 … 100"},
        {"daily.json", [](json& d) { d["days"][0]["stat"] = 2147483647; },
         "data/daily.json: record 'daily.days[0]': field 'stat' must be 0 to 100, a full bar"},
        {"daily.json", [](json& d) { d["addSecond"] = 0; },
         "data/daily.json: record 'daily': field 'addSecond' must be above 0 seconds"},
        {"goals.json", [](json& d) { d["goals"][3]["next"] = {"GoalNowhere"}; },
         "data/goals.json: record 'goals.goals[3]': field 'next' names no goal 'GoalNowhere'"},
        {"goals.json", [](json& d) { d["goals"][5]["nameKey"] = "GoalWork1Max"; },
         "data/goals.json: record 'goals.goals[5]': field 'nameKey' 'GoalWork1Max' is used twice"},
        {"goals.json", [](json& d) { d["goals"][8]["requirement"]["home"] = "Home99"; },
         "data/goals.json: record 'goals.goals[8].requirement': field 'home' names no possession 'Home99'"},
        {"goals.json", [](json& d) { d["goals"][82].erase("winValueSlot"); },
         "data/goals.json: record 'goals.goals[82]': field 'needWinValue' needs a winValueRoulette or winValueSlot above 0"},
        {"tutorial.json", [](json& d) { d["Tutors"][0]["NextTutor"] = "TutorNowhere"; },
         "data/tutorial.json: record 'tutorial.Tutors[0]': field 'NextTutor' names no step 'TutorNowhere'"},
        {"tutorial.json", [](json& d) { d["Tutors"][4]["action"] = "rm -rf"; },
         "data/tutorial.json: record 'tutorial.Tutors[4]': field 'action' is \"tap\" or \"tapThenClose\", not 'rm -rf'"},
        {"tutorial.json", [](json& d) { d["Tutors"][26]["NextTutor"] = "TutorSlot1"; },
         "data/tutorial.json: record 'tutorial.Tutors[26]': field 'NextTutor' leads back to step 'TutorSlot1', a loop"},
        {"tutorial.json", [](json& d) { d["Tutors"][21]["NextBigTutor"] = "TutorHello"; },
         "data/tutorial.json: record 'tutorial.Tutors[21]': field 'NextBigTutor' leads back to step 'TutorHello', a loop"},
        {"tutorial.json",
         [](json& d) {
             d["Tutors"][2]["partTurorRT"] = {{"CopyThis", "**/StatusBar/Mood"}};
         },
         "data/tutorial.json: record 'tutorial.Tutors[2]': field 'partTurorRT' places the partial catcher, which only a "
         "step with needPart shows"},
        {"tutorial.json", [](json& d) { d["named"].erase("TutorLast"); },
         "data/tutorial.json: record 'tutorial.named': field 'TutorLast' is needed"},
    };
    for (const Case& c : cases) {
        // The framework has already called SetUp once and calls TearDown after the body, so this
        // order keeps the two paired. Without the pair an earlier edit would stay in place, and
        // the first fault in daily.json would answer for the cases after it.
        TearDown();
        SetUp();
        Change(c.file, c.change);
        // A change that goes unnoticed gives an empty text here, which differs from the expected
        // message and fails the case.
        EXPECT_EQ(LoadError(), c.message) << c.file;
    }
}

}  // namespace
}  // namespace ll::testing

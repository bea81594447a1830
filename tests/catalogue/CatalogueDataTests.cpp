/*
 * Tests the loading of the designers' data from two sides. The first fixture works on a scratch
 * copy, breaks one thing in a JSON file, loads it and compares the error with the expected text.
 * The second takes the loaded catalogue and checks that texts in both languages and pictures exist
 * for its records and offers, and that the jobs are in the right order. The faults address records
 * by their position in the files, so reordering the data means adjusting the cases.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "CatalogueFixture.h"
#include "catalogue/CatalogueLoader.h"
#include "foundation/LocalizationController.h"
#include "monetisation/OfferCatalogue.h"
#include "platform/DataFolder.h"
#include "platform/render/PictureNames.h"
#include "support/ScratchAssets.h"

namespace ll {
namespace {

using nlohmann::json;

// The designer data in a scratch assets folder, changed by one test case.
class BadCatalogueData : public testing::ScratchAssets {
protected:
    // The message of the load, or "" when it loaded.
    static std::string LoadError() {
        // Only DataError is turned into text. Any other exception leaves the function and fails
        // the test, so a fault must be reported by the loader's own error type to pass.
        try {
            // The offers are loaded first, as the argument, and the possessions refer to them.
            // Both loads lie inside the try, so faults in offers.json arrive here in the same way.
            CatalogueLoader::Load(OfferCatalogue::Load());
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    }
};

// The baseline for the cases below: the unchanged copy gives no message, so whatever they report
// comes from their own change.
TEST_F(BadCatalogueData, TheShippedDataLoads) { EXPECT_EQ(LoadError(), ""); }

TEST_F(BadCatalogueData, EachFaultStopsTheLoadWithALineNamingFileRecordAndField) {
    // One fault: change edits the parsed file, and message is the complete text the load must then
    // give. The name in fault is only shown when the comparison fails.
    struct Case {
        const char* fault;
        const char* file;
        std::function<void(json&)> change;
        const char* message;
    };
    // Positions count from 0, so Works[1] is Work102 and Works[6] is Work201, the first job of s2.
    // Messages name the common key, category plus key: giving the second cloth the key 01 makes
    // two records called Cloth01. Main and additional jobs share one set of keys, so 101 is
    // refused for a side job too. Of the prices, 3'000'000'000 is a readable number above the
    // limit of about 2.147 billion, while 1e300 fails with a message of its own. Removing the last
    // of 45 jobs leaves the 44 in the message.
    const std::vector<Case> cases = {
        {"dangling possession", "catalogue/works.json", [](json& d) { d["Works"][1]["requirement"]["cloth"] = "Cloth99"; },
         "data/catalogue/works.json: record 'Work102.requirement': field 'cloth' names no possession 'Cloth99'"},
        {"possession of another category", "catalogue/works.json",
         [](json& d) { d["Works"][1]["requirement"]["cloth"] = "Car01"; },
         "data/catalogue/works.json: record 'Work102.requirement': field 'cloth' names 'Car01', which is no Cloth"},
        {"dangling next job", "catalogue/works.json", [](json& d) { d["Works"][0]["next"] = "Work999"; },
         "data/catalogue/works.json: record 'Work101': field 'next' names no job 'Work999'"},
        {"dangling course", "catalogue/studies.json", [](json& d) { d["Studies"][2]["neededStudy"] = "Study77"; },
         "data/catalogue/studies.json: record 'Study03': field 'neededStudy' names no course 'Study77'"},
        {"duplicate key", "catalogue/items.json", [](json& d) { d["Cloth"][1]["key"] = "01"; },
         "data/catalogue/items.json: record 'Cloth01': field 'key' repeats the common key 'Cloth01'"},
        {"duplicate job", "catalogue/works.json", [](json& d) { d["WorksAdditional"][0]["key"] = "101"; },
         "data/catalogue/works.json: record 'Work101': field 'key' repeats the common key 'Work101'"},
        {"missing field", "catalogue/items.json", [](json& d) { d["Car"][0].erase("cost"); },
         "data/catalogue/items.json: record 'Car01': field 'cost' is missing"},
        {"price past what money holds", "catalogue/items.json", [](json& d) { d["Car"][0]["cost"] = 3'000'000'000.0; },
         "data/catalogue/items.json: record 'Car01': field 'cost' is 3e+09, outside 0 … 2.14748e+09"},
        {"price that pays", "catalogue/items.json", [](json& d) { d["Car"][0]["cost"] = -5; },
         "data/catalogue/items.json: record 'Car01': field 'cost' is -5, outside 0 … 2.14748e+09"},
        {"price past any number", "catalogue/items.json", [](json& d) { d["Car"][0]["cost"] = 1e300; },
         "data/catalogue/items.json: record 'Car01': field 'cost' is out of range"},
        {"mistyped field", "catalogue/works.json", [](json& d) { d["Works"][0]["salary"] = "300"; },
         "data/catalogue/works.json: record 'Work101': field 'salary' must be a whole number"},
        {"cat power", "catalogue/items.json", [](json& d) { d["Cat"][0]["power"] = 3; },
         "data/catalogue/items.json: record 'Cat1': field 'power' must be 0, 1 or 2 for a cat or a dog"},
        {"dog power", "catalogue/items.json", [](json& d) { d["Dog"][1]["power"] = 1.5; },
         "data/catalogue/items.json: record 'DogPremium1': field 'power' must be 0, 1 or 2 for a cat or a dog"},
        {"boost without levels", "catalogue/quicks.json", [](json& d) { d["Moods"][1]["effectLevels"] = json::array(); },
         "data/catalogue/quicks.json: record 'Mood02': field 'effectLevels' must hold at least one level"},
        {"section out of place", "catalogue/works.json", [](json& d) { d["Works"][6]["section"] = "s1"; },
         "data/catalogue/works.json: record 'Work201': field 'section' does not match the job's position 6 (which belongs to s2)"},
        {"unknown section", "catalogue/works.json", [](json& d) { d["WorksAdditional"][0]["section"] = "s9"; },
         "data/catalogue/works.json: record 'Work111': field 'section' must be one of s1 … s7"},
        {"too few jobs", "catalogue/works.json", [](json& d) { d["Works"].erase(d["Works"].size() - 1); },
         "data/catalogue/works.json: record 'works': field 'Works' must list at least 45 main jobs, not 44"},
        {"dangling offer of an item", "catalogue/items.json", [](json& d) { d["Car"][16]["product"] = "CarPremium9"; },
         "data/catalogue/items.json: record 'CarPremium1': field 'product' names no offer 'CarPremium9' of data/offers.json"},
        {"premium item without offer", "catalogue/items.json", [](json& d) { d["Cloth"][11].erase("product"); },
         "data/catalogue/items.json: record 'ClothPremium1': field 'product' is missing for a premium possession"},
        {"dangling offer of a list", "offers.json", [](json& d) { d["catalogue"]["MoneyDatas"].push_back("Money9"); },
         "data/offers.json: record 'offers.catalogue': field 'MoneyDatas' names the unknown offer 'Money9'"},
        {"duplicate offer", "offers.json", [](json& d) { d["records"][1]["name"] = "ClothPremium1"; },
         "data/offers.json: record 'ClothPremium1': field 'name' repeats the offer 'ClothPremium1'"},
        {"mistyped offer flag", "offers.json", [](json& d) { d["records"][8]["IsMoney"] = 1; },
         "data/offers.json: record 'Money1': field 'IsMoney' must be true or false"},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh copy, or the fault of the case before would still be there and
        // could be reported instead. Calling TearDown first keeps the calls paired: it ends the
        // SetUp that the framework ran, and the last SetUp here is ended by the framework.
        TearDown();
        SetUp();
        Change(c.file, c.change);
        // The whole message is compared, so a change of wording in the loader has to be made here
        // as well.
        EXPECT_EQ(LoadError(), c.message) << c.fault;
    }
}

TEST_F(BadCatalogueData, AFileThatIsMissingOrNoJsonIsNamed) {
    std::filesystem::remove(folder_ / "data" / "catalogue" / "quicks.json");
    EXPECT_NE(LoadError().find("catalogue/quicks.json: the file is missing"), std::string::npos) << LoadError();
    // The stream is a temporary that closes at the end of the statement, so the cut-off text is on
    // disk before LoadError reads it. Writing also creates the file again after the removal above.
    std::ofstream(folder_ / "data" / "catalogue" / "quicks.json") << "{\"Healths\": [";
    // Only the start of the message is looked for, which leaves the details about the broken spot
    // free.
    EXPECT_NE(LoadError().find("catalogue/quicks.json: not valid JSON"), std::string::npos) << LoadError();
}

// The shipped content: every text a record or offer names exists in both languages, and every record has a picture.
class CatalogueContent : public testing::CatalogueTest {
protected:
    // Both languages must have a text that is not empty. A failed ASSERT leaves only this helper,
    // so the test carries on with its other keys, and record is not dereferenced when it holds
    // nothing.
    static void ExpectText(const std::string& key) {
        const auto record = LocalizationController::GetRecord(key);
        ASSERT_TRUE(record.has_value()) << key;
        EXPECT_FALSE(record->english.empty()) << key;
        EXPECT_FALSE(record->russian.empty()) << key;
    }
    // An emoji, or the record's own drawing where no emoji shows what its name says.
    static void ExpectPicture(const std::string& picture, const std::string& owner) {
        // Kind::Box is the result that counts as having no picture. Validate then goes further and
        // throws for a name it does not accept.
        const Pictures::Parsed parsed = Pictures::Parse(picture);
        EXPECT_NE(parsed.kind, Pictures::Kind::Box) << owner << " has no picture";
        EXPECT_FALSE(parsed.value.empty()) << owner << ": " << picture;
        EXPECT_NO_THROW(Pictures::Validate(picture)) << owner << ": " << picture;
    }
};

TEST_F(CatalogueContent, EveryRecordHasItsTextsAndPicture) {
    // The types are listed by hand, so a new ItemType is not checked until it is added here.
    for (const ItemType type : {ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food, ItemType::Family, ItemType::Cat,
                                ItemType::Dog, ItemType::Parrot}) {
        for (const Item* item : Items().ItemsOf(type)) {
            ExpectText(item->NameKey());
            ExpectText(item->DescriptionKey());
            // A get text is optional and is only asked for where the record says it has one.
            if (item->hasGetKey) ExpectText(item->GetKey());
            ExpectPicture(item->picture, item->CommonKey());
        }
    }
    for (const auto* list : {&Items().Works, &Items().WorksAdditional}) {
        for (const Work* work : *list) {
            ExpectText(work->NameKey());
            ExpectText(work->DescriptionKey());
            if (work->hasGetKey) ExpectText(work->GetKey());
            ExpectPicture(work->sprite, work->CommonKey());
        }
    }
    // This is a copy of the list, so appending the premium course, which is kept apart from the
    // others, leaves the shared catalogue as it was.
    std::vector<Study*> studies = Items().Studies;
    studies.push_back(Items().StudyPremium);
    for (const Study* study : studies) {
        ExpectText(study->NameKey());
        ExpectText(study->DescriptionKey());
        if (study->hasGetKey) ExpectText(study->GetKey());
        ExpectPicture(study->sprite, study->CommonKey());
    }
    for (const auto* list : {&Items().Healths, &Items().Moods}) {
        for (const Quick* quick : *list) {
            ExpectText(quick->NameKey());
            ExpectText(quick->DescriptionKey());
            ExpectPicture(quick->sprite, quick->CommonKey());
        }
    }
    // This key is built from a category name and a number, not taken from a record as in the loops
    // above.
    ExpectText(ItemsController::GetNameKey("Parrot", 0));
}

TEST_F(CatalogueContent, EveryOfferHasItsTextsAndPicture) {
    const OfferCatalogue& offers = Items().Records().Offers();
    // Starts with the two offers that are held singly; the loop then appends the lists. As the
    // lists are named by hand, a new one has to be added there to be checked.
    std::vector<const ProductData*> all{offers.StudyData, offers.RevivalData};
    for (const auto* list : {&offers.ClothDatas, &offers.CarDatas, &offers.FamilyDatas, &offers.MoneyDatas, &offers.SalaryDatas,
                             &offers.AgeDatas, &offers.HealDatas, &offers.SpecialDatas, &offers.BundleDatas}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    for (const ProductData* offer : all) {
        ExpectText(offer->NameKey);
        ExpectText(offer->DescriptionKey);
        ExpectText(offer->ValueKey);
        ExpectPicture(offer->Sprite, offer->LocalName());
    }
}

TEST_F(CatalogueContent, TheCareerFollowsTheSectionLayoutAndEndsAtTheTopJob) {
    // Pairs a job with its position counted from 0, mostly at the edges of sections: the first
    // runs from 0 to 5, the second from 6 to 10, and the top job stands at 44, the last of 45. A
    // job inserted in the middle shifts the positions after it.
    const std::vector<std::pair<const char*, int>> sections = {{"Work101", 0},  {"Work106", 5},  {"Work201", 6},  {"Work205", 10},
                                                               {"Work301", 11}, {"Work408", 23}, {"Work501", 24}, {"Work604", 35},
                                                               {"Work701", 36}, {"Work709", 44}};
    // at() throws when the list is too short, where an index in brackets would read past the end.
    for (const auto& [key, position] : sections) EXPECT_EQ(Items().Works.at(position)->CommonKey(), key);
    for (const char* side : {"Work111", "Work114", "Work511", "Work515", "Work611", "Work618"}) {
        EXPECT_NE(Items().Records().FindWork(side), nullptr) << side;
    }
    EXPECT_EQ(Items().WorksAdditional.size(), 17U);
    EXPECT_EQ(Items().Studies.size(), 14U);
    EXPECT_EQ(Items().StudyPremium->CommonKey(), "StudyPremium01");
    EXPECT_EQ(Items().Works.back()->nextWork, nullptr);
    // Each job must lead to its neighbour in the list, and the last one leads nowhere, so
    // following nextWork from the first job visits them all in order. The test is written as i + 1
    // < size because size() - 1 would wrap to a huge number for an empty list.
    for (size_t i = 0; i + 1 < Items().Works.size(); ++i) EXPECT_EQ(Items().Works[i]->nextWork, Items().Works[i + 1]);
}

}  // namespace
}  // namespace ll

/*
 * Pins the tables that turn the list positions stored by the earlier format into record names. The
 * first three tests compare them with names written out by hand, so they fail when a table
 * changes. The last test walks the loaded catalogue, so it fails when the catalogue's order moves
 * away from the tables.
 */
#include <gtest/gtest.h>

#include "catalogue/CatalogueLoader.h"
#include "monetisation/OfferCatalogue.h"
#include "saves/SaveMigrationTables.h"

namespace ll {
namespace {

TEST(SaveMigrationTablesTests, GoalPositions) {
    // The rows are mostly the first and last position of each run: homes start at 8, so position
    // 23 is 8 + 15 and names GoalHome16. Position 0 stands outside the order, holding the seventh
    // work goal while the first six are at 2 to 7. From 94 on there is no goal and the name is
    // empty.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "GoalWork7Max"},
        {1, "GoalWorkFirst"},
        {2, "GoalWork1Max"},
        {7, "GoalWork6Max"},
        {8, "GoalHome01"},
        {23, "GoalHome16"},
        {24, "GoalCloth01"},
        {34, "GoalCloth11"},
        {35, "GoalFood01"},
        {46, "GoalFood12"},
        {47, "GoalFamily01"},
        {51, "GoalFamily05"},
        {52, "GoalStudy01"},
        {65, "GoalStudy14"},
        {66, "GoalCar01"},
        {81, "GoalCar16"},
        {82, "GoalSlot1"},
        {87, "GoalSlot6"},
        {88, "GoalRoulette1"},
        {93, "GoalRoulette6"},
        {94, ""},
        {200, ""},
    };
    for (const auto& [position, name] : cases) EXPECT_EQ(LegacyPositions::Goal(position), name) << position;
}

TEST(SaveMigrationTablesTests, PossessionPositions) {
    struct Case {
        const char* category;
        int position;
        std::string name;
    };
    // Premium records follow directly after the ordinary ones: 11 clothes fill positions 0 to 10,
    // so 11 is ClothPremium1 and 13 is past the end. Home has no such end, and position 16 simply
    // gives Home17.
    for (const Case& c :
         {Case{"Cloth", 0, "Cloth01"}, Case{"Cloth", 10, "Cloth11"}, Case{"Cloth", 11, "ClothPremium1"},
          Case{"Cloth", 12, "ClothPremium2"}, Case{"Cloth", 13, ""}, Case{"Car", 0, "Car01"}, Case{"Car", 15, "Car16"},
          Case{"Car", 16, "CarPremium1"}, Case{"Car", 17, "CarPremium2"}, Case{"Car", 18, ""}, Case{"Home", 15, "Home16"},
          Case{"Food", 11, "Food12"}, Case{"Family", 4, "Family05"}, Case{"Home", 16, "Home17"}}) {
        EXPECT_EQ(LegacyPositions::Possession(c.category, c.position), c.name) << c.category << c.position;
    }
}

TEST(SaveMigrationTablesTests, JobPositions) {
    // The first digit is the group and the rest the place in it. The groups hold 6, 5, 5, 8, 8, 4
    // and 9 jobs, 45 in all, so position 10 is the fifth of the second group, Work205. Past the
    // end the result is "Work", not an empty name.
    const std::vector<std::pair<int, std::string>> works{
        {0, "Work101"},  {5, "Work106"},  {6, "Work201"},  {10, "Work205"}, {11, "Work301"}, {15, "Work305"},
        {16, "Work401"}, {23, "Work408"}, {24, "Work501"}, {31, "Work508"}, {32, "Work601"}, {35, "Work604"},
        {36, "Work701"}, {44, "Work709"}, {45, "Work"},    {60, "Work"},
    };
    for (const auto& [position, name] : works) EXPECT_EQ(LegacyPositions::Work(position), name) << position;
    // Side jobs share the group digit but count from 11 inside it, so position 4, the first after
    // the four of group 1, is Work511.
    const std::vector<std::pair<int, std::string>> sideJobs{
        {0, "Work111"}, {3, "Work114"}, {4, "Work511"}, {8, "Work515"}, {9, "Work611"}, {16, "Work618"}, {17, "Work"},
    };
    for (const auto& [position, name] : sideJobs) EXPECT_EQ(LegacyPositions::WorkAdditional(position), name) << position;
    EXPECT_EQ(LegacyPositions::Quick("Mood", 1), "Mood02");
    EXPECT_EQ(LegacyPositions::Study(13), "Study14");
}

// Compares position by position up to the end of the list only; what a table answers beyond that
// needs a check of its own.
template <class List, class Name>
void ExpectNamesOf(const List& list, Name name) {
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(name(static_cast<int>(i)), list[i]->CommonKey()) << i;
}

int SizeOf(const auto& list) { return static_cast<int>(list.size()); }

// The earlier format kept positions in the catalogue's own lists: each position must name the
// record the catalogue holds there, and the first position past a list with an end must name none.
TEST(SaveMigrationTablesTests, EveryPositionNamesTheCatalogueRecordAtIt) {
    const auto catalogue = CatalogueLoader::Load(OfferCatalogue::Load());
    for (const char* category : {"Cloth", "Car", "Home", "Food", "Family"}) {
        ExpectNamesOf(catalogue->ItemsOf(*ParseItemType(category)),
                      [category](int p) { return LegacyPositions::Possession(category, p); });
    }
    ExpectNamesOf(catalogue->Works, LegacyPositions::Work);
    ExpectNamesOf(catalogue->WorksAdditional, LegacyPositions::WorkAdditional);
    ExpectNamesOf(catalogue->Studies, LegacyPositions::Study);
    ExpectNamesOf(catalogue->Healths, [](int p) { return LegacyPositions::Quick("Health", p); });
    ExpectNamesOf(catalogue->Moods, [](int p) { return LegacyPositions::Quick("Mood", p); });
    EXPECT_EQ(catalogue->StudyPremium->CommonKey(), "StudyPremium01");

    // The size of a list is the first position past it. Only the tables with an end are checked
    // here, as the others go on making names.
    EXPECT_EQ(LegacyPositions::Possession("Cloth", SizeOf(catalogue->Clothes)), "");
    EXPECT_EQ(LegacyPositions::Possession("Car", SizeOf(catalogue->Cars)), "");
    EXPECT_EQ(LegacyPositions::Work(SizeOf(catalogue->Works)), "Work");
    EXPECT_EQ(LegacyPositions::WorkAdditional(SizeOf(catalogue->WorksAdditional)), "Work");
}

}  // namespace
}  // namespace ll

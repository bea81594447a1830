// The character picture lookups: which head the stats choose, how premium clothes continue
// the base numbering, the error of every missing entry, and the real manifest serving them all.

#include <gtest/gtest.h>

#include "foundation/ArtController.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "foundation/CharacterArtProvider.h"
#include "foundation/F.h"
#include "support/GameFixture.h"

namespace ll {
namespace {

using testing::EngineTest;

// Checks the chain that turns a character's stats and possessions into picture names. Pure lookups
// come first: mood and age bands, then clothes indexes that run on from the base list into the
// premium one. After them the two providers are filled by hand or from the manifest, and Init
// picks the entries for a race and sex that the later getters read from. Init must therefore
// succeed before a getter's answer means anything for that character, and a missing entry shows up
// as SpriteNotFound with its own message.
TEST(HeadFromStats, MoodPictureBands) {
    struct Case {
        float health, mood;
        bool onlyHappy;
        Mood expected;
    };
    const Case cases[] = {
        {24.9F, 80.0F, false, Mood::SickOk}, {25.0F, 80.0F, false, Mood::Happy},   {10.0F, 10.0F, false, Mood::SickSad},
        {50.0F, 24.9F, false, Mood::Moody},  {50.0F, 50.0F, false, Mood::Default}, {50.0F, 25.0F, false, Mood::Neutral},
        {50.0F, 75.0F, false, Mood::Happy},  {1.0F, 1.0F, true, Mood::Happy},
    };
    // The cases sit on the edges of the bands. Health below 25 gives a sick face, so 24.9 is sick
    // and 25.0 is not; mood changes picture at 25, 50 and 75, each bound belonging to the band
    // above it. The last case shows that onlyHappy overrides even the worst stats.
    for (const Case& c : cases) {
        EXPECT_EQ(ArtController::MoodPicture(c.health, c.mood, c.onlyHappy), c.expected)
            << "health " << c.health << " mood " << c.mood;
    }
}

TEST(HeadFromStats, AgeGroupBounds) {
    EXPECT_EQ(AgeExtension::GetAge(34), Age::Young);
    // A bound belongs to the older group: 35 is already Adult and 60 already Old.
    EXPECT_EQ(AgeExtension::GetAge(35), Age::Adult);
    EXPECT_EQ(AgeExtension::GetAge(59), Age::Adult);
    EXPECT_EQ(AgeExtension::GetAge(60), Age::Old);
}

ClothesSpritesDatabase::Entry Wardrobe(std::vector<int> baseIndexes) {
    // The base list holds just the indexes asked for, so a test can leave gaps, while the premium
    // list is numbered 0 to 2 on its own.
    ClothesSpritesDatabase::Entry entry{Sex::Male, {}, {}};
    for (int index : baseIndexes) entry.base.push_back({index, "base" + std::to_string(index)});
    for (int index = 0; index < 3; ++index) entry.premium.push_back({index, "premium" + std::to_string(index)});
    return entry;
}

TEST(ClothesLookup, PremiumClothesContinueTheBaseNumbering) {
    const auto entry = Wardrobe({-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(ClothesSpritesDatabase::GetClothes(entry, -1), "base-1");
    // The base indexes end at 9, so 10 is premium 0 and 12 is premium 2. Index -1 is an ordinary
    // base entry and does not shift the numbering.
    EXPECT_EQ(ClothesSpritesDatabase::GetClothes(entry, 10), "premium0");
    EXPECT_EQ(ClothesSpritesDatabase::GetClothes(entry, 12), "premium2");
    EXPECT_THROW(
        {
            try {
                // 13 would be premium 3, one past the last of the three.
                ClothesSpritesDatabase::GetClothes(entry, 13);
            } catch (const SpriteNotFound& error) {
                // EXPECT_THROW checks only the type, so the text is compared here and the error is
                // then thrown on for the outer check to see.
                EXPECT_STREQ(error.what(), "Required premium cloth sprite was not found!");
                throw;
            }
        },
        SpriteNotFound);
}

TEST(ClothesLookup, AGapInsideTheBaseRangeIsAnError) {
    // The list has lost an entry, but its highest index is still 9, so 5 stays within the base
    // range. The base message below proves that the lookup did not move on to the premium clothes.
    const auto entry = Wardrobe({-1, 0, 1, 2, 3, 4, 6, 7, 8, 9});
    try {
        ClothesSpritesDatabase::GetClothes(entry, 5);
        FAIL() << "index 5 is missing";
    } catch (const SpriteNotFound& error) {
        EXPECT_STREQ(error.what(), "Required cloth sprite was not found!");
    }
}

// Turns a lookup into the text of its error, so that both outcomes can be compared as strings.
// Other exception types are not caught and fail the test.
std::string MessageOf(const std::function<void()>& lookup) {
    try {
        lookup();
    } catch (const SpriteNotFound& error) {
        return error.what();
    }
    return "no error";
}

class ProvidersTest : public EngineTest {
protected:
    CharacterAppearanceProvider& Appearance() { return CharacterAppearanceProvider::Instance(); }
    CharacterArtProvider& Art() { return CharacterArtProvider::Instance(); }
};

TEST_F(ProvidersTest, EveryMissingEntryNamesItsDatabase) {
    // White male only: every other character lacks its entries in turn.
    auto& appearance = Appearance();
    appearance.clothesDatabase.entries = {Wardrobe({-1, 0})};
    // Clothes are looked up first and by sex alone, so the male wardrobe is no help to a woman.
    // Each step below fills one more database, and the message moves on to the next: heads,
    // mobile, body, families.
    EXPECT_EQ(MessageOf([&] { appearance.Init(Race::White, Sex::Female); }), "Required clothes sprite provider was not found!");
    EXPECT_EQ(MessageOf([&] { appearance.Init(Race::White, Sex::Male); }), "Required heads sprites provider was not found!");
    appearance.headsDatabase.entries = {{Race::White, Sex::Male, {{Age::Young, Mood::Happy, "head"}}}};
    EXPECT_EQ(MessageOf([&] { appearance.Init(Race::White, Sex::Male); }), "Required mobile sprites provider was not found!");
    appearance.mobileDatabase.entries = {{Race::White, Sex::Male, "hand", "player", {"d0", "d1"}, "mother"}};
    EXPECT_EQ(MessageOf([&] { appearance.Init(Race::White, Sex::Male); }), "Required body sprites provider was not found!");
    appearance.bodyDatabase.entries = {{Race::White, Sex::Male, "body", "bodyHand"}};
    EXPECT_EQ(MessageOf([&] { appearance.Init(Race::White, Sex::Male); }), "Required families sprites provider was not found!");
    appearance.familyDatabase.entries = {{Race::White, Sex::Male, {{2, "family2"}}}};
    EXPECT_EQ(MessageOf([&] { appearance.Init(Race::White, Sex::Male); }), "no error");

    // Init needs only an entry for the character, not a full one. Gaps inside it, such as the
    // missing Old head, come to light when that picture is asked for.
    EXPECT_EQ(MessageOf([&] { appearance.GetHeadSprite(Age::Old, Mood::Happy); }), "Required head sprite was not found!");
    EXPECT_EQ(MessageOf([&] { appearance.GetFamilySprite(1); }), "Required family sprite was not found!");
    EXPECT_EQ(appearance.GetDarlingSprite(1), "d1");

    auto& art = Art();
    EXPECT_EQ(MessageOf([&] { art.Init(Race::White, Sex::Male); }), "Required victory sprite provider was not found!");
    art.victoryDatabase.entries = {{Race::White, Sex::Male, "victory"}};
    EXPECT_EQ(MessageOf([&] { art.Init(Race::White, Sex::Male); }), "Required bankrupt sprite provider was not found!");
    art.bankruptDatabase.entries = {{Race::White, Sex::Male, "bankrupt"}};
    EXPECT_EQ(MessageOf([&] { art.Init(Race::White, Sex::Male); }), "Required work sprite provider was not found!");
    art.workDatabase.entries = {{Race::White, Sex::Male, {{"101", "office"}}}};
    EXPECT_EQ(MessageOf([&] { art.Init(Race::White, Sex::Male); }), "no error");
    EXPECT_EQ(art.GetWorkSprite("101"), "office");
    // Work keys have to match whole: "10" is not accepted as the beginning of "101".
    EXPECT_EQ(MessageOf([&] { art.GetWorkSprite("10"); }), "Required work sprite was not found!");
}

TEST_F(ProvidersTest, AFailedInitKeepsTheSelectionsFoundBeforeIt) {
    auto& appearance = Appearance();
    appearance.LoadDatabases();
    appearance.Init(Race::Black, Sex::Female);
    // Kept as a copy, so the later Init cannot change the value it is compared with.
    const std::string blackFemaleBody = appearance.GetBodySprite();
    // A database without the white male's phone entry: clothes and heads switch, the body stays.
    std::erase_if(appearance.mobileDatabase.entries, [](const auto& e) { return e.race == Race::White && e.sex == Sex::Male; });
    EXPECT_THROW(appearance.Init(Race::White, Sex::Male), SpriteNotFound);
    // Init replaces its selections one by one and does not roll back. Clothes and heads were
    // already the white man's when the phone lookup threw, and the body comes after it, so the
    // provider is left holding a mix of two characters.
    EXPECT_EQ(appearance.GetHeadSprite(Age::Young, Mood::Happy), "art:heads/white_male_young_happy");
    EXPECT_EQ(appearance.GetClothesSprite(-1), "art:clothes/male_none");
    EXPECT_EQ(appearance.GetBodySprite(), blackFemaleBody);
}

TEST_F(ProvidersTest, TheManifestServesEveryCharacter) {
    auto& appearance = Appearance();
    auto& art = Art();
    appearance.LoadDatabases();
    art.LoadDatabases();
    for (const Sex sex : {Sex::Male, Sex::Female}) {
        for (const Race race : {Race::White, Race::Black, Race::Asian}) {
            SCOPED_TRACE(std::string(ToString(race)) + " " + std::string(ToString(sex)));
            ASSERT_NO_THROW(appearance.Init(race, sex));
            ASSERT_NO_THROW(art.Init(race, sex));
            for (const Age age : {Age::Young, Age::Adult, Age::Old}) {
                // The loop casts every number from 0 to SickSad, so it relies on the moods having
                // consecutive values with SickSad last; a mood added after it would go unchecked.
                for (int mood = 0; mood <= static_cast<int>(Mood::SickSad); ++mood) {
                    EXPECT_FALSE(appearance.GetHeadSprite(age, static_cast<Mood>(mood)).empty());
                }
            }
            EXPECT_FALSE(appearance.GetClothesSprite(-1).empty());
            EXPECT_FALSE(appearance.GetPremiumClothesSprite(0).empty());
            EXPECT_FALSE(appearance.GetMobilePlayerSprite().empty());
            EXPECT_FALSE(appearance.GetMotherSprite().empty());
            EXPECT_FALSE(art.GetVictorySprite().empty());
            EXPECT_FALSE(art.GetBankruptSprite().empty());
        }
    }
}

TEST_F(ProvidersTest, AFamilyLookupRemembersItsIndex) {
    auto& appearance = Appearance();
    appearance.LoadDatabases();
    appearance.Init(Race::Asian, Sex::Male);
    EXPECT_EQ(appearance.FamilyIndex(), 0);
    appearance.GetFamilySprite(3);
    EXPECT_EQ(appearance.FamilyIndex(), 3);
    // The index is stored only once a picture is found, so a failed lookup leaves the last good
    // one, 3, in place.
    EXPECT_THROW(appearance.GetFamilySprite(99), SpriteNotFound);
    EXPECT_EQ(appearance.FamilyIndex(), 3);
}

TEST_F(ProvidersTest, PossessionPicturesContinueIntoPremiumLists) {
    Object& holder = Engine::Get().PersistentRoot().AddChild("Art");
    auto& art = holder.AddComponent<ArtController>();
    art.Cars = {"c0", "c1", "c2", "c3"};
    art.PremiumCars = {"p0", "p1"};
    art.Cats = {"cat0"};
    art.PremiumCats = {"cat-premium0"};
    art.Homes = {"h0"};
    art.PremiumHomes = {"hp0"};
    art.Home0 = "no-home";
    Appearance().LoadDatabases();
    // The empty clothes picture checked below depends on the selected sex, so a character must be
    // chosen first.
    Appearance().Init(Race::White, Sex::Female);
    // There are four base cars, so car 5 is premium 5 - 4 = 1. With a single base cat, cat 1 is
    // already premium 0.
    EXPECT_EQ(art.GetSprite(ItemType::Car, 5), "p1");
    EXPECT_EQ(art.GetSprite(ItemType::Cat, 1), "cat-premium0");
    // Here the index counts within the premium list itself, with no base length taken off.
    EXPECT_EQ(art.GetPremiumSprite(ItemType::Home, 0), "hp0");
    EXPECT_EQ(art.GetSprite(ItemType::NoAds, 0), "");
    // Index -1 stands for owning nothing. A home and clothes have a picture for that, while a car
    // gives an empty name.
    EXPECT_EQ(art.GetItemSprite(ItemType::Home, -1, false), "no-home");
    EXPECT_EQ(art.GetItemSprite(ItemType::Cloth, -1, false), "art:clothes/female_none");
    EXPECT_EQ(art.GetItemSprite(ItemType::Car, -1, false), "");
    // The last argument marks the index as a premium one; without it, car 1 would fall in the base
    // list.
    EXPECT_EQ(art.GetItemSprite(ItemType::Car, 1, true), "p1");
}

}  // namespace
}  // namespace ll

// The picture manifest must serve every lookup the character databases make,
// and every picture it names must be a real PNG of the size the layout expects.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/AssetFiles.h"

namespace ll::test {
namespace {

// Checks the picture manifest art.json against what lookups by race, sex and key rely on: a single
// matching entry, complete and unrepeated keys inside it, and one canvas size for pictures laid
// over each other. The tests share one parsed copy of the manifest, find entries through EntryFor
// and open pictures through HeaderOf, which is a check in itself; only PNG headers are read, never
// pixels. The last two tests compare manifest and art folder in both directions. Tests that need a
// catalogue file skip when it is absent.
const std::vector<std::string> kRaces = {"White", "Black", "Asian"};
const std::vector<std::string> kSexes = {"Male", "Female"};
const std::vector<std::string> kAges = {"Young", "Adult", "Old"};
// With the three ages this asks for 18 heads of each character.
const std::vector<std::string> kMoods = {"Happy", "Default", "Neutral", "Moody", "SickOk", "SickSad"};

// Parsed on the first call, so a broken file fails inside a test and not before main. EntryFor
// hands out pointers into this object, which therefore has to live as long as the process.
const nlohmann::json& Manifest() {
    static const nlohmann::json manifest = LoadJson(AssetsDir() / "data" / "art.json");
    return manifest;
}

// Cuts the four characters of "art:", so "art:heads/nosuch" becomes art/heads/nosuch.png under the
// assets folder. The argument must carry that prefix, as nothing here checks it.
std::filesystem::path FileOf(const std::string& picture) { return AssetsDir() / "art" / (picture.substr(4) + ".png"); }

// The single entry of `database` for this race and sex; fails the test on none or several.
const nlohmann::json* EntryFor(const std::string& database, const std::string& race, const std::string& sex) {
    const nlohmann::json* found = nullptr;
    int count = 0;
    for (const auto& entry : Manifest().at(database)) {
        // An empty race matches on sex alone and leaves the "race" field unread, which is how the
        // clothes are looked up.
        if (entry.at("sex") == sex && (race.empty() || entry.at("race") == race)) {
            found = &entry;
            ++count;
        }
    }
    // This only records the failure and goes on: with no match the result is null, with several it
    // is the last one. Callers therefore assert on null before they use it.
    EXPECT_EQ(count, 1) << database << " entries for " << race << " " << sex;
    return found;
}

// Walks the whole tree, so a picture added anywhere in the manifest is checked without a change
// here.
void CollectPictures(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_string()) {
        // Catalogue pictures ("emoji:...") are not ours to check.
        const auto& text = node.get_ref<const std::string&>();
        // A string with '<' in it is passed over even with the right prefix, so it is neither
        // opened nor counted as listed.
        if (text.rfind("art:", 0) == 0 && text.find('<') == std::string::npos) out.push_back(text);
    } else if (node.is_object() || node.is_array()) {
        // Iterating over an object gives its values, so field names are never taken for pictures.
        for (const auto& child : node) CollectPictures(child, out);
    }
}

// Repeats are kept; callers that need each file once put the result in a set.
std::vector<std::string> AllPictures() {
    std::vector<std::string> pictures;
    CollectPictures(Manifest(), pictures);
    return pictures;
}

// On a file that cannot be read as PNG it records a failure and returns a default header, so the
// caller carries on with its other pictures. Several tests call it only for this check and drop
// the result.
PngHeader HeaderOf(const std::string& picture) {
    auto header = ReadPngHeader(FileOf(picture));
    EXPECT_TRUE(header.has_value()) << picture << " is not a PNG";
    return header.value_or(PngHeader{});
}

TEST(ArtManifest, EveryRaceAndSexHasAHeadForEachAgeAndMood) {
    for (const auto& race : kRaces) {
        for (const auto& sex : kSexes) {
            const auto* entry = EntryFor("heads", race, sex);
            ASSERT_NE(entry, nullptr);
            std::set<std::pair<std::string, std::string>> seen;
            for (const auto& sprite : entry->at("sprites")) {
                // The insertion fails for a pair of age and mood already seen. Looking only for
                // missing pairs, as the loops below do, would let a second sprite for the same
                // pair through.
                EXPECT_TRUE(seen.emplace(sprite.at("age"), sprite.at("mood")).second)
                    << race << " " << sex << " has a second " << sprite.at("age") << " " << sprite.at("mood");
                EXPECT_EQ(HeaderOf(sprite.at("picture")).width, 256u);
            }
            for (const auto& age : kAges)
                for (const auto& mood : kMoods)
                    EXPECT_TRUE(seen.count({age, mood})) << race << " " << sex << " lacks " << age << " " << mood;
        }
    }
}

TEST(ArtManifest, HeadsOfOneCharacterAreAllDifferentPictures) {
    // A copy-pasted name would make two moods show the same face.
    std::set<std::string> names;
    for (const auto& entry : Manifest().at("heads"))
        for (const auto& sprite : entry.at("sprites")) names.insert(sprite.at("picture"));
    // 3 races, 2 sexes, 3 ages and 6 moods make 108. The set drops repeats, so a name used twice,
    // even by two different characters, brings the count below that.
    EXPECT_EQ(names.size(), kRaces.size() * kSexes.size() * kAges.size() * kMoods.size());
}

TEST(ArtManifest, BodyHandsAndClothesShareTheFigureCanvas) {
    const auto& figure = Manifest().at("figure");
    // The manifest states the canvas once, and each layer's real PNG size is held against it; a
    // layer of another size would not line up with the rest.
    const std::uint32_t width = figure.at("width"), height = figure.at("height");
    std::vector<std::string> layers;
    for (const auto& race : kRaces) {
        for (const auto& sex : kSexes) {
            const auto* entry = EntryFor("bodies", race, sex);
            ASSERT_NE(entry, nullptr);
            layers.push_back(entry->at("body"));
            layers.push_back(entry->at("hand"));
        }
    }
    for (const auto& entry : Manifest().at("clothes")) {
        // Both lists must be present for each sex, because a missing one makes at() throw and so
        // fails the test.
        for (const auto& list : {"base", "premium"})
            for (const auto& sprite : entry.at(list)) layers.push_back(sprite.at("picture"));
    }
    for (const auto& layer : layers) {
        auto header = HeaderOf(layer);
        EXPECT_EQ(header.width, width) << layer;
        EXPECT_EQ(header.height, height) << layer;
    }
    const auto& head = figure.at("head");
    // The head's box may touch the right edge of the canvas but not cross it.
    EXPECT_LE(head.at("x").get<int>() + head.at("width").get<int>(), int(width));
}

// Returns the indexes as a set and fails on a repeated one, which the set alone would hide.
std::set<int> IndexesOf(const nlohmann::json& list) {
    std::set<int> indexes;
    for (const auto& sprite : list) EXPECT_TRUE(indexes.insert(sprite.at("index").get<int>()).second);
    return indexes;
}

// Both ends are included: Range(-1, 10) holds 12 values.
std::set<int> Range(int first, int last) {
    std::set<int> values;
    for (int i = first; i <= last; ++i) values.insert(i);
    return values;
}

TEST(ArtManifest, ClothesCoverTheNakedLookTheCatalogueAndThePremiumOutfits) {
    for (const auto& sex : kSexes) {
        // Clothes are kept by sex only, hence the empty race.
        const auto* entry = EntryFor("clothes", "", sex);
        ASSERT_NE(entry, nullptr);
        // Equality of sets catches a gap as well as an index too many, so a new outfit has to be
        // added to this range too.
        EXPECT_EQ(IndexesOf(entry->at("base")), Range(-1, 10)) << sex;
        EXPECT_EQ(IndexesOf(entry->at("premium")), Range(0, 1)) << sex;
    }
}

TEST(ArtManifest, PhoneHasHandPlayerDarlingsAndMotherForEveryone) {
    const auto& phone = Manifest().at("phone");
    const std::uint32_t width = phone.at("width"), height = phone.at("height");
    const auto& screen = phone.at("screen");
    // The screen is an area inside the phone picture and must end within it on both axes.
    EXPECT_LE(screen.at("x").get<std::uint32_t>() + screen.at("width").get<std::uint32_t>(), width);
    EXPECT_LE(screen.at("y").get<std::uint32_t>() + screen.at("height").get<std::uint32_t>(), height);
    for (const auto& race : kRaces) {
        for (const auto& sex : kSexes) {
            const auto* entry = EntryFor("mobile", race, sex);
            ASSERT_NE(entry, nullptr);
            auto hand = HeaderOf(entry->at("hand"));
            // The hand has to be exactly as large as the phone canvas; the portraits below only
            // have to be readable PNGs.
            EXPECT_EQ(hand.width, width);
            EXPECT_EQ(hand.height, height);
            HeaderOf(entry->at("player"));
            HeaderOf(entry->at("mother"));
            // The phone picks the darling by the family index, so one per family picture.
            EXPECT_GE(entry->at("darlings").size(), 5u) << race << " " << sex;
            for (const auto& darling : entry->at("darlings")) HeaderOf(darling);
        }
    }
}

TEST(ArtManifest, FamiliesVictoryAndBankruptcyExistForEveryone) {
    for (const auto& race : kRaces) {
        for (const auto& sex : kSexes) {
            const auto* family = EntryFor("families", race, sex);
            ASSERT_NE(family, nullptr);
            // Five family pictures, 0 to 4, matching the minimum of five darlings the phone test
            // asks for. Adding a family means raising both.
            EXPECT_EQ(IndexesOf(family->at("sprites")), Range(0, 4)) << race << " " << sex;
            for (const auto& database : {"victory", "bankrupt"}) {
                const auto* entry = EntryFor(database, race, sex);
                ASSERT_NE(entry, nullptr);
                HeaderOf(entry->at("picture"));
            }
        }
    }
}

TEST(ArtManifest, EveryJobKeyHasASectionPictureForEveryone) {
    // Main jobs by section, then the side jobs of s1, s5 and s6.
    const std::vector<std::pair<int, int>> mainJobs = {{1, 6}, {2, 5}, {3, 5}, {4, 8}, {5, 8}, {6, 4}, {7, 9}};
    // Main jobs count from section * 100 + 1 and side jobs from 10 higher: section 1 gives 101 to
    // 106 and 111 to 114, section 5 ends its side jobs at 515. The two ranges stay apart because
    // no section has more than 9 main jobs.
    const std::vector<std::pair<int, int>> sideJobs = {{1, 4}, {5, 5}, {6, 8}};
    std::vector<std::string> keys;
    for (auto [section, count] : mainJobs)
        for (int n = 1; n <= count; ++n) keys.push_back(std::to_string(section * 100 + n));
    for (auto [section, count] : sideJobs)
        for (int n = 1; n <= count; ++n) keys.push_back(std::to_string(section * 100 + 10 + n));
    // The pairs above add up to 45 main and 17 side jobs; a slip in those tables stops the test
    // here, before any picture is blamed.
    ASSERT_EQ(keys.size(), 45u + 17u);
    for (const auto& race : kRaces) {
        for (const auto& sex : kSexes) {
            const auto* entry = EntryFor("work", race, sex);
            ASSERT_NE(entry, nullptr);
            // Also catches a key listed twice, since emplace refuses the second one.
            std::map<std::string, std::string> pictures;
            for (const auto& sprite : entry->at("sprites"))
                EXPECT_TRUE(pictures.emplace(sprite.at("key"), sprite.at("picture")).second) << sprite.at("key");
            // Has to come before the comparisons below: operator[] creates an empty string for a
            // missing key, and two missing keys would then compare as equal.
            for (const auto& key : keys) EXPECT_TRUE(pictures.count(key)) << race << " " << sex << " lacks job " << key;
            // Jobs of one section share its picture; different sections do not.
            EXPECT_EQ(pictures["101"], pictures["106"]);
            // A main job and a side job of one section, so both kinds must share the picture.
            EXPECT_EQ(pictures["501"], pictures["515"]);
            EXPECT_NE(pictures["106"], pictures["201"]);
        }
    }
}

// The test above works from a fixed list of keys; this one takes them from the catalogue itself,
// so a job added there without a picture fails here.
TEST(ArtManifest, EveryJobOfTheCatalogueHasAPicture) {
    auto worksFile = AssetsDir() / "data" / "catalogue" / "works.json";
    if (!std::filesystem::exists(worksFile)) GTEST_SKIP() << "no catalogue yet";
    const auto works = LoadJson(worksFile);
    for (const auto& entry : Manifest().at("work")) {
        std::set<std::string> keys;
        for (const auto& sprite : entry.at("sprites")) keys.insert(sprite.at("key"));
        for (const auto& list : {"Works", "WorksAdditional"})
            for (const auto& work : works.at(list))
                EXPECT_TRUE(keys.count(work.at("key")))
                    << entry.at("race") << " " << entry.at("sex") << " lacks " << work.at("key");
    }
}

TEST(ArtManifest, InterfaceHasLogoBackgroundStatusAndTabIcons) {
    const auto& ui = Manifest().at("interface");
    // The logo must be square.
    EXPECT_EQ(HeaderOf(ui.at("logo")).width, HeaderOf(ui.at("logo")).height);
    auto background = HeaderOf(ui.at("menuBackground"));
    // Multiplied crosswise to stay in whole numbers: 1080 by 1920 gives 17280 on both sides.
    EXPECT_EQ(background.width * 16, background.height * 9) << "portrait 9:16";
    for (const auto& name : {"health", "mood", "money", "potion", "workTime"}) HeaderOf(ui.at("status").at(name));
    for (const auto& name : {"work", "study", "items", "phone", "shop", "casino"}) HeaderOf(ui.at("tabs").at(name));
}

TEST(ArtManifest, PossessionsHaveTheArtOnlyPictures) {
    const auto& possessions = Manifest().at("possessions");
    // A name missing from the manifest makes at() throw, which fails the test just as an
    // unreadable picture does.
    for (const auto& name : {"home0", "cup", "transparent", "sliderInactive", "sliderActive", "sliderCoffee"})
        HeaderOf(possessions.at(name));
}

TEST(ArtManifest, PossessionListsRepeatTheCataloguePicturesInOrder) {
    auto catalogueFile = AssetsDir() / "data" / "catalogue" / "items.json";
    if (!std::filesystem::exists(catalogueFile)) GTEST_SKIP() << "no catalogue yet";
    const auto items = LoadJson(catalogueFile);
    const auto& possessions = Manifest().at("possessions");
    struct ListCase {
        const char* list;
        const char* itemType;
        bool premium;
    };
    // Ties each manifest list to an item type and to the premium or the ordinary half of its
    // records.
    const std::vector<ListCase> lists = {
        {"cars", "Car", false},         {"premiumCars", "Car", true}, {"homes", "Home", false},
        {"premiumHomes", "Home", true}, {"foods", "Food", false},     {"cats", "Cat", false},
        {"premiumCats", "Cat", true},   {"dogs", "Dog", false},       {"premiumDogs", "Dog", true},
    };
    for (const auto& [list, itemType, premium] : lists) {
        std::vector<std::string> expected;
        // A type the catalogue lacks counts as an empty list, and the manifest's list must then be
        // empty as well.
        for (const auto& record : items.value(itemType, nlohmann::json::array()))
            if (record.value("isPremium", false) == premium) expected.push_back(record.at("picture"));
        // Vectors are compared, so the order matters too: the same pictures in another order fail.
        EXPECT_EQ(possessions.at(list).get<std::vector<std::string>>(), expected)
            << list << " differs from the catalogue: run tools/art/generate.py";
    }
    // A single picture and not a list, held against the first Parrot record.
    EXPECT_EQ(possessions.at("parrot"), items.at("Parrot").at(0).at("picture"));
}

TEST(ArtManifest, EveryPictureIsAColourPngOfModestSize) {
    auto listed = AllPictures();
    ASSERT_FALSE(listed.empty());
    // Jobs of one section share a picture: count each file once.
    std::set<std::string> pictures(listed.begin(), listed.end());
    std::uintmax_t total = 0;
    for (const auto& picture : pictures) {
        auto file = FileOf(picture);
        // Stops the test at once, because file_size below would throw on a missing file.
        ASSERT_TRUE(std::filesystem::exists(file)) << picture << " has no file " << file;
        auto header = HeaderOf(picture);
        // In a PNG header colour type 6 is RGB with alpha and 2 is plain RGB; greyscale and
        // palette pictures are turned down.
        EXPECT_TRUE(header.colourType == 6 || header.colourType == 2) << picture << " is neither RGBA nor RGB";
        EXPECT_GE(header.width, 64u) << picture;
        EXPECT_LE(header.width, 1080u) << picture;
        EXPECT_LE(header.height, 1920u) << picture;
        auto size = std::filesystem::file_size(file);
        // An empty picture compresses to very little, so this one is excused from the lower size
        // limit but from no other check.
        const bool meantToBeEmpty = picture == Manifest().at("possessions").at("transparent");
        if (!meantToBeEmpty) {
            EXPECT_GT(size, 500u) << picture << " looks empty";
        }
        EXPECT_LT(size, 1'500'000u) << picture;
        total += size;
    }
    // The limit on the sum is much tighter than the limit on one file: fourteen pictures just
    // under 1.5 MB would already break it.
    EXPECT_LT(total, 20'000'000u);
}

TEST(ArtManifest, EveryCommittedPictureIsListed) {
    // A picture on disk that no entry names is a lookup that was forgotten.
    auto listed = AllPictures();
    // Paths are compared as text. Both sides start from AssetsDir() / "art", so the same file is
    // spelled the same way.
    std::set<std::filesystem::path> named;
    for (const auto& picture : listed) named.insert(FileOf(picture));
    for (const auto& file : std::filesystem::recursive_directory_iterator(AssetsDir() / "art")) {
        // Folders and files of other kinds are passed over, so only PNGs need an entry.
        if (file.path().extension() != ".png") continue;
        EXPECT_TRUE(named.count(file.path())) << file.path() << " is unlisted";
    }
}

}  // namespace
}  // namespace ll::test

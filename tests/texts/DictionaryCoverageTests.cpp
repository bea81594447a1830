/*
 * Gathers text keys into sets of strings and looks each one up in the dictionary read from its own
 * files. Free functions build the sets by matching a pattern in the sources, walking JSON by
 * member name and repeating the naming schemes of the code; the shared fixture reads the
 * dictionary before each test and reports a missing key with the place it came from. Other tests
 * take keys from the loaded catalogue and offers, or compare the records with one another. The
 * last two fixtures run the real game scene, to reach keys bound to labels and to see gendered job
 * names on screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <map>
#include <set>
#include <sstream>

#include "catalogue/CatalogueLoader.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "foundation/DeathType.h"
#include "foundation/LocalizationController.h"
#include "foundation/SaveManager.h"
#include "platform/PreferencesStore.h"
#include "monetisation/OfferCatalogue.h"
#include "shell/LocalizatedText.h"
#include "support/GameFixture.h"
#include "views/phone/MessageController.h"

// Every key that the game's code or designer data looks up must be in the dictionary,
// in both languages. Keys come from three places: literals in the sources, key fields
// of the designer data, and the families of keys that code composes.
namespace ll {
namespace {

// The build defines the macro as the project's root; the scans below read src, app and assets/data
// under it from disk, so the tests need the source tree present.
const std::filesystem::path kSource = LL_SOURCE_DIR;

// Literal keys in source text: GetText("…") and a localized label made with its key.
std::set<std::string> KeysInSource(const std::string& text) {
    // Static, so the pattern is compiled once and not for each file. The closing parenthesis must
    // follow the literal directly: GetText("A") gives A, while GetText("A" + part) gives nothing,
    // which is why composed keys have a list of their own.
    static const std::regex literal(R"re((?:GetText|LocalizatedText>)\(\s*"((?:[^"\\]|\\.)+)"\s*\))re");
    std::set<std::string> keys;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
        // Group 1 is the text between the quotes as it is written, with escape sequences left
        // undecoded.
        keys.insert((*it)[1].str());
    }
    return keys;
}

// Designer fields that hold keys: "…Key" members, and "keys…" or "…Keys" lists.
void KeysInData(const nlohmann::json& json, std::set<std::string>& keys) {
    // Strings directly in an array add nothing here: only the name of the member that holds them
    // makes them keys, and that is known one level up.
    if (json.is_array()) {
        for (const auto& element : json) KeysInData(element, keys);
        return;
    }
    if (!json.is_object()) return;
    for (const auto& [name, value] : json.items()) {
        // A contact's saveKey names its stored record, not a text.
        const bool keyField = name.size() > 3 && name.ends_with("Key") && name != "saveKey";
        const bool keyList = name.starts_with("keys") || name.ends_with("Keys");
        // An empty value means that the record has no such text, so it is not counted as a missing
        // key.
        if (keyField && value.is_string() && !value.get<std::string>().empty()) keys.insert(value.get<std::string>());
        if (keyList && value.is_array()) {
            for (const auto& element : value) {
                if (element.is_string()) keys.insert(element.get<std::string>());
            }
        }
        // Goes on into the value even when it was just read as a key list; its strings are not
        // added twice, but objects inside it are searched.
        KeysInData(value, keys);
    }
}

// A file that cannot be opened reads as empty text: no keys from a source file, but a parse error
// from a JSON one.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> SourceKeys() {
    std::set<std::string> keys;
    for (const char* folder : {"src", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            // A key found in several files stays once; merge leaves the duplicates behind in the
            // temporary set.
            keys.merge(KeysInSource(ReadText(entry.path())));
        }
    }
    return keys;
}

std::set<std::string> DataKeys() {
    std::set<std::string> keys;
    const auto data = kSource / "assets" / "data";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        // The dictionary's own files lie directly in texts and are skipped, since they define keys
        // and do not look them up.
        const bool dictionary = entry.path().parent_path() == data / "texts";
        if (entry.path().extension() != ".json" || dictionary) continue;
        // Malformed JSON throws and so fails the test, where skipping the file would hide its
        // keys.
        KeysInData(nlohmann::json::parse(ReadText(entry.path())), keys);
    }
    return keys;
}

// Keys the code puts together from parts.
std::set<std::string> ComposedKeys() {
    std::set<std::string> keys;
    for (int i = 1; i <= MessageController::ParrotPhrazeCount; ++i) keys.insert("ParrotPhraze" + std::to_string(i));
    for (const char* stat : {"Health", "Mood"}) {
        // Every stat, band and suffix is combined, from Health100_01 to Mood25_15: 2 x 4 x 7 = 56
        // keys.
        for (const char* band : {"100", "75", "50", "25"}) {
            for (const char* suffix : {"_01", "_02", "_11", "_12", "_13", "_14", "_15"}) {
                keys.insert(std::string(stat) + band + suffix);
            }
        }
    }
    for (int work = 1; work <= 4; ++work) keys.insert("DeathWork0" + std::to_string(work));
    // Counts on the enum running from 0 to Age without gaps; a type added after Age would not be
    // covered until this bound moves.
    for (int type = 0; type <= static_cast<int>(DeathType::Age); ++type) {
        for (int subtype = 1; subtype <= 3; ++subtype) {
            keys.insert("Death" + std::string(ToString(static_cast<DeathType>(type))) + std::to_string(subtype));
        }
    }
    for (const char* event : {"Girl", "Careerist", "Azart", "Idiot", "Doctor", "NoDoctor", "Legal", "Illegal", "Nothing"}) {
        keys.insert(std::string("DeathEvent") + event);
    }
    return keys;
}

class DictionaryCoverageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dictionary = LocalizationController::ReadDictionary(LocalizationController::DictionaryFiles());
        for (const auto& record : dictionary.records) known.insert(record.key);
    }
    // Expects and does not assert, so one run names all the missing keys.
    void ExpectKnown(const std::set<std::string>& keys, const char* where) {
        for (const auto& key : keys)
            EXPECT_TRUE(known.contains(key)) << "the dictionary lacks \"" << key << "\" (" << where << ")";
    }

    LocalizationDictionary dictionary;
    std::set<std::string> known;
};

// Proves the scanners on known input, with near misses among it: a literal given to another call,
// and a member named just "Key", which is too short to count as a key field.
TEST_F(DictionaryCoverageTest, ScannersFindKeysInCodeAndData) {
    const auto code = KeysInSource(R"(label.SetText(LocalizationController::GetText("Slot 21"));
        panel.AddComponent<LocalizatedText>("GameOverReady"); Label("not a key");)");
    EXPECT_EQ(code, (std::set<std::string>{"Slot 21", "GameOverReady"}));
    std::set<std::string> data;
    KeysInData(nlohmann::json::parse(R"({"list": [{"nameKey": "A", "Key": "id", "keysMood25": ["B", "C"]}],
        "rewardKeys": ["D"]})"),
               data);
    EXPECT_EQ(data, (std::set<std::string>{"A", "B", "C", "D"}));
}

TEST_F(DictionaryCoverageTest, EveryKeyTheCodeLooksUpIsThere) {
    const auto keys = SourceKeys();
    // An empty set would pass the check below without testing anything, so a scan that finds
    // nothing must fail here.
    ASSERT_FALSE(keys.empty());
    ExpectKnown(keys, "source");
}

TEST_F(DictionaryCoverageTest, EveryKeyOfTheDesignerDataIsThere) {
    const auto keys = DataKeys();
    ASSERT_FALSE(keys.empty());
    ExpectKnown(keys, "designer data");
}

TEST_F(DictionaryCoverageTest, EveryComposedKeyIsThere) { ExpectKnown(ComposedKeys(), "composed by code"); }

// The catalogue names its texts after its records' common keys.
TEST_F(DictionaryCoverageTest, EveryCatalogueRecordAndOfferHasItsTexts) {
    // The offers come first because the catalogue is loaded against them.
    const auto offers = OfferCatalogue::Load();
    const auto catalogue = CatalogueLoader::Load(offers);
    std::set<std::string> keys;
    const auto texts = [&keys](const auto& record) {
        keys.insert(record.NameKey());
        keys.insert(record.DescriptionKey());
    };
    const auto add = [&keys, &texts](const auto& record, bool get) {
        texts(record);
        // Only a record that says it has a text for getting it is asked for that key.
        if (get) keys.insert(record.GetKey());
    };
    // Relies on Parrot being the last item type, as the death types above rely on Age.
    for (int type = 0; type <= static_cast<int>(ItemType::Parrot); ++type) {
        for (const Item* item : catalogue->ItemsOf(static_cast<ItemType>(type))) add(*item, item->hasGetKey);
    }
    for (const auto* list : {&catalogue->Works, &catalogue->WorksAdditional}) {
        for (const Work* work : *list) add(*work, work->hasGetKey);
    }
    for (const Study* study : catalogue->Studies) add(*study, study->hasGetKey);
    // The premium study is held apart from the Studies list, so it needs its own call.
    add(*catalogue->StudyPremium, catalogue->StudyPremium->hasGetKey);
    for (const auto* list : {&catalogue->Healths, &catalogue->Moods}) {
        for (const Quick* quick : *list) texts(*quick);
    }
    ExpectKnown(keys, "catalogue records");

    std::set<std::string> offerKeys;
    const OfferCatalogue& o = *offers;
    for (const auto* list : {&o.ClothDatas, &o.CarDatas, &o.FamilyDatas, &o.MoneyDatas, &o.SalaryDatas, &o.AgeDatas, &o.HealDatas,
                             &o.SpecialDatas, &o.BundleDatas}) {
        for (const ProductData* product : *list) {
            // Offers store their keys as plain fields, and one left empty stands for no text.
            for (const std::string* key : {&product->NameKey, &product->DescriptionKey, &product->ValueKey}) {
                if (!key->empty()) offerKeys.insert(*key);
            }
        }
    }
    ExpectKnown(offerKeys, "offers");
}

TEST_F(DictionaryCoverageTest, EveryRecordSpeaksBothLanguages) {
    for (const auto& record : dictionary.records) {
        EXPECT_FALSE(record.key.empty());
        EXPECT_FALSE(record.english.empty()) << record.key;
        EXPECT_FALSE(record.russian.empty()) << record.key;
    }
}

// A woman's form stands in for a record of its own name without the suffix, and English, which
// has one form, reads the same for both.
TEST_F(DictionaryCoverageTest, EveryWomansFormHasItsRecordAndItsEnglish) {
    const std::string suffix = LocalizationController::FemaleFormSuffix;
    std::map<std::string, const LocalizationTextRecord*> byKey;
    // Keeps the first record where a key repeats. The pointers stay good because the fixture's
    // records are not changed during the test.
    for (const auto& record : dictionary.records) byKey.try_emplace(record.key, &record);
    int forms = 0;
    for (const auto& record : dictionary.records) {
        if (!record.key.ends_with(suffix)) continue;
        ++forms;
        // Cuts the suffix off the end: a key of ten characters with a suffix of three is looked up
        // by its first seven.
        const auto base = byKey.find(record.key.substr(0, record.key.size() - suffix.size()));
        // Asserts, because the lines after it read through the iterator.
        ASSERT_NE(base, byKey.end()) << record.key << " is the woman's form of no record";
        EXPECT_EQ(record.english, base->second->english) << record.key;
        EXPECT_NE(record.russian, base->second->russian) << record.key << " says nothing new";
    }
    // Without any form in the dictionary the loop would check nothing and still pass.
    EXPECT_GT(forms, 0);
}

// Labels bound to a key in the built scenes: keys that no literal scan sees.
class SceneKeysTest : public testing::GameSceneTest {};

TEST_F(SceneKeysTest, EveryLocalizedLabelOfTheScenesHasItsText) {
    for (const char* scene : {"Game", "Menu"}) {
        Engine::Get().LoadScene(scene);
        Frames(3);
        ASSERT_EQ(Engine::Get().ActiveSceneName(), scene);
        std::vector<LocalizatedText*> labels;
        Engine::Get().ActiveScene()->Root().GetComponentsInChildren(labels, true);
        for (const LocalizatedText* label : labels) {
            if (label->key.empty()) continue;
            // Asks the running game's own lookup, in its current language, and not the set of
            // known keys.
            EXPECT_FALSE(LocalizationController::GetText(label->key).empty())
                << "the dictionary lacks \"" << label->key << "\" (" << label->GetObject().Path() << ")";
        }
    }
}

// A woman's life in Russian, as the player sees it on the Work page.
class WomansLifeTest : public testing::GameSceneTest {
protected:
    // Both values must be stored before the scene loads, so that its labels are built for a woman
    // and in Russian from the start.
    void PrepareLife() override {
        SaveManager::SaveSex(Sex::Female);
        Prefs::SetInt(LocalizationController::KEY_SaveLocalization, static_cast<int>(Language::ru));
    }
};

TEST_F(WomansLifeTest, TheJobCardsNameHerInHerFormAndAManInHis) {
    ASSERT_TRUE(Engine::Get().Tap(*Engine::Get().Find("Canvas/TabBar/Work/Button")));
    Frames(30);
    const auto name = [](const char* job) {
        return Engine::Get().Find(std::string("**/") + job + "/Name")->GetComponent<Label>()->Text();
    };
    EXPECT_EQ(name("Work101"), "Раздатчица листовок");
    EXPECT_EQ(name("Work104"), "Курьер");  // one word for both
    // Changes the sex in the running scene without loading it again: the label must take the other
    // form by itself within two frames.
    Player::SetSex(Sex::Male);
    Frames(2);
    EXPECT_EQ(name("Work101"), "Раздатчик листовок");
}

}  // namespace
}  // namespace ll

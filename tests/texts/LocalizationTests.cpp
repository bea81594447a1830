/*
 * Checks how LocalizationController looks up text, stores the chosen language and tells its
 * listeners, how it reads dictionary files, and how it builds the death summary. The controller is
 * driven through static calls and so outlives a test, which is why the fixture gives every test a
 * new memory store and a small dictionary, and unloads it afterwards. Tests that need other
 * records load their own. The death tests build on the same fixture with records whose English
 * text is the key in brackets, so an expected string shows which keys were picked and in what
 * order.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "foundation/LocalizationController.h"
#include "foundation/SaveManager.h"
#include "platform/MemoryPreferences.h"
#include "platform/PreferencesStore.h"
#include "shell/DeathText.h"
#include "shell/LocalizatedText.h"
#include "shell/LocalizationSwitchObject.h"

namespace ll {
namespace {

// Keeps the records in the order written, duplicates included, so it is the controller and not
// this helper that settles which of two equal keys counts.
LocalizationDictionary Dictionary(std::initializer_list<LocalizationTextRecord> records) {
    return LocalizationDictionary{std::vector<LocalizationTextRecord>(records)};
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Prefs::Install(std::make_unique<MemoryPreferences>());
        // "Twice" stands here with two different texts so that a test can tell which record was
        // used.
        LocalizationController::Load(Dictionary({
            {"Hello", "Привет", "Hello"},
            {"Twice", "Первый", "First"},
            {"Twice", "Второй", "Second"},
        }));
    }
    void TearDown() override {
        Engine::Reset();
        // The dictionary goes last: GetText throws when none is loaded, so anything that still
        // looks up a text during the engine reset finds one.
        LocalizationController::Unload();
    }

    // Writes a fixture file and returns its path. The stream is a temporary, so it is flushed and
    // closed at the end of its statement and the file is complete before a reader opens it. A
    // second call with the same name overwrites the first file.
    static std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
        const auto path = std::filesystem::path(LL_TEST_BINARY_DIR) / "texts-fixtures" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(LocalizationTest, FirstRecordOfAKeyWinsAndUnknownKeysAreEmpty) {
    EXPECT_EQ(LocalizationController::GetText("Twice"), "First");
    // GetRecord hands out the whole record, so the Russian column can be read while the current
    // language is English.
    EXPECT_EQ(LocalizationController::GetRecord("Twice")->russian, "Первый");
    EXPECT_EQ(LocalizationController::GetText("hello"), "");  // keys are case-sensitive
    EXPECT_FALSE(LocalizationController::GetRecord("Nope").has_value());
}

TEST_F(LocalizationTest, RecordGivesEachColumnAndNothingForAnUnknownLanguage) {
    const LocalizationTextRecord record{"k", "ру", "en"};
    EXPECT_EQ(record.Get(Language::en), "en");
    EXPECT_EQ(record.Get(Language::ru), "ру");
    // An enum can hold a number that names none of its values. 7 is neither ru (0) nor en (1), and
    // Get answers with an empty text instead of picking a column.
    EXPECT_EQ(record.Get(static_cast<Language>(7)), "");
}

TEST_F(LocalizationTest, TheChosenLanguageIsStoredAndEveryTextFollowsIt) {
    // The handler keeps a reference to this counter. Declared before the subscription, it is
    // destroyed after it.
    int raised = 0;
    const Subscription joined = LocalizationController::LanguageChanged.Join([&raised] { ++raised; });
    LocalizationController::SetCurrentLanguage(Language::ru);
    // The store holds ru as 0 and en as 1. The default of -1 keeps a value that was never written
    // apart from a stored 0.
    EXPECT_EQ(Prefs::GetInt(LocalizationController::KEY_SaveLocalization, -1), 0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(LocalizationController::CurrentLanguage(), Language::ru);
    EXPECT_EQ(LocalizationController::GetText("Hello"), "Привет");
    EXPECT_EQ(LocalizationController::GetText("Twice"), "Первый");
    LocalizationController::SetCurrentLanguage(Language::en);
    EXPECT_EQ(Prefs::GetInt(LocalizationController::KEY_SaveLocalization, -1), 1);
    EXPECT_EQ(LocalizationController::GetText("Hello"), "Hello");
}

// A key ending in "_Female" holds the woman's form of the key before it. For a woman in Russian,
// GetText("Waiter") gives the text of "Waiter_Female"; "Clerk" has no such record and keeps its
// one text. Callers always ask for the plain key.
TEST_F(LocalizationTest, AWomanIsNamedInHerOwnFormAndAManInTheFirst) {
    LogCapture log;
    LocalizationController::Load(Dictionary({
        {"Waiter", "Официант", "Waiter"},
        {"Waiter_Female", "Официантка", "Waiter"},
        {"Clerk", "Клерк", "Clerk"},
        {"Nobody_Female", "Никто", "Nobody"},
    }));
    // "Nobody_Female" has no plain "Nobody" beside it. Load itself reports this, so the capture
    // has to exist before the call.
    EXPECT_TRUE(log.Contains("Nobody_Female")) << "a woman's form of no record is named";
    int raised = 0;
    const Subscription joined = LocalizationController::LanguageChanged.Join([&raised] { ++raised; });
    LocalizationController::SetCurrentLanguage(Language::ru);
    EXPECT_EQ(LocalizationController::GetText("Waiter"), "Официант");
    LocalizationController::SetCharacterSex(Sex::Female);
    // The first call came from the change to Russian, the second from the change of sex, as both
    // can alter what a label shows.
    EXPECT_EQ(raised, 2) << "the labels hear of the new form";
    EXPECT_EQ(LocalizationController::GetText("Waiter"), "Официантка");
    EXPECT_EQ(LocalizationController::GetText("Clerk"), "Клерк");  // one form for both
    LocalizationController::SetCharacterSex(Sex::Female);
    EXPECT_EQ(raised, 2) << "the same sex again changes no text";
    LocalizationController::SetCurrentLanguage(Language::en);
    EXPECT_EQ(LocalizationController::GetText("Waiter"), "Waiter");
    LocalizationController::SetCharacterSex(Sex::Male);
    LocalizationController::SetCurrentLanguage(Language::ru);
    EXPECT_EQ(LocalizationController::GetText("Waiter"), "Официант");
}

// The fallback happens in the lookup: GetText turns to the English column when the Russian one is
// empty.
TEST_F(LocalizationTest, ARecordWithoutRussianShowsItsEnglish) {
    LocalizationController::Load(Dictionary({{"Only", "", "English only"}}));
    LocalizationController::SetCurrentLanguage(Language::ru);
    EXPECT_EQ(LocalizationController::GetText("Only"), "English only");
}

TEST_F(LocalizationTest, ANewControllerTakesTheStoredChoiceAndAnUnknownOneIsEnglish) {
    Engine::Get().LoadScene("Test");
    // A step of zero length runs a frame after the load, before the scene is used, without any
    // game time passing.
    Engine::Get().Step(0.0F);
    Object& root = Engine::Get().ActiveScene()->Root();
    const std::pair<int, Language> stored[] = {{0, Language::ru}, {1, Language::en}, {7, Language::en}};
    for (const auto& [value, language] : stored) {
        // The number must be stored before the component is added, because the new controller
        // takes its language from it at once, with no frame in between. 7 stands for no language
        // and ends as English.
        Prefs::SetInt(LocalizationController::KEY_SaveLocalization, value);
        Object& holder = root.AddChild("LocalizationController");
        holder.AddComponent<LocalizationController>();
        EXPECT_EQ(LocalizationController::CurrentLanguage(), language) << value;
        holder.Destroy();
        // Gives the engine a frame after Destroy, before the next pass adds another controller.
        Engine::Get().Step(0.0F);
    }
    LocalizationController::Unload();
    // Unlike GetText, asking for the language needs no dictionary.
    EXPECT_EQ(LocalizationController::CurrentLanguage(), Language::en);
}

TEST_F(LocalizationTest, LabelShowsItsKeyAndKeepsItsSceneTextForAnUnknownKey) {
    Engine::Get().LoadScene("Test");
    Engine::Get().Step(0.0F);
    Object& root = Engine::Get().ActiveScene()->Root();
    root.AddChild("LocalizationController").AddComponent<LocalizationController>();
    // The controller reloads the real dictionary; put the fixture back.
    LocalizationController::Load(Dictionary({{"Hello", "Привет", "Hello"}, {"Other", "Другое", "Other"}}));

    Object& known = root.AddChild("Known");
    // The label comes before the LocalizatedText on the same object, which writes into it.
    Label& knownLabel = known.AddComponent<Label>("scene text");
    known.AddComponent<LocalizatedText>("Hello");
    Object& unknown = root.AddChild("Unknown");
    Label& unknownLabel = unknown.AddComponent<Label>("scene text");
    LocalizatedText& unknownText = unknown.AddComponent<LocalizatedText>("Missing");
    Engine::Get().Step(0.1F);

    EXPECT_EQ(knownLabel.Text(), "Hello");
    // GetText gives an empty text for "Missing", and the label keeps what the scene gave it
    // instead of going blank.
    EXPECT_EQ(unknownLabel.Text(), "scene text");
    // A new key shows at once; no frame is stepped before the check.
    unknownText.SetText("Other");
    EXPECT_EQ(unknownLabel.Text(), "Other");
}

TEST_F(LocalizationTest, SwitchObjectShowsTheVariantOfTheChosenLanguage) {
    Engine::Get().LoadScene("Test");
    Engine::Get().Step(0.0F);
    Object& root = Engine::Get().ActiveScene()->Root();
    Object& en = root.AddChild("En");
    Object& ru = root.AddChild("Ru");
    // Both objects start opposite to what English needs, so the first checks pass only if the
    // switch really set them.
    en.SetActive(false);
    auto& holder = root.AddChild("Switch");
    // The holder stays inactive until both fields are set, so the component first becomes active
    // with its two objects known. Activating it applies the language right away, without a frame.
    holder.SetActive(false);
    auto& toggle = holder.AddComponent<LocalizationSwitchObject>();
    toggle.EnGO = &en;
    toggle.RuGO = &ru;
    holder.SetActive(true);
    EXPECT_TRUE(en.ActiveSelf());
    EXPECT_FALSE(ru.ActiveSelf());
    LocalizationController::SetCurrentLanguage(Language::ru);
    EXPECT_TRUE(ru.ActiveSelf());
    EXPECT_FALSE(en.ActiveSelf());
    LocalizationController::SetCurrentLanguage(Language::en);
    EXPECT_TRUE(en.ActiveSelf());
}

TEST_F(LocalizationTest, LookupBeforeLoadingIsAnError) {
    // An empty dictionary counts as loaded: an unknown key gives an empty text. Only after Unload
    // does the same lookup throw.
    LocalizationController::Load(Dictionary({}));
    EXPECT_EQ(LocalizationController::GetText("x"), "");
    LocalizationController::Unload();
    EXPECT_THROW(
        {
            try {
                LocalizationController::GetText("x");
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Problems with localization!");
                // EXPECT_THROW checks only the type, so the inner catch checks the message and
                // then passes the exception on to it.
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(LocalizationTest, BrokenDictionaryFilesNameTheFile) {
    const auto notJson = WriteFile("broken.json", "{\"records\": [");
    const auto noRecords = WriteFile("norecords.json", "{\"entries\": []}");
    // 1e999 is well-formed JSON but too large for a double. The file is refused although its
    // "records" are fine and nothing asks for "size".
    const auto endlessNumber = WriteFile("endless.json", "{\"records\": [], \"size\": 1e999}");
    for (const auto& file : {notJson, noRecords, endlessNumber}) {
        try {
            LocalizationController::ReadDictionary({file});
            ADD_FAILURE() << "no error for " << file;
        } catch (const std::runtime_error& error) {
            // Only the path must appear in the message; the rest of the wording is free.
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
        }
    }
}

// A record that lacks a language is kept, not dropped: its missing text is empty and the log names
// its key.
TEST_F(LocalizationTest, MissingMemberIsEmptyWithAWarningNamingTheKey) {
    const auto file = WriteFile("partial.json", R"({"records": [{"key": "Half", "english": "Half"}]})");
    LogCapture log;
    const LocalizationDictionary dictionary = LocalizationController::ReadDictionary({file});
    ASSERT_EQ(dictionary.records.size(), 1U);
    EXPECT_EQ(dictionary.records[0].russian, "");
    EXPECT_EQ(dictionary.records[0].english, "Half");
    EXPECT_TRUE(log.Contains("Half"));
}

// The reader takes only the records' own texts, wherever else in a file strings and objects lie,
// and a name given twice counts the last time, as in a parsed document.
TEST_F(LocalizationTest, RecordsAreTakenFromTheirPlaceOnly) {
    struct Case {
        const char* text;
        std::vector<std::array<std::string, 3>> records;  // key, russian, english
    };
    // In order: a nested object does not overwrite its record's members; an array under another
    // name is ignored; the last of two equal members counts; a value that is not a string reads as
    // empty; a second "records" replaces the first and does not add to it; loose strings and
    // nested arrays yield no record. Equal members inside JSON thus go to the last, while equal
    // keys among records go to the first at lookup.
    const std::vector<Case> cases{
        {R"({"records": [{"key": "A", "russian": "а", "english": "a", "note": {"key": "B", "english": "b"}}]})",
         {{"A", "а", "a"}}},
        {R"({"other": [{"key": "X", "english": "x"}], "records": [{"key": "A", "english": "a", "russian": "а"}]})",
         {{"A", "а", "a"}}},
        {R"({"records": [{"key": "A", "english": "first", "english": "last", "russian": "р"}]})", {{"A", "р", "last"}}},
        {R"({"records": [{"key": "A", "english": "a", "russian": ["nested"]}]})", {{"A", "", "a"}}},
        {R"({"records": [{"key": "Old", "english": "o", "russian": "о"}], "records": [{"key": "New", "english": "n", "russian": "н"}]})",
         {{"New", "н", "n"}}},
        {R"({"records": ["loose", [{"key": "Deep"}], {"key": "A", "english": "a", "russian": "а"}]})", {{"A", "а", "a"}}},
    };
    for (const Case& c : cases) {
        const auto file = WriteFile("case.json", c.text);
        const LocalizationDictionary dictionary = LocalizationController::ReadDictionary({file});
        // Asserts, so that a wrong count ends the test before the loop indexes past the records.
        ASSERT_EQ(dictionary.records.size(), c.records.size()) << c.text;
        for (size_t i = 0; i < c.records.size(); ++i) {
            EXPECT_EQ(dictionary.records[i].key, c.records[i][0]) << c.text;
            EXPECT_EQ(dictionary.records[i].russian, c.records[i][1]) << c.text;
            EXPECT_EQ(dictionary.records[i].english, c.records[i][2]) << c.text;
        }
    }
    // "records" that is not an array, even after one that was, is no dictionary.
    const auto notArray = WriteFile("notarray.json", R"({"records": [], "records": {"key": "A"}})");
    EXPECT_THROW(LocalizationController::ReadDictionary({notArray}), std::runtime_error);
    const auto topArray = WriteFile("toparray.json", R"([{"records": []}])");
    EXPECT_THROW(LocalizationController::ReadDictionary({topArray}), std::runtime_error);
}

// The summary -------------------------------------------------------------------------

class DeathTextTest : public LocalizationTest {
protected:
    // The base set-up must run first, since it loads its own dictionary and this one has to be
    // loaded after it.
    void SetUp() override {
        LocalizationTest::SetUp();
        std::vector<LocalizationTextRecord> records;
        for (const char* key : {"DeathWork01", "DeathWork02", "DeathWork03", "DeathWork04", "DeathHealth2", "DeathAge1",
                                "DeathEventLegal", "DeathEventDoctor", "DeathEventNoDoctor", "DeathEventNothing"}) {
            // The Russian text is the bare key and the English one has brackets, so a bracketed
            // result proves that the English column was read.
            records.push_back({key, key, std::string("[") + key + "]"});
        }
        LocalizationController::Load(LocalizationDictionary{records});
    }
    // Type and subtype together make the key of the death sentence: Health with 2 gives
    // "DeathHealth2". The event flags are left at their defaults, which count as no event.
    static DeathData Life(int work, int additional) {
        DeathData data;
        data.CurrentWorkIndex = work;
        data.CurrentWorkAdditionalIndex = additional;
        data.DeathType = DeathType::Health;
        data.DeathSubType = 2;
        return data;
    }
};

// Rows sit on the edges of the job ranges: up to 5, 6 to 10, 11 to 15, and 16. An additional job
// matters only in the lowest range: job 3 alone gives DeathWork01 and 3 with 2 gives DeathWork02,
// but 10 with 4 stays DeathWork03. Job 16 has no sentence, yet its trailing space remains.
TEST_F(DeathTextTest, CareerSentenceFollowsTheJobs) {
    struct Case {
        int work, additional;
        const char* expected;
    };
    for (const Case& c : {Case{-1, 0, "[DeathWork02] "}, Case{3, -1, "[DeathWork01] "}, Case{3, 2, "[DeathWork02] "},
                          Case{5, -1, "[DeathWork01] "}, Case{6, -1, "[DeathWork03] "}, Case{10, 4, "[DeathWork03] "},
                          Case{11, -1, "[DeathWork04] "}, Case{15, -1, "[DeathWork04] "}, Case{16, -1, " "}}) {
        const DeathData life = Life(c.work, c.additional);
        EXPECT_EQ(LocalizationController::DeathText(&life), std::string(c.expected) + "[DeathHealth2] [DeathEventNothing] ")
            << c.work << "/" << c.additional;
    }
}

// With -1 for both jobs the career part is left out completely, even the space that job 16 leaves
// behind.
TEST_F(DeathTextTest, NoJobAndNoEventsIsTheDeathAndNothingElse) {
    const DeathData life = Life(-1, -1);
    EXPECT_EQ(LocalizationController::DeathText(&life), "[DeathHealth2] [DeathEventNothing] ");
}

// The order of the sentences is fixed, not that of setting the flags: Legal is set first here and
// comes out last. "DeathEventNothing" appears only when no flag is set.
TEST_F(DeathTextTest, EventsComeInTheirOrderAndReplaceNothing) {
    DeathData life = Life(-1, -1);
    life.DeathType = DeathType::Age;
    life.DeathSubType = 1;
    life.DeathEventLegal = true;
    EXPECT_EQ(LocalizationController::DeathText(&life), "[DeathAge1] [DeathEventLegal] ");
    life.DeathEventNoDoctor = true;
    life.DeathEventDoctor = true;
    EXPECT_EQ(LocalizationController::DeathText(&life), "[DeathAge1] [DeathEventDoctor] [DeathEventNoDoctor] [DeathEventLegal] ");
}

TEST_F(DeathTextTest, WithoutSummaryOrDictionaryTheTextIsEmpty) {
    LogCapture log;
    EXPECT_EQ(LocalizationController::DeathText(nullptr), "");
    EXPECT_TRUE(log.Contains("deathData null"));
    // Without a dictionary DeathText logs and returns an empty text, where GetText would throw.
    LocalizationController::Unload();
    const DeathData life = Life(1, -1);
    EXPECT_EQ(LocalizationController::DeathText(&life), "");
    EXPECT_TRUE(log.Contains("LocalizationController not initiated"));
}

TEST_F(DeathTextTest, SummaryIsReadFromTheSlot) {
    // The last argument is the slot, and it must match the one given to Load. The additional job
    // is never saved here, so it reads back as -1, the value for none.
    SaveManager::SaveCurrentIndex(SaveManager::KEYWork, 7, 4);
    SaveManager::SaveDeathType(static_cast<int>(DeathType::Mood), 4);
    SaveManager::SaveDeathSubtype(3, 4);
    SaveManager::SaveEvent("Illegal", true, 4);
    const DeathData life = DeathData::Load(4);
    EXPECT_EQ(life.CurrentWorkIndex, 7);
    EXPECT_EQ(life.CurrentWorkAdditionalIndex, -1);
    EXPECT_EQ(life.DeathType, DeathType::Mood);
    EXPECT_EQ(life.DeathSubType, 3);
    EXPECT_TRUE(life.DeathEventIllegal);
    EXPECT_FALSE(life.DeathEventLegal);
}

}  // namespace
}  // namespace ll

// Random and cut-off texts for every reader of stored records: none may crash or throw past its caller.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "saves/SaveDataOLD.h"
#include "SaveStoreFixture.h"
#include "support/ContactRoundTrip.h"

namespace ll {
namespace {

using nlohmann::json;

// The fixture owns one generator with a fixed seed, and gtest builds a new fixture for each test,
// so with the same standard library a test draws the same texts on every run and a failure can be
// repeated. An added or removed draw shifts all the values after it.
class SaveDataJsonFuzzTests : public SaveStoreFixture {
protected:
    // Builds a random JSON value by recursion. Up to depth 3 it may pick a list or an object,
    // while from depth 4 on Pick(6) gives only 0 to 5, the plain values, which ends the recursion.
    // A value started at depth 0 so holds at most four containers inside one another.
    json RandomValue(int depth) {
        switch (Pick(depth > 3 ? 6 : 8)) {
            case 0: return nullptr;
            case 1: return Pick(2) == 0;
            // The generator gives 32-bit values, so the difference cannot overflow int64_t, yet it
            // can be negative or lie outside the range of an int.
            case 2: return static_cast<int64_t>(random_()) - static_cast<int64_t>(random_());
            // Whole numbers in 64 bits end near 9.2e18, so many of these doubles do not fit any
            // integer field.
            case 3: return std::uniform_real_distribution<double>(-1e20, 1e20)(random_);
            case 4: return std::to_string(random_());
            // The three largest unsigned 64-bit numbers: JSON holds them exactly, but they are too
            // large for a signed 64-bit field.
            case 5: return std::numeric_limits<uint64_t>::max() - Pick(3);
            case 6: {
                json list = json::array();
                for (int i = Pick(4); i > 0; --i) list.push_back(RandomValue(depth + 1));
                return list;
            }
            default: {
                json object = json::object();
                // A member drawn twice is overwritten, so the object can end up with fewer members
                // than the number picked.
                for (int i = Pick(4); i > 0; --i) object[RandomMember()] = RandomValue(depth + 1);
                return object;
            }
        }
    }

    // A member the readers know, so that the values reach their fields.
    std::string RandomMember() {
        // The spelling must match the members the readers look up, otherwise the random values
        // would be passed over as unknown ones. The pick below uses the size of the list, so a new
        // name needs no other change.
        static const std::vector<std::string> members{"Y",
                                                      "M",
                                                      "D",
                                                      "h",
                                                      "m",
                                                      "s",
                                                      "who",
                                                      "isRead",
                                                      "textKey",
                                                      "dateSave",
                                                      "money",
                                                      "health",
                                                      "mood",
                                                      "Story",
                                                      "lastEventDates",
                                                      "isEventActive",
                                                      "wasEventHappeneds",
                                                      "fromPart",
                                                      "day",
                                                      "nextDate",
                                                      "isAvailable",
                                                      "isDead",
                                                      "playerName",
                                                      "playerRace",
                                                      "playerSex",
                                                      "date0",
                                                      "dateCurrent",
                                                      "maxAge",
                                                      "LifePotionSecondsLeft",
                                                      "GoalStates",
                                                      "isClothReached",
                                                      "studyExps",
                                                      "workExps",
                                                      "healthDateLastUse",
                                                      "lastEventDate",
                                                      "MobileUserSaves",
                                                      "currentStudyIndex",
                                                      "currentStudyIndex1",
                                                      "currentCatStatus",
                                                      "deathHealthN",
                                                      "unknown"};
        return members[static_cast<size_t>(Pick(static_cast<int>(members.size())))];
    }

    // A record that reads, with one member swapped for a random value now and then.
    json ValidLife() {
        // Days stop at 28, so each drawn day exists in whichever month is drawn with it.
        const json date = {{"Y", 2030}, {"M", 1 + Pick(12)}, {"D", 1 + Pick(28)}, {"h", 0}, {"m", 0}, {"s", 0}};
        const json message = {{"who", 1}, {"isRead", true}, {"textKey", "Hi"}, {"dateSave", date}, {"money", 5}};
        // nlohmann::json turns braces into an object only when each element is a pair that starts
        // with a string. Two messages in braces therefore become a list of two objects.
        const json contact = {{"Story", {message, message}},
                              {"lastEventDates", {date}},
                              {"isEventActive", {true}},
                              {"wasEventHappeneds", {false}},
                              {"fromPart", 0}};
        json life = {{"playerName", "Ann"},
                     {"playerRace", 1},
                     {"money", 10.5},
                     {"date0", date},
                     {"dateCurrent", date},
                     {"GoalStates", {1, 2, 3}},
                     {"studyExps", {7, 2}},
                     {"healthDateLastUse", {date, date}},
                     {"MobileUserSaves", {contact, contact}},
                     {"currentStudyIndex", 2},
                     {"day", 2},
                     {"nextDate", date}};
        // Copies the members of a contact, a date and a message to the top level, so that one text
        // carries fields for several readers at once. Later parts win: the message's "money" of 5
        // replaces the 10.5 set above.
        for (const auto& part : {contact, date, message}) {
            for (const auto& [key, value] : part.items()) life[key] = value;
        }
        // About half of the records stay as built. In the others the drawn name may be one the
        // record has, which changes its value, or a new one, which adds a member.
        if (Pick(2) == 0) life[RandomMember()] = RandomValue(0);
        return life;
    }

    // Picks evenly between a cut record, an unrelated JSON value, raw bytes and a whole record, so
    // the readers meet texts that fail in the parser as well as texts that parse but hold wrong
    // types.
    std::string RandomText() {
        const std::string text = ValidLife().dump();
        switch (Pick(4)) {
            // Pick stays below the size, so the cut always loses at least the closing brace and
            // may leave an empty text.
            case 0: return text.substr(0, static_cast<size_t>(Pick(static_cast<int>(text.size()))));
            case 1: return RandomValue(0).dump();
            case 2: {
                std::string bytes(static_cast<size_t>(Pick(40)), ' ');
                // All byte values can occur, including zero and bytes that are not valid UTF-8.
                for (char& byte : bytes) byte = static_cast<char>(Pick(256));
                return bytes;
            }
            default: return text;
        }
    }

    // Gives 0 to count - 1, both included. The count must be at least 1, because the distribution
    // needs a lower bound no greater than its upper one.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    // Every reader, on one text.
    void ReadEverywhere(const std::string& text) {
        log_.Clear();
        std::string error;
        // The results are dropped on purpose: a random text may suit one reader, several or none,
        // and here it matters only that the calls return.
        record::Parse<Date>(text, error);
        record::Parse<DailySaveData>(text, error);
        record::Parse<MobileUserSave>(text, error);
        record::Parse<SaveDataOLD>(text, error);
        SaveSystem::ParseSave(text, error);

        SaveManager::SetCurrentSaveIndex(0);
        RoundTripContact(text);

        // With "2" the count agrees with the two records stored below; about one time in four the
        // count is itself the random text.
        Prefs::SetString("Saves count", Pick(4) == 0 ? text : "2");
        Prefs::SetString("Save 0", text);
        Prefs::SetString("Save 1", RandomText());
        Prefs::SetString("DailySave 0", text);
        // A migration leaves this marker in the store. It is removed so that a text read earlier
        // in the same test does not make the store look already migrated.
        Prefs::DeleteKey("Save version");
        SaveManager::CheckSaveVersion();
        SaveSystem::LoadDaily(1);
    }

    std::mt19937 random_{20261222};
};

TEST_F(SaveDataJsonFuzzTests, RandomTextsNeverThrowPastTheReaders) {
    for (int i = 0; i < 1500; ++i) {
        const std::string text = RandomText();
        ASSERT_NO_THROW(ReadEverywhere(text)) << text;
    }
}

// The record is one object, so each shorter text lacks the final brace and ParseSave must refuse
// it. The loop starts with the empty text and stops one short of the whole record, which would be
// read.
TEST_F(SaveDataJsonFuzzTests, EveryCutOfAValidRecordIsReadOrRefused) {
    const std::string text = ValidLife().dump();
    for (size_t length = 0; length < text.size(); ++length) {
        ASSERT_NO_THROW(ReadEverywhere(text.substr(0, length))) << length;
        std::string error;
        EXPECT_FALSE(SaveSystem::ParseSave(text.substr(0, length), error)) << length;
    }
}

TEST_F(SaveDataJsonFuzzTests, DeepNestingIsRefusedQuietly) {
    // The brackets are balanced, so the depth is the only thing wrong with this text: 20000 lists
    // inside one object. Running out of stack would end the process instead of throwing, so the
    // limit has to act first.
    const std::string deep = "{\"Story\":" + std::string(20000, '[') + std::string(20000, ']') + "}";
    ASSERT_NO_THROW(ReadEverywhere(deep));
    std::string error;
    EXPECT_FALSE(record::Parse<MobileUserSave>(deep, error));
    EXPECT_EQ(error, "the text nests lists or objects deeper than 64 levels");
}

TEST_F(SaveDataJsonFuzzTests, TheDepthLimitCountsBracketsOfTheStructureOnly) {
    // The object counts as the first level and the lists make up the rest: nested(3) gives
    // {"a":[[]]}. It needs at least 2 levels, since with 1 the member would have no value.
    const auto nested = [](int levels) {
        return "{\"a\":" + std::string(static_cast<size_t>(levels - 1), '[') + std::string(static_cast<size_t>(levels - 1), ']') +
               "}";
    };
    // The third text holds an escaped quote, which does not end the string, so the braces after it
    // are still text. In the last one the escaped backslash is complete and the next quote does
    // end the string; the lists that follow count again and go one level past the limit.
    const struct {
        std::string text;
        bool read;
    } cases[] = {
        {nested(record::kDeepest), true},
        {nested(record::kDeepest + 1), false},
        // Brackets and escaped quotes inside a text are no nesting.
        {"{\"a\":\"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"}", true},
        {"{\"a\":\"\\\\\"," + nested(record::kDeepest + 1).substr(1), false},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(record::ParseObject(c.text, error).has_value(), c.read) << c.text.substr(0, 80) << ": " << error;
    }
}

}  // namespace
}  // namespace ll

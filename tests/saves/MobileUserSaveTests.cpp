/*
 * Checks how a phone contact, with its chat and its events, is written to the save store and read
 * back. MobileUserSave turns a MobileUser into a JSON record; Save stores it and LoadFromSave puts
 * it back over the designer's state. Lines beyond the chat's window move to a second record, the
 * archive. The later tests feed short, broken, deeply nested and impossible records, where the
 * contact must keep what it had and the log must say why.
 */
#include <gtest/gtest.h>

#include "SaveStoreFixture.h"
#include "phone/MobileUser.h"
#include "phone/MobileUserSave.h"

namespace ll {
namespace {

// A contact as the scene builds it, with its events owned by the test.
struct Contact {
    // The user holds plain pointers into the events vector, so the vector must not grow
    // afterwards, and a copy of a Contact would still point at the events of the original.
    explicit Contact(size_t eventCount, const std::string& key = "Mike") : events(eventCount) {
        user.saveKey = key;
        for (MobileEvent& event : events) user.MobileEvents.push_back(&event);
    }
    std::vector<MobileEvent> events;
    MobileUser user;
};

class MobileUserSaveTests : public SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        // The index becomes part of the store key that Stored reads below, so the two must stay
        // the same. It is set after the base set-up has prepared the store.
        SaveManager::SetCurrentSaveIndex(4);
    }
    // Gives "absent" when nothing is stored. The archive is reached with the key "Mike archive".
    std::string Stored(const std::string& key = "Mike") const { return Pref("Save index 4 Mobile user " + key); }
};

TEST_F(MobileUserSaveTests, AContactWithoutEventsStillNamesAllFiveMembers) {
    // The comparison is on the exact text, so it fixes the names and order of the members and that
    // empty lists are written, not left out.
    const Contact contact(0);
    EXPECT_EQ(record::Text(MobileUserSave(contact.user).ToJson()),
              R"({"Story":[],"lastEventDates":[],"isEventActive":[],"wasEventHappeneds":[],"fromPart":0})");
}

TEST_F(MobileUserSaveTests, TheRecordSharesTheMessagesAndListsTheEventsInOrder) {
    Contact contact(2);
    contact.user.fromPart = 1;
    contact.user.Story.push_back(std::make_shared<Message>(Message::ServiceLine, "MikeResult", kNow, -250, 5, -3));
    contact.events[0].wasHappened = true;
    // The 999 milliseconds are not stored: the record ends at the seconds. The second event gets
    // no date and is written as the first day of year 1.
    contact.events[0].lastEventDate = DateTime::Make(2030, 5, 6, 7, 8, 9, 999);
    contact.events[1].isActive = true;

    const MobileUserSave save(contact.user);
    ASSERT_EQ(save.Story.size(), 1U);
    // Compares the pointers: the record holds the same message, not an equal copy.
    EXPECT_EQ(save.Story[0], contact.user.Story[0]);
    EXPECT_EQ(record::Text(save.ToJson()),
              R"({"Story":[{"who":-1,"isRead":false,"textKey":"MikeResult",)"
              R"("dateSave":{"Y":2026,"M":3,"D":10,"h":10,"m":0,"s":0},"money":-250,"health":5,"mood":-3}],)"
              R"("lastEventDates":[{"Y":2030,"M":5,"D":6,"h":7,"m":8,"s":9},{"Y":1,"M":1,"D":1,"h":0,"m":0,"s":0}],)"
              R"("isEventActive":[false,true],"wasEventHappeneds":[true,false],"fromPart":1})");
}

TEST_F(MobileUserSaveTests, ASavedContactComesBackInTheNextSession) {
    Contact saved(2);
    saved.user.Story.push_back(
        std::make_shared<Message>(Message::FromContact, "MikeHello", DateTime::Make(2031, 1, 2, 3, 4, 5, 600)));
    saved.user.Story.back()->isRead = true;
    saved.events[1].wasHappened = true;
    saved.events[1].lastEventDate = DateTime::Make(2031, 1, 2);
    saved.user.Save();

    Contact loaded(2);
    // Must be gone after the load: a stored chat replaces the designer's lines and is not appended
    // to them.
    loaded.user.Story.push_back(std::make_shared<Message>(Message::FromContact, "DesignerLine", kNow));
    loaded.user.LoadFromSave();
    ASSERT_EQ(loaded.user.Story.size(), 1U);
    const Message& message = *loaded.user.Story[0];
    EXPECT_EQ(message.textKey, "MikeHello");
    EXPECT_TRUE(message.isRead);
    EXPECT_EQ(message.date, DateTime::Make(2031, 1, 2, 3, 4, 5));  // the run-time date is rebuilt from the stored one
    EXPECT_FALSE(loaded.events[0].wasHappened);
    EXPECT_TRUE(loaded.events[1].wasHappened);
    EXPECT_EQ(loaded.events[1].lastEventDate, DateTime::Make(2031, 1, 2));
}

TEST_F(MobileUserSaveTests, AChatStoredLongerThanItsWindowKeepsTheNewestLinesAndArchivesTheRest) {
    Contact saved(0);
    // The lines go straight into the story and not through AddMessage, so that it can grow past
    // the window.
    for (int line = 0; line < 1000; ++line) {
        saved.user.Story.push_back(std::make_shared<Message>(Message::FromContact, "Line" + std::to_string(line), kNow));
    }
    saved.user.Save();  // written whole, as a game before the window did
    Contact loaded(0);
    loaded.user.LoadFromSave();
    ASSERT_EQ(loaded.user.Story.size(), MobileUser::StoryLimit);
    // The newest lines stay: with a window of 200 the chat would begin at Line800, and the archive
    // would hold Line0 to Line799.
    EXPECT_EQ(loaded.user.Story.front()->textKey, "Line" + std::to_string(1000 - MobileUser::StoryLimit));
    EXPECT_EQ(loaded.user.Story.back()->textKey, "Line999");
    // Stored so at once: the record holds the window, the archive every older line in order.
    std::string error;
    const auto record = record::Parse<MobileUserSave>(Stored(), error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->Story.size(), MobileUser::StoryLimit);
    const auto archive = record::ParseObject(Stored("Mike archive"), error);
    ASSERT_TRUE(archive) << error;
    ASSERT_EQ((*archive)["Story"].size(), 1000 - MobileUser::StoryLimit);
    EXPECT_EQ((*archive)["Story"][0]["textKey"], "Line0");
}

TEST_F(MobileUserSaveTests, AContactNeverStoredKeepsItsDesignerState) {
    Contact contact(1);
    contact.user.fromPart = 3;
    contact.user.Story.push_back(std::make_shared<Message>(Message::FromContact, "DesignerLine", kNow));
    contact.events[0].isActive = true;
    contact.user.LoadFromSave();
    EXPECT_EQ(contact.user.fromPart, 3);
    ASSERT_EQ(contact.user.Story.size(), 1U);
    EXPECT_TRUE(contact.events[0].isActive);
    // Loading a contact without a record writes none either.
    EXPECT_EQ(Stored(), "absent");
}

TEST_F(MobileUserSaveTests, EventsBeyondTheStoredListsKeepTheirDesignerState) {
    SaveManager::SaveMobileUser("Mike", R"({"lastEventDates":[{"Y":2030,"M":1,"D":1}],"isEventActive":[true],)"
                                        R"("wasEventHappeneds":[true,true,true,true],"fromPart":0})");
    // Three events meet lists of one, one and four entries. Each list is applied as far as it
    // reaches: the first event gets all its values, the other two keep their date and active flag,
    // all three are marked as happened, and the fourth entry has no event to go to.
    Contact contact(3);
    contact.events[2].isActive = true;
    contact.user.LoadFromSave();
    EXPECT_TRUE(contact.events[0].isActive);
    EXPECT_EQ(contact.events[0].lastEventDate, DateTime::Make(2030, 1, 1));
    EXPECT_FALSE(contact.events[1].isActive);
    EXPECT_EQ(contact.events[1].lastEventDate, DateTime::Min());
    EXPECT_TRUE(contact.events[2].isActive);
    for (const MobileEvent& event : contact.events) EXPECT_TRUE(event.wasHappened);
}

TEST_F(MobileUserSaveTests, AStoredRecordThatCannotBeReadLeavesTheContactAndIsLogged) {
    // In turn a text that is cut off, an array where an object is needed, and a number where a
    // flag is needed. Any of them refuses the whole record, so no part of it reaches the contact.
    for (const std::string text : {"{\"Story\":[{\"who\":1", "[]", R"({"isEventActive":[1]})"}) {
        SaveManager::SaveMobileUser("Mike", text);
        Contact contact(1);
        contact.user.fromPart = 2;
        contact.events[0].isActive = true;
        // Emptied for each text, so that an entry left by the one before cannot satisfy the check.
        log_.Clear();
        contact.user.LoadFromSave();
        EXPECT_EQ(contact.user.fromPart, 2) << text;
        EXPECT_TRUE(contact.events[0].isActive) << text;
        EXPECT_TRUE(log_.Contains("\"Mobile user Mike\"")) << text;
        // The unreadable text stays in the store and is not overwritten.
        EXPECT_EQ(Stored(), text);
    }
    EXPECT_TRUE(log_.Contains("isEventActive[0]: expected true or false"));
}

TEST_F(MobileUserSaveTests, ARecordOrArchiveNestedDeepIsRefusedWithoutCrashingAndKept) {
    // A message whose member is an object 100,000 levels deep: 200 KB, far past any stack.
    std::string deep = R"({"Story":[{"who":)";
    for (int level = 0; level < 100'000; ++level) deep += R"({"a":)";
    // Closes all that was opened, so the text is well formed and its depth alone is the reason to
    // refuse it.
    deep += "1" + std::string(100'000, '}') + "}]}";
    SaveManager::SaveMobileUser("Mike", deep);
    SaveManager::SaveMobileUser("Mike archive", deep);
    Contact contact(1);
    contact.user.LoadFromSave();
    EXPECT_TRUE(contact.user.Story.empty());
    EXPECT_TRUE(
        log_.Contains("Stored contact \"Mobile user Mike\" not read, the contact keeps its designer state: the text nests"));
    // Past the chat's window the oldest lines go to the archive, which cannot be added to.
    for (size_t line = 0; line <= MobileUser::StoryLimit; ++line) {
        contact.user.AddMessage(std::make_shared<Message>(Message::FromContact, "Hi", DateTime::Make(2030, 1, 1), 0, 0, 0));
    }
    contact.user.Save();
    EXPECT_TRUE(log_.Contains("Stored archive \"Mobile user Mike archive\" cannot be added to"));
    // The line that the archive could not take stays in the chat, so nothing is lost, and the
    // archive's text is left as it was.
    EXPECT_EQ(contact.user.Story.size(), MobileUser::StoryLimit + 1);
    EXPECT_EQ(Stored("Mike archive"), deep);
}

TEST_F(MobileUserSaveTests, AStoredDateThatFormsNoDateIsLoggedAndLeftAsItWas) {
    // 30 February has plausible numbers but is no date, and the empty object reads as all zeros.
    // Just the dates are refused: the message keeps its text and gets the minimum date, and the
    // event keeps its own date yet takes the active flag from the same record.
    SaveManager::SaveMobileUser("Mike", R"({"Story":[{"who":1,"textKey":"Hi","dateSave":{"Y":2030,"M":2,"D":30}}],)"
                                        R"("lastEventDates":[{}],"isEventActive":[true]})");
    Contact contact(1);
    contact.events[0].lastEventDate = DateTime::Make(2020, 1, 1);
    contact.user.LoadFromSave();
    ASSERT_EQ(contact.user.Story.size(), 1U);
    EXPECT_EQ(contact.user.Story[0]->textKey, "Hi");
    EXPECT_EQ(contact.user.Story[0]->date, DateTime::Min());
    EXPECT_EQ(contact.events[0].lastEventDate, DateTime::Make(2020, 1, 1));
    EXPECT_TRUE(contact.events[0].isActive);
    EXPECT_TRUE(log_.Contains("Story[0].dateSave (Y 2030, M 2, D 30, h 0, m 0, s 0) forms no date"));
    EXPECT_TRUE(log_.Contains("lastEventDates[0] (Y 0, M 0, D 0, h 0, m 0, s 0) forms no date"));
}

}  // namespace
}  // namespace ll

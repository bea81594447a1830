/*
 * Turns the designer records of contacts and events into linked objects, checking the fields as it
 * goes. Load walks the contacts; a reader builds each one and then its events, descending from a
 * question to its answers, follow-up questions and results. Each step down extends the record's
 * name, which lets a failure point at the exact spot. Contacts and events live on the heap and
 * point at each other, so these links hold when the cast itself is moved.
 */
#include "phone/MobileCast.h"

#include "engine/data/DesignerData.h"

namespace ll {
namespace {

// Keeps the text check by reference, so a reader must not outlive the Load call that made it.
class CastReader {
public:
    explicit CastReader(const MobileCast::TextCheck& hasText) : hasText_(hasText) {}

    std::unique_ptr<MobileUser> User(const DataRecord& record) const {
        auto user = std::make_unique<MobileUser>();
        user->saveKey = record.String("saveKey");
        if (user->saveKey.empty()) record.Fail("saveKey", "is empty");
        user->nameKey = TextKey(record, "nameKey");
        user->Ava = record.String("Ava", "");
        return user;
    }

    std::unique_ptr<MobileEvent> Event(const DataRecord& record, MobileUser& user) const {
        auto event = std::make_unique<MobileEvent>();
        event->name = record.String("name");
        event->user = &user;
        // Only a starting value for the contact under the controller's girlKey: RefreshFamilyRule
        // overwrites it from the job and the partner.
        event->isAvailable = record.Bool("isAvailable", true);
        event->IsPositive = record.Bool("IsPositive", false);
        event->dayToChoise = record.Int("dayToChoise", 3);
        event->cooldown = record.Int("cooldown", 0);
        // A question asked on day 10 with the default 3 can run out from the daily check of day 13
        // on; with 0 it could run out at the very next check.
        if (event->dayToChoise < 1) record.Fail("dayToChoise", "must be at least 1");
        if (event->cooldown < 0) record.Fail("cooldown", "cannot be negative");
        event->needsJob = record.Bool("needsJob", false);
        if (record.Has("needsPossession")) {
            event->needsPossession = ParseItemType(record.String("needsPossession"));
            if (!event->needsPossession)
                record.Fail("needsPossession", "names no kind of possession: '" + record.String("needsPossession") + "'");
        }
        // If both are given the question wins: the controller applies the direct result only when
        // the event has no question.
        if (record.Has("mobileEventChoise")) event->mobileEventChoise = Choise(Nested(record, "mobileEventChoise"), true);
        if (record.Has("mobileEventResult")) event->mobileEventResult = Result(Nested(record, "mobileEventResult"));
        return event;
    }

private:
    // A nested object, named by its path so that an error points at it.
    static DataRecord Nested(const DataRecord& parent, const std::string& field) {
        // Callers test Has first, so only the kind of value is checked here.
        if (!parent.Json().at(field).is_object()) parent.Fail(field, "must be an object");
        // Names grow on the way down: an event "Loan" of contact "Ann" reaches its first answer's
        // result as "Ann/Loan.mobileEventChoise.aResult".
        return DataRecord(parent.Json().at(field), parent.File(), parent.Name() + "." + field);
    }

    std::string TextKey(const DataRecord& record, const std::string& field) const {
        const std::string key = record.String(field);
        if (key.empty()) record.Fail(field, "is empty");
        if (!hasText_(key)) record.Fail(field, "names '" + key + "', which has no text in the dictionary");
        return key;
    }

    // An absent or empty key gives an empty string; for a player's line the controller then skips
    // both the line and the pause before the reply. A key that is given must still have a text.
    std::string OptionalTextKey(const DataRecord& record, const std::string& field) const {
        return record.Has(field) && !record.String(field).empty() ? TextKey(record, field) : std::string();
    }

    std::unique_ptr<MobileEventResult> Result(const DataRecord& record) const {
        auto result = std::make_unique<MobileEventResult>();
        result->messageKey = TextKey(record, "messageKey");
        result->serviceKey = OptionalTextKey(record, "serviceKey");
        result->changeHealth = record.Int("changeHealth", 0);
        result->changeMood = record.Int("changeMood", 0);
        result->needPartOfSalary = record.Bool("needPartOfSalary", false);
        result->partOfSalary = record.Float("partOfSalary", 0.0F);
        result->changeMoney = record.Float("changeMoney", 0.0F);
        // A missing type counts as "None", for which the controller saves no event. The parsed
        // value is dereferenced right after the check, so this relies on Fail ending the load.
        const std::string type = record.String("MobileEventType", "None");
        const auto parsed = ParseMobileEventType(type);
        if (!parsed) record.Fail("MobileEventType", "names no event type: '" + type + "'");
        result->mobileEventType = *parsed;
        // A percentage: the controller rolls 0 to 99 and takes the other result when the roll is
        // below it, so 30 wins on 0 to 29, 0 never and 100 always.
        result->chanceOtherResult = record.Int("chanceOtherResult", 0);
        if (result->chanceOtherResult < 0 || result->chanceOtherResult > 100)
            record.Fail("chanceOtherResult", "must be 0 to 100");
        // Read by the same rules as the main result; without it the chance is never rolled.
        if (record.Has("otherResult")) result->otherResult = Result(Nested(record, "otherResult"));
        return result;
    }

    // A question; only a first-level one may have follow-ups, which themselves end in results.
    std::unique_ptr<MobileEventChoise> Choise(const DataRecord& record, bool firstLevel) const {
        auto choise = std::make_unique<MobileEventChoise>();
        choise->messageKey = TextKey(record, "messageKey");
        choise->partOfSalary = record.Float("partOfSalary", 0.0F);
        Answer(record, "a", firstLevel, choise->aNameKey, choise->aMessageKey, choise->aChoise, choise->aResult);
        Answer(record, "b", firstLevel, choise->bNameKey, choise->bMessageKey, choise->bChoise, choise->bResult);
        // Required of follow-ups too, since the deadline can also pass while the second question
        // waits.
        if (!record.Has("ignoreResult")) record.Fail("ignoreResult", "is missing: an unanswered question needs an outcome");
        choise->ignoreResult = Result(Nested(record, "ignoreResult"));
        return choise;
    }

    // Fills one side of a question through references to its fields, so both sides obey the same
    // rules. Side "a" reads "aNameKey", "aMessageKey", "aChoise" and "aResult".
    void Answer(const DataRecord& record, const std::string& side, bool firstLevel, std::string& nameKey, std::string& messageKey,
                std::unique_ptr<MobileEventChoise>& followUp, std::unique_ptr<MobileEventResult>& result) const {
        nameKey = TextKey(record, side + "NameKey");
        messageKey = OptionalTextKey(record, side + "MessageKey");
        const std::string choiseField = side + "Choise";
        const std::string resultField = side + "Result";
        // A follow-up takes precedence: a result given beside it is not read.
        if (record.Has(choiseField)) {
            // An event records two answers, answer1 and answer2, so a third level would have
            // nowhere to keep its own.
            if (!firstLevel) record.Fail(choiseField, "is a third level of questions, which the phone never asks");
            followUp = Choise(Nested(record, choiseField), false);
        } else if (record.Has(resultField)) {
            result = Result(Nested(record, resultField));
        } else {
            record.Fail(resultField, "is missing: answer " + side + " needs a follow-up question or a result");
        }
    }

    const MobileCast::TextCheck& hasText_;
};

}  // namespace

MobileCast MobileCast::Load(const DataRecord& data, const TextCheck& hasText) {
    const CastReader reader(hasText);
    MobileCast cast;
    for (const DataRecord& userRecord : data.Objects("Users")) {
        const DataRecord named(userRecord.Json(), userRecord.File(), userRecord.String("saveKey"));
        auto user = reader.User(named);
        // Tested before the contact joins the list, or it would find itself.
        if (cast.Find(user->saveKey) != nullptr) named.Fail("saveKey", "is used by two contacts");
        for (const DataRecord& eventRecord : named.Objects("MobileEvents")) {
            const DataRecord event(eventRecord.Json(), eventRecord.File(), user->saveKey + "/" + eventRecord.String("name"));
            // The cast owns the event and the contact only borrows it, so the event must be stored
            // before its pointer is handed out.
            cast.events_.push_back(reader.Event(event, *user));
            user->MobileEvents.push_back(cast.events_.back().get());
        }
        // Moving the pointer leaves the contact at its address, so the user links set in its
        // events stay valid.
        cast.Users.push_back(std::move(user));
    }
    return cast;
}

// Returns null when no contact has the key; keys are unique after Load, so the first match is the
// only one.
MobileUser* MobileCast::Find(const std::string& saveKey) const {
    for (const auto& user : Users) {
        if (user->saveKey == saveKey) return user.get();
    }
    return nullptr;
}

// Borrowed pointers in load order, contact by contact; they are valid only while the cast keeps
// its events.
std::vector<MobileEvent*> MobileCast::AllEvents() const {
    std::vector<MobileEvent*> all;
    all.reserve(events_.size());
    for (const auto& event : events_) all.push_back(event.get());
    return all;
}

}  // namespace ll

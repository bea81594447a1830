/*
 * Carries a contact's state between the live object and its JSON record. The constructor spreads
 * the events over three parallel lists, where one index means one event, and RestoreInto puts them
 * back by that index. The pending question and isWaitingAnswer are not part of the record.
 */
#include "phone/MobileUserSave.h"

#include "engine/Log.h"
#include "engine/StringFormat.h"
#include "phone/MobileUser.h"

namespace ll {
namespace {

void LogNoDate(const std::string& recordName, const std::string& field, const Date& date) {
    Log::Warning(
        Format("Stored contact \"{0}\": {1} ({2}) forms no date and is left as it was", recordName, field, date.Describe()));
}

}  // namespace

MobileUserSave::MobileUserSave(const MobileUser& mobileUser) : Story(mobileUser.Story), fromPart(mobileUser.fromPart) {
    for (const MobileEvent* event : mobileUser.MobileEvents) {
        wasEventHappeneds.push_back(event->wasHappened);
        isEventActive.push_back(event->isActive);
        lastEventDates.emplace_back(event->lastEventDate);
    }
}

void MobileUserSave::RestoreInto(MobileUser& mobileUser, const std::string& recordName) const {
    mobileUser.fromPart = fromPart;
    // The contact now shares the message objects with this record, so the dates set through Story
    // below reach the contact too.
    mobileUser.Story = Story;
    for (size_t i = 0; i < Story.size(); ++i) {
        Message& message = *Story[i];
        if (const auto date = message.dateSave.ToDateTime()) {
            message.date = *date;
        } else {
            LogNoDate(recordName, Format("Story[{0}].dateSave", i), message.dateSave);
        }
    }
    for (size_t i = 0; i < mobileUser.MobileEvents.size(); ++i) {
        MobileEvent& event = *mobileUser.MobileEvents[i];
        // Each list is checked by its own length, since they may differ: with 4 events, 4 flags
        // and 2 dates, the last two events get their flags but keep their dates.
        if (i < wasEventHappeneds.size()) event.wasHappened = wasEventHappeneds[i];
        if (i < isEventActive.size()) event.isActive = isEventActive[i];
        if (i < lastEventDates.size()) {
            if (const auto date = lastEventDates[i].ToDateTime()) {
                event.lastEventDate = *date;
            } else {
                LogNoDate(recordName, Format("lastEventDates[{0}]", i), lastEventDates[i]);
            }
        }
    }
}

MobileUserSave MobileUserSave::FromJson(const RecordJson& json) {
    MobileUserSave save;
    const record::RecordReader read(json);
    // The names must match those ToJson writes, as must the order of entries within the three
    // event lists.
    read("Story", save.Story)("lastEventDates", save.lastEventDates)("isEventActive", save.isEventActive)(
        "wasEventHappeneds", save.wasEventHappeneds)("fromPart", save.fromPart);
    return save;
}

RecordJson MobileUserSave::ToJson() const {
    RecordJson json = RecordJson::object();
    json["Story"] = record::ListJson(Story);
    json["lastEventDates"] = record::ListJson(lastEventDates);
    json["isEventActive"] = record::ListJson(isEventActive);
    json["wasEventHappeneds"] = record::ListJson(wasEventHappeneds);
    json["fromPart"] = fromPart;
    return json;
}

}  // namespace ll

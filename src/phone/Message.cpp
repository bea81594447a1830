/*
 * Builds chat lines and converts them to and from their stored JSON form. Only dateSave is
 * written, so a line read back has a default date until its reader rebuilds it.
 */
#include "phone/Message.h"

namespace ll {

Message::Message(int who, std::string textKey, const DateTime& date, int64_t money, int health, int mood)
    : who(who), textKey(std::move(textKey)), date(date), dateSave(date), money(money), health(health), mood(mood) {}

Message Message::FromJson(const RecordJson& json) {
    Message message;
    const record::RecordReader read(json);
    // These member names must match the ones ToJson writes, or a saved value is not found again.
    read("who", message.who)("isRead", message.isRead)("textKey", message.textKey)("dateSave", message.dateSave)(
        "money", message.money)("health", message.health)("mood", message.mood);
    return message;
}

RecordJson Message::ToJson() const {
    RecordJson json = RecordJson::object();
    json["who"] = who;
    json["isRead"] = isRead;
    json["textKey"] = textKey;
    json["dateSave"] = dateSave.ToJson();
    json["money"] = money;
    json["health"] = health;
    json["mood"] = mood;
    return json;
}

}  // namespace ll

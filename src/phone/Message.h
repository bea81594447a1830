#pragma once
#include <cstdint>
#include <string>

#include "foundation/Date.h"
#include "foundation/SaveDataJson.h"
#include "platform/DateTime.h"

namespace ll {

// One line of a contact's chat, stored with the contact.
struct Message {
    static constexpr int FromContact = 1;
    static constexpr int FromPlayer = 0;
    static constexpr int ServiceLine = -1;

    int who = FromPlayer;
    bool isRead = false;
    std::string textKey;  // localization key of the line
    // The game date of the line. The stored form is dateSave; this one is rebuilt from it when read.
    DateTime date;
    Date dateSave;
    int64_t money = 0;
    int health = 0;
    int mood = 0;

    Message() = default;
    // A line written at a game date; both forms of the date are set.
    Message(int who, std::string textKey, const DateTime& date, int64_t money = 0, int health = 0, int mood = 0);

    // Reads the stored members; the run-time date is left for the reader of the whole conversation to rebuild.
    static Message FromJson(const RecordJson& json);
    RecordJson ToJson() const;
};

}  // namespace ll

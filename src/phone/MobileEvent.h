#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/CatalogueTypes.h"
#include "phone/MobileEventChoise.h"
#include "phone/MobileEventResult.h"
#include "platform/DateTime.h"

namespace ll {

class MobileUser;

// One chat event of a contact: a question (a "big" event) or a message with a direct result
// (a "fast" one). lastEventDate, isActive and wasHappened are stored with the contact.
struct MobileEvent {
    std::string name;  // names the event in the log
    MobileUser* user = nullptr;
    std::unique_ptr<MobileEventChoise> mobileEventChoise;
    std::unique_ptr<MobileEventResult> mobileEventResult;

    bool isAvailable = true;
    bool IsPositive = false;
    int dayToChoise = 3;  // game days to answer
    int cooldown = 0;     // game days before it may come again
    // A possession the event speaks of (a car a fine is for): it comes only while one is current.
    std::optional<ItemType> needsPossession;
    // It speaks of the character's work (a colleague, a client, a boss): it comes only while a main job is held.
    bool needsJob = false;

    // Game date the event last happened; the earliest date until then.
    DateTime lastEventDate;
    DateTime dateStart;  // when the question was asked; not stored
    int answer1 = -1;    // -1 no answer yet, then MobileEventChoise::A, B or Ignored
    int answer2 = -1;
    // A question of the event waits for the player's answer.
    bool isActive = false;
    bool wasHappened = false;

    bool HasQuestion() const { return mobileEventChoise != nullptr; }
    // The question on the buttons: the first one, or the follow-up of the first answer.
    const MobileEventChoise* CurrentChoise() const {
        if (!mobileEventChoise || answer1 <= 0) return mobileEventChoise.get();
        return mobileEventChoise->FollowUp(answer1);
    }
};

}  // namespace ll

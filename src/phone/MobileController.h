#pragma once
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "foundation/SoundClip.h"
#include "phone/MobileCast.h"
#include "platform/DateTime.h"

namespace ll {

class DataRecord;

// The phone's rules: when it exists, which contact writes next, questions and their deadlines,
// answers and results. Everything it changes is stored at once with the current life; the
// phone's screen listens to its events.
class MobileController : public Singleton<MobileController> {
public:
    static constexpr const char* TypeName = "MobileController";

    // A contact's chat changed (a line added, a question asked or answered).
    static inline Event<MobileUser&> UserUpdated;
    // Whether some contact's last line is unread may have changed.
    static inline Event<> NotificationChanged;
    // The highest job reached or the current job changed: the phone may appear or lose its cracks.
    static inline Event<> AvailabilityChanged;
    // The open button was pressed while the phone exists; the screen plays its opening.
    static inline Event<> OpenRequested;
    // The shop or a sub-tab takes the screen.
    static inline Event<> HideRequested;

    // Tuning of the designer data.
    int minWork = 3;
    std::string minWorkWithoutCracks;  // a job's common key, "Work201"
    int dayCooldown = 5;
    int fastEventsBetweenBigEvents = 2;
    // While this many unread lines wait, no contact starts a new event: a phone left alone in a
    // pocket stays readable, and the next event comes on the first day after the player reads.
    int unreadLimit = 8;
    SoundClip ICQ;
    float showTime0 = 0.25F, showTime1 = 0.3F, showTime2 = 0.2F;
    std::string girlKey = "Darling";

    // The player's avatar in the chats.
    std::string UserPlayerAva;
    // The phone is on screen (set by the screen).
    bool isActive = false;

    // The tuning and the cast of the designer file.
    void ApplyData(const DataRecord& data);
    // Puts a cast in place and reads each contact's record of the current life.
    void UseCast(MobileCast cast);
    const MobileCast& Cast() const { return cast_; }
    MobileUser* FindUser(const std::string& saveKey) const { return cast_.Find(saveKey); }
    MobileUser* Girl() const { return cast_.Find(girlKey); }

    DateTime NextEventDate() const { return nextEventDate_; }
    int NextEventFastNumber() const { return nextEventFastNumber_; }

    static bool IsAvailable();
    // The job is below the one that buys a whole screen.
    bool IsCracked() const;
    // Some contact's last line is unread.
    bool HasUnread() const;
    int UnreadTotal() const;
    // Enough unread lines wait that the phone holds its next event.
    bool IsHoldingEvents() const { return UnreadTotal() >= unreadLimit; }

    // The open button: the opening when the phone exists, else the notice that there is none.
    void Show();
    void Hide() { HideRequested.Raise(); }

    // The day's check: deadlines, then the next event when its date has come.
    void DailyCheck();
    // Brings an event to its contact: a question waits for its answer, a message applies its result.
    void ShowEvent(MobileEvent& event, int stage, bool fromReload);
    // The player's answer A or B, or MobileChoise::Ignored when the deadline passed. Nothing
    // happens while the contact has no question or is still replying.
    void Answer(MobileUser& user, int variant);
    // The chat was seen: every line read, the record stored.
    void MarkRead(MobileUser& user);
    // Darling writes only to a life with a serious job and a serious partner.
    void RefreshFamilyRule();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Sequence Showing(MobileEvent& event, int stage, bool fromReload);
    Sequence Answering(MobileUser& user, MobileEvent& event, int variant);
    // The contact's reply, what it does to the character and the service line that says so, at once.
    void Apply(MobileUser& user, const MobileEventResult& chosen);
    Sequence Reload();
    void AddMessage(MobileUser& user, int who, const std::string& key, int64_t money = 0, int health = 0, int mood = 0);
    void AnnounceUpdate(MobileUser& user);
    bool IsCandidate(const MobileEvent& event, const DateTime& now) const;
    void ExpireDeadlines(const DateTime& now);
    void PickEvent(const DateTime& now);
    void NoticeNewEvent() const;
    void SetPictures();
    void SetNextEventDate(const DateTime& date);
    void SetNextEventFastNumber(int number);

    MobileCast cast_;
    DateTime nextEventDate_;
    int nextEventFastNumber_ = 0;
    Subscriptions lifeEvents_;  // the clock's days and the career's and family's changes, while enabled
};

}  // namespace ll

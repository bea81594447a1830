#include "phone/MobileController.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Log.h"
#include "engine/data/DesignerData.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "foundation/LocalizationController.h"
#include "foundation/Notices.h"
#include "foundation/SaveManager.h"
#include "foundation/Sounds.h"
#include "foundation/TutorialState.h"
#include "platform/RandomSource.h"
#include "platform/Saturating.h"

namespace ll {
namespace {

constexpr int kDarlingJobIndex = 11;
constexpr float kDarlingFamilyPower = 2.0F;
constexpr float kReplyDelay = 1.0F;
constexpr float kFinalDelay = 0.5F;
constexpr float kReloadDelay = 0.5F;
constexpr float kIcqVolume = 0.5F;

bool TutorialRuns() { return TutorialState::IsActive(); }

// A new event announces itself in the pop-up, unless the tutorial or another message has the screen.
void AnnounceEvent() {
    if (TutorialRuns() || Notices::IsShowing()) return;
    Notices::Show(LocalizationController::GetText("MobileMessage"), false);
}

}  // namespace

void MobileController::ApplyData(const DataRecord& data) {
    const DataRecord tuning = data.Object("MobileController");
    minWork = tuning.Int("minWork");
    minWorkWithoutCracks = tuning.String("minWorkWithoutCracks");
    dayCooldown = tuning.Int("dayCooldown");
    fastEventsBetweenBigEvents = tuning.Int("fastEventsBetweenBigEvents");
    if (dayCooldown < 1) tuning.Fail("dayCooldown", "must be at least 1");
    if (fastEventsBetweenBigEvents < 0) tuning.Fail("fastEventsBetweenBigEvents", "cannot be negative");
    unreadLimit = tuning.Int("unreadLimit");
    if (unreadLimit < 1) tuning.Fail("unreadLimit", "must be at least 1");
    ICQ = SoundClip::Load(tuning.Object("ICQ"));
    showTime0 = tuning.Float("showTime0");
    showTime1 = tuning.Float("showTime1");
    showTime2 = tuning.Float("showTime2");
    if (showTime0 <= 0.0F) tuning.Fail("showTime0", "must be above 0");
    girlKey = tuning.String("Girl");
    // The cast is read while the scene is built, before the dictionary is installed: its keys are
    // checked against the dictionary's files.
    std::unordered_set<std::string> texts;
    for (const auto& record : LocalizationController::ReadDictionary(LocalizationController::DictionaryFiles()).records) {
        texts.insert(record.key);
    }
    MobileCast cast = MobileCast::Load(data, [&texts](const std::string& key) { return texts.contains(key); });
    if (cast.Find(girlKey) == nullptr) tuning.Fail("Girl", "names no contact: '" + girlKey + "'");
    UseCast(std::move(cast));
}

void MobileController::UseCast(MobileCast cast) {
    // Running sequences refer to contacts and events of the old cast, which the next line
    // destroys, so they have to stop first.
    StopAllSequences();
    cast_ = std::move(cast);
    // While the scene is still being built the controller is not live; OnEnabled then does the
    // loading below.
    if (!IsLive()) return;
    for (const auto& user : cast_.Users) user->LoadFromSave();
    RefreshFamilyRule();
    SetPictures();
    StartSequence(Reload());
}

void MobileController::OnEnabled() {
    nextEventDate_ = SaveManager::LoadMobileNextEventDate();
    nextEventFastNumber_ = SaveManager::LoadMobileNextEventFastNumber();
    lifeEvents_ += TimeController::DayChanged.Join([this] { DailyCheck(); });
    lifeEvents_ += ItemsController::WorkChanged.Join([this] {
        RefreshFamilyRule();
        AvailabilityChanged.Raise();
    });
    lifeEvents_ += ItemsController::FamilyChanged.Join([this] { RefreshFamilyRule(); });
    for (const auto& user : cast_.Users) user->LoadFromSave();
    RefreshFamilyRule();
    SetPictures();
    StartSequence(Reload());
}

void MobileController::OnDisabled() { lifeEvents_.Clear(); }

// The pending question of each contact comes back as a reload: its answers and its start were
// not stored, so it starts again from its first level and its deadline has already passed.
Sequence MobileController::Reload() {
    // Each pending question is its contact's current one at once: a day that passes before it is
    // shown again neither picks another event for the contact nor asks the question a second time.
    for (const auto& user : cast_.Users) {
        if (MobileEvent* event = user->FirstActiveEvent()) user->currentMobileEvent = event;
    }
    co_await Seconds(kReloadDelay);
    for (const auto& user : cast_.Users) {
        if (MobileEvent* event = user->FirstActiveEvent()) ShowEvent(*event, user->fromPart, true);
    }
}

// State ------------------------------------------------------------------------------------

bool MobileController::IsAvailable() {
    return Exists() && ItemsController::Exists() && ItemsController::Instance().WorkMaxPower() >= TryInstance()->minWork;
}

bool MobileController::IsCracked() const {
    if (!ItemsController::Exists()) return true;
    const Work* whole = ItemsController::Instance().Records().FindWork(minWorkWithoutCracks);
    // A work name that is not in the records gives an uncracked phone, while a missing
    // ItemsController above gives a cracked one.
    return whole != nullptr && !ItemsController::CheckWork(whole, true);
}

bool MobileController::HasUnread() const {
    return std::any_of(cast_.Users.begin(), cast_.Users.end(), [](const auto& user) { return user->IsLastUnread(); });
}

int MobileController::UnreadTotal() const {
    int total = 0;
    for (const auto& user : cast_.Users) total += user->UnreadCount();
    return total;
}

void MobileController::Show() {
    if (!IsAvailable()) {
        Notices::Show(LocalizationController::GetText("MobileNo"), false);
        return;
    }
    OpenRequested.Raise();
}

// Switches all of the girl's events on or off together, replacing the isAvailable values read from
// the data. The job index must be above 11, so 12 is the first that counts, and the family's power
// must be at least 2.
void MobileController::RefreshFamilyRule() {
    MobileUser* girl = Girl();
    if (girl == nullptr || !ItemsController::Exists()) return;
    const Item* family = ItemsController::CurrentFamily();
    const bool serious = ItemsController::Instance().GetLastReachedWorkIndex(false) > kDarlingJobIndex && family != nullptr &&
                         family->power >= kDarlingFamilyPower;
    for (MobileEvent* event : girl->MobileEvents) event->isAvailable = serious;
    SetPictures();
}

void MobileController::SetPictures() {
    if (!CharacterAppearanceProvider::Exists()) return;
    const CharacterAppearanceProvider& art = CharacterAppearanceProvider::Instance();
    try {
        UserPlayerAva = art.GetMobilePlayerSprite();
        for (const auto& user : cast_.Users) {
            // Contacts are matched by nameKey here, not by the saveKey that Find uses.
            if (user->nameKey == "Darling") user->Ava = art.GetDarlingSprite(art.FamilyIndex());
            if (user->nameKey == "Mother") user->Ava = art.GetMotherSprite();
        }
    } catch (const std::exception& error) {
        // Without the character's pictures the chats fall back to their default avatars.
        Log::Warning(std::string("The phone's avatars keep their defaults: ") + error.what());
    }
}

void MobileController::SetNextEventDate(const DateTime& date) {
    nextEventDate_ = date;
    SaveManager::SaveMobileNextEventDate(date);
}

void MobileController::SetNextEventFastNumber(int number) {
    nextEventFastNumber_ = number;
    SaveManager::SaveMobileNextEventFastNumber(number);
}

// The daily check -------------------------------------------------------------------------

void MobileController::DailyCheck() {
    if (!IsAvailable()) return;
    NotificationChanged.Raise();
    const DateTime now = Player::DateCurrent();
    ExpireDeadlines(now);
    // Held like a phone not yet owned: the date does not move, so reading brings the next event at once.
    if (IsHoldingEvents() || now < nextEventDate_) return;
    SetNextEventDate(now.AddDays(dayCooldown));
    PickEvent(now);
}

void MobileController::ExpireDeadlines(const DateTime& now) {
    for (const auto& user : cast_.Users) {
        for (MobileEvent* event : user->MobileEvents) {
            if (!event->isActive || event->dateStart.AddDays(event->dayToChoise) > now || user->isWaitingAnswer) continue;
            // An active question is in the chat already; it only has to be the one answered.
            if (user->currentMobileEvent != event) ShowEvent(*event, 0, true);
            Answer(*user, MobileEventChoise::Ignored);
        }
    }
}

bool MobileController::IsCandidate(const MobileEvent& event, const DateTime& now) const {
    if (event.isActive || !event.isAvailable || event.wasHappened) return false;
    if (event.lastEventDate.AddDays(event.cooldown) > now) return false;
    if (event.needsPossession && ItemsController::GetCurrentItemByType(*event.needsPossession) == nullptr) return false;
    if (event.needsJob && ItemsController::CurrentWork() == nullptr) return false;
    // The first three events of a life are kind ones, so that the phone is a friend first.
    if (nextEventFastNumber_ < 3 && !event.IsPositive) return false;
    const bool bigTurn = nextEventFastNumber_ % (fastEventsBetweenBigEvents + 1) == 0;
    return bigTurn ? event.HasQuestion() : event.mobileEventResult != nullptr && !event.HasQuestion();
}

void MobileController::PickEvent(const DateTime& now) {
    std::vector<MobileEvent*> candidates;
    for (const auto& user : cast_.Users) {
        if (user->currentMobileEvent != nullptr) continue;
        for (MobileEvent* event : user->MobileEvents) {
            if (IsCandidate(*event, now)) candidates.push_back(event);
        }
    }
    if (candidates.empty()) {
        // Every event has had its turn: the round starts over, each event still held by its cooldown.
        for (const auto& user : cast_.Users) {
            for (MobileEvent* event : user->MobileEvents) event->wasHappened = false;
            user->Save();
        }
        DailyCheck();
        return;
    }
    MobileEvent& picked = *candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    ShowEvent(picked, 0, false);
    SetNextEventFastNumber(SaturatingAdd(nextEventFastNumber_, 1));
    NoticeNewEvent();
}

void MobileController::NoticeNewEvent() const {
    NotificationChanged.Raise();
    Sounds::PlayClip(ICQ, kIcqVolume);
}

// Events, answers and results ----------------------------------------------------------------

void MobileController::ShowEvent(MobileEvent& event, int stage, bool fromReload) {
    if (event.wasHappened) return;
    StartSequence(Showing(event, stage, fromReload));
}

Sequence MobileController::Showing(MobileEvent& event, int stage, bool fromReload) {
    MobileUser& user = *event.user;
    user.fromPart = stage;
    if (TutorialRuns()) co_await Until([] { return !TutorialRuns(); });
    if (event.HasQuestion()) {
        AnnounceEvent();
        user.currentMobileEvent = &event;
        event.isActive = true;
        if (stage == 0) {
            event.answer1 = -1;
            event.answer2 = -1;
            if (!fromReload) {
                const MobileEventChoise& question = *event.mobileEventChoise;
                const int64_t amount = SalaryShare(ItemsController::SumSalary(), question.partOfSalary);
                AddMessage(user, Message::FromContact, question.messageKey, amount);
                event.dateStart = Player::DateCurrent();
            }
        }
        user.Save();
        AnnounceUpdate(user);
    } else if (event.mobileEventResult) {
        AnnounceEvent();
        event.lastEventDate = Player::DateCurrent();
        event.wasHappened = true;
        Apply(user, *event.mobileEventResult);
    } else {
        event.isActive = false;
        event.wasHappened = true;
        event.isAvailable = false;
        user.Save();
        Log::Warning("Something wrong with Mobile Event " + event.name + ", it was deactivated!");
    }
}

// Ignores the answer when there is no current question or when an earlier answer is still being
// replied to, so a repeated tap has no effect.
void MobileController::Answer(MobileUser& user, int variant) {
    MobileEvent* event = user.currentMobileEvent;
    if (event == nullptr || user.isWaitingAnswer || !event->HasQuestion()) return;
    StartSequence(Answering(user, *event, variant));
}

Sequence MobileController::Answering(MobileUser& user, MobileEvent& event, int variant) {
    const MobileEventChoise* question = event.CurrentChoise();
    const bool firstLevel = event.answer1 <= 0;
    (firstLevel ? event.answer1 : event.answer2) = variant;
    const MobileEventChoise* followUp = firstLevel ? question->FollowUp(variant) : nullptr;
    // Until the contact has replied the buttons stay hidden, so only one answer is in flight.
    user.isWaitingAnswer = true;
    const std::string& line = question->PlayerLineKey(variant);
    if (!line.empty()) {
        AddMessage(user, Message::FromPlayer, line);
        AnnounceUpdate(user);
        co_await Seconds(kReplyDelay);
    }
    if (followUp != nullptr) {
        AddMessage(user, Message::FromContact, followUp->messageKey);
        user.isWaitingAnswer = false;
        AnnounceUpdate(user);
        co_return;
    }
    if (firstLevel) co_await Seconds(kFinalDelay);
    user.isWaitingAnswer = false;
    event.isActive = false;
    event.wasHappened = true;
    event.lastEventDate = Player::DateCurrent();
    user.currentMobileEvent = nullptr;
    // The closed question and its whole outcome are stored in this one frame: the store commits
    // at a frame's end, so a game killed at any moment keeps either the open question or all of it.
    if (const MobileEventResult* result = question->Result(variant)) {
        Apply(user, *result);
    } else {
        user.Save();
        AnnounceUpdate(user);
    }
}

void MobileController::Apply(MobileUser& user, const MobileEventResult& chosen) {
    const MobileEventResult* result = &chosen;
    if (chosen.otherResult && Random::Range(0, 100) < chosen.chanceOtherResult) result = chosen.otherResult.get();
    AddMessage(user, Message::FromContact, result->messageKey);
    const int64_t amount = result->Amount(ItemsController::SumSalary());
    // The line tells what really changed: a full bar takes no more, an empty one no less.
    const float health = Player::Health();
    const float mood = Player::Mood();
    if (result->changeHealth != 0) Player::AddHealth(result->changeHealth);
    if (result->changeMood != 0) Player::AddMood(result->changeMood);
    if (amount != 0) Player::AddMoney(amount);
    AddMessage(user, Message::ServiceLine, result->serviceKey, amount, static_cast<int>(std::lround(Player::Health() - health)),
               static_cast<int>(std::lround(Player::Mood() - mood)));
    AnnounceUpdate(user);
    if (result->mobileEventType != MobileEventType::None)
        SaveManager::SaveEvent(std::string(ToString(result->mobileEventType)), true);
}

void MobileController::AddMessage(MobileUser& user, int who, const std::string& key, int64_t money, int health, int mood) {
    user.AddMessage(std::make_shared<Message>(who, key, Player::DateCurrent(), money, health, mood));
    // Stored with every line, so that closing the game never loses an answered message.
    user.Save();
}

void MobileController::AnnounceUpdate(MobileUser& user) { UserUpdated.Raise(user); }

void MobileController::MarkRead(MobileUser& user) {
    // With nothing unread there is neither a save nor a notification, so calling this repeatedly
    // costs little.
    if (!user.MarkAllRead()) return;
    user.Save();
    NotificationChanged.Raise();
}

}  // namespace ll

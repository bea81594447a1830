#include "rewards/DailyController.h"

#include <cstdio>

#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "foundation/RunSwitches.h"
#include "foundation/SaveManager.h"
#include "foundation/Sounds.h"
#include "monetisation/AdsController.h"
#include "platform/DeviceClock.h"
#include "platform/Saturating.h"
#include "services/PushNotificationsCreator.h"
#include "services/PushNotificationsManager.h"

namespace ll {

void DailyController::SetDay(int day) {
    day_ = day;
    SaveManager::SaveDailyDayNumber(day);
    Changed.Raise();
}

void DailyController::SetNextDateTime(const DateTime& next) {
    nextDateTime_ = next;
    SaveManager::SaveDailyNextDate(next);
    Changed.Raise();
}

bool DailyController::IsReady() { return Clock::Now() > nextDateTime_; }

TimeSpan DailyController::TimeLeft() {
    const TimeSpan left = nextDateTime_ - Clock::Now();
    return left.ticks > 0 ? left : TimeSpan{};
}

std::string DailyController::Countdown(TimeSpan left) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
    return text;
}

bool DailyController::IsParrot() { return ItemsController::CurrentParrot() != nullptr; }

int64_t DailyController::MoneyOf(int dayIndex) const {
    const DailyDayData& day = design_.days.at(static_cast<size_t>(dayIndex));
    return SaturatingCast<int64_t>(static_cast<double>(day.moneyK) * static_cast<double>(ItemsController::BonusMoney()));
}

void DailyController::OnEnabled() {
    if (SaveManager::CurrentSaveIndex() < 0) return;
    day_ = SaveManager::LoadDailyDayNumber(0);
    nextDateTime_ = SaveManager::LoadDailyNextDate(DateTime::Min());
    ClampNextDate();
    // A stored day past the week's ends (an edited store) is read as the nearest end: a week not
    // started, or one finished.
    if (day_ < 0) day_ = 0;
    if (day_ > DailyDesign::DayCount + 1) SetDay(DailyDesign::DayCount + 1);
    if (day_ == 0) {
        SetDay(1);
        SetNextDateTime(Clock::Now().AddSeconds(WaitSeconds(true)));
    }
    if (IsFinished()) return;
    ScheduleReminder();
    StartSequence(CheckLoop());
}

// The finish test comes after each wait and check, so the loop ends by itself once the seventh
// reward has raised the day to 8.
Sequence DailyController::CheckLoop() {
    while (!IsFinished()) {
        co_await RealSeconds(1.0F);
        CheckStatus();
    }
}

void DailyController::CheckStatus() {
    ClampNextDate();
    StatusChecked.Raise();
}

int DailyController::WaitSeconds(bool atStart) const {
    if (RunSwitches::IsCheat) return design_.secondIfCheat;
    return atStart ? design_.addSecondAtStart : design_.addSecond;
}

void DailyController::ClampNextDate() {
    // With a wait of 86400 seconds, a clock set back two days right after a collection would leave
    // three days to go; the stored time is cut to 24 hours from now and the reminder moved with
    // it.
    const DateTime latest = Clock::Now().AddSeconds(design_.addSecond);
    if (nextDateTime_ > latest) {
        SetNextDateTime(latest);
        ScheduleReminder();
    }
}

// Scheduled when the ready time changes rather than on every check: the reminder is one notification.
void DailyController::ScheduleReminder() const {
    if (IsFinished() || IsReady()) return;
    if (PushNotificationsCreator* creator = PushNotificationsManager::Creator()) creator->CreateDailyNotification(nextDateTime_);
}

bool DailyController::Get() {
    if (IsFinished() || !IsReady()) return false;
    const int index = day_ - 1;
    const DailyDayData& day = design_.days.at(static_cast<size_t>(index));
    if (day.parrotDay && !IsParrot()) {
        AdsController::SetParrotAds(AdsController::ParrotAdsMax);
        if (Item* parrot = ItemsController::Instance().Records().FindItem(design_.parrotItem)) {
            ItemsController::SetItem(parrot, true);
        }
    }
    if (day.stat != 0) {
        Player::AddHealth(day.stat);
        Player::AddMood(day.stat);
    }
    const int64_t money = MoneyOf(index);
    if (money != 0) Player::AddMoney(money);
    Sounds::GoodSound();
    // The next ready time is in place before the day moves on: a panel that redraws on the change
    // must not see the next day with the old, passed time and present it as ready.
    const int next = day_ + 1;
    if (next <= DailyDesign::DayCount) {
        nextDateTime_ = Clock::Now().AddSeconds(WaitSeconds(false));
        SaveManager::SaveDailyNextDate(nextDateTime_);
    }
    SetDay(next);
    if (!IsFinished()) ScheduleReminder();
    Collected.Raise(index);
    return true;
}

}  // namespace ll

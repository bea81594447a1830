/*
 * Moves the character's date forward by each frame's share of a game day and raises events when
 * the time, day or month changes. Pause, settings, warning, game over and a playing ad each have a
 * flag; Check joins them into stopped_, which Update reads. RefreshAge runs at each new day and
 * when the maximum age changes, and can end the life.
 */
#include "core/TimeController.h"

#include "core/Player.h"
#include "engine/Log.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "foundation/Notices.h"
#include "foundation/RunSwitches.h"
#include "monetisation/AdsController.h"

namespace ll {
float TimeController::SecondForDay() const { return RunSwitches::IsCheat ? secondForDay_ / 2.0F : secondForDay_; }

void TimeController::ClickPause() {
    // The button does nothing while settings or a warning is open, as those already stop the
    // clock.
    if (settings_ || warning_) return;
    pause_ = !pause_;
    Check();
}

void TimeController::SetPause(bool isActive) {
    TimeController* clock = TryInstance();
    if (clock == nullptr) return;
    if (clock->pause_ != isActive) Log::Info(Format("Pause set to {0}", isActive));
    clock->pause_ = isActive;
    clock->Check();
}

void TimeController::SetWarning(bool isActive) {
    auto& clock = Instance();
    // The player's own pause is dropped, so the clock runs once the warning closes unless another
    // flag holds it.
    clock.pause_ = false;
    clock.warning_ = isActive;
    clock.Check();
}

void TimeController::SetSettings(bool isActive) {
    TimeController* clock = TryInstance();
    if (clock == nullptr) return;
    clock->pause_ = false;
    clock->settings_ = isActive;
    clock->Check();
}

void TimeController::SetGameOver(bool isGameOver) {
    auto& clock = Instance();
    clock.gameOver_ = isGameOver;
    clock.Check();
}

int TimeController::GetYear() { return F::GetYears(Player::DateBirth(), Player::DateCurrent()); }

void TimeController::Check() {
    stopped_ = pause_ || settings_ || warning_ || gameOver_ || adShowing_;
    if (!stopped_) DateRefreshed.Raise();
}

void TimeController::OnEnabled() {
    lease_ = GameClock::Lend(*this);
    // The game stands still while a rewarded ad plays over it, and afterwards runs or stays paused
    // as the player left it.
    Listen(AdsController::AdShowing, [this](bool showing) {
        adShowing_ = showing;
        Check();
    });
}

void TimeController::Start() { RefreshAge(); }

// With 0.5 seconds to a day, a frame of 1/60 second adds 0.8 hours. While stopped the step is
// zero, so none of the events fire.
void TimeController::Update() {
    // Single precision, as the clock has always counted; the cheat switch speeds it up through SecondForDay.
    const float hours = (Time::deltaTime * 24.0F) / SecondForDay() * (stopped_ ? 0.0F : 1.0F);
    const DateTime old = Player::DateCurrent();
    const DateTime next = old.AddHours(static_cast<double>(hours));
    const bool moved = next != old;
    const bool newDay = next.Day() != old.Day();
    const bool newMonth = next.Month() != old.Month();
    // Stored before the events, so listeners and RefreshAge read the new date.
    Player::SetDateCurrent(next);
    if (moved) TimeChanged.Raise();
    if (newDay) {
        DayChanged.Raise();
        RefreshAge();
    }
    if (newMonth) MonthChanged.Raise();
}

void TimeController::RefreshAge() {
    const int age = GetYear();
    const int max = Player::MaxAge();
    // Needs an earlier refresh at 20, so a game started at 21 shows no greeting.
    if (age == 21 && lastAge_ == 20) Notices::Show(LocalizationController::GetText("Slot 21"), false);
    // A life without an end greets no birthday, as its bar shows no age.
    lastAge_ = max >= Player::InfiniteAge ? -1 : age;
    DateRefreshed.Raise();
    // With a maximum of 90, turning 90 ends the life.
    if (max - age <= 0) Player::LifeEnded.Raise(DeathType::Age);
}

}  // namespace ll

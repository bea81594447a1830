#include "core/TimeController.h"

#include "core/Player.h"
#include "engine/Log.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "foundation/Notices.h"
#include "foundation/RunSwitches.h"
#include "monetisation/AdsController.h"

namespace ll {
float TimeController::SecondForDay() const { return RunSwitches::IsCheat ? secondForDay_ / 2.0F : secondForDay_; }

void TimeController::ClickPause() {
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
    if (!stopped_) RefreshDateTexts();
}

void TimeController::RefreshDateTexts() {
    const DateTime now = Player::DateCurrent();
    if (view.yearText != nullptr) view.yearText->SetText(std::to_string(now.Year()));
    if (view.dayText != nullptr) view.dayText->SetText(std::to_string(now.Day()));
    if (view.monthText != nullptr) view.monthText->SetText(LocalizationController::GetText("month_short_" + std::to_string(now.Month())));
}

void TimeController::OnEnabled() {
    // The game stands still while a rewarded ad plays over it, and afterwards runs or stays paused
    // as the player left it.
    Listen(AdsController::AdShowing, [this](bool showing) {
        adShowing_ = showing;
        Check();
    });
}

void TimeController::Start() { VisualUpdate(); }

void TimeController::Update() {
    // Single precision, as the clock has always counted; the cheat switch speeds it up through SecondForDay.
    const float hours = (Time::deltaTime * 24.0F) / SecondForDay() * (stopped_ ? 0.0F : 1.0F);
    const DateTime old = Player::DateCurrent();
    const DateTime next = old.AddHours(static_cast<double>(hours));
    const bool moved = next != old;
    const bool newDay = next.Day() != old.Day();
    const bool newMonth = next.Month() != old.Month();
    Player::SetDateCurrent(next);
    if (moved) TimeChanged.Raise();
    if (newDay) {
        DayChanged.Raise();
        VisualUpdate();
    }
    if (newMonth) MonthChanged.Raise();
}

void TimeController::VisualUpdate() {
    RefreshDateTexts();
    const int age = F::GetYears(Player::DateBirth(), Player::DateCurrent());
    if (view.ageText != nullptr) view.ageText->SetText(F::GetYearText(age));
    const int max = Player::MaxAge();
    const bool justTurned21 = age == 21 && view.ageBar != nullptr && view.ageBar->Value() == 20.0F;
    if (justTurned21) Notices::Show(LocalizationController::GetText("Slot 21"), false);
    if (max >= Player::InfiniteAge) {
        if (view.yearsLeftText != nullptr) {
            view.yearsLeftText->SetText(LocalizationController::GetText("infinite"));
            view.yearsLeftText->color = ColorBaffed;
        }
        if (view.ageBar != nullptr) {
            view.ageBar->maxValue = 1.0F;
            view.ageBar->SetValue(1.0F);
        }
    } else {
        if (view.yearsLeftText != nullptr) {
            view.yearsLeftText->SetText(F::GetYearText(max - age));
            view.yearsLeftText->color = max == 90 ? Color::White() : ColorBaffed;
        }
        if (view.ageBar != nullptr) {
            view.ageBar->maxValue = static_cast<float>(max);
            view.ageBar->SetValue(static_cast<float>(age));
        }
    }
    if (max - age <= 0) Player::LifeEnded.Raise(DeathType::Age);
}

}  // namespace ll

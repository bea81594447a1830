/*
 * Writes the current date and the character's age, and sets the years left against the longest age
 * the life may reach, once on start and again at each DateRefreshed event.
 */
#include "views/core/DateView.h"

#include <string>

#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"

namespace ll {

void DateView::OnEnable() {
    Listen(TimeController::DateRefreshed, [this] { Show(); });
}

void DateView::Show() {
    const DateTime now = Player::DateCurrent();
    if (yearText != nullptr) yearText->SetText(std::to_string(now.Year()));
    if (dayText != nullptr) dayText->SetText(std::to_string(now.Day()));
    if (monthText != nullptr) monthText->SetText(LocalizationController::GetText("month_short_" + std::to_string(now.Month())));

    const int age = TimeController::GetYear();
    const int max = Player::MaxAge();
    if (ageText != nullptr) ageText->SetText(F::GetYearText(age));
    // An endless life has no years to count down, so it gets a word instead of a number, and the
    // bar is filled with 1 of 1.
    if (max >= Player::InfiniteAge) {
        if (yearsLeftText != nullptr) {
            yearsLeftText->SetText(LocalizationController::GetText("infinite"));
            yearsLeftText->color = lengthenedColor;
        }
        if (ageBar != nullptr) {
            ageBar->maxValue = 1.0F;
            ageBar->SetValue(1.0F);
        }
    } else {
        if (yearsLeftText != nullptr) {
            // At age 30 with a maximum of 90 this writes 60 years left, and the bar below stands
            // at 30 of 90, so it fills as the life passes.
            yearsLeftText->SetText(F::GetYearText(max - age));
            yearsLeftText->color = max == 90 ? Color::White() : lengthenedColor;  // 90: a life no offer lengthened
        }
        if (ageBar != nullptr) {
            ageBar->maxValue = static_cast<float>(max);
            ageBar->SetValue(static_cast<float>(age));
        }
    }
}

}  // namespace ll

/*
 * Shows a whole number either as separate digit labels or as one shortened text, with SetValue
 * switching between the two; BuildSlotSpecialNumber creates both sets of widgets first and then
 * calls SetValue(0), so a new display starts with a lone 0.
 */
#include "views/chance/SlotSpecialNumber.h"

#include <string>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/F.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"

namespace ll {
namespace {

constexpr Color kLit = Color::Hex(0xFFB300);
constexpr float kDigitW = 36.0F;
// Below this the money form writes an amount in full, so the digits show it as it is.
constexpr int64_t kCompactFrom = 10'000;

}  // namespace

void SlotSpecialNumber::SetValue(int64_t value) {
    int64_t places = 1;
    for (size_t k = 0; k < digits.size(); ++k) places *= 10;
    // The digits take only 0 up to the smaller of 10,000 and ten to the number of digits: with
    // three digits, 999 is lit and 1,000 goes to the text.
    const bool compact = value < 0 || value >= kCompactFrom || value >= places;
    compactText->GetObject().SetActive(compact);
    if (compact) compactText->SetText(F::GetString(value));
    int64_t power = 1;
    for (size_t k = 0; k < digits.size(); ++k) {
        // Place 0 stays lit even for 0. For 305 the places read 5, 0 and 3, and the thousands stay
        // hidden because 305 is below 1,000.
        const bool shown = !compact && (value >= power || k == 0);
        digits[k]->SetActive(shown);
        if (shown) digitImages[k]->SetText(std::string(1, static_cast<char>('0' + (value / power) % 10)));
        power *= 10;
    }
}

SlotSpecialNumber& BuildSlotSpecialNumber(Object& parent, int places) {
    SlotSpecialNumber& display = parent.AddComponent<SlotSpecialNumber>();
    // Digits are laid from the right edge leftwards, so index k in both vectors is the place worth
    // ten to the k, as SetValue expects.
    float right = -Theme::Space::S;
    for (int k = 0; k < places; ++k) {
        Label& digit = Widgets::Text(parent, "Digit" + std::to_string(k), "0", Theme::Type::Heading, kLit, Align::Center, true);
        digit.GetObject().rect.Pin({1, 0.5F}, {right, 0}, {kDigitW, 70});
        digit.GetObject().rect.pivot = {1, 0.5F};
        display.digits.push_back(&digit.GetObject());
        display.digitImages.push_back(&digit);
        right -= kDigitW;
    }
    display.compactText = &Widgets::Text(parent, "Compact", "", Theme::Type::Heading, kLit, Align::Right, true);
    display.compactText->GetObject().rect.Stretch(Theme::Space::S, 0, Theme::Space::S, 0);
    display.SetValue(0);
    return display;
}

}  // namespace ll

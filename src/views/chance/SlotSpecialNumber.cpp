/*
 * Builds a right-aligned number display and shows a value in it by switching digits and separators
 * on or off. SetValue relies on the order in which the builder adds them: units first, and the
 * separator for 1000 before the one for 1000000.
 */
#include "views/chance/SlotSpecialNumber.h"

#include <string>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"

namespace ll {
namespace {

constexpr Color kLit = Color::Hex(0xFFB300);
constexpr float kDigitW = 36.0F;
constexpr float kSeparatorW = 16.0F;

}  // namespace

void SlotSpecialNumber::SetValue(int64_t value) {
    int64_t power = 1;
    for (size_t k = 0; k < digits.size(); ++k) {
        // Leading zeros are hidden but the units always show, so 0 still reads 0. For 1204 the
        // places give 4, 0, 2 and 1, and a fifth stays off because 1204 < 10000.
        const bool shown = value >= power || (k == 0);
        digits[k]->SetActive(shown);
        if (shown) digitImages[k]->SetText(std::string(1, static_cast<char>('0' + (value / power) % 10)));
        // Skipped after the last place, where the product is not needed and would overflow with 19
        // places.
        if (k + 1 < digits.size()) power *= 10;
    }
    int64_t group = 1000;
    for (Object* separator : separators) {
        separator->SetActive(value >= group);
        group *= 1000;
    }
}

SlotSpecialNumber& BuildSlotSpecialNumber(Object& parent, int places) {
    SlotSpecialNumber& display = parent.AddComponent<SlotSpecialNumber>();
    float right = -Theme::Space::S;
    for (int k = 0; k < places; ++k) {
        if (k > 0 && k % 3 == 0) {
            Label& separator = Widgets::Text(parent, "Separator" + std::to_string(k / 3 - 1), ".", Theme::Type::Heading, kLit,
                                             Align::Center, true);
            // right walks leftward from the padding: digits 0 to 2 sit 0, 36 and 72 left of the
            // start, the separator 108 and digit 3 124.
            separator.GetObject().rect.Pin({1, 0.5F}, {right, 0}, {kSeparatorW, 70});
            separator.GetObject().rect.pivot = {1, 0.5F};
            display.separators.push_back(&separator.GetObject());
            right -= kSeparatorW;
        }
        Label& digit = Widgets::Text(parent, "Digit" + std::to_string(k), "0", Theme::Type::Heading, kLit, Align::Center, true);
        digit.GetObject().rect.Pin({1, 0.5F}, {right, 0}, {kDigitW, 70});
        digit.GetObject().rect.pivot = {1, 0.5F};
        display.digits.push_back(&digit.GetObject());
        display.digitImages.push_back(&digit);
        right -= kDigitW;
    }
    display.SetValue(0);
    return display;
}

}  // namespace ll

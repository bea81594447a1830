/*
 * Text and placement helpers shared by the phone's views. Lengths are counted in UTF-8 characters,
 * so Cyrillic text is measured and cut like Latin text.
 */
#include "views/phone/PhoneLook.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/StringFormat.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "phone/Message.h"
#include "platform/DateTime.h"
#include "views/saves/MenuSaveForm.h"

namespace ll::PhoneLook {

Object& Pinned(Object& object, Vec2 anchor, Vec2 offset, Vec2 size) {
    object.rect.Pin(anchor, offset, size);
    return object;
}

std::string DateText(const DateTime& date) { return SaveForm::DateText(date); }

std::string LineText(const Message& message) {
    std::string text = LocalizationController::GetText(message.textKey);
    // The first "{0}" alone is filled, and a text without one is returned as it is; 3 is the
    // length of the marker.
    const size_t slot = text.find("{0}");
    if (slot != std::string::npos) text.replace(slot, 3, F::GetString(message.money));
    return text;
}

namespace {

// A character starts at every byte that is not a UTF-8 continuation byte.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

}  // namespace

size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

std::string Shortened(const std::string& text, size_t length) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!StartsCharacter(text[i])) continue;
        // The cut falls where the first surplus character starts, so no character is split. With
        // length 3, "abcd" becomes "abc…", while "abc" ends the loop and comes back whole.
        if (characters == length) return text.substr(0, i) + "…";
        ++characters;
    }
    return text;
}

std::string BadgeCount(int count) { return count > 99 ? "99+" : std::to_string(count); }

std::string Signed(int64_t value) { return value > 0 ? "+" + F::GetString(value) : F::GetString(value); }

}  // namespace ll::PhoneLook

/*
 * Holds a line of UTF-8 text with a byte-offset caret, and tracks which field has the focus. Edits
 * change the text, place the caret through SetCaret and only then call Changed, so a handler finds
 * the two in agreement. Focus moves through one shared pointer, which Focus, EndEdit and the
 * destructor write.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/Time.h"
#include "platform/Utf8.h"

namespace ll {
namespace {
InputField* focused = nullptr;
using Utf8::IsContinuation;

// A one-line field takes no line breaks or tabs, however they arrive.
std::string OneLine(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; });
    return text;
}
}  // namespace

void InputField::SetTextWithoutNotify(std::string text) {
    // Repaired first: the limit and the caret count code points, which only UTF-8 has.
    text_ = Utf8::Repaired(text);
    if (characterLimit > 0) text_ = Utf8::FirstCodePoints(text_, static_cast<size_t>(characterLimit));
    caret_ = text_.size();
}

void InputField::SetText(std::string text) {
    // Compared after repair and cutting: with a limit of 3, setting "abcd" over "abc" raises
    // nothing.
    const std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    if (text_ != before) Changed();
}

void InputField::Replace(std::string_view text, size_t caretCodePoints) {
    const std::string whole = Utf8::Repaired(text);
    // Split before line breaks are removed, so the caret follows its character: "a\nbc" with the
    // caret after 3 becomes "abc" with the caret at 2.
    const std::string_view head = Utf8::FirstCodePoints(whole, caretCodePoints);
    std::string kept = OneLine(std::string(head));
    const size_t caret = kept.size();
    kept += OneLine(whole.substr(head.size()));
    const std::string before = text_;
    SetTextWithoutNotify(std::move(kept));
    SetCaret(caret);  // at the end when the limit cut the text before it
    if (text_ != before) Changed();
}

void InputField::SetCaret(size_t caret) {
    // An offset past the end is clamped; one inside a character steps back to its first byte.
    caret_ = std::min(caret, text_.size());
    while (caret_ > 0 && caret_ < text_.size() && IsContinuation(text_[caret_])) --caret_;
    focusedAt_ = Time::realtimeSinceStartup;  // the caret shows steadily right after it moves
}

size_t InputField::CaretCharacters() const { return Utf8::CodePoints(std::string_view(text_).substr(0, caret_)); }

InputField* InputField::Focused() { return focused; }

void InputField::Focus() {
    if (focused == this || !interactable) return;
    // The old field's onEndEdit runs before this field takes the focus.
    if (focused != nullptr) focused->EndEdit();
    focused = this;
    SetCaret(text_.size());
}

void InputField::EndEdit() {
    if (focused != this) return;
    // Cleared before the callback, so ending the edit again from the handler does nothing.
    focused = nullptr;
    if (onEndEdit) onEndEdit(text_);
}

void InputField::Insert(const std::string& utf8) {
    std::string addition = OneLine(Utf8::Repaired(utf8));
    if (characterLimit > 0) {
        const size_t have = Utf8::CodePoints(text_);
        // Text already over the limit leaves no room; plain subtraction would wrap around, being
        // unsigned.
        const size_t room = have >= static_cast<size_t>(characterLimit) ? 0 : static_cast<size_t>(characterLimit) - have;
        addition = Utf8::FirstCodePoints(addition, room);
    }
    if (addition.empty()) return;
    text_.insert(caret_, addition);
    SetCaret(caret_ + addition.size());
    Changed();
}

void InputField::Backspace() {
    if (caret_ == 0) return;
    // Steps back to the character's first byte, so a three-byte one goes whole.
    size_t start = caret_ - 1;
    while (start > 0 && IsContinuation(text_[start])) --start;
    text_.erase(start, caret_ - start);
    SetCaret(start);
    Changed();
}

void InputField::DeleteForward() {
    if (caret_ >= text_.size()) return;
    size_t end = caret_ + 1;
    while (end < text_.size() && IsContinuation(text_[end])) ++end;
    text_.erase(caret_, end - caret_);
    // The offset stays the same; the call restarts the blink.
    SetCaret(caret_);
    Changed();
}

void InputField::MoveCaret(int codePoints) {
    size_t caret = caret_;
    // Counts up towards zero, one character a step, and stops early at the start of the text.
    for (; codePoints < 0 && caret > 0; ++codePoints) {
        --caret;
        while (caret > 0 && IsContinuation(text_[caret])) --caret;
    }
    for (; codePoints > 0 && caret < text_.size(); --codePoints) {
        ++caret;
        while (caret < text_.size() && IsContinuation(text_[caret])) ++caret;
    }
    SetCaret(caret);
}

bool InputField::CaretVisible() const {
    if (!IsFocused()) return false;
    // Shown for the first half of each second since the caret was last set.
    return std::fmod(Time::realtimeSinceStartup - focusedAt_, 1.0) < 0.5;
}

void InputField::OnTap() { Focus(); }

void InputField::OnDisable() { EndEdit(); }

InputField::~InputField() {
    // Drops the pointer without raising onEndEdit, so Focused never returns a destroyed field.
    if (focused == this) focused = nullptr;
}

void InputField::Changed() {
    if (onValueChanged) onValueChanged(text_);
}

}  // namespace ll

#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/ui/Align.h"

namespace ll {

// A one-line text box. A tap focuses it; while focused, typed text and editing keys
// (through Input) go to it and a caret blinks at the edit point. Enter, a tap elsewhere
// or focusing another field ends the edit. Its background is an Image on the same object;
// the field draws its text (or the placeholder, greyed) inset by padding.
class InputField : public Component {
public:
    InputField() : Component(Kind::InputField) {}
    // The focus is dropped here rather than in OnDestroy, which a field that never woke
    // (focused by code while inactive) does not hear.
    ~InputField() override;

    bool interactable = true;
    std::string placeholder;
    // The most code points the text may hold; 0 is no limit.
    int characterLimit = 0;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    Color textColor = Color::Hex(0x2E2118);
    Color placeholderColor = Color::Hex(0x2E2118, 0.45F);
    Color caretColor = Color::Hex(0x2E2118);
    float fontSize = 48.0F;
    float padding = 28.0F;
    Align align = Align::Left;

    const std::string& Text() const { return text_; }
    // Replaces the text (cut to the limit), puts the caret at its end and raises onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // The whole text as a phone's keyboard holds it, its caret after `caretCodePoints` characters:
    // a word the keyboard composed, corrected or replaced anywhere in the text lands at once, and the
    // caret stays where the keyboard put it. Kept to one line and the limit, as typed text is;
    // raises onValueChanged when the text changed.
    void Replace(std::string_view text, size_t caretCodePoints);
    // Caret as a byte offset into the text, always on a code point boundary.
    size_t Caret() const { return caret_; }
    // The caret as characters (code points) from the start, as a phone's keyboard counts it.
    size_t CaretCharacters() const;
    void SetCaret(size_t caret);

    bool IsFocused() const { return Focused() == this; }
    void Focus();
    // Ends the edit: raises onEndEdit with the text.
    void EndEdit();
    static InputField* Focused();

    // Editing at the caret, as the keyboard drives it.
    void Insert(const std::string& utf8);
    void Backspace();
    void DeleteForward();
    void MoveCaret(int codePoints);
    void CaretHome() { SetCaret(0); }
    void CaretEnd() { SetCaret(text_.size()); }
    // Whether the caret shows at this moment of a focused field (it blinks about twice a second).
    bool CaretVisible() const;

    bool IsInteractable() const override { return interactable; }

protected:
    void OnTap() override;
    void OnDisable() override;

private:
    void Changed();
    std::string text_;
    size_t caret_ = 0;
    double focusedAt_ = 0.0;
};

template <>
inline constexpr Component::Kind KindOfType<InputField> = Component::Kind::InputField;

}  // namespace ll

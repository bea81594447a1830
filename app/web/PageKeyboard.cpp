#include "app/web/PageKeyboard.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/InputField.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/web/BrowserKeyboard.h"

namespace ll {

void PageKeyboard::Open(const InputField& field) {
    open_ = true;
    shownText_ = field.Text();
    shownCaret_ = field.CaretCharacters();
    BrowserKeyboard::Open(field.GetObject().Place().Area(), {Canvas::ReferenceWidth, Canvas::ReferenceHeight}, shownText_,
                          shownCaret_, field.characterLimit);
}

void PageKeyboard::TakeTyping() {
    InputField* field = InputField::Focused();
    const bool edited = field != nullptr && field == editing_;
    if (auto typed = BrowserKeyboard::TakeTyped(); typed && edited) {
        shownText_ = typed->text;
        shownCaret_ = typed->caret;
        field->Replace(typed->text, typed->caret);
    }
    if (BrowserKeyboard::TakeDone() && edited) field->EndEdit();
}

void PageKeyboard::Follow() {
    const InputField* field = InputField::Focused();
    if (field == nullptr) {
        if (open_) BrowserKeyboard::Close();
        open_ = false;
        editing_ = nullptr;
        return;
    }
    if (field != editing_ || !open_) {
        editing_ = field;
        Open(*field);
        return;
    }
    // The field kept to its limit, or the desktop's arrow keys moved its caret: the input follows.
    const size_t caret = field->CaretCharacters();
    if (field->Text() == shownText_ && caret == shownCaret_) return;
    shownText_ = field->Text();
    shownCaret_ = caret;
    BrowserKeyboard::Show(shownText_, shownCaret_);
}

void PageKeyboard::TapEnded(int x, int y) {
    const Object* hit = Engine::Get().HitTest(window_.ToCanvas(x, y));
    const InputField* field = hit != nullptr ? hit->GetComponent<InputField>() : nullptr;
    if (field == nullptr || !field->IsInteractable()) return;
    if (field == editing_) {
        // The player may have put the phone's keyboard away and left the focus in place.
        BrowserKeyboard::Reopen();
        return;
    }
    Open(*field);
    // Over another field than the one edited: the next frame opens it again for whichever field
    // the game's tap then edits.
    editing_ = nullptr;
}

}  // namespace ll

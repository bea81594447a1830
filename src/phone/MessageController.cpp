#include "phone/MessageController.h"

namespace ll {

void MessageController::ShowMessage(const std::string& text, bool) {
    auto& self = Instance();
    self.text_ = text;
    self.active_ = true;
}

// Remarks on health and mood come with the dictionary of remarks; a change alone shows nothing yet.
void MessageController::ShowMessage(Stat, float, float) {}

bool MessageController::IsActive() { return Exists() && TryInstance()->active_; }

const std::string& MessageController::Text() {
    static const std::string none;
    return Exists() ? TryInstance()->text_ : none;
}

}  // namespace ll

#include "views/monetisation/ShopTabsController.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "monetisation/ShopController.h"
#include "views/monetisation/ShopTabButton.h"

namespace ll {

namespace {
// A section counts as reached with up to this much rounding left in the scroll position.
constexpr float ReachedSlack = 1.0F;
}  // namespace

void ShopTabsController::OnEnable() {
    Listen(ShopController::OnOpened, [this] {
        if (!_buttons.empty()) SnapTo(*_buttons.front());
    });
}

void ShopTabsController::Start() {
    for (ShopTabButton* tab : _buttons) {
        tab->_button->AddListener([this, tab] { SnapTo(*tab); });
    }
    RefreshActive();
}

// The page tells no one when it scrolls: its offset is compared once a frame, which costs nothing.
void ShopTabsController::Update() {
    if (_scrollRect->Offset() != lastOffset_) RefreshActive();
}

float ShopTabsController::SnapPosition(const ShopTabButton& tab) const {
    // The header's distance below the content's top is the offset that lifts it to the view's top.
    const float below = tab.TabRect().WorldRect().y - _content->WorldRect().y;
    return std::min(below, _scrollRect->MaxOffset());
}

void ShopTabsController::SnapTo(ShopTabButton& tab) {
    _scrollRect->StopGliding();
    Layout::RebuildNow(*_content);
    _scrollRect->SetOffset(SnapPosition(tab));
    RefreshActive();
}

void ShopTabsController::RefreshActive() {
    lastOffset_ = _scrollRect->Offset();
    int active = 0;
    for (size_t i = 0; i < _buttons.size(); ++i) {
        if (SnapPosition(*_buttons[i]) <= lastOffset_ + ReachedSlack) active = static_cast<int>(i);
    }
    Highlight(active);
}

void ShopTabsController::Highlight(int index) {
    if (index == active_) return;
    active_ = index;
    for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->SetHighlighted(static_cast<int>(i) == index);
}

}  // namespace ll

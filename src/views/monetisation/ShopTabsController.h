#pragma once
#include <vector>

#include "engine/Component.h"

namespace ll {

class ScrollView;
class ShopTabButton;

// The shop's row of tabs: a tap snaps the page to the tab's section, and scrolling lights the tab of the
// last section whose header has been reached.
class ShopTabsController : public Component {
public:
    ScrollView* _scrollRect = nullptr;
    Object* _content = nullptr;
    std::vector<ShopTabButton*> _buttons;

    // The page offset that brings a section's header to the top of the view.
    float SnapPosition(const ShopTabButton& tab) const;
    void SnapTo(ShopTabButton& tab);
    int ActiveTab() const { return active_; }
    void RefreshActive();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Highlight(int index);
    int active_ = -1;
    float lastOffset_ = -1.0F;
};

}  // namespace ll

#pragma once
#include "engine/Component.h"

namespace ll {

class Label;

// The free-money offer on the main page's stage: the sum, the ad button, and while it rests (or no ad is
// ready) the way to the shop.
class FreeMoneyView : public Component {
public:
    Object* adGroup = nullptr;
    Object* noAdGroup = nullptr;
    Label* rewardText = nullptr;
    Object* icon = nullptr;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    void ShowWait();

    int shownWait_ = -1;  // whole seconds on show, so the label is set only when they change
};

void BuildFreeMoneyView(Object& stage);

}  // namespace ll

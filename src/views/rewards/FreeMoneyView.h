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

protected:
    void OnEnable() override;

private:
    void Refresh();
};

void BuildFreeMoneyView(Object& stage);

}  // namespace ll

#pragma once
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

class Button;
class Image;
class Label;
struct Goal;

// A goal's tile. Collecting flies the reward up and fades the tile before the goal is paid; a tile put
// away in the middle of that pays at once, so no tap is lost.
class GoalForm : public Component {
public:
    Goal* goal = nullptr;
    Label* title = nullptr;
    Label* rewardText = nullptr;
    Button* getButton = nullptr;
    Image* getBackground = nullptr;
    Label* getLabel = nullptr;
    std::array<Color, 2> lblGetColors{};  // 0 for an active button, 1 for an inactive one
    Image* icon = nullptr;
    Object* effect = nullptr;
    Label* effectText = nullptr;
    Image* effectMoney = nullptr;
    float y2 = -160.0F;
    float timeEffect = 0.5F;
    std::vector<Label*> HideTexts;
    std::vector<Image*> HideImages;
    float timeHide = 0.25F;

    void Fill(Goal& shown);
    void SetActiveButton(bool active);
    void ClickGet();
    bool isEffect() const { return isEffect_; }

protected:
    void OnDisable() override;

private:
    Sequence Collecting();
    void Collect();
    bool isEffect_ = false;
};

}  // namespace ll

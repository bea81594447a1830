#pragma once
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "foundation/CharacterTypes.h"
#include "phone/PhrazeChoice.h"
#include "shell/Theme.h"
#include "views/phone/SpeechBubble.h"

namespace ll {

class Object;

// The bubble of the health and mood sub-tabs: why the stat falls, that it falls faster, then a
// usual remark, each popping open and tapping itself away after a while.
class PhrazeController : public Component {
public:
    static constexpr float ShowSeconds = 6.0F;
    static constexpr float ChainPause = 0.5F;
    static constexpr float RoundPause = 4.0F;

    SpeechBubble bubble;
    // The sub-tab's content, which slides in before the bubble may open.
    Object* content = nullptr;
    Color ColorRed = Theme::Colors::Danger;
    Color ColorUsual = Theme::Colors::Text;
    Vec2 scale0{0.2F, 0.2F}, scale1{1.08F, 1.08F}, scale2{0.96F, 0.96F}, scale3{1.0F, 1.0F};
    float t1 = 0.12F, t2 = 0.08F, t3 = 0.06F;
    PhrazeChoice choice;

    void Open(Stat stat);
    void Close();
    void Click();
    const std::string& ShownKey() const { return shownKey_; }

protected:
    void OnEnable() override;

private:
    void ShowNext();
    void StopAll();
    Sequence Opening();
    Sequence AfterOpening();
    Sequence Waiting(float seconds, bool realTime);

    std::string shownKey_;
    int opening_ = 0, afterOpening_ = 0, waiting_ = 0;
};

}  // namespace ll

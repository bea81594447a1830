#pragma once
#include <string>

#include "engine/Component.h"
#include "shell/CharacterPreview.h"

namespace ll {

class Object;

// One drawn character figure. The scene gives it body and hand for the character's race
// and sex; afterwards only the head and the clothes change.
class ManualCharacterController : public Component {
public:
    CharacterPreview figure;
    Object* shadow = nullptr;
    Object* shadowSecond = nullptr;

    void SetHead(const std::string& picture);
    void SetClothes(const std::string& picture);

protected:
    void Start() override;
};

}  // namespace ll

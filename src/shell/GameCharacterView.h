#pragma once
#include "engine/Component.h"
#include "shell/CharacterPreview.h"

namespace ll {

class Image;

// Keeps the game screen's character figure and the status bar's face on the character's
// current head: it follows age, health and mood.
class GameCharacterView : public Component {
public:
    CharacterPreview figure;
    Image* avatar = nullptr;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowHead();
};

}  // namespace ll

#pragma once
#include "engine/Component.h"
#include "phone/PlayerSpeech.h"
#include "views/phone/SpeechBubble.h"

namespace ll {

// The character's remarks on the main screen; a tap on the bubble sends it away for a while.
class PlayerSpeechController : public Component {
public:
    SpeechBubble bubble;
    PlayerSpeech speech;

    void CheckSpeech();
    void Speech();
    void CloseSpeech();

protected:
    void OnEnable() override;
};

}  // namespace ll

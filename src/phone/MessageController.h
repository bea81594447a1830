#pragma once
#include <string>

#include "core/CharacterTypes.h"
#include "engine/Singleton.h"

namespace ll {

// The one pop-up speech bubble of the game screen.
class MessageController : public Singleton<MessageController> {
public:
    static constexpr const char* TypeName = "MessageController";

    static void ShowMessage(const std::string& text, bool fromTutor);
    // Decides whether a change of health or mood deserves a remark.
    static void ShowMessage(Stat stat, float previous, float current);

    static bool IsActive();
    static const std::string& Text();

private:
    std::string text_;
    bool active_ = false;
};

}  // namespace ll

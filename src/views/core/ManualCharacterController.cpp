/*
 * Draws the figure's parts: Start sets body and hand once, while SetHead and SetClothes are called
 * again whenever those change.
 */
#include "views/core/ManualCharacterController.h"

#include "engine/Log.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "shell/SpriteImage.h"

namespace ll {

void ManualCharacterController::SetHead(const std::string& picture) { ShowSprite(figure.head, picture); }

void ManualCharacterController::SetClothes(const std::string& picture) { ShowSprite(figure.clothes, picture); }

void ManualCharacterController::Start() {
    // One try covers both parts, so when the body's sprite is not found the hand is not drawn
    // either.
    try {
        const CharacterAppearanceProvider& provider = CharacterAppearanceProvider::Instance();
        ShowSprite(figure.body, provider.GetBodySprite());
        ShowSprite(figure.hand, provider.GetHandSprite());
    } catch (const SpriteNotFound& error) {
        Log::Error(error.what());
    }
}

}  // namespace ll

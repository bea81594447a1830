/*
 * Draws the character's layers when the component starts and redraws only the head afterwards.
 * Body, hand and clothes are set once in Start, while each HeadChanged event runs ShowHead again.
 */
#include "shell/GameCharacterView.h"

#include "core/Player.h"
#include "engine/Log.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "foundation/EventManager.h"
#include "shell/SpriteImage.h"

namespace ll {

void GameCharacterView::OnEnable() { Listen(EventManager::HeadChanged, [this] { ShowHead(); }); }

void GameCharacterView::Start() {
    // A missing sprite skips the layers after it in this block, but the head below is still tried.
    try {
        const CharacterAppearanceProvider& provider = CharacterAppearanceProvider::Instance();
        ShowSprite(figure.body, provider.GetBodySprite());
        ShowSprite(figure.hand, provider.GetHandSprite());
        ShowSprite(figure.clothes, provider.GetClothesSprite(-1));
    } catch (const SpriteNotFound& error) {
        Log::Error(error.what());
    }
    ShowHead();
}

void GameCharacterView::ShowHead() {
    try {
        // One lookup feeds both pictures, so the figure and the avatar get the same head.
        const std::string head = Player::GetHead(false);
        ShowSprite(figure.head, head);
        ShowSprite(avatar, head);
    } catch (const SpriteNotFound& error) {
        Log::Error(error.what());
    }
}

}  // namespace ll

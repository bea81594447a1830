/*
 * Connects the ad placeholder to the rest of the program: Advertisement gets Play as its
 * presenter, and the console gets a readable value.
 */
#include "views/publisher/AdPlaceholderRegistration.h"

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "publisher/Advertisement.h"
#include "views/publisher/AdPlaceholder.h"

namespace ll {

void RegisterAdPlaceholder() {
    Advertisement::SetAdPresenter(&AdPlaceholder::Play);
    // Seconds left of the ad being played, or "none".
    Console::Value("AdPlaceholder.Remaining", [] {
        // Looked up by name at each query, since the overlay exists only around an ad.
        Object* overlay = Engine::Get().Find(AdPlaceholder::ObjectName);
        AdPlaceholder* player = overlay != nullptr ? overlay->GetComponent<AdPlaceholder>() : nullptr;
        return player != nullptr ? Console::Print(player->Remaining()) : std::string("none");
    });
}

}  // namespace ll

#include "views/chance/ChanceScreensRegistration.h"

#include <cstdint>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "views/chance/CoinShowerView.h"

namespace ll {

void RegisterChanceScreens() {
    // Kept under the machine's name, where scripts have always read it.
    Console::Value("SlotController.coins", [] {
        const auto showers = Engine::Get().FindAll<CoinShowerView>(true);
        return Console::Print(static_cast<int64_t>(showers.empty() ? 0 : showers.front()->Coins().Count()));
    });
}

}  // namespace ll

#pragma once
#include <array>

#include "engine/Event.h"

namespace ll {

// Closes windows before a sub-tab opens. Each window joins the step that closes it, so the
// windows close in this fixed order whichever of them the scene holds.
class BackController {
public:
    enum class Step {
        PopUpMessage,
        FullView,
        DailyRewards,
        Finances,
        BigItemPanel,
        ShopItemView,
        Shop,
        Phone,
        SlotHelp,
        Slot,
        Roulette,
        Count
    };

    // The event a window joins with its close operation (which tests for itself whether it is open).
    static Event<>& Closing(Step step) { return closing_[static_cast<size_t>(step)]; }

    // Every window, in order.
    static void OpenSubTab();
    // The shop's item view and the shop.
    static void TutorHardBack();

private:
    static inline std::array<Event<>, static_cast<size_t>(Step::Count)> closing_;
};

}  // namespace ll

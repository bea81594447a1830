#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace ll {

struct Work;

// Taking the top job wins the life: it is recorded as won and the menu opens on its archive card.
class WinChecker : public Component {
public:
    // The designer's top job, by common key; looked up in the catalogue when enabled.
    std::string lastWorkKey = "Work709";
    const Work* lastWork = nullptr;
    // The life is won; it is recorded already, and the menu scene is about to load.
    static inline Event<> LifeWon;

    void CkeckWin();
    void Win();

protected:
    void OnEnable() override;
};

}  // namespace ll

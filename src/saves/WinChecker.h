#pragma once
#include <string>

#include "engine/Component.h"

namespace ll {

struct Work;

// Taking the top job wins the life: it is recorded as won and the menu opens on its archive card.
class WinChecker : public Component {
public:
    // The designer's top job, by common key; looked up in the catalogue when enabled.
    std::string lastWorkKey = "Work709";
    const Work* lastWork = nullptr;

    void CkeckWin();
    void Win();

protected:
    void OnEnable() override;
};

}  // namespace ll

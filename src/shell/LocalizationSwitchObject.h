#pragma once
#include "engine/Component.h"

namespace ll {

class Object;

// Shows the English or the Russian variant of a scene object, whichever language is chosen.
class LocalizationSwitchObject : public Component {
public:
    Object* EnGO = nullptr;
    Object* RuGO = nullptr;

    void Refresh();

protected:
    void OnEnable() override;
};

}  // namespace ll

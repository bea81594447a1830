#pragma once
#include "engine/Component.h"

namespace ll {

class Object;

// Chooses between the English and the Russian variant of a scene object. English is in force.
class LocalizationSwitchObject : public Component {
public:
    Object* EnGO = nullptr;
    Object* RuGO = nullptr;

    void Refresh();

protected:
    void OnEnable() override;
};

}  // namespace ll

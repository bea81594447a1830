#pragma once
#include "engine/Component.h"

namespace ll {

struct Debaff;

// Shows a debuff's name in a label of the scene (with a LocalizatedText on the same object).
class DebaffForm : public Component {
public:
    void Show(const Debaff& debaff);
};

}  // namespace ll

#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace ll {

class Label;
class Object;

// A digit display of the slot machine: one lit digit per place (place 0 is the units), the
// places above the number dark, and a separator between every three digits that are shown.
class SlotSpecialNumber : public Component {
public:
    std::vector<Object*> digits;
    std::vector<Label*> digitImages;
    std::vector<Object*> separators;

    void SetValue(int64_t value);
};

// A display of the given number of places inside parent's box, right-aligned.
SlotSpecialNumber& BuildSlotSpecialNumber(Object& parent, int places);

}  // namespace ll

#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace ll {

class Label;
class Object;

// A digit display of the slot machine: one lit digit per place (place 0 is the units) and the
// places above the number dark; an amount the money form shortens ("1.235M") shows in that form,
// as the status bar writes it, rather than losing its high digits.
class SlotSpecialNumber : public Component {
public:
    std::vector<Object*> digits;
    std::vector<Label*> digitImages;
    Label* compactText = nullptr;

    void SetValue(int64_t value);
};

// A display of the given number of places inside parent's box, right-aligned.
SlotSpecialNumber& BuildSlotSpecialNumber(Object& parent, int places);

}  // namespace ll

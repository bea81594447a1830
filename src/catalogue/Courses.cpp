/*
 * Keeps two course slots as positions in the designer's Studies list, with -1 for an empty slot.
 * Questions about a course go through SlotOf, which compares the record of each slot.
 */
#include "catalogue/Courses.h"

#include "catalogue/ListPositions.h"

namespace ll {

Study* Courses::Current(int slot) const { return ListPositions::At(lists_.Studies, Index(slot)); }

int Courses::SlotOf(const Study* study) const {
    if (study == nullptr) return -1;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (Current(slot) == study) return slot;
    }
    return -1;
}

bool Courses::Check(const Study* study, bool onlyCompleted) const {
    if (study == nullptr) return false;
    if (onlyCompleted || !Taking(study)) return study->IsComplited();
    return true;
}

// Slots fill from the lowest: with indexes {-1, 3} a new course gets slot 0. This only answers;
// the caller must then call Assign.
int Courses::SlotFor(const Study& study) const {
    if (Taking(&study)) return -1;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (Index(slot) == -1) return slot;
    }
    return -1;
}

void Courses::Assign(int slot, const Study* study) {
    indexes_.at(static_cast<size_t>(slot)) = ListPositions::IndexOf(lists_.Studies, study);
}

void Courses::Restore(int slot, int index) {
    indexes_.at(static_cast<size_t>(slot)) = ListPositions::Fitting(lists_.Studies, index);
}

}  // namespace ll

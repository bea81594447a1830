#pragma once
#include <array>

#include "catalogue/Catalogue.h"

namespace ll {

// The two course slots, by the positions of their courses in the designer list. Plain: it holds
// the choice and decides where a course goes; saving, messages and events are the controller's.
class Courses {
public:
    static constexpr int SlotCount = 2;

    explicit Courses(const CatalogueLists& lists) : lists_(lists) {}

    Study* Current(int slot) const;
    bool Taking(const Study* study) const { return SlotOf(study) >= 0; }
    // The slot a course is taken in; -1 when it is in neither.
    int SlotOf(const Study* study) const;
    // With onlyCompleted, or for a course not being taken: whether it is finished; a course being
    // taken counts otherwise.
    bool Check(const Study* study, bool onlyCompleted) const;
    // The free slot a new course goes into; -1 when it is taken already (it would be charged twice
    // a month) or both slots are full.
    int SlotFor(const Study& study) const;

    void Assign(int slot, const Study* study);
    // The stored positions of a life; positions that no longer fit count as none.
    void Restore(int slot, int index);
    int Index(int slot) const { return indexes_.at(static_cast<size_t>(slot)); }

private:
    const CatalogueLists& lists_;
    std::array<int, SlotCount> indexes_{-1, -1};
};

}  // namespace ll

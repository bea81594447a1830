#pragma once
#include <cstdint>
#include <optional>

#include "catalogue/Catalogue.h"
#include "foundation/CatalogueTypes.h"

namespace ll {

// The main job and the side job held, by their positions in the designer lists, and the best
// main job held in this life. Plain: it holds the choice and decides what taking a job moves;
// saving, messages and events are the controller's.
class Jobs {
public:
    // One slot changing hands.
    struct Move {
        bool isAdditional = false;
        Work* work = nullptr;  // none: the slot is let go
    };
    // What taking a job moves, in order: the job itself, then the other slot it brings along.
    struct Moves {
        Move first;
        std::optional<Move> then;
    };

    explicit Jobs(const CatalogueLists& lists) : lists_(lists) {}

    Work* Current(bool isAdditional) const;
    WorkSection Section(bool isAdditional) const;
    WorkSection BestSection() const;
    // Whether `work` is held, or (with orBetter) beaten by a job held: a later section, or in its
    // own section a job of at least its power.
    bool Check(const Work* work, bool orBetter) const;
    // 2 while the work-time boost doubles the job's salary, else 1: the side job is always doubled,
    // the main job only while there is no side job.
    int SalaryFactor(bool isAdditional, bool workTime) const;
    int LastReachedIndex(bool isAdditional) const;
    // The best salaries ever reached, main and side together.
    int64_t MaxSumSalary() const;
    // The reward money of ads, revivals and daily rewards: the best salaries times the job's factor, in hundreds.
    int64_t BonusMoney() const;
    // The best main job of a section that has been worked at; none outside s1..s7.
    Work* BestOfSectionWithExp(WorkSection section) const;
    int MaxPower() const { return maxPower_; }

    // A side job of another section brings the best main job worked at in that section; a main job
    // of another section lets the side job go.
    Moves MovesFor(Work& work) const;
    void Assign(const Move& move);
    // The stored positions and best power of a life; positions that no longer fit count as none.
    void Restore(int mainIndex, int sideIndex, int maxPower);
    int Index(bool isAdditional) const { return isAdditional ? sideIndex_ : mainIndex_; }

private:
    const CatalogueLists& lists_;
    int mainIndex_ = -1;
    int sideIndex_ = -1;
    int maxPower_ = 0;
};

}  // namespace ll

/*
 * Answers which main and side job are held, how they compare with other jobs and what they earn.
 * The choice is two list positions, which Current turns into a record or none for the other
 * questions. MovesFor only works out which slots change when a job is taken; nothing changes until
 * a move is handed to Assign, or Restore puts stored positions back. The salary sums look instead
 * at jobs with experience recorded, held or not.
 */
#include "catalogue/Jobs.h"

#include <algorithm>
#include <cmath>

#include "catalogue/CatalogueLoader.h"
#include "catalogue/ListPositions.h"

namespace ll {

Work* Jobs::Current(bool isAdditional) const {
    return ListPositions::At(isAdditional ? lists_.WorksAdditional : lists_.Works, Index(isAdditional));
}

WorkSection Jobs::Section(bool isAdditional) const {
    const Work* work = Current(isAdditional);
    return work != nullptr ? work->workSection : WorkSection::s0;
}

WorkSection Jobs::BestSection() const { return std::max(Section(false), Section(true)); }

bool Jobs::Check(const Work* work, bool orBetter) const {
    if (work == nullptr) return false;
    const WorkSection best = BestSection();
    // Sections decide before power does. Only within the best section is the job compared with the
    // held one of its own kind, main with main and side with side.
    if (work->workSection > best) return false;
    if (work->workSection < best) return orBetter;
    const Work* current = Current(work->isAdditional);
    if (!orBetter) return current == work;
    return (current != nullptr ? current->power : 0) >= work->power;
}

int Jobs::SalaryFactor(bool isAdditional, bool workTime) const {
    return workTime && (isAdditional || Current(true) == nullptr) ? 2 : 1;
}

int Jobs::LastReachedIndex(bool isAdditional) const {
    const auto& list = isAdditional ? lists_.WorksAdditional : lists_.Works;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        // Searching from the end means gaps lower down do not matter; -1 becomes no job in At.
        if (list[static_cast<size_t>(i)]->exp >= 0) return i;
    }
    return -1;
}

int64_t Jobs::MaxSumSalary() const {
    const Work* main = ListPositions::At(lists_.Works, LastReachedIndex(false));
    const Work* side = ListPositions::At(lists_.WorksAdditional, LastReachedIndex(true));
    return int64_t{main != nullptr ? main->salary : 0} + (side != nullptr ? side->salary : 0);
}

int64_t Jobs::BonusMoney() const {
    const Work* work = Current(false);
    const float factor = work != nullptr ? work->rewardAd : 1.0F;
    const float hundreds = factor * static_cast<float>(MaxSumSalary()) / 100.0F;
    // Halves go to the even neighbour.
    // Held far inside the money range (2^50 hundreds), so that no factor a designer gives can overflow it.
    constexpr float kMostHundreds = 1'125'899'906'842'624.0F;
    // A factor of 1 and salaries of 12,340 make 123.4 hundreds, so 12,300; salaries of 250 make
    // 2.5, which rounds to 200 and is lifted to 500.
    const int64_t money = static_cast<int64_t>(std::clamp(std::nearbyint(hundreds), -kMostHundreds, kMostHundreds)) * 100;
    return std::max<int64_t>(money, 500);
}

Work* Jobs::BestOfSectionWithExp(WorkSection section) const {
    if (section < WorkSection::s1 || section > WorkSection::s7) return nullptr;
    // The section comes from the position, so positions from MainJobCount on are left out.
    for (int i = std::min(static_cast<int>(lists_.Works.size()), CatalogueLoader::MainJobCount) - 1; i >= 0; --i) {
        Work* work = lists_.Works[static_cast<size_t>(i)];
        if (CatalogueLoader::SectionOfPosition(i) == section && work->exp >= 0) return work;
    }
    return nullptr;
}

Jobs::Moves Jobs::MovesFor(Work& work) const {
    Moves moves{.first = {work.isAdditional, &work}};
    if (work.isAdditional) {
        // The move may carry no job, when none of that section was worked at; Assign then empties
        // the main slot.
        if (Section(false) != work.workSection) moves.then = Move{false, BestOfSectionWithExp(work.workSection)};
    } else if (Section(true) != work.workSection) {
        moves.then = Move{true, nullptr};
    }
    return moves;
}

void Jobs::Assign(const Move& move) {
    if (move.isAdditional) {
        sideIndex_ = ListPositions::IndexOf(lists_.WorksAdditional, move.work);
        return;
    }
    // The best power only rises here, and side jobs do not count towards it.
    if (move.work != nullptr) maxPower_ = std::max(maxPower_, move.work->power);
    mainIndex_ = ListPositions::IndexOf(lists_.Works, move.work);
}

void Jobs::Restore(int mainIndex, int sideIndex, int maxPower) {
    mainIndex_ = ListPositions::Fitting(lists_.Works, mainIndex);
    sideIndex_ = ListPositions::Fitting(lists_.WorksAdditional, sideIndex);
    // Replaced, not raised: a lower stored power lowers it.
    maxPower_ = maxPower;
}

}  // namespace ll

/*
 * Gathers the possessions, jobs and courses of one life to answer what it has reached and whether
 * it meets a requirement. Both questions only read, so asking them changes no choice.
 */
#include "catalogue/Holdings.h"

#include "catalogue/ListPositions.h"
#include "catalogue/Requirement.h"

namespace ll {

Holdings::Reached Holdings::BestReached() const {
    Reached best;
    for (size_t i = 0; i < best.basics.size(); ++i) {
        const ItemType type = BasicPossessionTypes[i];
        best.basics[i] = ListPositions::At(lists.ItemsOf(type), possessions.LastReachedIndex(type));
    }
    best.main = ListPositions::At(lists.Works, jobs.LastReachedIndex(false));
    best.side = ListPositions::At(lists.WorksAdditional, jobs.LastReachedIndex(true));
    return best;
}

const Holdings& Holdings::None() {
    static const CatalogueLists nothing;
    // Holdings keeps a reference to its lists, so the empty lists are static too and are built
    // first.
    static const Holdings none(nothing);
    return none;
}

bool Holdings::Meets(const Requirement& requirement, bool orBetter) const {
    if (!requirement.hasRequirement) return true;
    if (!possessions.CheckNeeded(requirement, orBetter)) return false;
    if (requirement.neededStudy != nullptr && !courses.Check(requirement.neededStudy, true)) return false;
    if (const Work* needed = requirement.neededWork) {
        // With -1 the job must be held now (or beaten, with orBetter). Otherwise only its months
        // count: 7 worked against 6 needed passes, whatever the current job is.
        return requirement.neededWorkExp == -1 ? jobs.Check(needed, orBetter) : needed->exp >= requirement.neededWorkExp;
    }
    return true;
}

}  // namespace ll

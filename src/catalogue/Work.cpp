/*
 * Decides whether a job can be taken by having Availability judge its requirement.
 */
#include "catalogue/Work.h"

#include "catalogue/Availability.h"

namespace ll {

bool Work::GetIsAffordable() const { return Availability::Of(requirement).Usable(); }

}  // namespace ll

#pragma once
#include "catalogue/MonthSettlement.h"

namespace ll {

struct Holdings;

// The end of a month for the scene's life: the salaries come in and each job held gains a month,
// then the bill of what the life holds is settled and carried out. One owner for the whole month,
// so which listener hears the month first decides nothing.
namespace MonthEnd {

// Carries the month out through the controller's actions and answers what the settlement did.
MonthOutcome Run(const Holdings& holdings);

}  // namespace MonthEnd
}  // namespace ll

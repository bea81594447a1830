/*
 * Sorts a purchase into a result from what Availability answers, without carrying it out.
 */
#include "catalogue/PurchaseOutcome.h"

#include "catalogue/Item.h"

namespace ll {

PurchaseOutcome PurchaseOutcome::For(const Item& item, const Standing& life) {
    if (const Availability answer = Availability::Of(item, life); !answer.Usable()) {
        if (answer.why == Availability::Why::Money) return {.result = Result::TooDear, .missing = answer.amount};
        return {.result = Result::Refused, .refusal = answer};
    }
    // Comes after the availability test, so a premium item that is not usable is never offered.
    if (item.isPremium) return {.result = Result::Offered};
    return {.result = Result::Bought, .paid = item.Cost()};
}

}  // namespace ll

#pragma once
#include <cstdint>

#include "catalogue/Availability.h"

namespace ll {

struct Item;

// What a purchase of a possession did, or why it did not happen.
struct PurchaseOutcome {
    enum class Result {
        Bought,   // `paid` was taken, then the item became current (a replaced car sold back)
        Offered,  // a premium item: its offer went to the store
        TooDear,  // `missing` more money is needed; nothing changed
        Refused,  // `refusal` says what stands in the way; nothing changed
        Nothing,  // no item, or no catalogue in the scene to buy from; nothing changed
    };
    Result result = Result::Nothing;
    int64_t paid = 0;
    int64_t soldBack = 0;  // the replaced car's half price, given back
    int64_t missing = 0;
    Availability refusal;

    // What buying `item` comes to for a life, before anything is done: it asks Availability as the
    // card and the panel do, so nothing the card greys is bought. Changes nothing.
    static PurchaseOutcome For(const Item& item, const Standing& life);
};

}  // namespace ll

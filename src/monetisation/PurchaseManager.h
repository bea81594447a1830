#pragma once
#include <memory>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "monetisation/OfferCatalogue.h"

namespace ll {

// The one place through which a premium offer is granted. Every offer counts as owned and is granted at
// once: the manager announces the offer's record and changes no game state itself; the owners of the
// effects (the character, the catalogue, the death screen, the shop) apply them.
class PurchaseManager : public Singleton<PurchaseManager> {
public:
    static constexpr const char* TypeName = "PurchaseManager";

    PurchaseManager();
    // The factor on roulette and slot wins while the premium course is owned, which it always is.
    static constexpr float StudyK = 1.2F;

    static inline Event<const ProductData&> OnPurchaseCompleted;

    // Announces the record once for every place it holds in the catalogue, in catalogue order.
    void Purchase(const ProductData& product);
    void PurchaseRevival();

    const OfferCatalogue& Offers() const { return *offers_; }

private:
    std::shared_ptr<const OfferCatalogue> offers_;
};

}  // namespace ll

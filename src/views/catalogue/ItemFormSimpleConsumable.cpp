/*
 * Builds a shop card for an offer pack and hands its product to the clickItem callback when
 * pressed, provided the possession is available at that moment.
 */
#include "views/catalogue/ItemFormSimpleConsumable.h"

#include "catalogue/Availability.h"
#include "catalogue/Item.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ll {

ItemFormSimpleConsumable& ItemFormSimpleConsumable::Build(Object& list, Item& item, const ProductData& product) {
    CatalogueCard card = CatalogueCard::Build(list, item.CommonKey(), "card_choose", [] {});
    auto& self = card.root->AddComponent<ItemFormSimpleConsumable>();
    self.item = &item;
    // Item and product are kept by address, so both must outlive the card.
    self.product = &product;
    card.buttonAction->AddListener([&self] { self.Click(); });
    card.ShowItem(item, "card_no_price");
    // A premium item shows neither figure; otherwise a cost shows the price and a zero cost the
    // other.
    card.priceObject->SetActive(!item.isPremium && item.Cost() != 0);
    card.getObject->SetActive(!item.isPremium && item.Cost() == 0);
    card.unavailableMark->SetActive(false);
    self.card = std::move(card);
    return self;
}

void ItemFormSimpleConsumable::Click() {
    if (!Availability::Of(*item).Usable()) {
        Log::Error("Item isn't available to buy");
        return;
    }
    // Without a callback set, the press does nothing.
    if (clickItem) clickItem(*product);
}

}  // namespace ll

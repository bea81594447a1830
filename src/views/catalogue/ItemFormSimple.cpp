/*
 * Fills a shop card for one possession and switches its parts between owned, free and priced.
 * Build draws it at once, and from Start on each completed purchase redraws it through Refresh,
 * which derives everything from the item anew.
 */
#include "views/catalogue/ItemFormSimple.h"

#include "catalogue/Item.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "monetisation/PurchaseManager.h"

namespace ll {

ItemFormSimple& ItemFormSimple::Build(Object& list, Item& item) {
    CatalogueCard card = CatalogueCard::Build(list, item.CommonKey(), "card_choose", [] {});
    auto& self = card.root->AddComponent<ItemFormSimple>();
    self.item = &item;
    card.ShowItem(item, "card_owned");
    self.purchasedObject = card.getObject;
    self.activeObject = card.currentBadge;
    self.card = std::move(card);
    // Refresh works on self.card, so the card has to be moved in first.
    self.Refresh();
    return self;
}

bool ItemFormSimple::IsOwned() const { return item->isPremium; }

void ItemFormSimple::Start() {
    purchases_ = PurchaseManager::OnPurchaseCompleted.Join([this](const ProductData&) { Refresh(); });
    Refresh();
}

void ItemFormSimple::OnDestroy() { purchases_.Reset(); }

void ItemFormSimple::Refresh() {
    const bool owned = IsOwned();
    // An item that costs nothing shows this mark even when not owned, but then keeps its button.
    purchasedObject->SetActive(owned || item->Cost() == 0);
    activeObject->SetActive(owned);
    card.availableMark->SetActive(!owned);
    card.unavailableMark->SetActive(false);
    card.button->GetObject().SetActive(!owned);
    card.priceObject->SetActive(!owned && item->Cost() != 0);
}

}  // namespace ll

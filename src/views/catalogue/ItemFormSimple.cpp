#include "views/catalogue/ItemFormSimple.h"

#include "catalogue/Item.h"
#include "foundation/F.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "monetisation/PurchaseManager.h"
#include "shell/LocalizatedText.h"

namespace ll {

ItemFormSimple& ItemFormSimple::Build(Object& list, Item& item) {
    CatalogueCard card = CatalogueCard::Build(list, item.CommonKey(), "card_choose", [] {});
    auto& self = card.root->AddComponent<ItemFormSimple>();
    self.item = &item;
    card.picture->picture = item.picture;
    card.name->GetObject().AddComponent<LocalizatedText>(item.NameKey());
    card.description->GetObject().AddComponent<LocalizatedText>(item.DescriptionKey());
    card.getText->GetObject().AddComponent<LocalizatedText>("card_owned");
    card.price->SetText(F::GetString(item.Cost()));
    card.monthly->SetText(F::GetString(item.costMonth));
    self.purchasedObject = card.getObject;
    self.activeObject = card.currentBadge;
    self.card = std::move(card);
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
    purchasedObject->SetActive(owned || item->Cost() == 0);
    activeObject->SetActive(owned);
    card.availableMark->SetActive(!owned);
    card.unavailableMark->SetActive(false);
    card.button->GetObject().SetActive(!owned);
    card.priceObject->SetActive(!owned && item->Cost() != 0);
}

}  // namespace ll

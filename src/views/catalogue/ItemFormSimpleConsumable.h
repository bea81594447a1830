#pragma once
#include <functional>

#include "engine/Component.h"
#include "views/catalogue/CatalogueCard.h"

namespace ll {

struct Item;
struct ProductData;

// An offer pack in the shop: the money price of its possession, and a tap that asks the
// shop for the offer while the possession can be bought.
class ItemFormSimpleConsumable : public Component {
public:
    Item* item = nullptr;
    const ProductData* product = nullptr;
    CatalogueCard card;
    // The shop's choice of an offer.
    std::function<void(const ProductData&)> clickItem;

    static ItemFormSimpleConsumable& Build(Object& list, Item& item, const ProductData& product);
    void Click();

    bool IsInteractable() const override { return true; }

protected:
    void OnTap() override { Click(); }
};

}  // namespace ll

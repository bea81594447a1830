#pragma once
#include "engine/Component.h"
#include "views/catalogue/CatalogueCard.h"

namespace ll {

struct Item;

// A possession offered in the shop. A premium one is owned once its offer is (and every
// offer counts as owned here), so it shows as got; any other shows its money price.
class ItemFormSimple : public Component {
public:
    Item* item = nullptr;
    CatalogueCard card;
    Object* purchasedObject = nullptr;
    Object* activeObject = nullptr;

    static ItemFormSimple& Build(Object& list, Item& item);
    void Refresh();
    bool IsOwned() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Subscription purchases_;  // from start to destruction, as offers arrive at any time
};

}  // namespace ll

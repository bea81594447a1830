#pragma once
#include "engine/Component.h"

namespace ll {

class Image;
class Label;
struct ProductData;

// One offer's tile on the shop page: its picture and its value line; a tap takes the offer.
class ShopItemForm : public Component {
public:
    Image* Icon = nullptr;
    Label* ValueText = nullptr;
    const ProductData* productData = nullptr;

    // Shows the offer's icon and value line.
    void SetOffer(const ProductData& product);
    void Click();
};

}  // namespace ll

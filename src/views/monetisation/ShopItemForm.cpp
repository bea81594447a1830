/*
 * Ties a tile to one offer: SetOffer keeps the product's address, so the product must outlive the
 * tile, and Click needs SetOffer to have run first.
 */
#include "views/monetisation/ShopItemForm.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ProductData.h"
#include "monetisation/ShopController.h"
#include "shell/LocalizatedText.h"

namespace ll {

void ShopItemForm::SetOffer(const ProductData& product) {
    productData = &product;
    Icon->picture = product.Sprite;
    ValueText->GetObject().GetComponent<LocalizatedText>()->SetText(product.ValueKey);
}

void ShopItemForm::Click() { ShopController::Instance().ClickItem(*productData); }

}  // namespace ll

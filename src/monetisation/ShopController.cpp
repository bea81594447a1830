/*
 * Keeps the flags for the shop, its page and its single-offer view, and raises events as they
 * change. A taken offer goes to PurchaseManager, whose announcement comes back to the listener
 * joined in OnEnabled, and that closes the single-offer view.
 */
#include "monetisation/ShopController.h"

#include "foundation/Sounds.h"
#include "monetisation/PurchaseManager.h"

namespace ll {

void ShopController::OnEnabled() {
    Listen(PurchaseManager::OnPurchaseCompleted, [this](const ProductData&) {
        Sounds::PlayLucky(LuckyType::Big);
        CloseItem();
    });
}

void ShopController::Show() {
    if (shown_ && pageShown_) return;
    // A shop already up with just a single offer gains its page here without counting a second
    // content view.
    const bool reported = shown_;
    shown_ = true;
    pageShown_ = true;
    if (!reported) ContentViewed.Raise();
    OnOpened.Raise();
}

void ShopController::Hide() {
    if (!shown_) return;
    shown_ = false;
    pageShown_ = false;
    itemShown_ = false;
    OnHidden.Raise();
}

void ShopController::Take(const ProductData& product) { PurchaseManager::Instance().Purchase(product); }
void ShopController::BuyItem(const ProductData& product) { Take(product); }
void ShopController::ClickItem(const ProductData& product) { Take(product); }
void ShopController::OpenItemFromStat(const ProductData& product) { Take(product); }

void ShopController::ShowContent(const ProductData& product) {
    if (!shown_) ContentViewed.Raise();
    shown_ = true;
    itemShown_ = true;
    ItemShown.Raise(product);
}

void ShopController::CloseItem() {
    if (itemShown_) {
        itemShown_ = false;
        ItemClosed.Raise();
    }
    // With no page behind the offer nothing is left on screen, so the shop goes too.
    if (shown_ && !pageShown_) Hide();
}

}  // namespace ll

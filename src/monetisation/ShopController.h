#pragma once
#include "engine/Event.h"
#include "engine/Singleton.h"

namespace ll {

struct ProductData;

// The shop's state: whether it is shown, with its offer page, its single-offer view, or both. Every offer
// taken here is granted at once; a granted offer closes the single-offer view, and the shop with it when
// the page is not shown.
class ShopController : public Singleton<ShopController> {
public:
    static constexpr const char* TypeName = "ShopController";

    // The shop was opened: other panels close, the page slides in.
    static inline Event<> OnOpened;
    // The shop came on screen from hidden: one content view for the analytics.
    static inline Event<> ContentViewed;
    // The shop goes away: the page slides out.
    static inline Event<> OnHidden;
    // The single-offer view opened with this offer, or closed.
    static inline Event<const ProductData&> ItemShown;
    static inline Event<> ItemClosed;

    bool IsActive() const { return shown_; }
    bool IsContentRT2Active() const { return itemShown_; }
    bool IsPageShown() const { return pageShown_; }

    void Show();
    void Hide();
    void BuyItem(const ProductData& product);
    void ClickItem(const ProductData& product);
    void OpenItemFromStat(const ProductData& product);
    // Opens the single-offer view of an offer; alone when the shop was not open.
    void ShowContent(const ProductData& product);
    void CloseItem();

protected:
    void OnEnabled() override;

private:
    static void Take(const ProductData& product);

    bool shown_ = false;
    bool pageShown_ = false;
    bool itemShown_ = false;
};

}  // namespace ll

/*
 * Checks how the shop closes around its two views, the page and the single offer. Both tests hide
 * the shop first to start from a known state; the second then takes an offer without and with the
 * page shown and compares what stays open.
 */
#include <gtest/gtest.h>

#include "core/Player.h"
#include "monetisation/PurchaseManager.h"
#include "monetisation/ShopController.h"
#include "support/GameFixture.h"

namespace ll::testing {
namespace {

class ShopTest : public GameSceneTest {
protected:
    static ShopController& Shop() { return ShopController::Instance(); }
    static const ProductData& Offer(const std::string& name) { return *PurchaseManager::Instance().Offers().Find(name); }
};

TEST_F(ShopTest, OpeningAnOpenShopReportsNothingNew) {
    Shop().Hide();
    int opened = 0;
    Subscription listening = ShopController::OnOpened.Join([&opened] { ++opened; });
    Shop().Show();
    Shop().Show();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Shop().IsActive());
}

TEST_F(ShopTest, AnOfferGrantedFromTheSingleOfferViewClosesTheShopUnlessThePageIsShown) {
    Shop().Hide();
    Shop().ShowContent(Offer("Money1"));
    ASSERT_TRUE(Shop().IsContentRT2Active());
    // Read before buying, so the check measures exactly what the offer adds.
    const int64_t money = Player::Money();
    Shop().BuyItem(Offer("Money1"));
    EXPECT_EQ(Player::Money(), money + Offer("Money1").MoneyValue);
    EXPECT_FALSE(Shop().IsContentRT2Active());
    EXPECT_FALSE(Shop().IsActive());

    // With the page shown first, the grant closes only the single-offer view.
    Shop().Show();
    Shop().ShowContent(Offer("Money2"));
    Shop().ClickItem(Offer("Money2"));
    EXPECT_FALSE(Shop().IsContentRT2Active());
    EXPECT_TRUE(Shop().IsActive());
}

}  // namespace
}  // namespace ll::testing

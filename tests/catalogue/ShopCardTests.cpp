// The shop's possession cards: an offer's possession shows as owned, a pack asks the shop for
// its offer only while its possession can be bought.

#include <gtest/gtest.h>

#include "catalogue/CatalogueFixture.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "foundation/ProductData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "views/catalogue/ItemFormSimple.h"
#include "views/catalogue/ItemFormSimpleConsumable.h"

namespace ll {
namespace {

class ShopCardTest : public testing::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // Cards are built under this object; it is added after the base SetUp because it needs the
        // active scene.
        shop = &Engine::Get().ActiveScene()->Root().AddChild("ShopList");
    }
    Object* shop = nullptr;
};

TEST_F(ShopCardTest, AnOffersPossessionShowsAsOwnedAndAnyOtherByItsPrice) {
    const struct {
        const char* key;
        bool owned;
    } cases[] = {{"ClothPremium1", true}, {"Cloth05", false}};
    for (const auto& c : cases) {
        ItemFormSimple& card = ItemFormSimple::Build(*shop, ItemOf(c.key));
        // A frame runs before the card is read, so its visible state is settled by then.
        Frames(1);
        EXPECT_EQ(card.purchasedObject->ActiveSelf(), c.owned) << c.key;
        EXPECT_EQ(card.activeObject->ActiveSelf(), c.owned) << c.key;
        EXPECT_EQ(card.card.button->GetObject().ActiveSelf(), !c.owned) << c.key;
        EXPECT_EQ(card.card.priceObject->ActiveSelf(), !c.owned) << c.key;
    }
    // The card is found by the item's key, which Build gave to its object. The price is plain
    // digits, without separators.
    EXPECT_EQ(shop->Child("Cloth05")->GetComponent<ItemFormSimple>()->card.price->Text(), "6400");
}

TEST_F(ShopCardTest, APackAsksForItsOfferOnlyWhileItsPossessionCanBeBought) {
    // An empty offer is enough, because the handler counts the requests and ignores what it is
    // given.
    const ProductData product{};
    ItemFormSimpleConsumable& card = ItemFormSimpleConsumable::Build(*shop, ItemOf("Cloth05"), product);
    int asked = 0;
    card.clickItem = [&asked](const ProductData&) { ++asked; };
    LogCapture log;
    // Cloth05 costs 6,400: with 100 the click is refused with a log line and clickItem stays
    // silent, with 10,000 the same card asks once.
    Player::SetMoney(100);
    card.Click();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(log.Contains("Item isn't available to buy"));
    Player::SetMoney(10'000);
    card.Click();
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace ll

/*
 * Grants offers through PurchaseManager and checks both what it announces and what the game does
 * with it. A purchase is looked up in the offer lists and announced through OnPurchaseCompleted;
 * the player's money, age and boosts, the possessions and the premium course change as a result.
 * The effects are in place when the call returns, so the tests read them without running a frame.
 */
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "engine/Console.h"
#include "engine/Log.h"
#include "monetisation/PurchaseManager.h"

namespace ll {
namespace {

class PurchaseTest : public testing::CatalogueTest {
protected:
    static PurchaseManager& Manager() { return PurchaseManager::Instance(); }
    static const OfferCatalogue& Offers() { return Manager().Offers(); }
    static const ProductData& Offer(const std::string& name) {
        const ProductData* product = Offers().Find(name);
        // A misspelt name ends the test with that name in the error instead of following a null
        // pointer.
        if (product == nullptr) throw std::runtime_error("no offer " + name);
        return *product;
    }
    // Every offer the purchase manager announces during `grant`.
    template <class Grant>
    std::vector<std::string> Announced(Grant grant) {
        // Names are kept in order and with repeats, so a test can tell one announcement from two.
        std::vector<std::string> names;
        const auto joined =
            PurchaseManager::OnPurchaseCompleted.Join([&](const ProductData& product) { names.push_back(product.LocalName()); });
        grant();
        return names;
    }
};

TEST_F(PurchaseTest, TheHubRelaysEveryAnnouncementAndThePlayerAppliesTheMoney) {
    const int64_t money = Player::Money();
    const auto names = Announced([] { Manager().Purchase(Offer("Money1")); });
    EXPECT_EQ(names, std::vector<std::string>{"Money1"});
    EXPECT_EQ(Player::Money(), money + Offer("Money1").MoneyValue);
}

TEST_F(PurchaseTest, AnOfferInTwoListsIsAnnouncedAndAppliedTwice) {
    auto& special = const_cast<std::vector<const ProductData*>&>(Offers().SpecialDatas);
    special.push_back(&Offer("Money2"));
    const int64_t money = Player::Money();
    const auto names = Announced([] { Manager().Purchase(Offer("Money2")); });
    // The lists belong to the shared manager, so the extra entry is taken out before the results
    // are checked.
    special.pop_back();
    EXPECT_EQ(names, (std::vector<std::string>{"Money2", "Money2"}));
    EXPECT_EQ(Player::Money(), money + 2 * Offer("Money2").MoneyValue);
}

TEST_F(PurchaseTest, ABundleAppliesAgeThenPotionThenMoneyThenWorkTime) {
    LogCapture log;
    const ProductData& bundle = Offer("BundleEternal");
    // The checks below mean something only if the bundle carries all three effects, so the test
    // stops here otherwise.
    ASSERT_TRUE(bundle.IsAge && bundle.IsHeal && bundle.IsMoney);
    const int age = Player::MaxAge();
    const int64_t money = Player::Money();
    Manager().Purchase(bundle);
    EXPECT_EQ(Player::MaxAge(), age + bundle.AgeBonus);
    EXPECT_TRUE(Player::IsLifePotion());
    EXPECT_EQ(Player::Money(), money + bundle.MoneyValue);
    EXPECT_TRUE(log.Contains("Will apply effect by product: " + bundle.Key));

    Manager().Purchase(Offer("BundleRich"));
    EXPECT_TRUE(Player::IsWorkTime());
}

TEST_F(PurchaseTest, ARecordInNoListIsGrantedWithNoEffect) {
    ProductData stranger;
    stranger.Key = "not_in_the_catalogue";
    // The record asks for money, yet being in no list it is never announced, and so nothing is
    // added.
    stranger.IsMoney = true;
    stranger.MoneyValue = 1'000;
    const int64_t money = Player::Money();
    EXPECT_TRUE(Announced([&] { Manager().Purchase(stranger); }).empty());
    EXPECT_EQ(Player::Money(), money);
}

TEST_F(PurchaseTest, PremiumPossessionsAndThePremiumCourseAreGrantedThroughTheirOffers) {
    Manager().Purchase(Offer("CarPremium1"));
    EXPECT_EQ(ItemsController::CurrentCar(), &ItemOf("CarPremium1"));
    Manager().Purchase(Offer("CatPremium1"));
    EXPECT_EQ(ItemsController::CurrentCat(), &ItemOf("CatPremium1"));
    EXPECT_FLOAT_EQ(Player::MaxHealth(), 125);

    const auto names = Announced([] { Manager().Purchase(Offer("StudyPremium01")); });
    EXPECT_EQ(names, std::vector<std::string>{"StudyPremium01"});
    EXPECT_TRUE(Items().StudyPremium->IsComplited());
    // Completing the premium course also raises the study factor to 1.2.
    EXPECT_FLOAT_EQ(PurchaseManager::StudyK, 1.2F);
}

TEST_F(PurchaseTest, TheRevivalOfferIsAnnouncedAsItself) {
    EXPECT_EQ(Announced([] { Manager().PurchaseRevival(); }), std::vector<std::string>{"Revival"});
}

TEST_F(PurchaseTest, EveryOfferOfTheCatalogueCanBeGrantedFromTheConsole) {
    for (const auto* list : {&Offers().MoneyDatas, &Offers().SalaryDatas, &Offers().AgeDatas, &Offers().HealDatas,
                             &Offers().BundleDatas, &Offers().ClothDatas, &Offers().CarDatas, &Offers().SpecialDatas}) {
        for (const ProductData* product : *list) {
            // Exactly one announcement also shows that no offer stands in two lists, which would
            // announce it twice.
            EXPECT_EQ(Announced([&] { Console::Call("PurchaseManager.Purchase", {product->LocalName()}); }).size(), 1U)
                << product->LocalName();
        }
    }
    // An unknown name is reported as a console error and not passed over in silence.
    EXPECT_THROW(Console::Call("PurchaseManager.Purchase", {"Nothing"}), ConsoleError);
}

}  // namespace
}  // namespace ll

/*
 * Tests the offer that pays a bonus sum for a watched ad. A test clicks one of the two buttons and
 * then raises the ad-completed event itself, so no ad has to play; the effect is read from the
 * player's money, the offer's resting state and the text on its card. The sum offered follows the
 * current job through ItemsController::BonusMoney().
 */
#include <gtest/gtest.h>

#include <limits>

#include "catalogue/CatalogueFixture.h"
#include "engine/ui/Label.h"
#include "foundation/F.h"
#include "monetisation/AdsController.h"
#include "rewards/FreeMoneyController.h"

namespace ll::testing {
namespace {

class FreeMoneyTest : public CatalogueTest {
protected:
    static FreeMoneyController& Offer() { return FreeMoneyController::Instance(); }
    // Raises the same event a finished ad would. The source tells which gate the ad belonged to,
    // and this offer answers to Daily.
    static void AdWatched(AdSource source = AdSource::Daily) { AdsController::OnAdCompleted.Raise(source); }
};

TEST_F(FreeMoneyTest, AWatchedAdPaysTheBonusAmount) {
    Offer().Refresh();
    ASSERT_EQ(Offer().value, ItemsController::BonusMoney());
    const int64_t money = Player::Money();
    Offer().ClickGet();
    AdWatched();
    EXPECT_EQ(Player::Money(), money + Offer().value);
    AdWatched(AdSource::Health);  // another gate's ad pays nothing here
    EXPECT_EQ(Player::Money(), money + Offer().value);
}

TEST_F(FreeMoneyTest, MoneyNearTheTopStopsThereInsteadOfWrapping) {
    Offer().Refresh();
    ASSERT_GT(Offer().value, 0);
    // One below the limit, so any positive sum would overflow a plain addition; the assertion
    // above makes sure the sum is positive.
    Player::SetMoney(std::numeric_limits<int64_t>::max() - 1);
    Offer().ClickAd();
    AdWatched();
    EXPECT_EQ(Player::Money(), std::numeric_limits<int64_t>::max());
}

TEST_F(FreeMoneyTest, TheMainButtonRestsTheOfferForTenSecondsTheSecondButtonDoesNot) {
    Offer().ClickAd();
    AdWatched();
    EXPECT_FALSE(Offer().IsResting());

    Offer().ClickGet();
    AdWatched();
    EXPECT_TRUE(Offer().IsResting());
    EXPECT_FALSE(Offer().ShowsAdGroup());
    // The card says the sum was had and when it can be had again, not the sum over a shop button.
    const auto card = [this] { return Find("**/FreeMoney/Value").GetComponent<Label>()->Text(); };
    // At 60 frames a second, about 0.03 s have passed, and the 9.97 s left are shown as 10, so the
    // card rounds up. After nine more seconds 0.97 s are left, shown as 1, and two more seconds
    // end the rest.
    Frames(2);
    EXPECT_EQ(card(), "Again in 10 s");
    Frames(9 * 60);
    EXPECT_TRUE(Offer().IsResting());
    EXPECT_EQ(card(), "Again in 1 s");
    Frames(2 * 60);
    EXPECT_FALSE(Offer().IsResting());
    EXPECT_EQ(Offer().n, 0);
    // Once the rest is over the text depends on whether an ad happens to be ready, so both
    // outcomes are accepted.
    EXPECT_EQ(card(), AdsController::IsAdAvailable() ? "+" + F::GetString(Offer().value) : "No ad yet, back soon");
}

TEST_F(FreeMoneyTest, AJobChangeUpdatesTheOfferedSumAtOnce) {
    Work& work = PlainWork("Work305");
    ItemsController::SetWork(&work, true);
    // Refresh is not called here, so the job change itself has to update the sum.
    EXPECT_EQ(Offer().value, ItemsController::BonusMoney());
    EXPECT_GT(Offer().value, 500);
}

}  // namespace
}  // namespace ll::testing

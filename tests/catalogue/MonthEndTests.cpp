#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "core/TimeController.h"
#include "foundation/DeathType.h"

namespace ll {
namespace {

class MonthEndTest : public testing::CatalogueTest {};

// A scene built in another order joins the month's listeners in another order; the month's result
// stays the same: the vitals fall first, then the salary comes and the bill is settled.
TEST_F(MonthEndTest, TheVitalsFallBeforeTheMoneyWhicheverJoinedTheMonthFirst) {
    Work& job = PlainWork("Work101");
    ItemsController::SetWork(&job, true);
    Player& player = Player::Instance();
    player.SetEnabled(false);
    player.SetEnabled(true);  // the character now hears of everything after the catalogue
    player.healthPerMonth = -1.0F;
    Player::SetHealth(0.5F);
    Player::SetMoney(1'000);

    std::vector<std::string> story;
    const auto ended =
        Player::LifeEnded.Join([&](DeathType) { story.push_back("ended with " + std::to_string(Player::Money())); });
    const auto settled = ItemsController::MonthSettled.Join([&](const MonthOutcome&) { story.push_back("settled"); });
    TimeController::MonthChanged.Raise();
    EXPECT_EQ(story, (std::vector<std::string>{"ended with 1000", "settled"}));
    EXPECT_EQ(Player::Money(), 1'000 + job.salary);
}

}  // namespace
}  // namespace ll

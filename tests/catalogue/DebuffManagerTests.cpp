/*
 * Runs the debuff manager in a game scene and checks which debuffs turn active, what they do to
 * the monthly mood and health rates, and what the player is told. A typical test sets the player's
 * age in months and the job or food held, calls CheckAllDebaffs, then reads the isActive flags,
 * the rates on Player and the last text in MessageController. The last two tests turn to the
 * designer data: the loaded lists, and the errors raised for broken records.
 */
#include <gtest/gtest.h>

#include "catalogue/DebuffManager.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "engine/data/DesignerData.h"
#include "foundation/LocalizationController.h"
#include "foundation/TutorialState.h"
#include "support/GameFixture.h"
#include "views/phone/MessageController.h"

namespace ll {
namespace {

class DebuffManagerTest : public testing::GameSceneTest {
protected:
    // The base SetUp runs first, so the scene is in place before the catalogue is touched.
    void SetUp() override {
        testing::GameSceneTest::SetUp();
        ItemsController::SetItem(ItemByKey("Food02"), false);  // the food debuff is met unless a test says otherwise
    }
    static DebuffManager& Debuffs() { return DebuffManager::Instance(); }
    static Item* ItemByKey(const std::string& key) { return ItemsController::Instance().Records().FindItem(key); }
    static Work* WorkByKey(const std::string& key) { return ItemsController::Instance().Records().FindWork(key); }
    // The game date that many months after the 18th birthday.
    static void LiveMonths(int months) { Player::SetDateCurrent(Player::DateBirth().AddYears(18).AddMonths(months)); }
    // Builds a debuff that is due from the given month and is met by the needsWork job. Name and
    // message share one key, so month 24 gives "Due24". Without minWork, minWorkToActivate keeps
    // its default.
    static Debaff Due(int month, const char* needsWork, const char* minWork = nullptr) {
        Debaff debaff;
        debaff.nameKey = debaff.messageKey = std::string("Due") + std::to_string(month);
        debaff.month = month;
        debaff.requirement.hasRequirement = true;
        debaff.requirement.neededWork = ItemsController::Instance().Records().FindWork(needsWork);
        if (minWork != nullptr) debaff.minWorkToActivate = ItemsController::Instance().Records().FindWork(minWork);
        return debaff;
    }
};

TEST_F(DebuffManagerTest, LifePotionWithoutDebuffsSlowsBothRates) {
    LiveMonths(0);
    Player::AddLifePotion(60);
    Debuffs().CheckAllDebaffs();
    // With nothing else active at month 0, the potion alone brings a rate of 1 down to a quarter.
    EXPECT_EQ(Player::Instance().HealthPerMonthK, 0.25F);
    EXPECT_EQ(Player::Instance().MoodPerMonthK, 0.25F);
}

TEST_F(DebuffManagerTest, PotionAndAWorkDebuffDoubleTheMoodRateAndSayWhy) {
    Player::AddLifePotion(60);
    LiveMonths(10);  // due: a first job
    Debuffs().CheckAllDebaffs();
    // The debuff doubles the rate and the potion quarters it: 1 * 2 * 0.25 = 0.5.
    EXPECT_EQ(Player::Instance().MoodPerMonthK, 0.5F);
    EXPECT_EQ(MessageController::Text(), LocalizationController::GetText(Debuffs().WorkDebaffs[0].messageKey));
}

TEST_F(DebuffManagerTest, TheMoodRateNeverPassesTwo) {
    LiveMonths(10);
    Debuffs().CheckAllDebaffs();
    // The same work debuff without a potion gives the full 2. Health stays at 1, so this debuff
    // weighs on the mood alone.
    EXPECT_EQ(Player::Instance().MoodPerMonthK, 2.0F);
    EXPECT_EQ(Player::Instance().HealthPerMonthK, 1.0F);
}

TEST_F(DebuffManagerTest, HomeScanTakesTheNewestDebuffOfTheJobHeld) {
    auto& home = Debuffs().HomeDebaffs;
    // At month 30 the records for months 0 and 24 are due and the one for 60 is not. Work201 is
    // the second record's minimum job and does not meet its need for Work709, so the second turns
    // active.
    home = {Due(0, "Work709", "Work101"), Due(24, "Work709", "Work201"), Due(60, "Work709", "Work301")};
    // Preset so that the test can see the older record being cleared and the one not yet due being
    // left alone.
    home[0].isActive = true;
    home[2].isActive = true;
    ItemsController::SetWork(WorkByKey("Work201"), false);
    LiveMonths(30);
    Debuffs().CheckAllDebaffs();
    EXPECT_FALSE(home[0].isActive);
    EXPECT_TRUE(home[1].isActive);
    EXPECT_TRUE(home[2].isActive);  // not due: keeps what it had
}

TEST_F(DebuffManagerTest, WorkScanClearsWhatIsNotDueAndEvaluatesTheNewestDue) {
    auto& work = Debuffs().WorkDebaffs;
    work = {Due(12, "Work709"), Due(36, "Work709")};
    // Month 20 lies between 12 and 36, so this record is not due. Unlike the home scan, the work
    // scan must clear such a flag.
    work[1].isActive = true;
    LiveMonths(20);
    Debuffs().CheckAllDebaffs();
    EXPECT_TRUE(work[0].isActive);
    EXPECT_FALSE(work[1].isActive);
    // Meeting it clears it.
    work[0].requirement.neededWork = WorkByKey("Work101");
    // Work102 satisfies a need for Work101, so a requirement can be met by a job other than the
    // one it names.
    ItemsController::SetWork(WorkByKey("Work102"), false);
    Debuffs().CheckAllDebaffs();
    EXPECT_FALSE(work[0].isActive);
}

TEST_F(DebuffManagerTest, DuringATutorialStepADebuffTurnsActiveQuietlyAndStaysQuiet) {
    // A marker text: it survives only if no debuff message replaces it.
    MessageController::ShowMessage("before", false);
    TutorialState::SetActive(true);
    LiveMonths(10);
    Debuffs().CheckAllDebaffs();
    EXPECT_TRUE(Debuffs().WorkDebaffs[0].isActive);
    TutorialState::SetActive(false);
    // The debuff is already active, so this check finds no change to announce even though the
    // tutorial step is over.
    Debuffs().CheckAllDebaffs();
    EXPECT_EQ(MessageController::Text(), "before");
}

TEST_F(DebuffManagerTest, UnpaidFamilyWorsensTheMoodWithoutAWord) {
    LiveMonths(0);
    MessageController::ShowMessage("before", false);
    // No CheckAllDebaffs follows, so the setter itself has to bring the rate up to date, both when
    // switching on and when switching off.
    Debuffs().SetFamilyNoMoneyDebaff(true);
    EXPECT_EQ(Player::Instance().MoodPerMonthK, 2.0F);
    EXPECT_EQ(MessageController::Text(), "before");
    Debuffs().SetFamilyNoMoneyDebaff(false);
    EXPECT_EQ(Player::Instance().MoodPerMonthK, 1.0F);
}

TEST_F(DebuffManagerTest, PoorFoodIsAHealthDebuff) {
    // Replaces the Food02 from SetUp, which had met the food debuff.
    ItemsController::SetItem(ItemByKey("Food01"), false);
    LiveMonths(0);
    Debuffs().CheckAllDebaffs();
    EXPECT_TRUE(Debuffs().FoodDebuff.isActive);
    EXPECT_TRUE(Debuffs().FoodDebuff.forHealth);
    EXPECT_EQ(Player::Instance().MoodPerMonthK, 2.0F) << "any debuff worsens the mood";
}

TEST_F(DebuffManagerTest, ActiveListPutsBuffsFirstThenTheListsThenMoneyAndFood) {
    Player::AddLifePotion(60);
    ItemsController::SetItem(ItemByKey("Food01"), false);
    LiveMonths(40);  // a first job and a partner are due
    Debuffs().SetFamilyNoMoneyDebaff(true);
    const auto active = Debuffs().GetActiveDebuffs(true);
    // The comparison is by address, so the list must point at the manager's own records in this
    // exact order.
    const std::vector<const Debaff*> expected{&Debuffs().BuffLifePotion, &Debuffs().FamilyDebaffs[0], &Debuffs().WorkDebaffs[0],
                                              &Debuffs().FamilyMoneyDebuff, &Debuffs().FoodDebuff};
    EXPECT_EQ(active, expected);
    const auto withoutBuffs = Debuffs().GetActiveDebuffs(false);
    EXPECT_EQ(withoutBuffs.front(), &Debuffs().FamilyDebaffs[0]);
}

TEST_F(DebuffManagerTest, DesignerListsRiseByMonthAndHomesNameAJob) {
    for (const auto* list : {&Debuffs().HomeDebaffs, &Debuffs().FamilyDebaffs, &Debuffs().WorkDebaffs}) {
        ASSERT_FALSE(list->empty());
        // Equal months are allowed; a later record with a smaller month fails.
        for (size_t i = 1; i < list->size(); ++i) EXPECT_LE((*list)[i - 1].month, (*list)[i].month);
    }
    for (const Debaff& home : Debuffs().HomeDebaffs) EXPECT_NE(home.minWorkToActivate, nullptr);
}

TEST_F(DebuffManagerTest, BadDesignerDataNamesTheField) {
    const nlohmann::json good = DataRecord::LoadFile("data/debuffs.json").Json();
    struct Case {
        const char* list;
        const char* field;
        nlohmann::json value;  // null: the field is removed
    };
    // The cases cover a missing field, a job key that cannot be resolved and a month outside the
    // accepted range.
    for (const Case& c : {Case{"HomeDebaffs", "minWorkToActivate", nullptr}, Case{"HomeDebaffs", "minWorkToActivate", "Work999"},
                          Case{"FamilyDebaffs", "month", 100000}}) {
        // A fresh copy per case, so one broken field does not carry over into the next.
        nlohmann::json data = good;
        auto& record = data[c.list][0];
        if (c.value.is_null()) {
            record.erase(c.field);
        } else {
            record[c.field] = c.value;
        }
        try {
            // A separate manager takes the bad data, which leaves the scene's own lists as they
            // were.
            DebuffManager other;
            other.Load(DataRecord(data, "data/debuffs.json", "debuffs"), ItemsController::Instance().Records());
            // Reached only if Load accepts the broken record.
            ADD_FAILURE() << "no error for " << c.list << "." << c.field;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace ll

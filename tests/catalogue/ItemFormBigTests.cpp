// The detail panel: its figures, prerequisite lines and action for what it shows, and the
// ways it closes.

#include <gtest/gtest.h>

#include "catalogue/CardFixture.h"
#include "catalogue/CatalogueFixture.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "monetisation/AdsFixture.h"
#include "shell/SubTab.h"
#include "shell/TabsController.h"
#include "views/catalogue/ItemFormBig.h"
#include "views/catalogue/ItemFormLittle.h"
#include "views/catalogue/RequirementForm.h"
#include "views/catalogue/StudyFormLittle.h"
#include "views/catalogue/WorkFormLittle.h"

namespace ll {
namespace {

using testing::CardOf;
using testing::Panel;

// Opens the panel from a catalogue card, as a tap by the player would, and reads back what it
// shows.
class ItemFormBigTest : public testing::CatalogueTest {
protected:
    // Form picks the kind of card that holds the key: item, course or job. A failed ASSERT ends
    // only this helper and not the calling test, which then runs on with its own checks.
    template <class Form>
    void Open(const std::string& key) {
        Panel().Show(CardOf<Form>(key));
        Frames(2);
        ASSERT_TRUE(Panel().isActive());
    }
};

TEST_F(ItemFormBigTest, TheMonthlyCostMustBeAffordableTooWhenThereIsNoPrice) {
    Item& food = ItemOf("Food05");
    food.cost = 0.0F;
    food.costMonth = 800;
    // The values 799 and 800 sit on either side of the limit: having exactly one month's cost is
    // enough.
    const struct {
        int64_t money;
        bool enabled;
    } cases[] = {{700, false}, {799, false}, {800, true}, {5'000, true}};
    for (const auto& c : cases) {
        Player::SetMoney(c.money);
        // Opened again for each amount, so the panel works out its button and colour anew.
        Open<ItemFormLittle>("Food05");
        EXPECT_EQ(Panel().ButtonEnabled(), c.enabled) << c.money;
        EXPECT_EQ(Panel().monthlyText->color, c.enabled ? Panel().ColorNormal : Panel().ColorBad) << c.money;
        EXPECT_FALSE(Panel().priceObject->ActiveSelf()) << "no price shown for a price of 0";
        EXPECT_EQ(Panel().monthlyText->Text(), "800");
    }
}

TEST_F(ItemFormBigTest, TheButtonFollowsWhereTheRecordStands) {
    // Plenty of money, so the button can only be held back by where the record stands.
    Player::SetMoney(10'000'000);
    ItemsController::SetItem(&ItemOf("Cloth03"), true);
    ItemsController::SetItem(&ItemOf("Family02"), true);
    const struct {
        const char* key;
        FormState state;
        bool enabled;
    } cases[] = {{"Cloth03", FormState::Active, false},
                 {"Cloth01", FormState::Future, true},  // a weaker cloth can be got
                 {"Family01", FormState::Past, false},  // a weaker family cannot
                 {"Family03", FormState::Future, true}};
    for (const auto& c : cases) {
        Open<ItemFormLittle>(c.key);
        EXPECT_EQ(Panel().ButtonState(), c.state) << c.key;
        EXPECT_EQ(Panel().ButtonEnabled(), c.enabled) << c.key;
        // The badge and the get button exclude each other, and a Past record shows neither.
        EXPECT_EQ(Panel().currentBadge->ActiveSelf(), c.state == FormState::Active) << c.key;
        EXPECT_EQ(Panel().getButton->GetObject().ActiveSelf(), c.state == FormState::Future) << c.key;
    }
}

TEST_F(ItemFormBigTest, EveryCarWaitsForTheDrivingCourse) {
    Player::SetMoney(10'000'000);
    Open<ItemFormLittle>("Car01");
    ASSERT_EQ(Panel().requirementForms.size(), 1U);
    // Kept as a reference across CheckButton below, which has to update this line in place for the
    // later check to hold.
    RequirementForm& line = *Panel().requirementForms.front();
    EXPECT_EQ(line.valueText->Text(), LocalizationController::GetText(StudyOf("Study01").NameKey()));
    EXPECT_TRUE(line.incompleteMark->ActiveSelf());
    EXPECT_FALSE(Panel().ButtonEnabled());

    StudyOf("Study01").exp = Study::EXP_MAX;
    // The course was completed directly on the record, so the panel has to be told to look again.
    Panel().CheckButton();
    EXPECT_TRUE(line.completeMark->ActiveSelf());
    EXPECT_TRUE(Panel().ButtonEnabled());
    Panel().ClickGet();
    EXPECT_EQ(ItemsController::CurrentCar(), &ItemOf("Car01"));
    // After the purchase the panel stays on the car and shows it as the current one.
    EXPECT_EQ(Panel().ButtonState(), FormState::Active);
}

TEST_F(ItemFormBigTest, ACourseListsTheCourseItNeedsAsItsOnlyPrerequisite) {
    Open<StudyFormLittle>("Study03");
    ASSERT_EQ(Panel().requirementForms.size(), 1U);
    EXPECT_EQ(Panel().RequirementBuffer.neededStudy, &StudyOf("Study02"));
    EXPECT_EQ(Panel().requirementForms.front()->categoryLabel->Text(), LocalizationController::GetText("Study"));
    // Opening another course over the first must drop the old line and hide the empty area.
    Open<StudyFormLittle>("Study02");
    EXPECT_TRUE(Panel().requirementForms.empty());
    EXPECT_FALSE(Panel().requirementsArea->ActiveSelf());
}

TEST_F(ItemFormBigTest, AJobListsItsPrerequisitesInOrderWithMonthsInTheJobBefore) {
    Open<WorkFormLittle>("Work102");
    std::vector<std::string> values;
    for (const RequirementForm* line : Panel().requirementForms) values.push_back(line->valueText->Text());
    // These values come from the catalogue data for Work102: a cloth, a home, a food and four
    // months in the job before, in that order. A change to that record has to be matched here.
    const std::vector<std::string> expected{LocalizationController::GetText("Cloth01Name"),
                                            LocalizationController::GetText("Home01Name"),
                                            LocalizationController::GetText("Food01Name"), F::GetMonthText(4)};
    EXPECT_EQ(values, expected);
    EXPECT_EQ(Panel().monthlyText->Text(), "+350");
}

TEST_F(ItemFormBigTest, ThePanelClosesByItsButtonByBackByASubTabAndByAChangeOfTab) {
    // Each way starts from a freshly opened panel, so closing must also leave it fit to be shown
    // again.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"its button", [] { Panel().ClickClose(); }},
        {"back", [] { Input::Back(); }},
        {"a sub-tab", [] { SubTab::Instance().Show(SubTab::Cars); }},
        {"a tab", [] { TabsController::Instance().ClickTab(0); }},
    };
    for (const auto& [way, close] : ways) {
        Open<ItemFormLittle>("Cloth02");
        close();
        // Gives the panel time to finish closing; by then it must have let go of the item it
        // showed.
        Frames(40);
        EXPECT_FALSE(Panel().isActive()) << way;
        EXPECT_EQ(Panel().ItemBuffer, nullptr) << way;
    }
}

TEST_F(ItemFormBigTest, FinishingThePremiumCourseClosesThePanel) {
    // Held by reference from the start, so the course can still be checked once the panel is gone.
    const Study& premium = *ItemsController::Instance().StudyPremium;
    SubTab::Instance().Show(SubTab::Studies);  // among the courses, not the shop's offers of the same name
    Frames(40);
    Open<StudyFormLittle>(premium.CommonKey());
    Panel().ClickGet();
    // Finishing the course and closing the panel both have to happen within these frames.
    Frames(40);
    EXPECT_TRUE(premium.IsComplited());
    EXPECT_FALSE(Panel().isActive());
}

// Based on the ads fixture for FinishAd and LoadAd, so records are looked up here without the
// helpers of CatalogueTest.
class WorkExperienceAdTest : public testing::AdsTest {};

TEST_F(WorkExperienceAdTest, TheMonthsMissingInTheJobHeldAreEarnedByAds) {
    const Catalogue& records = ItemsController::Instance().Records();
    Work& held = *records.FindWork("Work101");
    Work& wanted = *records.FindWork("Work102");
    wanted.requirement.Clear();
    wanted.requirement.neededWork = &held;
    wanted.requirement.neededWorkExp = 12;
    ItemsController::SetWork(&held, true);
    // Ten of the twelve months needed are done. One ad earns one month, so the loop plays two.
    held.exp = 10;
    Panel().Show(CardOf<WorkFormLittle>("Work102"));
    Frames(2);
    // While months are missing in the job held, the ad button takes the place of the get button.
    EXPECT_TRUE(Panel().adButton->ActiveSelf());
    EXPECT_FALSE(Panel().getButton->GetObject().ActiveSelf());
    for (int ad = 0; ad < 2; ++ad) {
        ASSERT_TRUE(Engine::Get().Tap(*Panel().adButton));
        FinishAd();
        // Loads another ad after the finished one, so the next tap has one to play.
        LoadAd();
    }
    EXPECT_EQ(held.exp, 12);
    EXPECT_FALSE(Panel().adButton->ActiveSelf());
    EXPECT_TRUE(Panel().getButton->GetObject().ActiveSelf());
    EXPECT_TRUE(Panel().ButtonEnabled());
}

}  // namespace
}  // namespace ll

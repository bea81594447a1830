/*
 * Checks the finances tab in a game scene: which rows show, their labels, signed values and
 * colours, and the balance. Most tests change catalogue records and holdings before opening the
 * tab, because it is filled when shown and refilled when the month changes, not at a purchase. The
 * rest cover the slide from off screen, the taps that open and close the tab, and the shop taking
 * its place.
 */
#include "catalogue/CatalogueFixture.h"
#include "core/TimeController.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/data/DesignerData.h"
#include "engine/ui/Label.h"
#include "foundation/LocalizationController.h"
#include "monetisation/ShopController.h"
#include "views/catalogue/FinancesTab.h"

namespace ll {
namespace {

using Row = FinancesTab::Row;

class FinancesTabTest : public testing::CatalogueTest {
protected:
    static FinancesTab& Tab() { return FinancesTab::Instance(); }
    // Row values serve as indexes into Tab().rows, so the enum and the rows must keep the same
    // order.
    static const FinancesTab::RowView& View(Row row) { return Tab().rows[static_cast<size_t>(row)]; }
    static bool Shown(Row row) { return View(row).row->ActiveSelf(); }
    // Takes a path below the card, such as "Balance/Value", which must lead to an object with a
    // Label.
    static std::string Text(const char* path) {
        return Engine::Get().Find(std::string("FinancesCanvas/FinancesTab/Card/") + path)->GetComponent<Label>()->Text();
    }
    // The brackets join the quotes to the localised text first, since two character pointers
    // cannot be added. The result is the prefix followed by the name in quotes.
    static std::string Quoted(const char* prefix, const std::string& nameKey) {
        return prefix + ("\"" + LocalizationController::GetText(nameKey) + "\"");
    }
    // Thirty frames are enough for the slide to end, with the content resting at x = 0.
    void Open() {
        Tab().Show();
        Frames(30);
    }
    static int ShownRows() {
        int shown = 0;
        for (const auto& view : Tab().rows) shown += view.row->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(FinancesTabTest, ARentedHomeAloneIsOneRowAndTheBalance) {
    Item& home = ItemOf("Home03");
    home.costMonth = 500;
    ItemsController::SetItem(&home, true);
    Open();
    EXPECT_TRUE(Tab().isActive());
    EXPECT_EQ(ShownRows(), 1);
    EXPECT_EQ(Text("List/Content/Home/Label"), Quoted("Rent ", home.NameKey()));
    EXPECT_EQ(Text("List/Content/Home/Value"), "-500");
    EXPECT_EQ(Text("Balance/Value"), "-500");
}

TEST_F(FinancesTabTest, UnderTheBoostOnlyTheSideSalaryIsDoubledAndColoured) {
    Work& main = PlainWork("Work101");
    main.salary = 1000;
    ItemsController::SetWork(&main, true);
    Work& side = PlainWork("Work111");
    side.salary = 300;
    ItemsController::SetWork(&side, true);
    // The boost turns the side salary of 300 into 600 and leaves the main 1000 alone, so the
    // balance is 1000 + 600 = 1600.
    Player::AddWorkTime(60);
    Open();
    EXPECT_EQ(Text("List/Content/Salary/Label"), Quoted("Work at ", main.NameKey()));
    EXPECT_EQ(Text("List/Content/Salary/Value"), "+1000");
    EXPECT_EQ(Text("List/Content/SideSalary/Value"), "+600");
    // Read from the data file, so a change of palette there does not break the test.
    const DataRecord colours = DataRecord::LoadFile("data/debuffs.json").Object("colors");
    EXPECT_EQ(View(Row::SideSalary).value->color, colours.ColorValue("ColorBaffed"));
    EXPECT_EQ(View(Row::Salary).value->color, colours.ColorValue("ColorNormal"));
    EXPECT_EQ(Text("Balance/Value"), "+1600");
}

TEST_F(FinancesTabTest, AFinishedCourseWaitingForItsMonthHasNoRow) {
    Study& first = *Items().Studies[0];
    Study& second = *Items().Studies[1];
    // Frees the second course from its prerequisite, as the first is not yet completed when both
    // are taken.
    second.neededStudy = nullptr;
    ItemsController::SetStudy(&first, true);
    ItemsController::SetStudy(&second, true);
    first.exp = first.startMonth;  // done, completed at the next settlement
    Open();
    EXPECT_FALSE(Shown(Row::Course1));
    ASSERT_TRUE(Shown(Row::Course2));
    EXPECT_EQ(Text("List/Content/Course2/Label"), LocalizationController::GetText(second.NameKey()));
    // The finished course adds nothing here, so the balance is the second course's cost. A free
    // course gives a plain "0" without a minus sign.
    EXPECT_EQ(Text("Balance/Value"), second.costMonth > 0 ? "-" + std::to_string(second.costMonth) : "0");
}

TEST_F(FinancesTabTest, AnOpenTabIsRefilledAtTheNewMonthAndSlidesInWhenShown) {
    // No frame runs before the next check, so it sees the content at its starting place.
    Tab().Show();
    EXPECT_EQ(Tab().content->rect.position.x, 1000.0F) << "filled off screen first";
    Frames(30);
    EXPECT_EQ(Tab().content->rect.position.x, 0.0F);
    ASSERT_EQ(ShownRows(), 0);
    EXPECT_EQ(Text("Balance/Value"), "0");

    Item& food = ItemOf("Food02");
    food.costMonth = 70;
    ItemsController::SetItem(&food, true);
    EXPECT_FALSE(Shown(Row::Food)) << "the tab follows the months, not every purchase";
    // Raised by hand, which tests the refill without playing through a month.
    TimeController::MonthChanged.Raise();
    EXPECT_TRUE(Shown(Row::Food));
    EXPECT_EQ(Text("Balance/Value"), "-70");

    Tab().Close();
    EXPECT_FALSE(Tab().isActive());
    EXPECT_EQ(Tab().content->rect.position.x, 1000.0F);
}

TEST_F(FinancesTabTest, TheStatusBarsMoneyOpensTheTab) {
    ASSERT_FALSE(Tab().isActive());
    // Taps the scene object instead of calling Show, so the link from the status bar to the tab is
    // tested too.
    ASSERT_TRUE(Engine::Get().Tap(*Engine::Get().Find("Canvas/StatusBar/Money")));
    Frames(2);
    EXPECT_TRUE(Tab().isActive());
    ASSERT_TRUE(Engine::Get().Tap(*Engine::Get().Find("FinancesCanvas/FinancesTab/Card/CloseButton")));
    EXPECT_FALSE(Tab().isActive());
}

TEST_F(FinancesTabTest, OpeningTheShopClosesTheTab) {
    // As the bankruptcy notice's shop button does at a month change, with the tab open.
    Tab().Show();
    Frames(2);
    ShopController::Instance().Show();
    Frames(2);
    EXPECT_FALSE(Tab().isActive());
    EXPECT_TRUE(ShopController::Instance().IsActive());
}

}  // namespace
}  // namespace ll

/*
 * Tests that the status display and the stage around the character follow what the player owns,
 * earns and feels. Items, jobs, boosts and health are changed through their controllers, and the
 * labels, pictures and colours held by UpdateManager are then read back. Where no frame is run
 * between the change and the check, the refresh has to happen within the call itself. Boosts run
 * on the device clock, so the tests move that clock to end them.
 */
#include <algorithm>

#include "catalogue/CatalogueFixture.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ArtController.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "shell/Theme.h"
#include "views/core/ImagePulsating.h"
#include "views/core/ManualCharacterController.h"
#include "views/core/UpdateManager.h"

namespace ll {
namespace {

class StatusRefreshTest : public testing::CatalogueTest {
protected:
    static UpdateManager& Status() { return UpdateManager::Instance(); }
    static const Label& Income() { return *Status().incomeText; }
    static const Label& Expenses() { return *Status().expensesText; }
    static const Label& Balance() { return *Status().balanceText; }
    static Image& Stage(const char* name) {
        // The path has to exist in the loaded scene, since the result is used without a check.
        return *Engine::Get().Find(std::string("Canvas/Pages/LifePage/Stage/") + name)->GetComponent<Image>();
    }
    static ManualCharacterController& Figure() { return *Status().characters.front(); }

    static void Rent(const char* key, int costMonth) {
        Item& item = ItemOf(key);
        // Changes the catalogue's own record, and does so before SetItem, so that the refresh it
        // sets off already sees the new cost.
        item.costMonth = costMonth;
        ItemsController::SetItem(&item, true);
    }
    static void Employ(const char* mainKey, int mainSalary, const char* sideKey, int sideSalary) {
        Work& main = PlainWork(mainKey);
        main.salary = mainSalary;
        ItemsController::SetWork(&main, true);
        // Without a side job the main one stands alone, which decides whose salary a boost
        // doubles.
        if (sideKey == nullptr) return;
        Work& side = *Items().Records().FindWork(sideKey);
        // A cleared requirement keeps the player's state from deciding whether the side job can be
        // taken.
        side.requirement.Clear();
        side.salary = sideSalary;
        ItemsController::SetWork(&side, true);
    }
};

TEST_F(StatusRefreshTest, TheMoneyFiguresFollowTheSettlementsRules) {
    struct Case {
        const char* name;
        bool workTime;
        int mainSalary, sideSalary, rent;
        const char *income, *expenses, *balance;
        Color incomeColor, balanceColor;
    };
    using namespace Theme;
    // With a boost and two jobs the income is 1000 + 2 * 300 = 1600; with one job it is 2 * 700 =
    // 1400, and a rent of 200 leaves 1200. A boosted income takes the warning colour, and a
    // balance of exactly 0 has neither a sign nor a colour of its own.
    const Case cases[] = {
        {"boost with a side job: only the side salary doubles", true, 1000, 300, 0, "+1600", "0", "+1600", Colors::Warning,
         Colors::Success},
        {"no income and a rented home", false, 0, 0, 500, "0", "-500", "-500", Colors::Text, Colors::Danger},
        {"income equal to expenses", false, 500, 0, 500, "+500", "-500", "0", Colors::Text, Colors::Text},
        {"boost without a side job doubles the main salary", true, 700, 0, 200, "+1400", "-200", "+1200", Colors::Warning,
         Colors::Success},
    };
    for (const Case& c : cases) {
        // Each case a new life, after any boost of the one before has run out.
        deviceClock->Set(Clock::Now().AddHours(2));
        // The new life is saved before the scene is loaded, so the scene does not start from the
        // jobs and homes of the case before.
        SaveManager::StartNewGame();
        Engine::Get().LoadScene("Game");
        Frames(1);
        // Lasts 60 minutes, so the two hours added at the top of the next case outlast it.
        if (c.workTime) Player::AddWorkTime(60);
        if (c.mainSalary > 0) Employ("Work101", c.mainSalary, c.sideSalary > 0 ? "Work111" : nullptr, c.sideSalary);
        if (c.rent > 0) Rent("Home03", c.rent);
        EXPECT_EQ(Income().Text(), c.income) << c.name;
        EXPECT_EQ(Expenses().Text(), c.expenses) << c.name;
        EXPECT_EQ(Balance().Text(), c.balance) << c.name;
        EXPECT_EQ(Income().color, c.incomeColor) << c.name;
        EXPECT_EQ(Balance().color, c.balanceColor) << c.name;
    }
}

TEST_F(StatusRefreshTest, TheBoostEndingTurnsTheIncomeBack) {
    Employ("Work101", 400, nullptr, 0);
    Player::AddWorkTime(1);
    Frames(1);
    ASSERT_EQ(Income().Text(), "+800");
    deviceClock->Set(Clock::Now().AddMinutes(2));
    // Nothing but the clock has moved, so the end of the boost has to be noticed while frames run.
    // The income then falls from 2 * 400 back to 400.
    Frames(2);
    EXPECT_EQ(Income().Text(), "+400");
    EXPECT_EQ(Income().color, Theme::Colors::Text);
}

TEST_F(StatusRefreshTest, ThePicturesAroundTheCharacterFollowWhatItOwns) {
    EXPECT_EQ(Stage("Home").picture, ArtController::Instance().Home0) << "without a home the bare plot shows";
    EXPECT_FALSE(Stage("Car").GetObject().ActiveSelf());
    // Each kind of item has its own picture on the stage, so the later purchases must not disturb
    // the home.
    Rent("Home07", 100);
    Rent("Car02", 50);
    Rent("Food03", 20);
    EXPECT_EQ(Stage("Home").picture, ItemOf("Home07").picture);
    EXPECT_EQ(Stage("Car").picture, ItemOf("Car02").picture);
    EXPECT_TRUE(Stage("Car").GetObject().ActiveSelf());
    EXPECT_EQ(Stage("Food").picture, ItemOf("Food03").picture);
}

TEST_F(StatusRefreshTest, TheFigureWearsTheCurrentCloth) {
    const CharacterAppearanceProvider& looks = CharacterAppearanceProvider::Instance();
    // -1 stands for wearing nothing from the catalogue.
    EXPECT_EQ(Figure().figure.clothes->picture, looks.GetClothesSprite(-1));
    ItemsController::SetItem(&ItemOf("Cloth03"), true);
    EXPECT_EQ(Figure().figure.clothes->picture, looks.GetClothesSprite(ItemOf("Cloth03").index));
    ItemsController::SetItem(&ItemOf("ClothPremium1"), true);
    // Premium clothes have pictures of their own, counted from 0, so the item's index in the
    // catalogue is not used here.
    EXPECT_EQ(Figure().figure.clothes->picture, looks.GetPremiumClothesSprite(0));
}

TEST_F(StatusRefreshTest, TheHeadFollowsHealthAndMood) {
    // A copy, because the picture itself is about to change.
    const std::string happy = Figure().figure.head->picture;
    Player::SetHealth(10.0F);
    EXPECT_EQ(Figure().figure.head->picture, Player::GetHead(false));
    EXPECT_NE(Figure().figure.head->picture, happy);
    EXPECT_EQ(Status().heads.front()->picture, Player::GetHead(false)) << "the status bar's face too";
}

TEST_F(StatusRefreshTest, APremiumPetHidesTheFirstThingBesideItAndRemovesTheSecond) {
    Item* premiumCat = nullptr;
    for (Item* cat : Items().Cats) {
        if (cat->isPremium) premiumCat = cat;
    }
    // Stops here if the catalogue has no premium cat, as the pointer is used below.
    ASSERT_NE(premiumCat, nullptr);
    ItemsController::SetItem(&ItemOf("Cat1"), true);
    // The pointer stays good for the later check because this object is only hidden, not removed.
    Object* first = Status().catObjects[0];
    ASSERT_TRUE(first->ActiveSelf());
    ItemsController::SetItem(premiumCat, true);
    Frames(1);
    EXPECT_FALSE(first->ActiveSelf());
    // The entry is set to null along with the removal, so that no dangling pointer stays in the
    // list.
    EXPECT_EQ(Status().catObjects[1], nullptr);
    EXPECT_EQ(Engine::Get().Find("Canvas/Pages/LifePage/Stage/Cat/Bowl"), nullptr);
    // Going back to a plain cat and then to the premium one runs the same code again with an empty
    // second entry, which it has to tolerate.
    ItemsController::SetItem(&ItemOf("Cat1"), true);
    ItemsController::SetItem(premiumCat, true);  // the second is gone already
    EXPECT_EQ(Status().catObjects[1], nullptr);
}

TEST_F(StatusRefreshTest, APulseWithAnEndStopsAndLeavesItsPictureAsItFoundIt) {
    Object& holder = Engine::Get().ActiveScene()->Root().AddChild("Pulse");
    Image& image = holder.AddComponent<Image>();
    ImagePulsating& pulse = holder.AddComponent<ImagePulsating>();
    pulse.image = &image;
    pulse.deathT = 1.0F;
    // The component was added before it had its picture and its end time. Switching it off and on
    // starts the pulse again with both in place.
    pulse.SetEnabled(false);
    pulse.SetEnabled(true);
    float lowest = 1.0F;
    // The lowest opacity is gathered over the frames, since the exact frame of the deepest point
    // is not known.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        lowest = std::min(lowest, image.color.a);
    }
    EXPECT_NEAR(lowest, 1.0F - pulse.deep, 0.05F) << "it sinks by its depth";
    // At 60 frames a second the 80 frames in all last about 1.33 seconds, past the end set at 1.
    // The opacity must be exactly 1 again, wherever in its swing the pulse was cut off.
    Frames(40);
    EXPECT_FALSE(pulse.Enabled());
    EXPECT_EQ(image.color.a, 1.0F);
}

}  // namespace
}  // namespace ll

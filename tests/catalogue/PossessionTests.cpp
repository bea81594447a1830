/*
 * Drives the possession side of ItemsController on a running game scene: what may be bought, what
 * a purchase or grant changes, what an item costs a month and what a load brings back. A test
 * usually takes catalogue records by key, overwrites a price or a requirement, acts through a
 * static ItemsController call, then reads the current item, the player's money and stats, the
 * messages or the save. Controller, player and records are shared state, so later steps in a test
 * build on earlier ones. SetItem makes an item current without the course check that TryBuyItem
 * applies to ordinary cars.
 */
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "catalogue/Availability.h"
#include "engine/Log.h"
#include "foundation/LocalizationController.h"
#include "foundation/SaveManager.h"
#include "monetisation/PurchaseManager.h"
#include "support/LatestMessage.h"
#include "views/phone/MessageController.h"

namespace ll {
namespace {

class PossessionTest : public testing::CatalogueTest {};

TEST_F(PossessionTest, APossessionCanBeGotForItsPriceOrItsRentAndACarAfterTheDrivingCourse) {
    Item& home = ItemOf("Home03");
    struct Case {
        float cost;
        int costMonth;
        int64_t money;
        bool available;
    };
    // Without a price (below 1) the monthly rent is what must be at hand.
    const Case cases[] = {{0, 300, 300, true},     {0, 300, 299, false},  {0.9F, 300, 300, true},
                          {0.9F, 300, 299, false}, {500, 300, 500, true}, {500, 300, 499, false}};
    // Each price is tried with exactly enough money and with one less, so the limit itself is
    // included: 300 meets a rent of 300 and 299 does not. Once there is a real price the rent no
    // longer counts, since 499 covers the rent of 300 but not the price of 500.
    for (const auto& c : cases) {
        home.cost = c.cost;
        home.costMonth = c.costMonth;
        Player::SetMoney(c.money);
        EXPECT_EQ(Availability::Of(home).Usable(), c.available) << c.cost << "/" << c.costMonth << " with " << c.money;
    }

    // Ample money rules out price as the reason, which leaves the course as the one thing holding
    // back Car01. The premium car is usable before the course is completed.
    Player::SetMoney(1'000'000);
    EXPECT_EQ(Availability::Of(ItemOf("Car01")).why, Availability::Why::Course) << "cars wait for the first course";
    EXPECT_TRUE(Availability::Of(ItemOf("CarPremium1")).Usable());
    ItemsController::CompleteStudy(Items().Studies.front());
    EXPECT_TRUE(Availability::Of(ItemOf("Car01")).Usable());
}

TEST_F(PossessionTest, AdGatedPetsWaitForTheirFourthAd) {
    // The ad gate reads this life's counters when the scene opens, as a continued life would have them.
    const auto continueLifeWithCatAds = [this](int count) {
        SaveManager::SaveAdsCount("Cat", count);
        Engine::Get().LoadScene("Game");
        Frames(1);
    };
    continueLifeWithCatAds(3);
    // Money is set again after each load so that the price cannot be what blocks the pet and the
    // ad count alone decides.
    Player::SetMoney(1'000'000);
    const Availability waiting = Availability::Of(ItemOf("Cat1"));
    EXPECT_EQ(waiting.why, Availability::Why::Ads);
    // The amount is the number of ads still to watch: 4 needed less 3 seen leaves 1.
    EXPECT_EQ(waiting.amount, 1);
    continueLifeWithCatAds(4);
    Player::SetMoney(1'000'000);
    EXPECT_TRUE(Availability::Of(ItemOf("Cat1")).Usable());
    EXPECT_EQ(Availability::Of(ItemOf("Dog1")).why, Availability::Why::Ads) << "each pet kind counts its own ads";
}

TEST_F(PossessionTest, ComparingItemsOfDifferentCategoriesIsAnError) {
    EXPECT_TRUE(ItemOf("Cloth03") > ItemOf("Cloth02"));
    EXPECT_FALSE(ItemOf("Cloth02") > ItemOf("Cloth03"));
    EXPECT_TRUE(ItemOf("Cloth02") < ItemOf("Cloth03"));
    // A missing item ranks below an existing one, so a comparison with an empty slot gives an
    // answer instead of an error.
    EXPECT_TRUE(Item::Greater(&ItemOf("Cloth01"), nullptr));
    EXPECT_FALSE(Item::Greater(nullptr, &ItemOf("Cloth01")));
    try {
        (void)(ItemOf("Cloth03") > ItemOf("Car01"));
        // FAIL returns from the test, so this line is reached when the comparison gave an answer
        // instead of throwing.
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "ItemTypes are not the same!");
    }
}

TEST_F(PossessionTest, APurchaseSaysWhatItDidAndTakesTheMoneyBeforeItIsAnnounced) {
    using Result = ItemsController::PurchaseOutcome::Result;
    Item& cloth = ItemOf("Cloth03");
    cloth.cost = 1'000;
    Player::SetMoney(999);
    const auto refused = ItemsController::TryBuyItem(&cloth);
    EXPECT_EQ(refused.result, Result::TooDear);
    // The shortfall is the price less the money at hand, 1,000 - 999 = 1, and a refusal leaves
    // both the money and the current cloth as they were.
    EXPECT_EQ(refused.missing, 1);
    EXPECT_NE(ItemsController::CurrentCloth(), &cloth);
    EXPECT_EQ(Player::Money(), 999);

    Player::SetMoney(1'500);
    int64_t moneySeen = -1;
    // The listener reads the money at the moment of the event. Taking the price first gives 1,500
    // - 1,000 = 500; an event raised before the charge would show 1,500.
    const auto joined = ItemsController::ClothChanged.Join([&] { moneySeen = Player::Money(); });
    const auto bought = ItemsController::TryBuyItem(&cloth);
    EXPECT_EQ(bought.result, Result::Bought);
    EXPECT_EQ(bought.paid, 1'000);
    EXPECT_EQ(moneySeen, 500) << "whoever hears of the new cloth sees the money already taken";
    EXPECT_EQ(ItemsController::CurrentCloth(), &cloth);
    EXPECT_EQ(ItemsController::TryBuyItem(nullptr).result, Result::Nothing);
}

TEST_F(PossessionTest, BuyingAnotherCarRefundsHalfTheOldPriceFirstAndTheSameCarIsNotSoldAgain) {
    using Result = ItemsController::PurchaseOutcome::Result;
    // Ordinary cars wait for the first course, so without this the purchase below would be refused
    // for the course and no refund would take place.
    ItemsController::CompleteStudy(Items().Studies.front());
    Item& old = ItemOf("Car02");
    Item& next = ItemOf("Car03");
    // The odd price shows the rounding: half of 10,001 is 5,000.5, and the refund is the whole
    // 5,000.
    old.cost = 10'001;
    next.cost = 3'000;
    next.costMonth = 0;
    ItemsController::SetItem(&old, true);
    Player::SetMoney(3'000);
    ItemsController::TryBuyItem(&next);
    EXPECT_EQ(Player::Money(), 5'000) << "3,000 + 5,000 refund - 3,000";
    EXPECT_EQ(ItemsController::CurrentCar(), &next);

    // Buying the car already owned is refused before any money moves. Were it handled as a
    // replacement, the refund of half its price would change the 3,000.
    Player::SetMoney(3'000);
    const auto again = ItemsController::TryBuyItem(&next);
    EXPECT_EQ(again.result, Result::Refused);
    EXPECT_EQ(again.refusal.why, Availability::Why::Current);
    EXPECT_EQ(Player::Money(), 3'000);

    const auto dear = ItemsController::TryBuyItem(&old);
    EXPECT_EQ(dear.result, Result::TooDear);
    // The shortfall is counted against the money at hand alone, 10,001 - 3,000 = 7,001. The 1,500
    // that the current car would bring back is not taken off it.
    EXPECT_EQ(dear.missing, 10'001 - 3'000);
    EXPECT_EQ(ItemsController::CurrentCar(), &next);
    EXPECT_EQ(Player::Money(), 3'000);
}

// The console and the driver buy through the same door as the card: what the card greys, they cannot buy.
TEST_F(PossessionTest, APurchaseRefusesWhatTheCardGreysWithTheCardsReason) {
    using Result = ItemsController::PurchaseOutcome::Result;
    struct Case {
        const char* key;
        Availability::Why why;
        const char* named;  // the possession or course named as the missing step
    };
    ItemsController::SetItem(&ItemOf("Cloth04"), true);
    const Case cases[] = {
        {"Car01", Availability::Why::Course, "Study01"},
        {"Family02", Availability::Why::Possession, "Family01"},
        {"Cloth04", Availability::Why::Current, ""},
    };
    for (const Case& c : cases) {
        // The money is refilled for each case, so a refusal cannot come from the price.
        Player::SetMoney(1'000'000);
        Item& item = ItemOf(c.key);
        // Remembered before the attempt, because a refused purchase has to leave the current item
        // of that type as it was, whether that is an item or nothing.
        const Item* before = ItemsController::GetCurrentItemByType(item.itemType);
        const auto outcome = ItemsController::TryBuyItem(&item);
        EXPECT_EQ(outcome.result, Result::Refused) << c.key;
        EXPECT_EQ(outcome.refusal.why, c.why) << c.key;
        // A refusal points at an item or at a course, depending on the reason. When both pointers
        // are null, as for the cloth already worn, the name stays empty.
        const std::string named = outcome.refusal.item != nullptr    ? outcome.refusal.item->CommonKey()
                                  : outcome.refusal.study != nullptr ? outcome.refusal.study->CommonKey()
                                                                     : "";
        EXPECT_EQ(named, c.named) << c.key;
        EXPECT_EQ(Player::Money(), 1'000'000) << c.key;
        EXPECT_EQ(ItemsController::GetCurrentItemByType(item.itemType), before) << c.key;
    }
}

// A car of price 8,000 is refunded 4,000 however it goes.
TEST_F(PossessionTest, EveryKindOfCarLossRefundsHalfItsPrice) {
    struct Case {
        const char* loss;
        int64_t money;
        // A plain function pointer takes only lambdas without captures, so a case can reach the
        // scene through static members alone and not through the test object.
        void (*lose)();
        int64_t expected;
    };
    // The three ways differ in what is paid before the car goes. A replacement pays nothing, so 0
    // becomes 4,000. With 150 the cloth takes 100, and the 50 left cannot pay the car's 100, which
    // gives 50 + 4,000. With 99 the upkeep of 100 is not met at all, nothing is charged, and the
    // result is 99 + 4,000.
    const Case cases[] = {
        {"replaced while reviving", 0, [] { ItemsController::SetItem(&ItemOf("Car01"), false); }, 4'000},
        // The basic upkeep (100) is met, but the premium cloth costs what the job's cloth costs (100) and comes first.
        {"unpaid upkeep", 150,
         [] {
             Work& work = PlainWork("Work101");
             // Without a salary the money after the month shows the bill and the refund and
             // nothing else.
             work.salary = 0;
             work.requirement.hasRequirement = true;
             work.requirement.neededCloth = &ItemOf("Cloth05");
             ItemOf("Cloth05").costMonth = 100;
             ItemsController::SetWork(&work, true);
             ItemsController::SetItem(&ItemOf("ClothPremium1"), true);
             ItemsController::MonthTick();
         },
         50 + 4'000},
        {"bankruptcy at 1 below the basic upkeep", 99, [] { ItemsController::MonthTick(); }, 99 + 4'000},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh life. TearDown comes first because gtest has already run SetUp
        // for this test, and the last SetUp here is paired with the TearDown that gtest runs at
        // the end.
        TearDown();
        SetUp();
        Item& car = ItemOf("Car05");
        car.cost = 8'000;
        car.costMonth = 100;
        ItemsController::SetItem(&car, true);
        Player::SetMoney(c.money);
        c.lose();
        // The replacement case leaves Car01 in the slot, so the check asks that Car05 is gone and
        // not that the slot is empty.
        EXPECT_NE(ItemsController::CurrentCar(), &car) << c.loss;
        EXPECT_EQ(Player::Money(), c.expected) << c.loss;
    }
}

TEST_F(PossessionTest, APetChangesTheMaximumAndClampsAtOnce) {
    ItemsController::SetItem(&ItemOf("CatPremium1"), true);
    EXPECT_EQ(ItemsController::GetPetPower(ItemType::Cat), 2);
    // A health of 120 fits under the maximum that the premium cat gives. Cat1 gives a maximum of
    // 110, so changing cats cuts the health to 110 within the same call, with no month or frame in
    // between.
    Player::SetHealth(120);
    ItemsController::SetItem(&ItemOf("Cat1"), true);
    EXPECT_FLOAT_EQ(Player::Health(), 110);
    // The power is 0 both for a pet kind with no current pet and for a type that is not a pet.
    EXPECT_EQ(ItemsController::GetPetPower(ItemType::Dog), 0);
    EXPECT_EQ(ItemsController::GetPetPower(ItemType::Cloth), 0);
    ItemsController::SetItem(&ItemOf("Dog1"), true);
    EXPECT_FLOAT_EQ(Player::MaxMood(), 110);
}

TEST_F(PossessionTest, APremiumClothOrCarCostsWhatTheJobAsksForAndTheSideJobComesFirst) {
    Item& premium = ItemOf("CarPremium1");
    // A premium car has no upkeep of its own here: its monthly cost is that of the car a current
    // job requires, and 0 when no job requires one.
    EXPECT_EQ(ItemsController::CostMonth(&premium), 0) << "no job needs a car";

    Work& main = PlainWork("Work501");
    main.requirement.hasRequirement = true;
    main.requirement.neededCar = &ItemOf("Car04");
    ItemOf("Car04").costMonth = 400;
    ItemsController::SetWork(&main, true);
    EXPECT_EQ(ItemsController::CostMonth(&premium), 400);

    Work& side = PlainWork("Work511");
    side.requirement.hasRequirement = true;
    side.requirement.neededCar = &ItemOf("Car06");
    ItemOf("Car06").costMonth = 650;
    ItemsController::SetWork(&side, true);
    // The side job's car replaces the main job's in the sum: the cost is 650, not 400 + 650.
    EXPECT_EQ(ItemsController::CostMonth(&premium), 650);

    // Premium pets do not follow the jobs and cost what their own record says.
    EXPECT_EQ(ItemsController::CostMonth(&ItemOf("CatPremium1")), ItemOf("CatPremium1").costMonth);
    // The cast tells the compiler which CostMonth is meant, since the function also takes a
    // course, as the next line shows. No item costs 0.
    EXPECT_EQ(ItemsController::CostMonth(static_cast<const Item*>(nullptr)), 0);
    EXPECT_EQ(ItemsController::CostMonth(Items().StudyPremium), 0);
}

TEST_F(PossessionTest, ChecksOfPossessionsCoursesJobsAndStats) {
    ItemsController::SetItem(&ItemOf("Cloth04"), true);
    // With the flag off the current item must be the very one asked for. With it on, a better
    // current item will do as well: Cloth04 satisfies a demand for Cloth03 but not for Cloth05.
    EXPECT_TRUE(ItemsController::CheckItem(&ItemOf("Cloth04"), false));
    EXPECT_FALSE(ItemsController::CheckItem(&ItemOf("Cloth03"), false));
    EXPECT_TRUE(ItemsController::CheckItem(&ItemOf("Cloth03"), true));
    EXPECT_FALSE(ItemsController::CheckItem(&ItemOf("Cloth05"), true));
    EXPECT_FALSE(ItemsController::CheckItem(&ItemOf("Car01"), true)) << "no car is current";

    Study& study = StudyOf("Study02");
    ItemsController::SetStudy(&study, true);
    // A course that has been started passes with the flag off; with it on the course must be
    // completed, which starting it does not achieve.
    EXPECT_TRUE(ItemsController::CheckStudy(&study, false));
    EXPECT_FALSE(ItemsController::CheckStudy(&study, true));

    // A main job of s3 while the best current section is s4.
    ItemsController::SetWork(&PlainWork("Work401"), true);
    EXPECT_FALSE(ItemsController::CheckWork(&WorkOf("Work303"), false));
    EXPECT_TRUE(ItemsController::CheckWork(&WorkOf("Work303"), true));
    EXPECT_FALSE(ItemsController::CheckWork(&WorkOf("Work501"), true));
    EXPECT_TRUE(ItemsController::CheckWork(&WorkOf("Work401"), false));
    EXPECT_FALSE(ItemsController::CheckWork(&WorkOf("Work402"), true));

    // The money needed is left at its default of -1 and is compared like any other amount, so -2
    // falls short and -1 is enough. The last argument decides whether money is compared at all.
    Requirement money;
    money.hasRequirement = true;
    Player::SetMoney(-2);
    EXPECT_FALSE(ItemsController::CheckRequirement(money, true, true)) << "-1 means none only down to money -1";
    EXPECT_TRUE(ItemsController::CheckRequirement(money, true, false));
    Player::SetMoney(-1);
    EXPECT_TRUE(ItemsController::CheckRequirement(money, true, true));
}

TEST_F(PossessionTest, AJobNeedingMonthsElsewhereIsNotAffordableOneMonthShort) {
    Work& job = PlainWork("Work202");
    job.requirement.hasRequirement = true;
    job.requirement.neededWork = &WorkOf("Work201");
    job.requirement.neededWorkExp = 12;
    // Experience equal to the demand is enough: 11 of 12 months fails and 12 passes.
    WorkOf("Work201").exp = 11;
    EXPECT_FALSE(job.GetIsAffordable());
    WorkOf("Work201").exp = 12;
    EXPECT_TRUE(job.GetIsAffordable());
    // The months are met by now, so the health, one point short, is the sole reason for the last
    // refusal.
    job.requirement.neededHealth = 50;
    Player::SetHealth(49);
    EXPECT_FALSE(job.GetIsAffordable());
}

TEST_F(PossessionTest, GettingAnItemSavesItShowsItsMessageMarksItReachedAndWarnsAboutTheJob) {
    Work& job = PlainWork("Work101");
    job.requirement.hasRequirement = true;
    job.requirement.neededHome = &ItemOf("Home05");
    // The required home is set before the job, and the listener joins after both, so the count
    // starts at 0 and includes just the changes below.
    ItemsController::SetItem(&ItemOf("Home05"), true);
    ItemsController::SetWork(&job, true);
    int homeChanges = 0;
    const auto joined = ItemsController::HomeChanged.Join([&] { ++homeChanges; });

    ItemsController::SetItem(&ItemOf("Home02"), true);
    EXPECT_EQ(homeChanges, 1);
    // Positions are saved counting from 0, so Home02 is stored as 1.
    EXPECT_EQ(prefs->Describe("Save index 0 Current index Home"), "1");
    EXPECT_EQ(prefs->Describe("Save index 0 Is reached Home02"), "1");
    EXPECT_TRUE(ItemOf("Home02").isReached);
    EXPECT_EQ(testing::LatestMessage(), LocalizationController::GetText("WorkNoReq2"));

    ItemsController::SetItem(&ItemOf("Home03"), true);
    EXPECT_TRUE(testing::MessageToRead(LocalizationController::GetText("WorkNoReq2")));
    // Home07 ranks above the required Home05, so the job has nothing to warn about and the home's
    // own message is the latest.
    ItemsController::SetItem(&ItemOf("Home07"), true);
    EXPECT_EQ(testing::LatestMessage(), LocalizationController::GetText("TextGetHome07"));

    // Without actions only the index changes.
    ItemsController::SetItem(&ItemOf("Home09"), false);
    EXPECT_EQ(ItemsController::CurrentHome(), &ItemOf("Home09"));
    // Home02, Home03 and Home07 raised the event and Home09 did not. The save likewise still holds
    // 6, the position of Home07.
    EXPECT_EQ(homeChanges, 3);
    EXPECT_FALSE(ItemOf("Home09").isReached);
    EXPECT_EQ(prefs->Describe("Save index 0 Current index Home"), "6");
}

TEST_F(PossessionTest, LastReachedItemIndexAndItsErrorForTypesWithoutPossessions) {
    EXPECT_EQ(Items().GetLastReachedItemIndex(ItemType::Food), -1);
    ItemsController::SetItem(&ItemOf("Food04"), true);
    ItemsController::SetItem(&ItemOf("Food02"), true);
    // The answer is the highest position reached, not the most recent: Food04 at position 3 still
    // counts after Food02 is taken.
    EXPECT_EQ(Items().GetLastReachedItemIndex(ItemType::Food), 3);
    try {
        (void)Items().GetLastReachedItemIndex(ItemType::Bundle);
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("itemType"), std::string::npos);
    }
}

TEST_F(PossessionTest, ALifeIsLoadedFromItsSlotWithoutEventsOrRefunds) {
    ItemsController::SetItem(&ItemOf("Car03"), true);
    ItemsController::SetItem(&ItemOf("Cloth06"), true);
    // Work203 takes the place of Work105, which keeps its experience of 0. After the load this
    // tells a job once held from one never taken, whose experience is -1.
    ItemsController::SetWork(&PlainWork("Work105"), true);
    ItemsController::SetWork(&PlainWork("Work203"), true);
    ItemsController::SetStudy(&StudyOf("Study04"), true);
    QuickOf("Mood02").dateLastUse = DateTime::Make(2030, 1, 1);
    SaveManager::SaveQuickDate("Mood02", DateTime::Make(2030, 1, 1));
    // Noted after the purchases and before the load, so a refund made while the car is put back
    // would show as a difference.
    const int64_t money = Player::Money();

    Engine::Get().LoadScene("Game");
    Frames(1);
    int events = 0;
    const auto joined = ItemsController::CarChanged.Join([&] { ++events; });
    EXPECT_EQ(ItemsController::CurrentCar(), &ItemOf("Car03"));
    EXPECT_EQ(ItemsController::CurrentCloth(), &ItemOf("Cloth06"));
    EXPECT_EQ(ItemsController::CurrentWork(), &WorkOf("Work203"));
    EXPECT_EQ(ItemsController::CurrentWorkAdditional(), nullptr);
    EXPECT_EQ(ItemsController::CurrentStudy1(), &StudyOf("Study04"));
    EXPECT_EQ(StudyOf("Study04").exp, 0);
    EXPECT_EQ(WorkOf("Work105").exp, 0);
    EXPECT_EQ(WorkOf("Work106").exp, -1);
    EXPECT_EQ(Items().WorkMaxPower(), WorkOf("Work203").power) << "the last job with experience in list order";
    EXPECT_TRUE(ItemOf("Car03").isReached);
    EXPECT_EQ(QuickOf("Mood02").dateLastUse, DateTime::Make(2030, 1, 1));
    EXPECT_EQ(Player::Money(), money);
    EXPECT_EQ(events, 0);
}

TEST_F(PossessionTest, AGrantedOfferSharedByAClothAndACarMakesOnlyTheClothCurrent) {
    const ProductData* cloth = ItemOf("ClothPremium1").productData;
    // Two records now carry the same product. The grant stops at the cloth, so one purchase does
    // not hand out both items.
    ItemOf("CarPremium2").productData = cloth;
    LogCapture log;
    PurchaseManager::Instance().Purchase(*cloth);
    EXPECT_EQ(ItemsController::CurrentCloth(), &ItemOf("ClothPremium1"));
    EXPECT_EQ(ItemsController::CurrentCar(), nullptr);
    EXPECT_TRUE(log.Contains("Will set item by product: " + cloth->Key));
}

TEST_F(PossessionTest, APremiumItemIsAskedForThroughItsOffer) {
    const int64_t money = Player::Money();
    // A premium item is not paid for with game money. The call passes to its offer, and the item
    // is already current when the call returns, with the money unchanged.
    ItemsController::TryBuyItem(&ItemOf("DogPremium1"));
    EXPECT_EQ(ItemsController::CurrentDog(), &ItemOf("DogPremium1"));
    EXPECT_EQ(Player::Money(), money);
    ItemsController::TryBuyItem(&ItemOf("CarPremium2"));
    EXPECT_EQ(ItemsController::CurrentCar(), &ItemOf("CarPremium2"));
}

TEST_F(PossessionTest, NameKeysOfSavedPositions) {
    struct Case {
        const char* type;
        int index;
        const char* key;
    };
    // Positions count from 0, so Cloth 9 is Cloth10. Premium items follow the ordinary ones: from
    // 11 for cloths, from 16 for cars and at 1 for pets. The first pet has a one-digit key, a
    // position past the premium pet falls back to two digits, and a type with no such list comes
    // back unchanged.
    const Case cases[] = {{"Cloth", 9, "Cloth10Name"},        {"Cloth", 0, "Cloth01Name"},    {"Cloth", 11, "ClothPremium1Name"},
                          {"Cloth", 12, "ClothPremium2Name"}, {"Car", 16, "CarPremium1Name"}, {"Car", 17, "CarPremium2Name"},
                          {"Car", 15, "Car16Name"},           {"Parrot", 0, "Parrot"},        {"Cat", 0, "Cat1Name"},
                          {"Cat", 1, "CatPremium1Name"},      {"Dog", 1, "DogPremium1Name"},  {"Cat", 2, "Cat03Name"},
                          {"Home", 0, "Home01Name"}};
    for (const auto& c : cases) EXPECT_EQ(ItemsController::GetNameKey(c.type, c.index), c.key) << c.type << c.index;

    // The catalogue follows the layout those keys presume.
    for (const ItemType type :
         {ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food, ItemType::Family, ItemType::Cat, ItemType::Dog}) {
        const auto& list = Items().ItemsOf(type);
        for (size_t i = 0; i < list.size(); ++i) {
            // Name keys are worked out from positions alone, so the order of the lists matters.
            // One more ordinary cloth before the premium ones would move them off 11 and 12 and
            // fail here.
            EXPECT_EQ(ItemsController::GetNameKey(std::string(ToString(type)), static_cast<int>(i)), list[i]->NameKey());
        }
    }
}

}  // namespace
}  // namespace ll

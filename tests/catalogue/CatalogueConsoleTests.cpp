/*
 * Drives the catalogue through the text console: record keys go in as strings, and values and
 * results come back as strings. Choices are made with Call and read back with Get, then compared
 * with Player and the records themselves, which shows that a command acts on the same state as the
 * game. Keys that name no record, and a missing argument, must end in a ConsoleError.
 */
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "engine/Console.h"

namespace ll {
namespace {

class CatalogueConsoleTest : public testing::CatalogueTest {
protected:
    // Shortcut for commands with a single key whose answer does not matter; tests that need the
    // returned text use Console::Call itself.
    static void Call(const std::string& name, const std::string& key) { Console::Call(name, {key}); }
};

TEST_F(CatalogueConsoleTest, CurrentChoicesPrintTheirCommonKeyOrNone) {
    for (const char* name :
         {"CurrentCloth", "CurrentCar", "CurrentHome", "CurrentFood", "CurrentFamily", "CurrentCat", "CurrentDog",
          "CurrentParrot", "CurrentWork", "CurrentWorkAdditional", "CurrentStudy1", "CurrentStudy2"}) {
        EXPECT_EQ(Console::Get(std::string("ItemsController.") + name), "none") << name;
    }
    Call("ItemsController.SetItem", "CarPremium2");
    Call("ItemsController.SetItem", "Parrot1");
    Call("ItemsController.SetWork", "Work111");
    Call("ItemsController.SetStudy", "Study03");
    EXPECT_EQ(Console::Get("ItemsController.CurrentCar"), "CarPremium2");
    EXPECT_EQ(Console::Get("ItemsController.CurrentParrot"), "Parrot1");
    // The one SetWork command also serves side jobs: Work111 lands in the additional slot, chosen
    // by the record and not by the caller.
    EXPECT_EQ(Console::Get("ItemsController.CurrentWorkAdditional"), "Work111");
    EXPECT_EQ(Console::Get("ItemsController.CurrentStudy1"), "Study03");
    EXPECT_EQ(Console::Call("ItemsController.Experience", {"Work111"}), "0");
    EXPECT_EQ(Console::Call("ItemsController.Experience", {"Study03"}), "0");
    // A job just taken has experience 0, whereas one never taken gives -1, so the two can be told
    // apart.
    EXPECT_EQ(Console::Call("ItemsController.Experience", {"Work709"}), "-1");
}

TEST_F(CatalogueConsoleTest, OperationsRunTheGameRules) {
    Player::SetMoney(100'000);
    Call("ItemsController.TryBuyItem", "Cloth03");
    EXPECT_EQ(Console::Get("ItemsController.CurrentCloth"), "Cloth03");
    EXPECT_EQ(Player::Money(), 100'000 - ItemOf("Cloth03").Cost());
    Call("ItemsController.CompleteStudy", "Study01");
    EXPECT_TRUE(StudyOf("Study01").IsComplited());
    EXPECT_EQ(Console::Call("ItemsController.UseQuick", {"Health01"}), "true");
    // A refused use is an ordinary answer, "false", and not an error as with an unknown key.
    EXPECT_EQ(Console::Call("ItemsController.UseQuick", {"Health01"}), "false") << "cooling down";
    WorkOf("Work101").requirement.Clear();
    Call("ItemsController.SetWork", "Work101");
    // Read after the purchase and the boost, so that the difference below holds the month alone:
    // the salary comes in and the monthly cost of the cloth goes out.
    const int64_t before = Player::Money();
    Console::Call("ItemsController.MonthTick", {});
    EXPECT_EQ(Player::Money(), before + WorkOf("Work101").salary - ItemOf("Cloth03").costMonth);
    EXPECT_EQ(Console::Get("ItemsController.SumSalary"), std::to_string(WorkOf("Work101").salary));
    EXPECT_EQ(Console::Get("ItemsController.BonusMoney"), "500");
    EXPECT_EQ(Console::Get("ItemsController.workMaxPower"), "1");
}

TEST_F(CatalogueConsoleTest, UnknownKeysAreRefusedWithTheirName) {
    for (const char* name : {"ItemsController.SetItem", "ItemsController.SetWork", "ItemsController.SetStudy",
                             "ItemsController.UseQuick", "ItemsController.Experience"}) {
        try {
            Console::Call(name, {"Nothing01"});
            // Reached only when the call did not throw. It records the failure and lets the loop
            // go on with the other commands.
            ADD_FAILURE() << name << " took an unknown key";
        } catch (const ConsoleError& error) {
            // The quotes belong to the search, so the message must show the key set off as a name.
            EXPECT_NE(std::string(error.what()).find("'Nothing01'"), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(Console::Call("ItemsController.SetItem", {}), ConsoleError);
}

}  // namespace
}  // namespace ll

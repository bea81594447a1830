#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Installable.h"

namespace ll {
namespace {

class Greeter {
public:
    explicit Greeter(std::string word) : word(std::move(word)) {}
    virtual ~Greeter() = default;
    std::string word;
};

// A facade with a fallback, counting how many it has made.
class Greetings : public Installable<Greetings, Greeter> {
public:
    static inline int made = 0;
    static std::unique_ptr<Greeter> Fallback() { return std::make_unique<Greeter>("fallback " + std::to_string(++made)); }
};

// A facade without one: nothing until something is installed.
class Whispers : public Installable<Whispers, Greeter> {};

TEST(Installable, TheFallbackStandsInWhenNothingIsInstalledAndIsMadeAfresh) {
    Greetings::Install(nullptr);
    const std::string first = Greetings::Current().word;
    Greetings::Current().word = "changed by a user";
    Greetings::Install(std::make_unique<Greeter>("owned"));
    EXPECT_EQ(Greetings::Current().word, "owned");
    Greetings::Install(nullptr);
    EXPECT_NE(Greetings::Current().word, "changed by a user") << "a fallback carries nothing over from an earlier one";
    EXPECT_NE(Greetings::Current().word, first);

    Whispers::Install(nullptr);
    EXPECT_EQ(Whispers::Installed(), nullptr);
}

TEST(Installable, AnEndedLeaseGivesBackWhatWasInstalledBefore) {
    Whispers::Install(std::make_unique<Greeter>("owned"));
    Greeter lender("lent");
    {
        const Whispers::Lease lease = Whispers::Lend(lender);
        EXPECT_EQ(Whispers::Installed(), &lender);
    }
    ASSERT_NE(Whispers::Installed(), nullptr);
    EXPECT_EQ(Whispers::Installed()->word, "owned");

    Whispers::Install(nullptr);
    Whispers::Lease moved;
    {
        Whispers::Lease lease = Whispers::Lend(lender);
        moved = std::move(lease);
    }
    EXPECT_EQ(Whispers::Installed(), &lender) << "the moved lease still holds it";
    moved.Reset();
    EXPECT_EQ(Whispers::Installed(), nullptr);
}

// A lender that goes late (a scene object destroyed after the game put another one in) must not
// take away what replaced it.
TEST(Installable, ALateLeaseLeavesItsSuccessorInPlace) {
    Greeter first("first");
    Greeter second("second");
    Whispers::Lease firstLease = Whispers::Lend(first);
    Whispers::Lease secondLease = Whispers::Lend(second);
    firstLease.Reset();
    EXPECT_EQ(Whispers::Installed(), &second);

    Whispers::Install(std::make_unique<Greeter>("installed"));
    secondLease.Reset();
    ASSERT_NE(Whispers::Installed(), nullptr);
    EXPECT_EQ(Whispers::Installed()->word, "installed");
    Whispers::Install(nullptr);
}

}  // namespace
}  // namespace ll

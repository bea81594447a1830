/*
 * Checks the real cast data against what the phone rules need from it: the full list of contacts,
 * enough events of both sizes, every kind of outcome, and a job name that the catalogue knows. An
 * event with a question counts as big and one without as fast. Outcomes are gathered by walking
 * each question through all its answers and follow-up questions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "catalogue/ItemsController.h"
#include "phone/PhoneFixture.h"

namespace ll {
namespace {

// The designer's cast as the game loads it.
class CastDataTests : public PhoneFixture {
protected:
    // Follows the chain of linked results. A null start is an empty chain, so an answer without a
    // result visits nothing.
    static void EachResult(const MobileEventResult* result, const std::function<void(const MobileEventResult&)>& visit) {
        for (; result != nullptr; result = result->otherResult.get()) visit(*result);
    }
    // Ignoring a question is an outcome like the two answers, and each of the three may lead to a
    // further question, hence the recursion. It ends only because the follow-ups do not loop back.
    static void EachResult(const MobileEventChoise& choise, const std::function<void(const MobileEventResult&)>& visit) {
        for (const int variant : {MobileEventChoise::A, MobileEventChoise::B, MobileEventChoise::Ignored}) {
            EachResult(choise.Result(variant), visit);
            if (const MobileEventChoise* followUp = choise.FollowUp(variant)) EachResult(*followUp, visit);
        }
    }
};

TEST_F(CastDataTests, EveryContactOfTheOldFormatIsThereWithBigAndFastEvents) {
    const std::vector<std::string> keys{"Darling",   "Mike",  "Bank", "Doctor",   "Police", "Mother",   "Lottery01", "Roger",
                                        "Abubadbul", "Anton", "John", "Client01", "Boss01", "Client02", "Boss02"};
    // Together with the lookups below, the equal size makes an extra contact fail as well as a
    // missing one.
    ASSERT_EQ(Rules().Cast().Users.size(), keys.size());
    for (const std::string& key : keys) {
        const MobileUser* user = Rules().FindUser(key);
        ASSERT_NE(user, nullptr) << key;
        const auto big = std::count_if(user->MobileEvents.begin(), user->MobileEvents.end(),
                                       [](const MobileEvent* e) { return e->HasQuestion(); });
        EXPECT_GE(big, 1) << key;
        // The cast keeps the subtraction signed. A contact with three events, one of them big,
        // just passes with two fast ones.
        EXPECT_GE(static_cast<long>(user->MobileEvents.size()) - big, 2) << key;
    }
}

TEST_F(CastDataTests, EveryKindOfOutcomeCanHappenAndEveryLifeCanStartKindly) {
    std::set<MobileEventType> kinds;
    int kindBig = 0;
    int kindFast = 0;
    for (const auto& user : Rules().Cast().Users) {
        for (const MobileEvent* event : user->MobileEvents) {
            const auto collect = [&kinds](const MobileEventResult& result) { kinds.insert(result.mobileEventType); };
            if (event->HasQuestion()) {
                EachResult(*event->mobileEventChoise, collect);
            } else {
                EachResult(event->mobileEventResult.get(), collect);
            }
            // A new life has no partner yet: its first events come from everybody else.
            if (!event->IsPositive || user->saveKey == Rules().girlKey) continue;
            (event->HasQuestion() ? kindBig : kindFast) += 1;
        }
    }
    // None marks a result without a kind, so it must not count towards the eight.
    kinds.erase(MobileEventType::None);
    EXPECT_EQ(kinds.size(), 8U);
    EXPECT_GE(kindBig, 3);
    EXPECT_GE(kindFast, 3);
}

TEST_F(CastDataTests, TheWholeScreenJobIsAJobOfTheCatalogue) {
    // The rule names its job by key, and a key that matches no job comes back as null.
    EXPECT_NE(ItemsController::Instance().Records().FindWork(Rules().minWorkWithoutCracks), nullptr)
        << Rules().minWorkWithoutCracks;
}

}  // namespace
}  // namespace ll

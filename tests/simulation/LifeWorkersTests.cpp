/*
 * Checks that LifeWorkers::Play shares a run of lives among workers and still returns them in
 * order, and that a failing life or a dying worker ends the run with a runtime_error giving the
 * reason. The lives are made up from their index, so one that comes back in the wrong place, or
 * with a field changed on the way, differs from a fresh life built from the same index.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "app/simulation/LifeWorkers.h"

namespace ll {
namespace {

// A made-up life whose every field tells which life it was.
LifeOutcome LifeNumber(int index) {
    LifeOutcome life;
    life.end = index % 2 == 0 ? DeathType::Win : DeathType::Mood;
    life.startAge = 18;
    life.ageAtEnd = 20 + index;
    life.bestSection = index % 8;
    life.bankruptcies = index / 3;
    // Every third life leaves this entry as it was constructed, and the others hold a negative
    // sum, -4000 for life 4, so both kinds have to survive the trip.
    if (index % 3 != 0) life.moneyAt[1] = -1000LL * index;
    // Life 0 has no years at all. Life 22 has 22, the last with 1 << 41 in money, which does not
    // fit in 32 bits.
    for (int year = 0; year < index; ++year) {
        life.years.push_back({18 + year, 1LL << (year + 20), 0.1F * static_cast<float>(year), 1.0F / (year + 1.0F)});
    }
    return life;
}

void ExpectSame(const LifeOutcome& got, const LifeOutcome& expected, int index) {
    EXPECT_EQ(got.end, expected.end) << index;
    EXPECT_EQ(got.ageAtEnd, expected.ageAtEnd) << index;
    EXPECT_EQ(got.bestSection, expected.bestSection) << index;
    EXPECT_EQ(got.bankruptcies, expected.bankruptcies) << index;
    for (size_t i = 0; i < std::size(got.moneyAt); ++i) EXPECT_EQ(got.moneyAt[i], expected.moneyAt[i]) << index;
    // The sizes must agree before the loop, which indexes both lists by the length of the first.
    ASSERT_EQ(got.years.size(), expected.years.size()) << index;
    for (size_t i = 0; i < got.years.size(); ++i) {
        EXPECT_EQ(got.years[i].age, expected.years[i].age);
        EXPECT_EQ(got.years[i].money, expected.years[i].money);
        EXPECT_EQ(got.years[i].health, expected.years[i].health);  // to the bit: the merged table must not move
        EXPECT_EQ(got.years[i].mood, expected.years[i].mood);
    }
}

TEST(LifeWorkers, HandTheLivesBackInTheirOrderWhateverTheNumberOfWorkers) {
    constexpr int Count = 23;
    // 40 workers are more than the 23 lives, so some have nothing to play.
    for (const int workers : {1, 2, 5, 40}) {
        // The progress callback must receive 1, 2, 3 and so on up to 23, one call for each life,
        // whichever life finished first.
        int lastDone = 0;
        const std::vector<LifeOutcome> lives = LifeWorkers::Play(
            Count, workers,
            [](int index) {
                // Later lives finish first, as a short life played after a long one does.
                usleep(static_cast<useconds_t>((Count - index) * 200));
                return LifeNumber(index);
            },
            [&](int done) { EXPECT_EQ(done, ++lastDone); });
        EXPECT_EQ(lastDone, Count) << workers;
        ASSERT_EQ(lives.size(), static_cast<size_t>(Count)) << workers;
        for (int i = 0; i < Count; ++i) ExpectSame(lives[i], LifeNumber(i), i);
    }
}

TEST(LifeWorkers, StopTheRunWithTheReasonALifeOrAWorkerFailed) {
    const struct {
        LifeWorkers::PlayLife play;
        const char* reason;
    } cases[] = {
        {[](int index) -> LifeOutcome {
             // Indexes start at 0 but the message counts lives from 1, so index 6 is reported as
             // life 7.
             if (index == 6) throw std::runtime_error("the catalogue has no jobs");
             return LifeNumber(index);
         },
         "life 7: the catalogue has no jobs"},
        {[](int index) -> LifeOutcome {
             // This ends the whole process without an exception, so the exit code is all that is
             // left to report. It relies on workers being processes of their own; otherwise the
             // test program itself would exit here.
             if (index == 4) _exit(7);
             return LifeNumber(index);
         },
         "a worker exited with code 7"},
        {[](int index) -> LifeOutcome {
             // abort raises SIGABRT, which is signal 6.
             if (index == 2) std::abort();
             return LifeNumber(index);
         },
         "a worker was stopped by signal 6"},
    };
    for (const auto& each : cases) {
        try {
            LifeWorkers::Play(12, 3, each.play, [](int) {});
            // Reached only if Play returned as though nothing had failed.
            ADD_FAILURE() << each.reason;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), each.reason);
        }
    }
}

}  // namespace
}  // namespace ll

/*
 * Checks that the stored typical figures match the designer data, and that figures which cannot be
 * used come back empty with the reason in the log. The first test loads the committed figures; the
 * second works in a scratch folder, changes one thing at a time and loads again. An empty
 * medianMoney is the sign of refusal in both.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "history/TypicalLives.h"
#include "support/ScratchAssets.h"

namespace ll {
namespace {

constexpr const char* Regenerate =
    "the designer data changed since the typical lives were worked out; run\n"
    "  build/app/lifeladder simulate --strategy cautious,studious --lives 60 --seed 1 --typical assets/data/typical_lives.json\n"
    "and commit the file";

TEST(TypicalLives, TheCommittedFiguresWereWorkedOutOnTheDataOfToday) {
    LogCapture log;
    const TypicalLives typical = TypicalLives::Load();
    // Fatal, because front and back below are undefined on an empty list; the last logged line
    // tells why loading refused.
    ASSERT_FALSE(typical.medianMoney.empty()) << Regenerate << "\n" << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_EQ(typical.dataVersion, TypicalLives::CurrentDataVersion()) << Regenerate;
    EXPECT_EQ(typical.medianMoney.front().age, 18);
    EXPECT_GE(typical.medianMoney.back().age, 60);
    EXPECT_GE(typical.lives, 100);
}

class TypicalLivesOnOtherData : public testing::ScratchAssets {};

TEST_F(TypicalLivesOnOtherData, AreLeftOutAndTheReasonLogged) {
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* logged;
    };
    const Case cases[] = {
        {"a salary changed since",
         [this] { Change("catalogue/works.json", [](nlohmann::json& works) { works.begin()->front()["salary"] = 123457; }); },
         "worked out on designer data"},
        {"a file of another format", [this] { Change("typical_lives.json", [](nlohmann::json& t) { t["format"] = 2; }); },
         "field 'format' is not 1"},
        {"ages out of order", [this] { Change("typical_lives.json", [](nlohmann::json& t) { t["medianMoney"][1][0] = 3; }); },
         "out of order"},
        {"no file", [this] { std::filesystem::remove(folder_ / TypicalLives::File); }, "typical_lives.json"},
    };
    for (const Case& c : cases) {
        // Both files are restored first, so that a case meets its own change alone; the copy also
        // brings back the file that a case removed.
        std::filesystem::copy_file(original_ / TypicalLives::File, folder_ / TypicalLives::File,
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(original_ / "data/catalogue/works.json", folder_ / "data/catalogue/works.json",
                                   std::filesystem::copy_options::overwrite_existing);
        c.change();
        // Starts after the change, so the log holds what Load reports.
        LogCapture log;
        EXPECT_TRUE(TypicalLives::Load().medianMoney.empty()) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name << ": " << (log.Lines().empty() ? "nothing logged" : log.Lines().back());
    }
}

}  // namespace
}  // namespace ll

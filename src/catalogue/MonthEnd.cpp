#include "catalogue/MonthEnd.h"

#include "catalogue/DebuffManager.h"
#include "catalogue/Holdings.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "foundation/LocalizationController.h"
#include "foundation/Notices.h"
#include "foundation/RunSwitches.h"
#include "foundation/SaveManager.h"

namespace ll::MonthEnd {
namespace {

void SettleJob(Work& work, bool isAdditional) {
    Player::AddMoney(static_cast<int64_t>(work.salary) * ItemsController::SalaryFactor(isAdditional));
    work.exp += RunSwitches::IsCheat ? 11 : 1;
    SaveManager::SaveExperience(work.CommonKey(), work.exp);
    // Losing a job is told by the job screens; the bubble stays quiet.
    if (!ItemsController::CheckRequirement(work.requirement, true, false)) ItemsController::LoseWork(isAdditional);
}

void StudyMonth(Study& study, int64_t fee) {
    study.exp = RunSwitches::IsCheat ? Study::EXP_MAX : study.exp + 1;
    SaveManager::SaveExperience(study.CommonKey(), study.exp);
    Player::AddMoney(-fee);
    if (study.IsComplited()) ItemsController::CompleteStudy(&study);
}

void CarryOut(const MonthOutcome::Line& line, const Holdings& holdings) {
    using Why = MonthOutcome::Why;
    if (line.course >= 0) {
        Study* study = holdings.courses.Current(line.course);
        if (line.why == Why::Finished) ItemsController::CompleteStudy(study);
        if (line.why == Why::TooDear) ItemsController::LeaveCourse(line.course);
        if (line.why == Why::Paid) StudyMonth(*study, line.paid);
    } else if (line.why == Why::Paid) {
        Player::AddMoney(-line.paid);
    } else if (line.why == Why::TooDear) {
        ItemsController::LoseItem(line.type);
    }
}

}  // namespace

MonthOutcome Run(const Holdings& holdings) {
    if (Work* work = holdings.jobs.Current(false)) SettleJob(*work, false);
    if (Work* side = holdings.jobs.Current(true)) SettleJob(*side, true);

    const MonthOutcome outcome =
        SettleMonth(MonthBill::Of(holdings.possessions, holdings.courses, holdings.jobs, Player::Money()));
    if (outcome.bankrupt) ItemsController::GoBankrupt();
    for (const MonthOutcome::Line& line : outcome.lines) {
        if (line.why != MonthOutcome::Why::Bankrupt) CarryOut(line, holdings);  // the bankrupt lines went above, all at once
    }
    // Family and pets stay when unpaid; the debuffs hear about it instead.
    if (DebuffManager* debuffs = DebuffManager::TryInstance()) debuffs->SetFamilyNoMoneyDebaff(outcome.keptUnpaid);

    constexpr double kDaysBeforeWorkIsExpected = 1000.0;
    // The line speaks of the couch: it is for a grown-up without any job, never for one at work.
    const bool noJob = holdings.jobs.Current(false) == nullptr && holdings.jobs.Current(true) == nullptr;
    const TimeSpan sinceAdult = Player::DateCurrent() - Player::DateBirth().AddYears(18);
    if (noJob && sinceAdult.TotalDays() > kDaysBeforeWorkIsExpected) {
        Notices::Show(LocalizationController::GetText("Need work"), false);
    }
    return outcome;
}

}  // namespace ll::MonthEnd

/*
 * Turns the events of a running life into stored monthly samples. Most handlers only set a flag or
 * a bit in pendingMarks_. SampleNow reads the player's values, appends them to history_ and stores
 * the text. OnEnabled must load the history, the marks and the current job before it listens,
 * because the handlers compare against them and add to them.
 */
#include "history/LifeHistoryRecorder.h"

#include <string>

#include "catalogue/ItemsController.h"
#include "chance/Roulette.h"
#include "chance/SlotController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/F.h"
#include "foundation/SaveManager.h"
#include "saves/GameOver.h"
#include "saves/WinChecker.h"

namespace ll {
namespace {

// s0 is 0 and the others are their enum value plus one, so a section of value 2 is kept as 3.
// Reordering the enum would change what new samples mean beside older ones.
int SectionNumber(WorkSection section) { return section == WorkSection::s0 ? 0 : static_cast<int>(section) + 1; }

// Without the stake check a payout of 0 on a stake of 0 would count. The product is taken in 64
// bits so a large stake can't overflow: a stake of 50 needs a payout of 200, and 199 is not
// enough.
bool IsBigWin(int64_t payout, int stake) { return stake > 0 && payout >= int64_t{stake} * LifeHistoryRecorder::BigWinStakes; }

}  // namespace

LifeHistory LifeHistoryRecorder::LoadSlot(int saveIndex) {
    std::string problem;
    LifeHistory history = LifeHistory::Read(SaveManager::LoadLifeHistory(saveIndex), problem);
    if (!problem.empty()) {
        // Only the message needs the real slot number; the calls that take saveIndex resolve -1
        // themselves.
        const int slot = saveIndex < 0 ? SaveManager::CurrentSaveIndex() : saveIndex;
        Log::Warning("The life history of slot " + std::to_string(slot) + " ('" +
                     SaveManager::Key(SaveManager::KEY_LifeHistory, saveIndex) + "') is " + problem);
    }
    return history;
}

void LifeHistoryRecorder::OnEnabled() {
    history_ = LoadSlot(-1);
    // The mask drops bits that no LifeMark uses, should the stored number hold them.
    pendingMarks_ = static_cast<uint8_t>(SaveManager::LoadLifeHistoryMarks() & AllLifeMarks);
    monthEnded_ = false;
    // IsDead holds for a won life too, so one that is already over gets no second closing month
    // when it is opened again.
    closed_ = SaveManager::IsDead();
    // The job held on loading is the baseline; otherwise it would be marked as a career step.
    mainJob_ = ItemsController::CurrentWork();
    // Months that end within the same frame share one sample, since this is a flag and not a
    // count.
    Listen(TimeController::MonthChanged, [this] { monthEnded_ = true; });
    Listen(Engine::Get().FrameEnded, [this] {
        if (!monthEnded_) return;
        monthEnded_ = false;
        SampleNow();
    });
    Listen(ItemsController::WorkChanged, [this] { NoteJob(); });
    Listen(ItemsController::HomeChanged, [this] {
        if (ItemsController::CurrentHome() != nullptr) Mark(LifeMark::Home);
    });
    Listen(ItemsController::CarChanged, [this] {
        if (ItemsController::CurrentCar() != nullptr) Mark(LifeMark::Car);
    });
    Listen(Roulette::RouletteEnd, [this] {
        const Roulette& table = Roulette::Instance();
        if (table.lastPayout && IsBigWin(*table.lastPayout, table.bet)) Mark(LifeMark::BigWin);
    });
    Listen(SlotController::SlotEnd, [this] {
        const SlotController& slot = SlotController::Instance();
        if (IsBigWin(slot.slotWin, slot.bet)) Mark(LifeMark::BigWin);
    });
    Listen(GameOver::Revived, [this] {
        // Reopened so that a later end of the life adds a closing month again.
        closed_ = false;
        Mark(LifeMark::Revival);
    });
    Listen(Player::LifeEnded, [this](DeathType) { CloseLife(); });
    Listen(WinChecker::LifeWon, [this] { CloseLife(); });
}

void LifeHistoryRecorder::Mark(LifeMark mark) {
    pendingMarks_ |= static_cast<uint8_t>(mark);
    // Kept until the month ends, so a game closed in between still marks the month.
    SaveManager::SaveLifeHistoryMarks(pendingMarks_);
}

void LifeHistoryRecorder::NoteJob() {
    const Work* job = ItemsController::CurrentWork();
    // Losing a job marks nothing but still moves the baseline, so going from a job to none and
    // back to the same job counts as a step.
    if (job != nullptr && job != mainJob_) Mark(LifeMark::CareerStep);
    mainJob_ = job;
}

void LifeHistoryRecorder::CloseLife() {
    if (closed_) return;
    closed_ = true;
    SampleNow();
}

void LifeHistoryRecorder::SampleNow() {
    // The top job wins the life before this hears of the job: the closing month still counts it.
    NoteJob();
    LifeSample sample;
    sample.month = F::GetMonths(Player::DateBirth(), Player::DateCurrent());
    sample.money = Player::Money();
    sample.health = Player::Health();
    sample.mood = Player::Mood();
    sample.section = SectionNumber(ItemsController::CurrentWorkSection());
    sample.marks = pendingMarks_;
    // On refusal the marks stay pending and nothing is stored or raised.
    if (!history_.Append(sample)) {
        // A full history keeps its hundred years; a clock set back keeps what it had.
        if (!fullLogged_)
            Log::Warning("The life history takes no month " + std::to_string(sample.month) + " after " +
                         std::to_string(history_.Samples().size()) + " months");
        fullLogged_ = true;
        return;
    }
    pendingMarks_ = 0;
    // The history is written before the stored marks are cleared: a stop in between could repeat
    // marks in a later month, but not lose them.
    SaveManager::SaveLifeHistory(history_.Text());
    if (sample.marks != 0) SaveManager::SaveLifeHistoryMarks(0);
    Sampled.Raise();
}

}  // namespace ll

/*
 * Runs the roulette table from choosing a chip and a cell to paying out. A chip sets the bet, a
 * cell then completes it, and StartRotate takes the stake and starts two sequences, one for the
 * rolling sound and one for the motion. When the wheel has stopped, Spinning calls Pay and then
 * clears the choice for the next round. While isRouletting is set, the choosing methods, Close and
 * StartRotate do nothing, so the bet cannot change under a running spin. The winnings total and
 * the bonus spins are saved at each change.
 */
#include "chance/Roulette.h"

#include <algorithm>

#include "chance/ChanceFeedback.h"
#include "chance/ChancePayout.h"
#include "chance/RouletteWheel.h"
#include "chance/SlotController.h"
#include "core/Player.h"
#include "catalogue/ItemsController.h"
#include "core/TimeController.h"
#include "engine/Time.h"
#include "monetisation/AdsController.h"
#include "platform/RandomSource.h"
#include "foundation/SaveManager.h"
#include "platform/Saturating.h"

namespace ll {
namespace {

// Coins for a win by the cell's multiplier: the long shots shower the most.
struct WinShow {
    LuckyType luck;
    int coins;
};
std::optional<WinShow> ShowFor(int xBet) {
    if (xBet > 3) return WinShow{LuckyType::Big, 70};
    if (xBet == 3) return WinShow{LuckyType::Medium, 40};
    if (xBet == 2) return WinShow{LuckyType::Small, 20};
    // A multiplier of 1 merely returns the stake, so it gets neither a lucky sound nor coins.
    return std::nullopt;
}

// The chip table for a career: each step of five in the best job's power takes the next one.
size_t ChipTableFor(int workMaxPower) {
    // Searched from the top so that the highest table reached wins. The comparison is strict:
    // power 5 still gives table 0, 6 gives table 1, 12 gives table 2, and anything from 36 up
    // gives table 7.
    for (int table = 7; table >= 1; --table) {
        if (workMaxPower > table * 5) return static_cast<size_t>(table);
    }
    return 0;
}

}  // namespace

bool RouletteCell::Covers(int number) const {
    return std::find(data->numbers.begin(), data->numbers.end(), number) != data->numbers.end();
}

void Roulette::ApplyData(RouletteData data) {
    data_ = std::move(data);
    Chips.assign(data_.chipBets[0].size(), Chip{});
    RouletteCells.clear();
    // Each cell keeps a pointer into data_.cells, not into the parameter, so that vector must not
    // grow or be replaced without rebuilding RouletteCells.
    for (const RouletteCellData& cell : data_.cells) RouletteCells.push_back(RouletteCell{&cell});
    statusKey = data_.keyBet;
}

void Roulette::SetRouletteSumValue(int64_t value) {
    Roulette& self = Instance();
    self.sum_ = value;
    SaveManager::SaveRouletteSum(value);
    Changed.Raise();
}

void Roulette::SetRouletteBonusValue(int value) {
    Roulette& self = Instance();
    self.bonus_ = value;
    SaveManager::SaveRouletteBonus(value);
    Changed.Raise();
}

bool Roulette::IsOpen() const { return ChanceFeedback::OldEnough(data_.minAge); }

void Roulette::OnEnabled() {
    sum_ = SaveManager::LoadRouletteSum();
    bonus_ = SaveManager::LoadRouletteBonus();
    Listen(Player::MoneyChanged, [this] { RefreshStart(); });
    // Whether the table is open depends on the character's age, which moves with the game date, so
    // viewers have to look again each day.
    Listen(TimeController::DayChanged, [] { Changed.Raise(); });
    Listen(AdsController::OnAdCompleted, [this](AdSource source) {
        // The event is shared by all ad sources; an ad watched for something else must not grant
        // spins here.
        if (source == AdSource::Roulette) AdComplete();
    });
    Changed.Raise();
}

void Roulette::OnDisabled() {
    // A spin cut short by leaving the scene keeps what it committed: the stake was taken and saved.
    isRouletting = false;
    // Cleared so that the next Show sets the table up afresh instead of returning early.
    shown_ = false;
}

void Roulette::Show() {
    if (!IsOpen()) {
        ChanceFeedback::Notice("Roulette age", data_.minAge);
        return;
    }
    // A second Show must not run SetUp again, as that would wipe the player's choice or interfere
    // with a spin.
    if (shown_) return;
    ChanceFeedback::RouletteViewed();
    SetUp();
    shown_ = true;
    Changed.Raise();
}

void Roulette::SetUp() {
    // The table is picked at each opening, so a better job raises the bets the next time the
    // player comes in, not while the table is open.
    const std::vector<int>& bets = data_.chipBets[ChipTableFor(ItemsController::Instance().WorkMaxPower())];
    for (size_t i = 0; i < Chips.size(); ++i) Chips[i].Initiate(bets[i]);
    SetRouletteBonusValue(bonus_);
    SetRouletteSumValue(sum_);
    statusKey = data_.keyBet;
    currentChip = -1;
    // Goes through the branch for no chip, which zeroes the bet, drops the cell and asks for a
    // chip. No spin can be running here, since Close refuses during one, so the call is not
    // ignored.
    ChangeChip(-1);
    lastPayout.reset();
}

void Roulette::Close() {
    if (isRouletting || !shown_) return;
    prompt = Prompt::Nothing;
    shown_ = false;
    Changed.Raise();
}

void Roulette::ChangeChip(int chip) {
    if (isRouletting) return;
    if (chip >= static_cast<int>(Chips.size())) chip = -1;
    if (currentChip >= 0) Chips[static_cast<size_t>(currentChip)].Deactivate();
    // currentChip still holds the old choice here, which is how a second press on the same chip is
    // recognised and takes it back.
    if (chip == currentChip || chip < 0) {
        currentChip = -1;
        bet = 0;
        // Comes after the chip and the bet are cleared: ChangeChoise then does not ask for a cell,
        // and the start button goes off. Asking for a chip last leaves that prompt standing.
        ChangeChoise(-1);
        Ask(Prompt::Chip);
    } else {
        currentChip = chip;
        Chips[static_cast<size_t>(chip)].Activate();
        Ask(Prompt::Cell);
        bet = Chips[static_cast<size_t>(chip)].bet;
    }
    ChipChanged.Raise();
    Changed.Raise();
}

void Roulette::ChangeChoise(int cell) {
    if (isRouletting) return;
    if (cell >= static_cast<int>(RouletteCells.size())) cell = -1;
    if (currentCell >= 0) RouletteCells[static_cast<size_t>(currentCell)].marked = false;
    // A cell counts only when it is new and a chip is chosen. Pressing the marked cell again, or
    // pressing one without a chip, ends in the other branch and leaves no cell.
    if (cell != currentCell && cell >= 0 && currentChip >= 0) {
        currentCell = cell;
        RouletteCells[static_cast<size_t>(cell)].marked = true;
        StopAsking(Prompt::Cell);
        statusKey = data_.keyStart;
        RefreshStart();
    } else {
        currentCell = -1;
        if (currentChip >= 0) Ask(Prompt::Cell);
        RefreshStart();
    }
    Changed.Raise();
}

void Roulette::RefreshStart() {
    if (isRouletting) return;
    const bool enabled = currentCell >= 0 && bet > 0 && Player::Money() >= bet;
    // Changed is raised only when the answer flips, so frequent money changes do not redraw the
    // table for nothing.
    if (enabled == startEnabled) return;
    startEnabled = enabled;
    Changed.Raise();
}

void Roulette::StartRotate() {
    // The button is off without a stake the money covers; the console and scripts get the same answer.
    if (isRouletting || currentCell < 0 || bet <= 0 || Player::Money() < bet) return;
    startEnabled = false;
    // Set before the stake is taken, so that a RefreshStart set off by the money change returns at
    // once and cannot switch the button back on.
    isRouletting = true;
    ballShown = true;
    ballHeight = BallStartHeight;
    ballAngle = 0.0F;
    statusKey = data_.keyWait;
    Player::AddMoney(-int64_t{bet});
    rotationSound_ = StartSequence(RotationSound());
    StartSequence(Spinning());
    Changed.Raise();
}

Sequence Roulette::RotationSound() {
    while (true) {
        const float seconds = ChanceFeedback::RouletteRotate();
        // A sound without length ends the loop; waiting for zero seconds and starting again would
        // never finish.
        if (seconds <= 0.0F) co_return;
        co_await Seconds(seconds);
    }
}

Sequence Roulette::Spinning() {
    using RouletteWheel::angle;
    // The random start decides how long the ball rolls. It loses 200 per second, so a start of 750
    // rolls two seconds longer than one of 350. The wheel's speed is negative, which makes it turn
    // the other way.
    float speedA = static_cast<float>(Random::Range(350, 800));
    float speedB = -21.0F * angle;
    // The ball rolls against the wheel and loses speed until it moves with it.
    while (speedA > speedB) {
        co_await NextFrame();
        const float dt = Time::deltaTime;
        speedA -= 200.0F * dt;
        ballAngle = RouletteWheel::Wrapped(ballAngle + speedA * dt);
        wheelAngle = RouletteWheel::Wrapped(wheelAngle + speedB * dt);
    }
    if (rotationSound_ >= 0) StopSequence(rotationSound_);
    rotationSound_ = -1;
    // It drops into the nearest pocket while the wheel runs down over one second.
    const float offset = RouletteWheel::OffsetFromPocket(RouletteWheel::Relative(ballAngle, wheelAngle));
    while (speedB < 0.0F) {
        co_await NextFrame();
        const float dt = Time::deltaTime;
        // Spread over the one second, these steps add up to about the whole offset. Ball and wheel
        // otherwise move by the same speedB, so their relative angle changes by the offset alone
        // and the ball ends near the pocket's middle.
        ballAngle -= offset * dt;
        ballHeight -= 50.0F * dt;
        speedB += 21.0F * angle * dt;
        ballAngle = RouletteWheel::Wrapped(ballAngle + speedB * dt);
        wheelAngle = RouletteWheel::Wrapped(wheelAngle + speedB * dt);
    }
    ChanceFeedback::RouletteStop();
    Pay(RouletteWheel::NumberAt(RouletteWheel::Relative(ballAngle, wheelAngle)));
    co_await Seconds(PayingSeconds);
    // Has to come before the two calls below, which return at once while a spin is running. The
    // cell stays marked during the wait, so the player can still see what was bet on.
    isRouletting = false;
    ChangeChoise(-1);
    ChangeChip(-1);
}

void Roulette::Pay(int number) {
    lastNumber = number;
    const RouletteCell& cell = RouletteCells[static_cast<size_t>(currentCell)];
    int64_t payout = 0;
    if (cell.Covers(number)) {
        // Widened before multiplying, since a high bet times a high multiplier does not fit an
        // int. A bet of 50 at multiplier 3 gives 150 before raises; as the stake was taken at the
        // start, the gain is 100.
        payout = static_cast<int64_t>(cell.xBet()) * bet;
        if (const auto show = ShowFor(cell.xBet())) {
            ChanceFeedback::Lucky(show->luck);
            SlotController::Instance().SpawnCoins(show->coins, false);
        }
    } else {
        ChanceFeedback::Lucky(LuckyType::No);
    }
    // Called for a loss too: the payout stays 0, but a bonus spin is still used up.
    const RaisedPayout raised = RaisePayout(payout, bonus_, BonusK);
    if (raised.bonusUsed) SetRouletteBonusValue(bonus_ - 1);
    Player::AddMoney(raised.payout);
    lastPayout = raised.payout;
    SetRouletteSumValue(SaturatingAdd(sum_, raised.payout));
    // Raised once the money, lastPayout and the total are up to date, so listeners read the
    // finished result.
    RouletteEnd.Raise();
    Changed.Raise();
}

void Roulette::ClickAd() { ChanceFeedback::BonusAd(AdSource::Roulette); }

void Roulette::AdComplete() {
    ChanceFeedback::Back();
    // A saturating sum stops at the largest value instead of wrapping round to a negative number
    // of spins.
    SetRouletteBonusValue(SaturatingAdd(bonus_, BonusPerAd));
}

void Roulette::Ask(Prompt asked) {
    prompt = asked;
    // Counts up even when the same prompt is asked again, so a repeated request can be told from
    // one still running.
    ++promptStarts;
    statusKey = asked == Prompt::Chip ? data_.keyBet : data_.keyCell;
    Changed.Raise();
}

void Roulette::StopAsking(Prompt asked) {
    // Leaves a different prompt alone, so ending the request for a cell cannot cancel one for a
    // chip.
    if (prompt == asked) prompt = Prompt::Nothing;
}

}  // namespace ll

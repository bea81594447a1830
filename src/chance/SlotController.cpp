/*
 * Runs the slot machine from opening to payout. Show fixes the stake and lays out the reels;
 * StartSlot takes the stake and draws the result; Spinning starts a Reel sequence per reel, waits
 * until reelsStopped_ reaches Reels and then calls Pay. The result is settled before a reel moves,
 * so the animation only has to bring the drawn symbols to the centre line. While isSlotActive is
 * set, closing and further spins are refused.
 */
#include "chance/SlotController.h"

#include <algorithm>
#include <numeric>

#include "catalogue/ItemsController.h"
#include "chance/ChanceFeedback.h"
#include "chance/ChancePayout.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Time.h"
#include "monetisation/AdsController.h"
#include "platform/RandomSource.h"
#include "foundation/SaveManager.h"
#include "platform/Saturating.h"

namespace ll {
namespace {

constexpr float kSlowDownSeconds = 0.5F;
// Braking goes no lower than this speed. The roll-out then covers about 150 * 0.1 = 15 units, and
// the settling frames take up what is left.
constexpr float kBrakeFloor = 150.0F;
constexpr float kRollOutSeconds = 0.1F;
// Each settling frame removes a tenth of the remaining distance, so about 1.5% is left after 40,
// which the last Move in Reel clears.
constexpr int kSettleFrames = 40;
constexpr float kPayDelay = 0.1F;

// Takes the element at a position out of a list and returns it.
int TakeAt(std::vector<int>& pool, int position) {
    const int value = pool[static_cast<size_t>(position)];
    pool.erase(pool.begin() + position);
    return value;
}

}  // namespace

void SlotController::ApplyData(SlotData data) {
    data_ = std::move(data);
    for (SlotReel& reel : reels) {
        // Reel relies on symbol i sitting at index i: it uses the drawn symbol as an index.
        for (int i = 0; i < static_cast<int>(reel.size()); ++i) reel[static_cast<size_t>(i)].symbol = i;
    }
}

// Whole division makes the stake rise in steps: 500 / 160 gives 3, so the stake is 40. A zero or
// negative salary still stakes 10.
int SlotController::StakeFor(int sumSalary) { return 10 * (std::max(0, sumSalary) / 160 + 1); }

int SlotController::Multiplier(int slotResultType, bool is7) {
    switch (slotResultType) {
        case 4: return is7 ? 5 : 4;
        case 3: return is7 ? 4 : 2;
        case 2: return is7 ? 2 : 1;
        default: return 0;
    }
}

std::optional<LuckyType> SlotController::LuckFor(int slotResultType) {
    switch (slotResultType) {
        case 0: return LuckyType::No;
        case 2: return LuckyType::Small;
        case 3: return LuckyType::Medium;
        case 4: return LuckyType::Big;
        default: return std::nullopt;
    }
}

// Picks a kind by weight, then deals symbols to fit it. The table needs at least one entry, since
// the first is the starting value.
SlotResult SlotController::DrawOutcome(int needVar) const {
    SlotResult result;
    result.CopyBy(data_.results[0]);
    const float total = std::accumulate(data_.results.begin(), data_.results.end(), 0.0F,
                                        [](float sum, const SlotResult& entry) { return sum + entry.chance; });
    const float r = Random::Range(0.0F, total);
    // Walks the cumulative weights: with chances 50, 30 and 20, a roll of 65 passes 50 and stops
    // at 80, the second entry.
    float running = 0.0F;
    for (const SlotResult& entry : data_.results) {
        running += entry.chance;
        if (r <= running) {
            result.CopyBy(entry);
            break;
        }
    }
    // An index inside the table overrides the weighted pick; the start button passes -1, which
    // leaves it alone.
    if (needVar >= 0 && needVar < static_cast<int>(data_.results.size()))
        result.CopyBy(data_.results[static_cast<size_t>(needVar)]);

    std::vector<int> order{0, 1, 2, 3};
    // Shuffles the reel positions so that a pair can land on any two reels. Kind 0 needs no
    // shuffle, as its four symbols are all random draws.
    if (result.slotResultType != 0) {
        std::vector<int> left = order;
        order.clear();
        while (!left.empty()) order.push_back(TakeAt(left, Random::Range(0, static_cast<int>(left.size()))));
    }
    // Dealt symbols leave the pool, so no unplanned match can appear. With kind 2 and order 2, 0,
    // 3, 1, the pair goes to positions 2 and 0, and two other, different symbols go to 3 and 1.
    std::vector<int> pool{0, 1, 2, 3, 4, 5};
    result.v.assign(Reels, 0);
    int previous = 0;
    for (int j = 0; j < Reels; ++j) {
        int symbol = 0;
        if (j >= result.slotResultType) {
            symbol = TakeAt(pool, Random::Range(0, static_cast<int>(pool.size())));
        } else if (j == 0) {
            // The matching symbol: the seven when asked, else any symbol but the seven.
            symbol = result.is7 ? TakeAt(pool, 0) : TakeAt(pool, Random::Range(1, static_cast<int>(pool.size())));
        } else {
            symbol = previous;
        }
        result.v[static_cast<size_t>(order[static_cast<size_t>(j)])] = symbol;
        previous = symbol;
    }
    return result;
}

void SlotController::SetSlotSumValue(int64_t value) {
    SlotController& self = Instance();
    self.sum_ = value;
    SaveManager::SaveSlotSum(value);
    Changed.Raise();
}

void SlotController::SetSlotBonusValue(int value) {
    SlotController& self = Instance();
    self.bonus_ = value;
    SaveManager::SaveSlotBonus(value);
    Changed.Raise();
}

bool SlotController::IsOpen() const { return ChanceFeedback::OldEnough(data_.minAge); }

void SlotController::OnEnabled() {
    // Loads into the fields directly, as the setters would write the same values back to the save.
    sum_ = SaveManager::LoadSlotSum();
    bonus_ = SaveManager::LoadSlotBonus();
    Listen(TimeController::DayChanged, [] { Changed.Raise(); });
    Listen(AdsController::OnAdCompleted, [this](AdSource source) {
        if (source == AdSource::Slot) AdComplete();
    });
    Changed.Raise();
}

void SlotController::OnDisabled() {
    isSlotActive = false;
    shown_ = false;
    helpShown_ = false;
}

void SlotController::Show() {
    if (!IsOpen()) {
        ChanceFeedback::Notice("Slot age", data_.minAge);
        return;
    }
    if (shown_) return;
    ChanceFeedback::SlotViewed();
    shown_ = true;
    SetUp();
    Opened.Raise();
    Changed.Raise();
}

// Called only from Show, so a salary change while the machine is open leaves the stake alone. The
// symbols start at 280, 140, 0, -140, -280 and -420, with symbol 2 on the centre line.
void SlotController::SetUp() {
    bet = StakeFor(ItemsController::SumSalary());
    slotWin = 0;
    for (SlotReel& reel : reels) {
        for (int i = 0; i < static_cast<int>(reel.size()); ++i) {
            reel[static_cast<size_t>(i)].y = 280.0F - SymbolStep * static_cast<float>(i);
        }
    }
    reelSpeeds.fill(0.0F);
}

void SlotController::Close() {
    if (isSlotActive || !shown_) return;
    shown_ = false;
    Changed.Raise();
}

void SlotController::CloseHelp() {
    if (!helpShown_) return;
    helpShown_ = false;
    Changed.Raise();
}

void SlotController::PressStartDown() {
    StartSlot(-1);
    Pressed.Raise(SlotButton::Start);
}

void SlotController::PressAskDown() {
    helpShown_ = true;
    Pressed.Raise(SlotButton::Help);
    Changed.Raise();
}

void SlotController::PressAdDown() { ClickAd(); }
void SlotController::ClickAd() { ChanceFeedback::BonusAd(AdSource::Slot); }
void SlotController::PressAdTutor() { AdComplete(); }

void SlotController::AdComplete() {
    ChanceFeedback::Back();
    SetSlotBonusValue(SaturatingAdd(bonus_, BonusPerAd));
}

void SlotController::StartSlot(int needVar) {
    if (isSlotActive || !shown_ || Player::Money() < bet) return;
    Player::AddMoney(-int64_t{bet});
    // Must come before the sequence starts, because Reel reads its finishing symbol from Result.
    Result = DrawOutcome(needVar);
    StartSequence(Spinning());
}

Sequence SlotController::Spinning() {
    isSlotActive = true;
    Changed.Raise();
    std::array<float, Reels> runTimes{};
    float run = 0.0F;
    for (size_t k = 0; k < Reels; ++k) {
        // The times add up so that the reels stop in turn: draws of 1.0, 0.5, 0.5 and 0.7 give
        // 1.0, 1.5, 2.0 and 2.7 seconds.
        run += Random::Range(data_.minT[k], data_.maxT[k]);
        runTimes[k] = run;
    }
    // A finished spin leaves the volume at 0 and the stop count at 4. Without both resets, the
    // sound loop would end at once and the wait below would not hold.
    rotateSoundVolume = 1.0F;
    StartSequence(RotationSound());
    reelsStopped_ = 0;
    for (int k = 0; k < Reels; ++k) StartSequence(Reel(k, runTimes[static_cast<size_t>(k)]));
    co_await Until([this] { return reelsStopped_ == Reels; });
    co_await Seconds(data_.timeToWait);
    co_await Seconds(kPayDelay);
    Pay();
    co_await Seconds(data_.timeToWait);
    isSlotActive = false;
    Changed.Raise();
}

void SlotController::Pay() {
    const int multiplier = Multiplier(Result.slotResultType, Result.is7);
    // The stake is widened to 64 bits before multiplying. Three sevens at a stake of 40 give 160
    // before any bonus.
    const RaisedPayout raised = RaisePayout(static_cast<int64_t>(bet) * multiplier, bonus_, BonusK);
    if (raised.bonusUsed) SetSlotBonusValue(bonus_ - 1);
    SetSlotSumValue(SaturatingAdd(sum_, raised.payout));
    slotWin = raised.payout;
    Player::AddMoney(raised.payout);
    SlotEnd.Raise();
    if (const auto luck = LuckFor(Result.slotResultType)) ChanceFeedback::Lucky(*luck);
    if (multiplier > 0) SpawnCoins(10 * multiplier, true);
    Changed.Raise();
}

// Symbols wrap within a band of height offset, which keeps their spacing. With offset 840 and
// border 420, a symbol at -425 comes back at 415. Each call wraps a symbol once at most, so
// distance must stay below offset.
void SlotController::Move(int index, float distance, float speed) {
    reelSpeeds[static_cast<size_t>(index)] = speed;
    const float top = data_.offset - data_.border;
    for (SlotOne& one : reels[static_cast<size_t>(index)]) {
        one.y -= distance;
        if (one.y < -data_.border) one.y += data_.offset;
        // Settling may nudge the reel back up a little; a symbol off the top comes round below.
        if (one.y > top) one.y -= data_.offset;
    }
}

Sequence SlotController::Reel(int index, float runTime) {
    SlotReel& reel = reels[static_cast<size_t>(index)];
    SlotOne& finish = reel[static_cast<size_t>(Result.v[static_cast<size_t>(index)])];
    const float maxSpeed = data_.maxSpeed;
    for (float elapsed = 0.0F; elapsed < data_.timeToStart;) {
        co_await NextFrame();
        elapsed += Time::deltaTime;
        const float speed = maxSpeed * std::min(1.0F, elapsed / data_.timeToStart);
        Move(index, speed * Time::deltaTime, speed);
    }
    for (float elapsed = 0.0F; elapsed < runTime;) {
        co_await NextFrame();
        elapsed += Time::deltaTime;
        Move(index, maxSpeed * Time::deltaTime, maxSpeed);
    }
    for (float elapsed = 0.0F; elapsed < kSlowDownSeconds;) {
        co_await NextFrame();
        elapsed += Time::deltaTime;
        const float speed = maxSpeed * (1.0F - 0.8F * std::min(1.0F, elapsed / kSlowDownSeconds));
        Move(index, speed * Time::deltaTime, speed);
    }
    float speed = 0.2F * maxSpeed;
    // Round once more until the finishing symbol comes in again from the top.
    while (finish.y > 0.0F) {
        co_await NextFrame();
        Move(index, speed * Time::deltaTime, speed);
    }
    // Letting the symbol pass the centre and wrap to the top gives the braking a known distance to
    // work with.
    while (finish.y < 0.0F) {
        co_await NextFrame();
        Move(index, speed * Time::deltaTime, speed);
    }
    // Stopping from speed v over distance d takes v * v / (2 * d): 600 over 500 units gives 360.
    const float deceleration = speed * speed * 0.5F / (data_.offset - data_.border);
    // Four reels each take off 0.25, which brings the volume to exactly 0 and ends RotationSound.
    rotateSoundVolume -= 0.25F;
    while (speed > kBrakeFloor) {
        co_await NextFrame();
        speed = std::max(kBrakeFloor, speed - deceleration * Time::deltaTime);
        Move(index, speed * Time::deltaTime, speed);
    }
    ChanceFeedback::Clip(clipStop, 1.0F);
    for (float elapsed = 0.0F; elapsed < kRollOutSeconds;) {
        co_await NextFrame();
        elapsed += Time::deltaTime;
        Move(index, kBrakeFloor * Time::deltaTime, kBrakeFloor);
    }
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        co_await NextFrame();
        // The step keeps its sign, so a symbol that has passed the centre is drawn back up.
        Move(index, finish.y / 10.0F, 0.0F);
    }
    Move(index, finish.y, 0.0F);
    ++reelsStopped_;
}

Sequence SlotController::RotationSound() {
    const float seconds = ChanceFeedback::ClipSeconds(clipRotate);
    // Without a clip length, the loop below would restart the clip with no real wait between
    // plays.
    if (seconds <= 0.0F) co_return;
    while (rotateSoundVolume > 0.0F) {
        ChanceFeedback::Clip(clipRotate, rotateSoundVolume);
        co_await Seconds(seconds);
    }
}

void SlotController::SpawnCoins(int number, bool needMask) { CoinsThrown.Raise(number, needMask); }

}  // namespace ll

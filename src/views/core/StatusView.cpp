/*
 * Keeps the status bar's figures in step with the character. Money, health, mood and trend colours
 * are redrawn by events, with a first drawing in Start, while the boosts' time left is recounted
 * in each Update from flags that the events refresh. A low vital also starts a looping sequence
 * that scales its icon, and the handle kept for each vital lets later changes leave that loop
 * running or stop it.
 */
#include "views/core/StatusView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "catalogue/DebuffManager.h"
#include "core/Player.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/data/DesignerData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "platform/DeviceClock.h"

namespace ll {
namespace {

// At or below it a vital's icon beats.
constexpr float kPulseLine = 25.0F;

// Update comes here each frame, so SetActive is called only when the state really differs.
void Show(Object* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

PulseTuning PulseTuning::From(const DataRecord& playerTuning) {
    // The values fill the struct by position, so their order must match the fields: size, grow,
    // hold, shrink, rest.
    return {playerTuning.Float("deltaSize"), playerTuning.Float("pulsatingTime1"), playerTuning.Float("pulsatingTimeWait1"),
            playerTuning.Float("pulsatingTime2"), playerTuning.Float("pulsatingTimeWait2")};
}

TrendColours TrendColours::From(const DataRecord& colours) {
    return {colours.ColorValue("ColorNormal"), colours.ColorValue("ColorBaffed"), colours.ColorValue("ColorDebaffed")};
}

void StatusView::OnEnable() {
    // The boosts' states are taken when the character announces a change, not asked every frame.
    lifePotion_ = Player::IsLifePotion();
    // Both flags are read before listening, since a boost may already be running when the view is
    // switched on.
    workTime_ = Player::IsWorkTime();
    Listen(Player::LifePotionStatusChanged, [this] { lifePotion_ = Player::IsLifePotion(); });
    Listen(Player::WorkTimeStatusChanged, [this] { workTime_ = Player::IsWorkTime(); });
    Listen(Player::MoneyChanged, [this] { ShowMoney(); });
    Listen(Player::HealthChanged, [this] { ShowVital(Stat::Health); });
    Listen(Player::MoodChanged, [this] { ShowVital(Stat::Mood); });
    Listen(DebuffManager::TrendsChanged, [this] { ShowTrends(); });
}

void StatusView::Start() {
    if (nameText != nullptr) nameText->SetText(Player::PlayerName());
    ShowMoney();
    ShowVital(Stat::Health);
    ShowVital(Stat::Mood);
    ShowTrends();
}

void StatusView::Update() {
    ShowBoost(workTimeIndicator, workTimeText, Player::WorkTimeExpirationDate(), workTime_);
    // This indicator is the opposite of the work time one, so just one of the two is shown at a
    // time.
    Show(noWorkTimeIndicator, !workTime_);
    ShowBoost(lifePotionIndicator, lifePotionText, Player::LifePotionExpirationDate(), lifePotion_);
}

void StatusView::ShowMoney() {
    if (moneyText != nullptr) moneyText->SetText(F::GetString(Player::Money()));
}

void StatusView::ShowVital(Stat stat) {
    const bool mood = stat == Stat::Mood;
    const float value = mood ? Player::Mood() : Player::Health();
    const float maximum = mood ? Player::MaxMood() : Player::MaxHealth();
    // Each change of the vital comes through here, so both calls must bear repetition: starting
    // leaves a running beat alone, and stopping works when none runs.
    if (value <= kPulseLine) {
        StartPulsation(stat);
    } else {
        StopPulsation(stat);
    }
    if (Label* text = mood ? moodText : healthText) {
        // A sliver of health still reads 1%, never 0% while alive.
        const int whole = value < 1.0F ? static_cast<int>(std::ceil(value)) : static_cast<int>(std::floor(value));
        // 0.4 is written as 1%, 57.9 as 57% and exactly 0 as 0%. The figure is the value itself,
        // while the bar shows its share of the maximum.
        text->SetText(std::to_string(whole) + "%");
    }
    if (Image* bar = mood ? moodBar : healthBar) bar->fillAmount = std::clamp(value / maximum, 0.0F, 1.0F);
}

void StatusView::ShowTrends() {
    const DebuffManager* debuffs = DebuffManager::TryInstance();
    const auto colour = [&](Stat stat) {
        // Without a debuff manager both figures take the usual colour.
        switch (debuffs == nullptr ? RateTrend::Usual : debuffs->Trend(stat)) {
            case RateTrend::Eased: return trendColours.eased;
            case RateTrend::Worsened: return trendColours.worsened;
            case RateTrend::Usual: break;
        }
        return trendColours.usual;
    };
    if (healthText != nullptr) healthText->color = colour(Stat::Health);
    if (moodText != nullptr) moodText->color = colour(Stat::Mood);
}

void StatusView::ShowBoost(Object* indicator, Label* text, const DateTime& expiry, bool active) {
    Show(indicator, active);
    // An inactive boost is hidden and its text left as it was; the text is written anew on the
    // first frame the boost is active.
    if (!active || text == nullptr) return;
    const TimeSpan left = expiry - Clock::Now();
    text->SetText(left.TotalMinutes() >= Player::InfiniteMinutes ? LocalizationController::GetText("infinite")
                                                                 : Player::TimeLeftText(left));
}

void StatusView::StartPulsation(Stat stat) {
    int& handle = stat == Stat::Mood ? moodPulsation_ : healthPulsation_;
    Object* icon = stat == Stat::Mood ? moodIcon : healthIcon;
    // Starting over a running sequence would lose its handle and leave two loops scaling the same
    // icon.
    if (icon == nullptr || !IsLive() || IsSequenceRunning(handle)) return;
    handle = StartSequence(Pulsate(icon));
}

void StatusView::StopPulsation(Stat stat) {
    int& handle = stat == Stat::Mood ? moodPulsation_ : healthPulsation_;
    Object* icon = stat == Stat::Mood ? moodIcon : healthIcon;
    StopSequence(handle);
    handle = 0;
    // The sequence can be stopped in mid-beat, so the icon is put back to its full size here.
    if (icon != nullptr) icon->rect.SetScale(1.0F);
}

Sequence StatusView::Pulsate(Object* icon) {
    icon->rect.SetScale(1.0F);
    while (true) {
        // A time of 0 skips the loop, so the division by time1 is never reached with 0; the same
        // holds for time2 below.
        for (float t = 0.0F; t < pulse.time1; t += Time::deltaTime) {
            icon->rect.SetScale(1.0F + pulse.deltaSize * (t / pulse.time1));
            co_await NextFrame();
        }
        icon->rect.SetScale(1.0F + pulse.deltaSize);
        co_await Seconds(pulse.wait1);
        for (float t = 0.0F; t < pulse.time2; t += Time::deltaTime) {
            // With the default tuning the scale goes from 1.2 back to 1.0 in a quarter of a
            // second, and a whole beat takes about 1.2 seconds.
            icon->rect.SetScale(1.0F + pulse.deltaSize - pulse.deltaSize * (t / pulse.time2));
            co_await NextFrame();
        }
        icon->rect.SetScale(1.0F);
        co_await Seconds(pulse.wait2);
    }
}

}  // namespace ll

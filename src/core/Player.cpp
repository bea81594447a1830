#include "core/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/TimeController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ArtController.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "foundation/CharacterArtProvider.h"
#include "foundation/EventManager.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "foundation/Notices.h"
#include "foundation/ProductData.h"
#include "foundation/SaveManager.h"
#include "foundation/TutorialState.h"
#include "monetisation/AdsController.h"
#include "platform/DeviceClock.h"
#include "publisher/AnalyticsAdapter.h"

namespace ll {
namespace {

float MaximumFor(int petPower) {
    switch (petPower) {
        case 1: return 110.0F;
        case 2: return 125.0F;
        default: return 100.0F;
    }
}

void Show(Object* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

// Health and mood are twins; this names what differs between them.
struct Player::Vital {
    float Player::*value;
    Label* StatusView::*text;
    Image* StatusView::*bar;
    Event<>* changed;
    float (*maximum)();
    void (*save)(float, int);
    DeathType death;
};

Player::Vital Player::VitalOf(Stat stat) {
    if (stat == Stat::Mood) {
        return {&Player::mood_, &StatusView::moodText, &StatusView::moodBar, &MoodChanged, &Player::MaxMood,
                &SaveManager::SavePlayerMood, DeathType::Mood};
    }
    return {&Player::health_, &StatusView::healthText, &StatusView::healthBar, &HealthChanged, &Player::MaxHealth,
            &SaveManager::SavePlayerHealth, DeathType::Health};
}

int Player::PetPower(Stat stat) { return petPowerSource_ != nullptr ? petPowerSource_(stat) : 0; }

float Player::MaxHealth() { return MaximumFor(PetPower(Stat::Health)); }
float Player::MaxMood() { return MaximumFor(PetPower(Stat::Mood)); }

void Player::SetHealth(float health) { Instance().SetVital(Stat::Health, health); }
void Player::SetMood(float mood) { Instance().SetVital(Stat::Mood, mood); }

void Player::SetVital(Stat stat, float requested) {
    if (TutorialState::IsActive()) return;  // a tutorial step holds health and mood still
    const Vital vital = VitalOf(stat);
    const float previous = this->*vital.value;
    const float maximum = vital.maximum();
    const float value = std::clamp(requested, 0.0F, maximum);
    this->*vital.value = value;
    vital.save(value, -1);
    vital.changed->Raise();
    HeadChanged.Raise();

    if (requested <= 25.0F) {
        StartPulsation(stat);
    } else {
        StopPulsation(stat);
    }
    if (value < 25.0F && previous > 25.0F) VitalWarning.Raise(stat);

    if (Label* text = view.*vital.text) {
        const int whole = value < 1.0F ? static_cast<int>(std::ceil(value)) : static_cast<int>(std::floor(value));
        text->SetText(std::to_string(whole) + "%");
    }
    if (Image* bar = view.*vital.bar) bar->fillAmount = std::clamp(value / maximum, 0.0F, 1.0F);
    Notices::ShowVital(stat, previous, value);
    if (value <= 20.0F) AnalyticsAdapter::LogStatsDrop();
    if (value <= 0.0F) LifeEnded.Raise(vital.death);
}

void Player::SetMoney(int64_t money) {
    auto& self = Instance();
    self.money_ = money;
    SaveManager::SavePlayerMoney(money);
    MoneyChanged.Raise();
    if (self.view.moneyText != nullptr) self.view.moneyText->SetText(F::GetString(money));
}

void Player::SetSex(Sex sex) {
    Instance().sex_ = sex;
    SaveManager::SaveSex(sex);
}

void Player::SetRace(Race race) {
    Instance().race_ = race;
    SaveManager::SaveRace(race);
}

void Player::SetDateBirth(const DateTime& date) {
    Instance().dateBirth_ = date;
    SaveManager::SavePlayerDateBirth(date);
}

void Player::SetDateCurrent(const DateTime& date) {
    Instance().dateCurrent_ = date;
    SaveManager::SavePlayerDateCurrent(date);
}

void Player::SetMaxAge(int maxAge) {
    maxAge = std::clamp(maxAge, 0, InfiniteAge);
    Instance().maxAge_ = maxAge;
    if (TimeController* clock = TimeController::TryInstance()) clock->RefreshAge();
    SaveManager::SavePlayerMaxAge(maxAge);
}

bool Player::IsLifePotion() { return (Instance().lifePotionExpiration_ - Clock::Now()).TotalMilliseconds() > 0; }
bool Player::IsWorkTime() { return (Instance().workTimeExpiration_ - Clock::Now()).TotalMilliseconds() > 0; }

void Player::AddLifePotion(int minutes) { Instance().ExtendBoost(Boost::LifePotion, minutes); }
void Player::AddWorkTime(int minutes) { Instance().ExtendBoost(Boost::WorkTime, minutes); }

void Player::ExtendBoost(Boost boost, int minutes) {
    const bool lifePotion = boost == Boost::LifePotion;
    DateTime& expiry = lifePotion ? lifePotionExpiration_ : workTimeExpiration_;
    const DateTime now = Clock::Now();
    // Time still left is extended, not lost.
    expiry = (expiry < now ? now : expiry).AddMinutes(minutes);
    (lifePotion ? &SaveManager::SavePlayerLifePotion : &SaveManager::SavePlayerWorkTime)(expiry, -1);
    RefreshBoost(boost);
}

bool Player::RefreshBoost(Boost boost) {
    const bool lifePotion = boost == Boost::LifePotion;
    const bool active = lifePotion ? IsLifePotion() : IsWorkTime();
    bool& seen = lifePotion ? lifePotionSeen_ : workTimeSeen_;
    if (active == seen) return active;
    seen = active;
    (lifePotion ? LifePotionStatusChanged : WorkTimeStatusChanged).Raise();
    return active;
}

void Player::MonthTick() {
    SetHealth(health_ + healthPerMonth);
    SetMood(mood_ + moodPerMonth);
}

bool Player::CheckStat(Stat stat, int value) {
    switch (stat) {
        case Stat::Money: return Money() >= value;
        case Stat::Mood: return Mood() >= static_cast<float>(value);
        case Stat::Health: return Health() >= static_cast<float>(value);
    }
    return false;
}

void Player::TutorCarMoney() {
    if (Money() < 4000) SetMoney(4000);
}

void Player::TutorFamilyMoney() {
    if (Money() < 1000) SetMoney(1000);
}

Age Player::GetAge() { return AgeExtension::GetAge(F::GetYears(DateBirth(), DateCurrent())); }

void Player::ApplyProduct(const ProductData& product) {
    Log::Info("Will apply effect by product: " + product.Key);
    if (product.IsAge) AddMaxYear(product.AgeBonus);
    if (product.IsHeal) AddLifePotion(product.HealTime);
    if (product.IsMoney) AddMoney(product.MoneyValue);
    if (product.IsSalary) AddWorkTime(product.SalaryTime);
    // Re-announce, so that every screen catches up even when no flag was set.
    SetMoney(Money());
    SetHealth(Health());
}

std::string Player::TimeLeftText(TimeSpan left) {
    char buffer[48];
    const auto days = static_cast<long long>(left.Days());
    if (left.TotalDays() > 1.0) {
        std::snprintf(buffer, sizeof buffer, "%02lld:%02d:%02d", days, left.Hours(), left.Minutes());
    } else if (left.TotalHours() > 1.0) {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
    } else if (left.TotalMinutes() > 1.0) {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", left.Minutes(), left.Seconds());
    } else {
        std::snprintf(buffer, sizeof buffer, "%02d", left.Seconds());
    }
    return buffer;
}

void Player::ShowBoost(Object* indicator, Label* text, const DateTime& expiry, bool active) {
    Show(indicator, active);
    if (!active || text == nullptr) return;
    const TimeSpan left = expiry - Clock::Now();
    text->SetText(left.TotalMinutes() >= InfiniteMinutes ? LocalizationController::GetText("infinite")
                                                          : TimeLeftText(left));
}

void Player::LoadFromSave() {
    playerName_ = SaveManager::LoadPlayerName();
    // The store marks no name as a dictionary key, so the name shows as the player typed it,
    // even when it happens to spell a key ("month", "Slot 21").
    SetSex(SaveManager::LoadPlayerSex());
    SetRace(SaveManager::LoadPlayerRace());
    try {
        CharacterAppearanceProvider::Instance().Init(race_, sex_);
        CharacterArtProvider::Instance().Init(race_, sex_);
    } catch (const SpriteNotFound& error) {
        // The life goes on; the pictures the art lacks are not drawn.
        Log::Error(error.what());
    }
    SetDateBirth(SaveManager::LoadPlayerDateBirth());
    SetDateCurrent(SaveManager::LoadPlayerDateCurrent());
    SetMaxAge(SaveManager::LoadPlayerMaxAge());
    lifePotionExpiration_ = SaveManager::LoadPlayerLifePotion();
    SaveManager::SavePlayerLifePotion(lifePotionExpiration_);
    workTimeExpiration_ = SaveManager::LoadPlayerWorkTime();
    SaveManager::SavePlayerWorkTime(workTimeExpiration_);
    money_ = SaveManager::LoadPlayerMoney();
    health_ = SaveManager::LoadPlayerHealth();
    mood_ = SaveManager::LoadPlayerMood();
}

void Player::OnEnabled() {
    LoadFromSave();
    Listen(EventManager::MonthChanged, [this] { MonthTick(); });
    Listen(EventManager::CustomPurchaseCompleted, [this](const ProductData& product) { ApplyProduct(product); });
    Listen(EventManager::AdCompleted, [](AdSource source) { TakeAdReward(source); });
}

void Player::TakeAdReward(AdSource source) {
    switch (source) {
        case AdSource::Health: AddHealth(AdsController::HealthReward); break;
        case AdSource::Mood: AddMood(AdsController::MoodReward); break;
        case AdSource::Work: AddWorkTime(AdsController::WorkTimeRewardMinutes); break;
        default: break;
    }
}

void Player::Start() {
    SetMoney(money_);
    SetHealth(health_);
    SetMood(mood_);
    if (playerName_.empty()) playerName_ = "Player";
    if (view.nameText != nullptr) view.nameText->SetText(playerName_);
}

void Player::Update() {
    const bool lifePotion = RefreshBoost(Boost::LifePotion);
    const bool workTime = RefreshBoost(Boost::WorkTime);
    ShowBoost(view.workTimeIndicator, view.workTimeText, workTimeExpiration_, workTime);
    Show(view.noWorkTimeIndicator, !workTime);
    Show(view.workTimeAdIcon, !workTime);
    ShowBoost(view.lifePotionIndicator, view.lifePotionText, lifePotionExpiration_, lifePotion);
}

void Player::StartPulsation(Stat stat) {
    int& handle = stat == Stat::Mood ? moodPulsation_ : healthPulsation_;
    Object* icon = stat == Stat::Mood ? view.moodIcon : view.healthIcon;
    if (icon == nullptr || !IsLive() || IsSequenceRunning(handle)) return;
    handle = StartSequence(Pulsate(icon));
}

void Player::StopPulsation(Stat stat) {
    int& handle = stat == Stat::Mood ? moodPulsation_ : healthPulsation_;
    Object* icon = stat == Stat::Mood ? view.moodIcon : view.healthIcon;
    StopSequence(handle);
    handle = 0;
    if (icon != nullptr) icon->rect.SetScale(1.0F);
}

Sequence Player::Pulsate(Object* icon) {
    icon->rect.SetScale(1.0F);
    while (true) {
        for (float t = 0.0F; t < pulsatingTime1; t += Time::deltaTime) {
            icon->rect.SetScale(1.0F + deltaSize * (t / pulsatingTime1));
            co_await NextFrame();
        }
        icon->rect.SetScale(1.0F + deltaSize);
        co_await Seconds(pulsatingTimeWait1);
        for (float t = 0.0F; t < pulsatingTime2; t += Time::deltaTime) {
            icon->rect.SetScale(1.0F + deltaSize - deltaSize * (t / pulsatingTime2));
            co_await NextFrame();
        }
        icon->rect.SetScale(1.0F);
        co_await Seconds(pulsatingTimeWait2);
    }
}

std::string Player::GetHead(bool onlyHappy) {
    return ArtController::GetHead(F::GetYears(DateBirth(), DateCurrent()), Health(), Mood(), onlyHappy);
}

std::string Player::GetHeadBad() { return ArtController::GetHead(F::GetYears(DateBirth(), DateCurrent()), 1.0F, 1.0F, false); }

}  // namespace ll

/*
 * Holds the character's state behind setters that store a value, save it and, for money and the
 * vitals, raise an event. Health and mood share SetVital, which reads their differences from a
 * small table of pointers. The two boosts are kept as an expiry plus a grant time and are checked
 * against the device clock every frame. OnEnabled loads the save; Start then passes money and the
 * vitals through their setters, so that listeners hear the loaded values. Completed purchases and
 * rewarded ads end in the same setters.
 */
#include "core/Player.h"

#include <algorithm>
#include <cstdio>

#include "core/PetPowers.h"
#include "core/TimeController.h"
#include "engine/Log.h"
#include "foundation/ArtController.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "foundation/CharacterArtProvider.h"
#include "foundation/F.h"
#include "foundation/Notices.h"
#include "foundation/ProductData.h"
#include "foundation/LocalizationController.h"
#include "foundation/SaveManager.h"
#include "foundation/TutorialState.h"
#include "monetisation/AdsController.h"
#include "monetisation/PurchaseManager.h"
#include "platform/DeviceClock.h"
#include "publisher/AnalyticsAdapter.h"

namespace ll {
namespace {

// Powers other than 1 and 2 fall to the base of 100, including the 0 that PetPower gives when no
// source is installed.
float MaximumFor(int petPower) {
    switch (petPower) {
        case 1: return 110.0F;
        case 2: return 125.0F;
        default: return 100.0F;
    }
}

}  // namespace

// Health and mood are twins; this names what differs between them.
struct Player::Vital {
    float Player::*value;
    Event<>* changed;
    float (*maximum)();
    void (*save)(float, int);
    DeathType death;
};

// Any stat but Mood gets the health row, so callers must pass only Health or Mood: with Money,
// SetVital would change health.
Player::Vital Player::VitalOf(Stat stat) {
    if (stat == Stat::Mood) {
        return {&Player::mood_, &MoodChanged, &Player::MaxMood, &SaveManager::SavePlayerMood, DeathType::Mood};
    }
    return {&Player::health_, &HealthChanged, &Player::MaxHealth, &SaveManager::SavePlayerHealth, DeathType::Health};
}

int Player::PetPower(Stat stat) {
    const PetPowerSource* pets = PetPowers::Installed();
    return pets != nullptr ? pets->PetPower(stat) : 0;
}

float Player::MaxHealth() { return MaximumFor(PetPower(Stat::Health)); }
float Player::MaxMood() { return MaximumFor(PetPower(Stat::Mood)); }

void Player::SetHealth(float health) { Instance().SetVital(Stat::Health, health); }
void Player::SetMood(float mood) { Instance().SetVital(Stat::Mood, mood); }

// The new value is stored and saved before any event goes out, so listeners that read Health() or
// Mood() see it.
void Player::SetVital(Stat stat, float requested) {
    if (TutorialState::IsActive()) return;  // a tutorial step holds health and mood still
    const Vital vital = VitalOf(stat);
    const float previous = this->*vital.value;
    const float maximum = vital.maximum();
    // The maximum is asked for on each set, so health of 120 drops to 110 at the next set if the
    // cat's power has gone from 2 to 1.
    const float value = std::clamp(requested, 0.0F, maximum);
    this->*vital.value = value;
    vital.save(value, -1);
    vital.changed->Raise();
    HeadChanged.Raise();
    // Warns on the crossing only: 25.3 to 24.8 raises it, the next drop to 24.3 does not.
    if (value < 25.0F && previous > 25.0F) VitalWarning.Raise(stat);
    Notices::ShowVital(stat, previous, value);
    if (value <= 20.0F) AnalyticsAdapter::LogStatsDrop();
    // Comes last, after the save and the other events, and is raised by every set that ends at
    // zero, not only the first.
    if (value <= 0.0F) LifeEnded.Raise(vital.death);
}

void Player::SetMoney(int64_t money) {
    Instance().money_ = money;
    SaveManager::SavePlayerMoney(money);
    MoneyChanged.Raise();
}

void Player::SetSex(Sex sex) {
    Instance().sex_ = sex;
    SaveManager::SaveSex(sex);
    LocalizationController::SetCharacterSex(sex);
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

// The new maximum is stored before the clock refreshes, since RefreshAge reads it back and may end
// the life at once. The clock may not exist yet, hence TryInstance.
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
    // Must run before the extension, while the old grant time is still known; the new grant
    // overwrites it. With 30 minutes left, 60 more give 90; a boost already over gets 60 from now.
    HoldBoostToClock(boost);
    // Time still left is extended, not lost.
    expiry = (expiry < now ? now : expiry).AddMinutes(minutes);
    (lifePotion ? lifePotionGranted_ : workTimeGranted_) = now;
    (lifePotion ? &SaveManager::SavePlayerLifePotion : &SaveManager::SavePlayerWorkTime)(expiry, -1);
    (lifePotion ? &SaveManager::SaveLifePotionGranted : &SaveManager::SaveWorkTimeGranted)(now);
    RefreshBoost(boost);
}

void Player::HoldBoostToClock(Boost boost) {
    const bool lifePotion = boost == Boost::LifePotion;
    DateTime& granted = lifePotion ? lifePotionGranted_ : workTimeGranted_;
    const DateTime now = Clock::Now();
    if (!(now < granted)) return;
    DateTime& expiry = lifePotion ? lifePotionExpiration_ : workTimeExpiration_;
    // Keeps the span from grant to expiry. Granted at 12:00 until 13:00, with the clock set back
    // to 10:00, the boost now ends at 11:00.
    expiry = now.Add(expiry - granted);
    // The grant must move too: otherwise the next call would shift again, to 10:00 + (11:00 -
    // 12:00) = 09:00, and the boost would be lost.
    granted = now;
    (lifePotion ? &SaveManager::SavePlayerLifePotion : &SaveManager::SavePlayerWorkTime)(expiry, -1);
    (lifePotion ? &SaveManager::SaveLifePotionGranted : &SaveManager::SaveWorkTimeGranted)(now);
}

void Player::RefreshBoost(Boost boost) {
    HoldBoostToClock(boost);
    const bool lifePotion = boost == Boost::LifePotion;
    const bool active = lifePotion ? IsLifePotion() : IsWorkTime();
    bool& seen = lifePotion ? lifePotionSeen_ : workTimeSeen_;
    if (active == seen) return;
    // Stored before the event, so a listener that leads back here finds nothing new to announce.
    seen = active;
    (lifePotion ? LifePotionStatusChanged : WorkTimeStatusChanged).Raise();
}

// Goes through the setters, so a monthly drop can warn or end the life. At -0.5 a month a full 100
// lasts 200 months; if both vitals reach zero together, LifeEnded is raised for health first.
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
    // Only tops up: 1500 becomes 4000, while 5000 stays.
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
    // 27 hours and 5 minutes give "01:03:05", read as days, hours and minutes; the seconds are
    // left out.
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
    // Both dates go in before the maximum age, because SetMaxAge can make the clock work out the
    // age from them.
    SetDateBirth(SaveManager::LoadPlayerDateBirth());
    SetDateCurrent(SaveManager::LoadPlayerDateCurrent());
    SetMaxAge(SaveManager::LoadPlayerMaxAge());
    lifePotionExpiration_ = SaveManager::LoadPlayerLifePotion();
    SaveManager::SavePlayerLifePotion(lifePotionExpiration_);
    workTimeExpiration_ = SaveManager::LoadPlayerWorkTime();
    SaveManager::SavePlayerWorkTime(workTimeExpiration_);
    lifePotionGranted_ = SaveManager::LoadLifePotionGranted();
    workTimeGranted_ = SaveManager::LoadWorkTimeGranted();
    // The device clock may have been set back while the game was closed, so both boosts are
    // checked as soon as their grant times are loaded.
    for (const Boost boost : {Boost::LifePotion, Boost::WorkTime}) HoldBoostToClock(boost);
    // Assigned directly, without clamping or events; Start sends these three through their
    // setters.
    money_ = SaveManager::LoadPlayerMoney();
    health_ = SaveManager::LoadPlayerHealth();
    mood_ = SaveManager::LoadPlayerMood();
}

void Player::OnEnabled() {
    LoadFromSave();
    Listen(PurchaseManager::OnPurchaseCompleted, [this](const ProductData& product) { ApplyProduct(product); });
    Listen(AdsController::OnAdCompleted, [](AdSource source) { TakeAdReward(source); });
}

void Player::TakeAdReward(AdSource source) {
    switch (source) {
        case AdSource::Health: AddHealth(AdsController::HealthReward); break;
        case AdSource::Mood: AddMood(AdsController::MoodReward); break;
        case AdSource::Work: AddWorkTime(AdsController::WorkTimeRewardMinutes); break;
        // Other ad sources give the character nothing here.
        default: break;
    }
}

void Player::Start() {
    SetMoney(money_);
    SetHealth(health_);
    SetMood(mood_);
    if (playerName_.empty()) playerName_ = "Player";
}

void Player::Update() {
    RefreshBoost(Boost::LifePotion);
    RefreshBoost(Boost::WorkTime);
}

std::string Player::GetHead(bool onlyHappy) {
    return ArtController::GetHead(F::GetYears(DateBirth(), DateCurrent()), Health(), Mood(), onlyHappy);
}

std::string Player::GetHeadBad() { return ArtController::GetHead(F::GetYears(DateBirth(), DateCurrent()), 1.0F, 1.0F, false); }

}  // namespace ll

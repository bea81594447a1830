#pragma once
#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "foundation/AdSource.h"
#include "engine/Singleton.h"
#include "foundation/CharacterTypes.h"
#include "foundation/DeathType.h"
#include "platform/DateTime.h"
#include "platform/Saturating.h"

namespace ll {

struct ProductData;

// The living character: name, sex, race, dates, money, health, mood, and two
// boosts on the device's clock. Every change writes through to the save slot
// and is announced; the status bar follows the announcements.
class Player : public Singleton<Player> {
public:
    static constexpr const char* TypeName = "Player";
    static constexpr int InfiniteAge = 50'000'000;
    static constexpr int InfiniteMinutes = 50'000'000;

    // Tuning of the game scene.
    float healthPerMonth = -0.5F;
    float moodPerMonth = -0.5F;
    float HealthPerMonthK = 1.0F;
    float MoodPerMonthK = 1.0F;

    static inline Event<> MoneyChanged;
    static inline Event<> HealthChanged;
    static inline Event<> MoodChanged;
    static inline Event<> HeadChanged;
    static inline Event<> LifePotionStatusChanged;
    static inline Event<> WorkTimeStatusChanged;
    // Health or mood fell below its warning line of a quarter.
    static inline Event<Stat> VitalWarning;
    // The life is over: a vital reached zero or the clock passed the maximum age.
    static inline Event<DeathType> LifeEnded;

    // Class-wide properties ---------------------------------------------------------
    static const std::string& PlayerName() { return Instance().playerName_; }
    static Sex GetSex() { return Instance().sex_; }
    static void SetSex(Sex sex);
    static Race GetRace() { return Instance().race_; }
    static void SetRace(Race race);
    static DateTime DateBirth() { return Instance().dateBirth_; }
    static void SetDateBirth(const DateTime& date);
    static DateTime DateCurrent() { return Instance().dateCurrent_; }
    static void SetDateCurrent(const DateTime& date);
    static int MaxAge() { return Instance().maxAge_; }
    // Held to 0 … InfiniteAge: below 0 a life ends as at 0, from InfiniteAge on it has no end.
    static void SetMaxAge(int maxAge);
    static DateTime LifePotionExpirationDate() { return Instance().lifePotionExpiration_; }
    static DateTime WorkTimeExpirationDate() { return Instance().workTimeExpiration_; }
    static bool IsLifePotion();
    static bool IsWorkTime();
    static int64_t Money() { return Instance().money_; }
    static void SetMoney(int64_t money);
    static float Health() { return Instance().health_; }
    static void SetHealth(float health);
    static float Mood() { return Instance().mood_; }
    static void SetMood(float mood);
    // 100, raised by a cat (power 1: 110, power 2: 125); MaxMood likewise by a dog.
    static float MaxHealth();
    static float MaxMood();

    // Operations --------------------------------------------------------------------
    static void AddHealth(int value) { SetHealth(Health() + static_cast<float>(value)); }
    static void AddMood(int value) { SetMood(Mood() + static_cast<float>(value)); }
    // Money at either end of its range stays there: a gain or a cost never wraps it round.
    static void AddMoney(int64_t value) { SetMoney(SaturatingAdd(Money(), value)); }
    static void AddMaxYear(int year) { SetMaxAge(SaturatingAdd(MaxAge(), year)); }
    static void AddLifePotion(int minutes);
    static void AddWorkTime(int minutes);
    // The vitals' monthly change. The catalogue's month listener calls it just before the bill is
    // settled, so the order in which the month's listeners joined decides nothing.
    void MonthTick();
    static bool CheckStat(Stat stat, int value);
    static void TutorCarMoney();
    static void TutorFamilyMoney();
    static Age GetAge();
    // The head picture for the character's age, health and mood (only happy: the best face).
    static std::string GetHead(bool onlyHappy);
    // The sickest face of the character's age group.
    static std::string GetHeadBad();
    // The game screen's settings button.
    // What a completed rewarded ad of these sources gives the character: health, mood or work time.
    static void TakeAdReward(AdSource source);
    // The offer handler: applies a granted premium offer's flags.
    void ApplyProduct(const ProductData& product);
    // The text of a time left on a boost: "dd:hh:mm", "hh:mm:ss", "mm:ss" or "ss".
    static std::string TimeLeftText(TimeSpan left);

protected:
    void OnEnabled() override;
    void Start() override;
    void Update() override;

private:
    enum class Boost { LifePotion, WorkTime };
    struct Vital;
    static Vital VitalOf(Stat stat);
    void SetVital(Stat stat, float requested);
    void LoadFromSave();
    void ExtendBoost(Boost boost, int minutes);
    // A device clock set back before the boost's grant would stretch it by as much: it is moved back
    // with the clock, so that it keeps the time it had left.
    void HoldBoostToClock(Boost boost);
    // Announces a change of the boost's state since it was last seen.
    void RefreshBoost(Boost boost);

    std::string playerName_;
    Sex sex_ = Sex::Male;
    Race race_ = Race::White;
    DateTime dateBirth_;
    DateTime dateCurrent_;
    int maxAge_ = 90;
    DateTime lifePotionExpiration_;
    DateTime lifePotionGranted_;
    bool lifePotionSeen_ = false;
    DateTime workTimeExpiration_;
    DateTime workTimeGranted_;
    bool workTimeSeen_ = false;
    int64_t money_ = 1000;
    float health_ = 100.0F;
    float mood_ = 100.0F;
    static int PetPower(Stat stat);
};

}  // namespace ll

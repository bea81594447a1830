#pragma once
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "foundation/CharacterTypes.h"
#include "platform/DateTime.h"

namespace ll {

class DataRecord;
class Image;
class Label;
class Object;

// How a vital's icon beats while the vital is at or below a quarter: it grows by deltaSize over
// time1, holds for wait1, shrinks back over time2 and rests for wait2 (seconds).
struct PulseTuning {
    float deltaSize = 0.2F;
    float time1 = 0.25F;
    float wait1 = 0.1F;
    float time2 = 0.25F;
    float wait2 = 0.6F;

    // From the "Player" record of the game's tuning; a missing field raises DataError naming it.
    static PulseTuning From(const DataRecord& playerTuning);
};

// The colours of the vitals' figures by the trend of their monthly rate: usual, eased by a buff,
// worsened by a debuff.
struct TrendColours {
    Color usual;
    Color eased;
    Color worsened;

    // From the "colors" record of the designers' debuffs; a missing colour raises DataError naming it.
    static TrendColours From(const DataRecord& colours);
};

// The status bar's name, money, health and mood, and the boosts' indicators with their time
// left. Follows the character's events; any of the widgets may be missing.
class StatusView : public Component {
public:
    Label* nameText = nullptr;
    Label* moneyText = nullptr;
    Label* healthText = nullptr;
    Label* moodText = nullptr;
    Image* healthBar = nullptr;
    Image* moodBar = nullptr;
    Object* healthIcon = nullptr;
    Object* moodIcon = nullptr;
    Object* lifePotionIndicator = nullptr;
    Label* lifePotionText = nullptr;
    Object* workTimeIndicator = nullptr;
    Label* workTimeText = nullptr;
    Object* noWorkTimeIndicator = nullptr;
    PulseTuning pulse;
    TrendColours trendColours;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void ShowMoney();
    void ShowVital(Stat stat);
    void ShowTrends();
    void ShowBoost(Object* indicator, Label* text, const DateTime& expiry, bool active);
    void StartPulsation(Stat stat);
    void StopPulsation(Stat stat);
    Sequence Pulsate(Object* icon);

    int healthPulsation_ = 0;
    int moodPulsation_ = 0;
    bool lifePotion_ = false;
    bool workTime_ = false;
};

}  // namespace ll

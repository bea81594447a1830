#pragma once
#include "engine/Component.h"
#include "foundation/CharacterTypes.h"
#include "foundation/DeathType.h"

namespace ll {

class HealthMoodSwitcher;
class Label;
class LocalizatedText;
class Object;
class Slider;

// The panels of a life's end: the death message, the revival screen, the old-age farewell,
// the warnings below a quarter and the bankruptcy notice. They follow GameOver's events.
class GameOverView : public Component {
public:
    // The screen's parts; any may be missing.
    struct Panels {
        Object* messagePanel = nullptr;  // the pre-death message
        LocalizatedText* messageText = nullptr;
        Object* deathField = nullptr;  // the revival screen
        Object* contentPanel = nullptr;
        Object* agePanel = nullptr;
        Object* bankruptPanel = nullptr;
        // Says what the ads' count and the two sums on the buttons mean.
        Label* revivalText = nullptr;
        Label* revivalMoneyByAd = nullptr;
        Label* revivalMoneyByOffer = nullptr;
        Slider* adsSlider = nullptr;
        Label* adsLabel = nullptr;
        HealthMoodSwitcher* switcher = nullptr;
        Object* warningPanel = nullptr;
        LocalizatedText* warningText = nullptr;
    };
    Panels panels;

protected:
    void OnEnable() override;

private:
    void ShowDeathMessage(DeathType type);
    void ShowAdsCount(int ads);
    void ShowRevival(Stat ranOut);
    Sequence SlideRevivalIn();
    void ShowWarning(Stat stat);
};

}  // namespace ll

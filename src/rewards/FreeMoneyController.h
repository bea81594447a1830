#pragma once
#include <cstdint>

#include "engine/Event.h"
#include "engine/Singleton.h"

namespace ll {

// The small offer on the game screen that pays the bonus amount for a watched ad. A reward taken through
// the main button rests the offer for a while; the second ad button never does.
class FreeMoneyController : public Singleton<FreeMoneyController> {
public:
    static constexpr const char* TypeName = "FreeMoneyController";
    static constexpr float RestSeconds = 10.0F;

    // The sum or which group shows changed.
    static inline Event<> Changed;

    int64_t value = 0;
    int n = 0;  // main-button taps since the last rest

    // The ad-available group shows; otherwise the no-ad group.
    bool ShowsAdGroup() const { return showsAdGroup_; }
    bool IsResting() const { return IsSequenceRunning(rest_); }
    // Game seconds until a rest ends; 0 when the offer is not resting.
    float RestLeft() const;

    void ClickGet();
    void ClickAd();
    void ToShop();
    void AdComplete();
    void Refresh();

protected:
    void OnEnabled() override;
    void Start() override;

private:
    Sequence Rest();
    void ShowAdGroup(bool shown);

    bool showsAdGroup_ = true;
    int rest_ = -1;
    double restEnds_ = 0.0;
};

}  // namespace ll

#pragma once
#include <functional>
#include <vector>

#include "engine/Singleton.h"

namespace ll {

class Object;
class HealthMoodSwitcher;
class ScrollView;

// The sub-tab panels (possession lists, studies, health and mood boosts) that slide in from
// the right. Opening one first closes every other window.
class SubTab : public Singleton<SubTab> {
public:
    static constexpr const char* TypeName = "SubTab";
    static constexpr int Clothes = 0, Cars = 1, Homes = 2, Food = 3, Family = 4, Pets = 5, Studies = 6, HealthBoosts = 7,
                         MoodBoosts = 8;
    struct Panel {
        Object* panel = nullptr;
        Object* content = nullptr;
        ScrollView* list = nullptr;
    };

    // A panel opened, or began to slide away, by its index.
    static inline Event<int> Opened;
    static inline Event<int> HidingStarted;

    std::vector<Panel> panels;
    float timeShowHide = 0.2F;
    float dt = 0.015F;
    // Where the list of a sub-tab scrolls to when it opens: the tile of the current item of its
    // category (0 when there is none). The catalogue's cards answer it.
    std::function<float(int index)> currentItemOffset;
    // The part of the boosts panel that shows health or mood.
    HealthMoodSwitcher* healthMoodSwitcher = nullptr;
    // A health or a mood boost's card in the boosts panel, shown with its own kind.
    void AddBoostCard(Object& card, bool health);

    int current = -1;
    bool isShowing() const { return IsSequenceRunning(showing_); }
    bool isHiding() const { return IsSequenceRunning(hiding_); }
    bool isActive() const;

    void Show(int index);
    void Hide();

protected:
private:
    Sequence Showing(int index);
    Sequence Hiding(int index);
    void StartHiding(int index);

    int showing_ = 0;
    int hiding_ = 0;
};

}  // namespace ll

#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

class DailyItemForm;
class Label;
class ScrollView;

// The daily reward's panel and its button on the main page: the week's tiles, the countdown, and the ready
// tile presented in the middle until it is collected.
class DailyPanel : public Component {
public:
    Object* panel = nullptr;
    Object* dim = nullptr;  // behind a presented tile
    Object* button = nullptr;
    Object* perch = nullptr;  // takes the button's place once the week is over
    Object* parrotMarker = nullptr;
    Object* readyIndicator = nullptr;
    Object* notReadyIndicator = nullptr;
    Object* buttonWaiting = nullptr;  // the countdown under the button
    Label* dayText = nullptr;
    Label* statusText = nullptr;
    Label* countdownText = nullptr;
    Label* buttonCountdownText = nullptr;
    ScrollView* scroll = nullptr;
    std::vector<DailyItemForm*> tiles;
    float animationTime = 0.3F;

    void Open();
    void Close();
    bool isActive() const;
    // The collect button of the presented tile.
    void Get();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Refresh();
    void FadeCollected();
    void Present(int index);
    void SendBack(int index);
    Vec2 CentrePoint(float scale) const;
};

// Builds the panel above the game's pages and the daily button on the main page's stage.
void BuildDailyPanel(Object& overlay, Object& stage);

}  // namespace ll

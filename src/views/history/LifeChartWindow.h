#pragma once
#include <vector>

#include "engine/Component.h"
#include "foundation/LifeHistory.h"
#include "history/TypicalLives.h"

namespace ll {

class LifeChart;
class Object;

// A life's chart at the size of the screen, over a dimmed game: opened from the small chart of an
// archive card and from the Life page's story button.
class LifeChartWindow : public Component {
public:
    Object* window = nullptr;
    LifeChart* chart = nullptr;

    // The window on a canvas, hidden.
    static LifeChartWindow& Build(Object& canvas);
    void Open(const LifeHistory& history, const std::vector<TypicalLives::AtAge>& typical = {});
    // Opens on the life being played, as far as it has come.
    void OpenCurrentLife();
    void Close();
    bool IsOpen() const;
};

// The chart of the life being played, brought up to date whenever it is shown and every month
// while it is: the end-of-life windows show it.
class CurrentLifeChart : public Component {
protected:
    void OnEnable() override;
};

// The story button beside the goals on the Life page's stage, and the window it opens on the life so
// far, on a canvas of its own above the goals panel.
void BuildLifeStory(Object& sceneRoot, Object& stage);

}  // namespace ll

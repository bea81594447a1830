#pragma once
#include <map>

#include "engine/Component.h"

namespace ll {

class GoalForm;
struct Goal;

// The goals panel: a tile per shown goal, met ones on top; it slides in from the right and out to the left.
// Its button on the main page carries the badge while something waits to be collected.
class GoalsPanel : public Component {
public:
    Object* panel = nullptr;
    Object* content = nullptr;  // slides
    Object* list = nullptr;     // the tiles, top down
    Object* emptyNote = nullptr;
    Object* button = nullptr;
    Object* disabledButton = nullptr;  // stands in while the tutorial keeps the goals for later
    Object* badge = nullptr;
    float timeShowHide = 0.2F;

    void Show();
    void Close();
    bool isActive() const;
    bool isShowing() const { return IsSequenceRunning(showing_); }
    bool isHiding() const { return IsSequenceRunning(hiding_); }

protected:
    void OnEnable() override;

private:
    void AddTile(Goal& goal);
    void RemoveTile(Goal& goal);
    void MoveToTop(Goal& goal);
    void RefreshEmpty();
    Sequence Slide(float from, float to, bool hideAtEnd);

    std::map<const Goal*, GoalForm*> tiles_;
    int showing_ = -1;
    int hiding_ = -1;
};

// Builds the panel above the game's pages and the goals button on the main page's stage.
GoalsPanel& BuildGoalsPanel(Object& overlay, Object& stage);

}  // namespace ll

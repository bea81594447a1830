#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace ll {

class Object;
struct Work;

// The main screen's work button: its badge shows while the next job of the career can be taken.
class WorkButton : public Component {
public:
    Object* notification = nullptr;

    // The next job: after the side job if one is held, else after the main job, else the first job.
    static const Work* NextWork();
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override { Refresh(); }

private:
    Subscription workChanged_;  // kept for the button's whole life, not only while enabled
};

}  // namespace ll

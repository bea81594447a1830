#pragma once
#include "engine/Component.h"

namespace ll {

class ScrollView;

// Opens the work list at the job held, and follows a new job there, so that the next step of the
// career is in view.
class WorkListFocus : public Component {
public:
    ScrollView* list = nullptr;

protected:
    void OnEnable() override;

private:
    Sequence FocusWhenLaidOut();
    void Focus();
};

}  // namespace ll

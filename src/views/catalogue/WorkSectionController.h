#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace ll {

class Image;
class Label;

// One step of the career on the work page: its chip in the strip and the heading of its
// jobs in the list. Sections behind the best job held leave the page.
class WorkSectionController : public Component {
public:
    enum class State { Unknown = -2, Old = -1, Current = 0, CurrentAdditional = 1, Next = 2, Future = 3 };

    Label* description = nullptr;
    Label* descriptionAddition = nullptr;
    Image* chip = nullptr;
    // What leaves the page with the section: its heading and its job cards.
    std::vector<Object*> members;
    // The list the section stands in, put back to its top when the section's state changes.
    Object* parentContent = nullptr;

    void SetState(State state);
    void SetDescription(const std::string& text);
    void SetDescriptionAddition(const std::string& text);
    State CurrentState() const { return state_; }

private:
    State state_ = State::Unknown;
};

}  // namespace ll

#pragma once
#include <vector>

#include "engine/Component.h"

namespace ll {

class ScrollView;
class WorkSectionController;

// Marks in the section strip the section whose jobs the list shows at its top, as the list
// scrolls. (The rings of the chips, which say where the career stands, are the sections' own.)
class WorkSectionStrip : public Component {
public:
    ScrollView* list = nullptr;
    std::vector<WorkSectionController*> sections;

    // The section shown at the top of the list now (-1 before the list is filled).
    int Viewed() const { return viewed_; }

protected:
    void Update() override;

private:
    void Mark(int viewed);

    int viewed_ = -1;
};

}  // namespace ll

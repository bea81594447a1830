#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace ll {

class Image;
class Object;

// One face of the creation grid. A tap raises OnSelected; its selection objects show
// while it is the chosen face.
class StartFaceButton : public Component {
public:
    Image* image = nullptr;
    std::vector<Object*> selectedObjects;
    std::vector<std::function<void()>> OnSelected{[] {}};

    void Select() {
        const auto handlers = OnSelected;
        for (const auto& handler : handlers) handler();
    }
    void SetHighlighted(bool highlighted);

    bool IsInteractable() const override { return true; }

protected:
    void OnTap() override { Select(); }
};

}  // namespace ll

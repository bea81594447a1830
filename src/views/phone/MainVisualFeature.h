#pragma once
#include <vector>

#include "engine/Geometry.h"
#include "engine/Singleton.h"

namespace ll {

// The full view: the interface panels slide out of sight and leave the character's
// scene alone on screen. A tap on the main view closes an open message first, then
// an open parrot bubble, and only then switches the full view.
class MainVisualFeature : public Singleton<MainVisualFeature> {
public:
    static constexpr const char* TypeName = "MainVisualFeature";

    // A panel that leaves the screen: it moves by offset while the full view is on.
    struct Panel {
        Object* object = nullptr;
        Vec2 offset;
    };
    std::vector<Panel> panels;
    float slideSeconds = 0.3F;

    void AddPanel(Object& object, Vec2 offset) { panels.push_back({&object, offset}); }

    static bool IsActive() { return Exists() && TryInstance()->isActive_; }
    void SetActive(bool isActive);
    void Switch() { SetActive(!isActive_); }
    // The handler of a tap on the main view.
    static void ClickMainView();

private:
    bool isActive_ = false;
    std::vector<Vec2> restingPositions_;
};

}  // namespace ll

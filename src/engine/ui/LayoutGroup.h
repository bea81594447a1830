#pragma once
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/ui/Align.h"

namespace ll {

class Object;

enum class LayoutDirection { Vertical, Horizontal, Grid };

struct Padding {
    float left = 0.0F;
    float top = 0.0F;
    float right = 0.0F;
    float bottom = 0.0F;
    static constexpr Padding All(float p) { return {p, p, p, p}; }
    static constexpr Padding Symmetric(float horizontal, float vertical) { return {horizontal, vertical, horizontal, vertical}; }
};

// Places the active children of its object in a column, a row or a grid, in sibling
// order. Sizes: a controlled child gets its preferred size along the line (plus a
// share of the spare room when expanding) and fills the cross axis when expanding;
// an uncontrolled child keeps its rect size. fitWidth/fitHeight resize the group's
// own object to what its children need (a list inside a scroll view).
// Groups lay themselves out at the end of every frame; Layout::RebuildNow does it at once.
class LayoutGroup : public Component {
public:
    LayoutGroup() = default;
    explicit LayoutGroup(LayoutDirection direction, float spacing = 0.0F) : direction(direction), spacing(spacing) {}

    LayoutDirection direction = LayoutDirection::Vertical;
    Padding padding;
    float spacing = 0.0F;
    Align childAlignment = Align::TopLeft;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool fitWidth = false;
    bool fitHeight = false;
    // Grid: every cell has this size; columns 0 fits as many as the width allows.
    Vec2 cellSize{200.0F, 200.0F};
    int columns = 0;

    // What the children need, padding included.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    // Places the children (and resizes the object when fitting). Nested groups first.
    void Rebuild();

protected:
    void OnEnable() override;

private:
    int GridColumns(float width) const;
};

namespace Layout {
// Preferred size of any object: a LayoutElement's values, else its group's, else its
// label's text (height wrapped to the width given), else its rect size.
float PreferredWidth(const Object& object);
float PreferredHeight(const Object& object, float width);
// Lays out every group at and below the object at once (outer groups first, so a list's
// new size is known before the scroll view clamps). Call after changing a list's contents
// when its size is needed in the same frame.
void RebuildNow(Object& root);
// Where a group placed a child's top edge in its parent: how far a list scrolls to show it first.
float PlacedTop(const Object& child);
}  // namespace Layout

}  // namespace ll

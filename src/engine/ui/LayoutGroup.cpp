/*
 * Measures the children of layout groups and writes their rects, in the group's own unscaled units
 * from its top left. Measuring is recursive: the Layout functions ask a nested group for its size,
 * and that group asks them about its own children. LinePlanner turns rows and columns into
 * placements, Rebuild works out grids itself, and one loop then sets the rects. The outermost
 * group is laid out first at frame end, because an inner group reads the size its parent has just
 * given it.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"

namespace ll {
namespace {

// Size of the object in its own (unscaled) units.
Vec2 LocalSize(const Object& object) {
    // A zero scale gives a zero size on that axis instead of a division by zero.
    const Rect world = object.WorldRect();
    const Vec2 scale = object.WorldScale();
    return {scale.x != 0.0F ? world.w / scale.x : 0.0F, scale.y != 0.0F ? world.h / scale.y : 0.0F};
}

// A group that is not live counts as no group, so its object is measured by its label or rect
// instead.
const LayoutGroup* LiveGroup(const Object& object) {
    const LayoutGroup* group = object.GetComponent<LayoutGroup>();
    return group != nullptr && group->IsLive() ? group : nullptr;
}

bool TakesPart(const Object& child) {
    if (!child.ActiveSelf() || child.IsDestroyed()) return false;
    const auto* element = child.GetComponent<LayoutElement>();
    return element == nullptr || !element->ignoreLayout;
}

std::vector<Object*> Members(const Object& object) {
    std::vector<Object*> members;
    for (const auto& child : object.Children()) {
        if (TakesPart(*child)) members.push_back(child.get());
    }
    return members;
}

// The size an uncontrolled child will have once its own group has fitted it.
Vec2 CurrentSize(const Object& child) {
    Vec2 size = LocalSize(child);
    if (const LayoutGroup* group = LiveGroup(child)) {
        // Width before height, because the height is computed for the width passed in.
        if (group->fitWidth) size.x = group->PreferredWidth();
        if (group->fitHeight) size.y = group->PreferredHeight(size.x);
    }
    return size;
}

float Flexible(const Object& child, bool horizontal) {
    const auto* element = child.GetComponent<LayoutElement>();
    if (element == nullptr) return 0.0F;
    return std::max(0.0F, horizontal ? element->flexibleWidth : element->flexibleHeight);
}

// Where each member goes, in the group's units from its top left.
struct Placement {
    Object* child;
    Rect box;
};

class LinePlanner {
public:
    LinePlanner(const LayoutGroup& group, Vec2 size) : g_(group), size_(size) {}

    // Sizes the members, hands out spare room along the line, then walks a cursor over them. Take
    // a row 400 wide inside its padding, spacing 20, with two controlled children of 100 and
    // shares 1 and 3: total is 220 and extra 180, so they grow by 45 and 135 to 145 and 235, which
    // with the gap fill the 400.
    std::vector<Placement> Plan(const std::vector<Object*>& members) const {
        const bool horizontal = g_.direction == LayoutDirection::Horizontal;
        const Vec2 inner = Inner();
        std::vector<Placement> plan;
        const bool expand = horizontal ? g_.childForceExpandWidth : g_.childForceExpandHeight;
        // Force expand gives each member at least one share, so flexible 0 and 0.5 both count as
        // 1, while 3 stays 3.
        const auto share = [&](const Object& child) {
            const float flexible = Flexible(child, horizontal);
            return expand ? std::max(1.0F, flexible) : flexible;
        };
        float total = 0.0F;
        float shares = 0.0F;
        for (Object* child : members) {
            const Vec2 size = ChildSize(*child, inner);
            plan.push_back({child, {0, 0, size.x, size.y}});
            total += horizontal ? size.x : size.y;
            shares += share(*child);
        }
        // Returning here keeps the unsigned size() - 1 below from wrapping round.
        if (plan.empty()) return plan;
        total += g_.spacing * static_cast<float>(plan.size() - 1);
        const float room = horizontal ? inner.x : inner.y;
        const bool controlsMain = horizontal ? g_.controlChildWidth : g_.controlChildHeight;
        // Children are grown here but not shrunk: when they need more than the room, they keep
        // their sizes and run past the end.
        if (controlsMain && shares > 0.0F && total < room) {
            const float extra = room - total;
            for (Placement& p : plan) (horizontal ? p.box.w : p.box.h) += extra * share(*p.child) / shares;
            total = room;
        }
        // The clamp starts an overflowing line at the padding, whatever the alignment.
        float cursor = (horizontal ? g_.padding.left : g_.padding.top) +
                       std::max(0.0F, room - total) * (horizontal ? AlignX(g_.childAlignment) : AlignY(g_.childAlignment));
        for (Placement& p : plan) {
            if (horizontal) {
                p.box.x = cursor;
                p.box.y = g_.padding.top + (inner.y - p.box.h) * AlignY(g_.childAlignment);
                cursor += p.box.w + g_.spacing;
            } else {
                p.box.y = cursor;
                p.box.x = g_.padding.left + (inner.x - p.box.w) * AlignX(g_.childAlignment);
                cursor += p.box.h + g_.spacing;
            }
        }
        return plan;
    }

    Vec2 Inner() const {
        return {std::max(0.0F, size_.x - g_.padding.left - g_.padding.right),
                std::max(0.0F, size_.y - g_.padding.top - g_.padding.bottom)};
    }

    // Width is settled first because a label's height depends on where it wraps. A controlled
    // child is capped to the inner width in a column, but not in a row.
    Vec2 ChildSize(const Object& child, Vec2 inner) const {
        const bool horizontal = g_.direction == LayoutDirection::Horizontal;
        Vec2 size = CurrentSize(child);
        if (g_.controlChildWidth) {
            size.x = !horizontal && g_.childForceExpandWidth ? inner.x : Layout::PreferredWidth(child);
            if (!horizontal) size.x = std::min(size.x, inner.x);
        }
        if (g_.controlChildHeight) {
            size.y = horizontal && g_.childForceExpandHeight ? inner.y : Layout::PreferredHeight(child, size.x);
        }
        return size;
    }

private:
    const LayoutGroup& g_;
    Vec2 size_;
};

}  // namespace

// A row of n cells has n - 1 gaps, so one spacing is added before dividing: 640 inside the
// padding, with cells of 200 and spacing 20, gives 660 / 220 = 3. The minimum of 1 matters to
// callers, which divide by the result.
int LayoutGroup::GridColumns(float width) const {
    if (columns > 0) return columns;
    const float inner = width - padding.left - padding.right;
    return std::max(1, static_cast<int>(std::floor((inner + spacing) / (cellSize.x + spacing))));
}

float LayoutGroup::PreferredWidth() const {
    const std::vector<Object*> members = Members(GetObject());
    const float pads = padding.left + padding.right;
    switch (direction) {
        case LayoutDirection::Grid: {
            // Here the column count itself comes from the width, so the current width is returned.
            if (columns <= 0) return LocalSize(GetObject()).x;
            // Unfilled columns are not counted: columns 4 with 2 members, cells of 200 and spacing
            // 20 needs 420 plus padding. An empty grid still asks for one cell.
            const int cols = std::min(columns, std::max(1, static_cast<int>(members.size())));
            return pads + static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing;
        }
        case LayoutDirection::Horizontal: {
            float total = 0.0F;
            for (const Object* child : members) {
                total += controlChildWidth ? Layout::PreferredWidth(*child) : CurrentSize(*child).x;
            }
            // Treating an empty group as one member gives zero gaps rather than an unsigned wrap.
            return pads + total + spacing * static_cast<float>(std::max<size_t>(members.size(), 1) - 1);
        }
        case LayoutDirection::Vertical: {
            float widest = 0.0F;
            for (const Object* child : members) {
                widest = std::max(widest, controlChildWidth ? Layout::PreferredWidth(*child) : CurrentSize(*child).x);
            }
            return pads + widest;
        }
    }
    return pads;
}

float LayoutGroup::PreferredHeight(float width) const {
    const std::vector<Object*> members = Members(GetObject());
    const float pads = padding.top + padding.bottom;
    if (direction == LayoutDirection::Grid) {
        const int cols = GridColumns(width);
        // Division rounded up: 7 members in 3 columns give (7 + 2) / 3 = 3 rows. No members give 0
        // rows, hence the max on the gaps.
        const int rows = (static_cast<int>(members.size()) + cols - 1) / cols;
        return pads + static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * spacing;
    }
    const LinePlanner planner(*this, {width, 0.0F});
    const Vec2 inner{std::max(0.0F, width - padding.left - padding.right), 0.0F};
    float result = 0.0F;
    for (const Object* child : members) {
        const float h = planner.ChildSize(*child, inner).y;
        result = direction == LayoutDirection::Vertical ? result + h : std::max(result, h);
    }
    if (direction == LayoutDirection::Vertical) result += spacing * static_cast<float>(std::max<size_t>(members.size(), 1) - 1);
    return pads + result;
}

void LayoutGroup::Rebuild() {
    Object& self = GetObject();
    // Fit first: the children are placed inside the size the group ends up with.
    if ((fitWidth || fitHeight) && self.Parent() != nullptr) {
        const Vec2 parent = LocalSize(*self.Parent());
        // The rect's size adds to the span between its anchors, so that span is taken off: a
        // wanted width of 300 with anchors 0 and 1 in a parent of 400 is stored as -100.
        if (fitWidth) self.rect.size.x = PreferredWidth() - (self.rect.anchorMax.x - self.rect.anchorMin.x) * parent.x;
        if (fitHeight) {
            // Read after the width is fitted, so that the height is computed for the new width.
            const float width = LocalSize(self).x;
            self.rect.size.y = PreferredHeight(width) - (self.rect.anchorMax.y - self.rect.anchorMin.y) * parent.y;
        }
    }
    const Vec2 size = LocalSize(self);
    const std::vector<Object*> members = Members(self);
    std::vector<Placement> plan;
    if (direction == LayoutDirection::Grid) {
        const int cols = GridColumns(size.x);
        const int count = static_cast<int>(members.size());
        // The block being aligned spans the columns in use, so 2 members in a 5-column grid are
        // aligned as a pair.
        const int usedCols = std::min(cols, std::max(count, 1));
        const int rows = (count + cols - 1) / cols;
        const float blockW = static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing;
        const float blockH = static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * spacing;
        const float innerW = size.x - padding.left - padding.right;
        const float innerH = size.y - padding.top - padding.bottom;
        const float x0 = padding.left + std::max(0.0F, innerW - blockW) * AlignX(childAlignment);
        const float y0 = padding.top + std::max(0.0F, innerH - blockH) * AlignY(childAlignment);
        for (int i = 0; i < count; ++i) {
            plan.push_back({members[static_cast<size_t>(i)],
                            {x0 + static_cast<float>(i % cols) * (cellSize.x + spacing),
                             y0 + static_cast<float>(i / cols) * (cellSize.y + spacing), cellSize.x, cellSize.y}});
        }
    } else {
        plan = LinePlanner(*this, size).Plan(members);
    }
    for (const Placement& p : plan) {
        RectTransform& r = p.child->rect;
        // Both anchors go to the parent's top left, which makes size absolute and position the
        // pivot's place: a box at x 20, 100 wide with pivot 0.5, gets position 70. Values set by
        // hand on a member are overwritten.
        r.anchorMin = r.anchorMax = {0.0F, 0.0F};
        r.size = {p.box.w, p.box.h};
        r.position = {p.box.x + p.box.w * r.pivot.x, p.box.y + p.box.h * r.pivot.y};
    }
}

void LayoutGroup::OnEnable() {
    // Every group answers the frame end, but only the outermost of a nest lays out,
    // so nested groups are placed once and in the right order.
    Listen(Engine::Get().FrameEnded, [this] {
        for (const Object* up = GetObject().Parent(); up != nullptr; up = up->Parent()) {
            if (LiveGroup(*up) != nullptr) return;
        }
        Layout::RebuildNow(GetObject());
    });
}

namespace Layout {

float PreferredWidth(const Object& object) {
    const auto* element = object.GetComponent<LayoutElement>();
    // Zero is a valid preferred size; a negative one falls through. The minimum still wins:
    // preferred 50 with minimum 80 gives 80.
    if (element != nullptr && element->preferredWidth >= 0.0F) return std::max(element->preferredWidth, element->minWidth);
    // Label sizes are rounded up, so a text 120.3 wide gets 121 rather than a box slightly too
    // narrow for it.
    float width = 0.0F;
    if (const LayoutGroup* group = LiveGroup(object))
        width = group->PreferredWidth();
    else if (const auto* label = object.GetComponent<Label>())
        width = std::ceil(label->PreferredWidth());
    else
        width = LocalSize(object).x;
    return element != nullptr ? std::max(width, element->minWidth) : width;
}

float PreferredHeight(const Object& object, float width) {
    const auto* element = object.GetComponent<LayoutElement>();
    if (element != nullptr && element->preferredHeight >= 0.0F) return std::max(element->preferredHeight, element->minHeight);
    float height = 0.0F;
    if (const LayoutGroup* group = LiveGroup(object))
        height = group->PreferredHeight(width);
    else if (const auto* label = object.GetComponent<Label>())
        height = std::ceil(label->PreferredHeight(width));
    else
        height = LocalSize(object).y;
    return element != nullptr ? std::max(height, element->minHeight) : height;
}

void RebuildNow(Object& root) {
    if (!root.ActiveInHierarchy()) return;
    if (auto* group = root.GetComponent<LayoutGroup>(); group != nullptr && group->IsLive()) group->Rebuild();
    // The walk includes children marked ignoreLayout: their own groups still arrange their
    // content, though the parent's group leaves them in place.
    for (const auto& child : root.Children()) RebuildNow(*child);
}

}  // namespace Layout
// Reverses the pivot step in Rebuild: position 130, height 60 and pivot 0.5 give 100. It relies on
// the top anchors set there.
float Layout::PlacedTop(const Object& child) { return child.rect.position.y - child.rect.size.y * child.rect.pivot.y; }

}  // namespace ll

#include "engine/KeyboardFocus.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace ll {
namespace {

Object* focused = nullptr;
bool ringShown = false;
// The focused object may be freed between keys (a closed panel, a scene change).
Subscription focusWatch;

void Watch(Object* object) {
    focused = object;
    if (object == nullptr) {
        focusWatch.Reset();
        return;
    }
    focusWatch = Engine::Get().ObjectFreed.Join([](const Object& gone) {
        if (&gone == focused) {
            focused = nullptr;
            ringShown = false;
        }
    });
}

bool Holds(const Object& outer, const Object* inner) {
    for (; inner != nullptr; inner = inner->Parent()) {
        if (inner == &outer) return true;
    }
    return false;
}

bool Clips(const Object& object) {
    return std::any_of(object.Components().begin(), object.Components().end(),
                       [](const auto& component) { return component->IsLive() && component->ClipsChildren(); });
}

bool TapsSwitchedOff(const Object& object) {
    for (const Object* up = &object; up != nullptr; up = up->Parent()) {
        for (const auto& component : up->Components()) {
            if (component->IsLive() && component->DisablesTapsBelow()) return true;
        }
    }
    return false;
}

// Objects in drawing order (canvases by sort order, then tree order), skipping what is not drawn.
void CollectDrawn(Object& object, std::vector<Object*>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed() || object.rect.alpha <= 0.0F) return;
    out.push_back(&object);
    for (const auto& child : object.Children()) {
        if (child->GetComponent<Canvas>() == nullptr) CollectDrawn(*child, out);
    }
}

void Drawn(std::vector<Object*>& out) {
    out.clear();
    for (Canvas* canvas : Engine::Get().CanvasesInDrawOrder()) {
        if (canvas->GetObject().WorldAlpha() > 0.0F) CollectDrawn(canvas->GetObject(), out);
    }
}

// Rows top to bottom, each left to right: things whose middles are within half a thing's height
// of the row's first one share its row.
void SortInRows(std::vector<Object*>& things) {
    std::stable_sort(things.begin(), things.end(),
                     [](const Object* a, const Object* b) { return a->WorldRect().Center().y < b->WorldRect().Center().y; });
    for (size_t start = 0; start < things.size();) {
        const Rect first = things[start]->WorldRect();
        size_t end = start + 1;
        while (end < things.size()) {
            const Rect next = things[end]->WorldRect();
            if (next.Center().y - first.Center().y > std::min(first.h, next.h) * 0.5F) break;
            ++end;
        }
        std::stable_sort(things.begin() + static_cast<std::ptrdiff_t>(start), things.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Object* a, const Object* b) { return a->WorldRect().x < b->WorldRect().x; });
        start = end;
    }
}

// The outermost list below `within` that holds the object, if any.
Object* ListHolding(const Object& object, const Object* within) {
    Object* found = nullptr;
    for (Object* up = object.Parent(); up != nullptr && up != within; up = up->Parent()) {
        if (const auto* view = up->GetComponent<ScrollView>(); view != nullptr && view->IsLive()) found = up;
    }
    return found;
}

// A list's controls read as one block where the list stands, in their order inside it: so the
// order stays the same however far the list has scrolled, and what it scrolled out of view does
// not fall among the controls below it.
void SortInReadingOrder(std::vector<Object*>& controls, const Object* within) {
    std::vector<Object*> blocks;
    std::vector<std::pair<Object*, std::vector<Object*>>> lists;
    for (Object* control : controls) {
        Object* list = ListHolding(*control, within);
        if (list == nullptr) {
            blocks.push_back(control);
            continue;
        }
        auto held = std::find_if(lists.begin(), lists.end(), [list](const auto& entry) { return entry.first == list; });
        if (held == lists.end()) {
            blocks.push_back(list);
            lists.emplace_back(list, std::vector<Object*>{});
            held = lists.end() - 1;
        }
        held->second.push_back(control);
    }
    SortInRows(blocks);
    controls.clear();
    for (Object* block : blocks) {
        const auto held = std::find_if(lists.begin(), lists.end(), [block](const auto& entry) { return entry.first == block; });
        if (held == lists.end()) {
            controls.push_back(block);
            continue;
        }
        SortInReadingOrder(held->second, block);
        controls.insert(controls.end(), held->second.begin(), held->second.end());
    }
}

// Scrolls every list holding the object so that all of it shows, with a little room.
void ScrollIntoView(Object& object) {
    constexpr float Room = 24.0F;
    for (Object* up = object.Parent(); up != nullptr; up = up->Parent()) {
        auto* view = up->GetComponent<ScrollView>();
        if (view == nullptr || !view->IsLive()) continue;
        const Rect viewport = up->WorldRect();
        const Rect shown = object.WorldRect();
        const float scale = std::max(1e-6F, up->WorldScale().y);
        float move = 0.0F;
        if (shown.y + shown.h + Room > viewport.y + viewport.h) move = (shown.y + shown.h + Room - viewport.y - viewport.h);
        if (shown.y - move - Room < viewport.y) move = shown.y - Room - viewport.y;
        if (move != 0.0F) {
            view->StopGliding();
            view->SetOffset(view->Offset() + move / scale);
        }
    }
}

}  // namespace

Object* KeyboardFocus::Focused() { return focused; }

// Only while the control is in reach: a window opened over it hides the ring until the focus moves on.
bool KeyboardFocus::RingShown() { return ringShown && focused != nullptr && InReach(*focused); }

void KeyboardFocus::HideRing() { ringShown = false; }

bool KeyboardFocus::InReach(Object& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed() || object.WorldAlpha() <= 0.0F || !object.IsInteractable() ||
        TapsSwitchedOff(object)) {
        return false;
    }
    const Rect rect = object.WorldRect();
    if (rect.w <= 0.0F || rect.h <= 0.0F) return false;
    Vec2 point = rect.Center();
    Object* within = &object;
    for (Object* up = object.Parent(); up != nullptr; up = up->Parent()) {
        if (!Clips(*up)) continue;
        const Rect viewport = up->WorldRect();
        if (viewport.Contains(point)) continue;
        // Scrolled out of its list: in reach when the list itself is, once scrolled.
        if (up->GetComponent<ScrollView>() == nullptr) return false;
        point = {std::clamp(point.x, viewport.x, viewport.x + viewport.w - 1.0F),
                 std::clamp(point.y, viewport.y, viewport.y + viewport.h - 1.0F)};
        within = up;
        break;
    }
    return Holds(*within, Engine::Get().Pick(point));
}

void KeyboardFocus::Reachable(std::vector<Object*>& out) {
    Drawn(out);
    std::erase_if(out, [](Object* object) { return !InReach(*object); });
    SortInReadingOrder(out, nullptr);
}

void KeyboardFocus::Focus(Object* object) {
    Watch(object);
    ringShown = object != nullptr;
    if (object != nullptr) ScrollIntoView(*object);
}

void KeyboardFocus::Move(int steps) {
    std::vector<Object*> controls;
    Reachable(controls);
    if (controls.empty()) {
        Focus(nullptr);
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    const auto at = std::find(controls.begin(), controls.end(), focused);
    std::ptrdiff_t next = 0;
    if (at == controls.end()) {
        next = steps > 0 ? steps - 1 : count + steps;
    } else {
        next = (at - controls.begin()) + steps;
    }
    next = ((next % count) + count) % count;
    Object& chosen = *controls[static_cast<size_t>(next)];
    Focus(&chosen);
    if (auto* field = chosen.GetComponent<InputField>(); field != nullptr && !field->IsFocused()) Engine::Get().Tap(chosen);
}

bool KeyboardFocus::Activate() {
    if (focused == nullptr || !InReach(*focused)) return false;
    ScrollIntoView(*focused);
    return Engine::Get().Tap(*focused);
}

bool KeyboardFocus::Back() {
    std::vector<Object*> drawn;
    Drawn(drawn);
    // The last drawn is the topmost.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        const auto* button = (*it)->GetComponent<Button>();
        if (button != nullptr && button->goesBack && InReach(**it)) return Engine::Get().Tap(**it);
    }
    return false;
}

}  // namespace ll

#include "engine/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/KeyboardFocus.h"
#include "engine/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace ll {
namespace {

struct Press {
    bool held = false;
    Object* target = nullptr;  // what a release here would tap
    Vec2 start;
    Vec2 last;
    ScrollView* scroll = nullptr;
    Slider* slider = nullptr;
};
Press press;

// What a press holds may be freed between events (a tap that changes the screen, a
// timed scene change while the finger is down): the press lets go of it as it goes.
Subscription pressWatch;

void WatchPress() {
    pressWatch = Engine::Get().ObjectFreed.Join([](const Object& gone) {
        // Without its scroll view or slider the rest of a drag means nothing; a plain
        // press goes on (it may still become a drag) but can no longer tap.
        const auto held = [&gone](const Component* control) { return control != nullptr && &control->GetObject() == &gone; };
        if (held(press.scroll) || held(press.slider)) {
            press = {};
        } else if (press.target == &gone) {
            press.target = nullptr;
        }
    });
}

template <class T>
bool StillLive(const T* component) {
    return component != nullptr && component->IsLive();
}

ScrollView* ScrollViewAbove(Object* node) {
    for (; node != nullptr; node = node->Parent()) {
        if (auto* view = node->GetComponent<ScrollView>(); view != nullptr && view->IsLive()) return view;
    }
    return nullptr;
}

void SlideTo(Slider& slider, Vec2 point) {
    const Rect track = slider.GetObject().WorldRect();
    const float t = track.w > 0.0F ? std::clamp((point.x - track.x) / track.w, 0.0F, 1.0F) : 0.0F;
    slider.SetValue(slider.minValue + t * (slider.maxValue - slider.minValue));
}

}  // namespace

void Input::PointerDown(Vec2 point) {
    KeyboardFocus::HideRing();
    Engine& engine = Engine::Get();
    press = {true, engine.HitTest(point), point, point, nullptr, nullptr};
    WatchPress();
    if (InputField* focused = InputField::Focused();
        focused != nullptr && (press.target == nullptr || press.target->GetComponent<InputField>() != focused)) {
        focused->EndEdit();
    }
    if (press.target != nullptr) {
        if (auto* slider = press.target->GetComponent<Slider>(); slider != nullptr && slider->interactable) {
            press.slider = slider;
            SlideTo(*slider, point);
        }
    }
}

void Input::PointerMove(Vec2 point) {
    if (!press.held) return;
    const Vec2 delta = point - press.last;
    press.last = point;
    if (press.slider != nullptr) {
        if (StillLive(press.slider)) SlideTo(*press.slider, point);
        return;
    }
    if (press.scroll == nullptr) {
        const Vec2 moved = point - press.start;
        if (std::hypot(moved.x, moved.y) < DragDistance) return;
        press.scroll = ScrollViewAbove(Engine::Get().Pick(press.start));
        if (press.scroll == nullptr) return;
        press.target = nullptr;  // a drag is never a tap
        press.scroll->BeginDrag();
        press.scroll->Drag(moved.y);
        return;
    }
    if (StillLive(press.scroll)) press.scroll->Drag(delta.y);
}

void Input::PointerUp(Vec2 point) {
    if (!press.held) return;
    PointerMove(point);
    const Press ended = press;
    press = {};
    pressWatch.Reset();
    if (ended.scroll != nullptr) {
        if (StillLive(ended.scroll)) ended.scroll->EndDrag();
        return;
    }
    if (ended.slider != nullptr) return;
    Engine& engine = Engine::Get();
    if (ended.target != nullptr && engine.HitTest(point) == ended.target) engine.Tap(*ended.target);
}

void Input::Wheel(Vec2 point, float notches) {
    if (ScrollView* view = ScrollViewAbove(Engine::Get().Pick(point))) view->Wheel(notches);
}

void Input::Back() {
    // As on a phone, the back key first puts the keyboard away.
    if (InputField* field = InputField::Focused()) {
        field->EndEdit();
        return;
    }
    if (!KeyboardFocus::Back()) BackPressed.Raise();
}

void Input::TextTyped(const std::string& utf8) {
    if (InputField* field = InputField::Focused()) field->Insert(utf8);
}

void Input::KeyPressed(Key key) {
    if (InputField* field = InputField::Focused()) {
        switch (key) {
            case Key::Backspace: field->Backspace(); return;
            case Key::Delete: field->DeleteForward(); return;
            case Key::Left: field->MoveCaret(-1); return;
            case Key::Right: field->MoveCaret(1); return;
            case Key::Home: field->CaretHome(); return;
            case Key::End: field->CaretEnd(); return;
            case Key::Enter: field->EndEdit(); return;
            // Tab leaves the field for the next control; Space is typed text.
            case Key::Tab:
            case Key::BackTab: field->EndEdit(); break;
            case Key::Up:
            case Key::Down:
            case Key::Space: return;
        }
    }
    switch (key) {
        case Key::Tab:
        case Key::Right:
        case Key::Down: KeyboardFocus::Move(1); break;
        case Key::BackTab:
        case Key::Left:
        case Key::Up: KeyboardFocus::Move(-1); break;
        case Key::Enter:
        case Key::Space: KeyboardFocus::Activate(); break;
        case Key::Backspace:
        case Key::Delete:
        case Key::Home:
        case Key::End: break;
    }
}

bool Input::PointerHeld() { return press.held; }

const Object* Input::Pressed() {
    if (!press.held || press.target == nullptr || press.slider != nullptr) return nullptr;
    // The finger slid off: a release there would not tap, so nothing looks pressed.
    return press.target->WorldRect().Contains(press.last) ? press.target : nullptr;
}
void Input::Reset() {
    press = {};
    pressWatch.Reset();
}

}  // namespace ll

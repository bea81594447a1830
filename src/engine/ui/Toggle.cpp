#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/Time.h"

namespace ll {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    if (on && group != nullptr) group->TurnedOn(*this);
    if (onValueChanged) onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    knob_ = on ? 1.0F : 0.0F;
}

void Toggle::OnTap() {
    if (!interactable) return;
    if (group != nullptr && isOn_ && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::Update() {
    // About a sixth of a second from one side to the other, in real time.
    const float target = isOn_ ? 1.0F : 0.0F;
    const float step = Time::unscaledDeltaTime * 6.0F;
    knob_ = knob_ < target ? std::min(target, knob_ + step) : std::max(target, knob_ - step);
}

Toggle::~Toggle() {
    if (group != nullptr) group->Unregister(*this);
}

void ToggleGroup::Register(Toggle& toggle) {
    // A toggle is in one group at most: the one it leaves must not keep a pointer to it.
    if (toggle.group != nullptr && toggle.group != this) toggle.group->Unregister(toggle);
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
    toggle.group = this;
    if (toggle.IsOn()) TurnedOn(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles_, &toggle);
    if (toggle.group == this) toggle.group = nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto it = std::find_if(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
    return it == toggles_.end() ? nullptr : *it;
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    for (Toggle* other : std::vector<Toggle*>(toggles_)) {
        if (other != &toggle) other->SetIsOn(false);
    }
}

ToggleGroup::~ToggleGroup() {
    for (Toggle* toggle : toggles_) toggle->group = nullptr;
}

}  // namespace ll

#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

class ToggleGroup;

// An on/off switch. A tap flips it; in a group, a tap turns it on and the others off.
// Drawn as a rounded switch whose knob slides (colours below, the game's palette by
// default), unless the screen draws its own pictures and sets drawSwitch to false.
class Toggle : public Component {
public:
    Toggle() : Component(Kind::Toggle) {}
    explicit Toggle(bool on) : Component(Kind::Toggle), isOn_(on), knob_(on ? 1.0F : 0.0F) {}
    // A toggle and its group unlink as their memory goes, not in OnDestroy: one that
    // never woke hears no OnDestroy, and whichever goes first must not leave the other
    // pointing at it.
    ~Toggle() override;

    bool interactable = true;
    std::function<void(bool)> onValueChanged;
    ToggleGroup* group = nullptr;

    bool drawSwitch = true;
    Color onColor = Color::Hex(0x3DAE6B);
    Color offColor = Color::Hex(0xC9C2B8);
    Color knobColor = Color::White();

    bool IsOn() const { return isOn_; }
    // Changes the state and tells onValueChanged (and the group) when it changed.
    void SetIsOn(bool on);
    // Shows a stored state without raising anything (loading settings).
    void SetIsOnWithoutNotify(bool on);
    // Where the drawn knob stands, 0 (off) … 1 (on); slides over a few frames.
    float KnobPosition() const { return knob_; }

    bool IsInteractable() const override { return interactable; }

protected:
    void OnTap() override;
    void OnEnable() override { knob_ = isOn_ ? 1.0F : 0.0F; }
    void Update() override;

private:
    bool isOn_ = false;
    float knob_ = 0.0F;
};

template <>
inline constexpr Component::Kind KindOfType<Toggle> = Component::Kind::Toggle;

// Keeps at most one of its toggles on. With allowSwitchOff false, tapping the toggle
// that is on leaves it on.
class ToggleGroup : public Component {
public:
    ~ToggleGroup() override;

    bool allowSwitchOff = false;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    void TurnedOn(Toggle& toggle);
    std::vector<Toggle*> toggles_;
};

}  // namespace ll

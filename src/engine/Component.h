#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Sequence.h"

namespace ll {

class Object;

// Behaviour attached to an Object. The engine calls the hooks: Awake once when
// the object first becomes active, OnEnable/OnDisable as the component becomes
// live or stops being live, Start before its first Update, Update every frame,
// OnDestroy once at the end, OnTap when the player taps the object.
class Component {
public:
    // The kinds of component the scene's drawing walk looks for on every object of every frame:
    // fixed by the component's type when it is made, so the walk asks no component its type.
    enum class Kind : uint8_t { Other, Image, Label, Toggle, Slider, InputField, Graphic, Canvas, ScrollView };

    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *object_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsLive() const { return live_; }
    Kind KindOf() const { return kind_; }

    // Starts a timed sequence owned by this component; it runs up to its first wait at once.
    // Returns an id that StopSequence takes.
    int StartSequence(Sequence sequence);
    void StopSequence(int id);
    void StopAllSequences();
    bool IsSequenceRunning(int id) const;

    // An interactable component makes its object tappable.
    virtual bool IsInteractable() const { return false; }
    // A visible graphic that takes taps: what lies below it does not get them.
    virtual bool BlocksTaps() const { return false; }
    // A mask: children outside this object's rectangle are neither drawn nor tapped.
    virtual bool ClipsChildren() const { return false; }
    // A group that switches taps off for its object and everything below it.
    virtual bool DisablesTapsBelow() const { return false; }
    // A group that taps go through: hit testing looks past it and everything below it.
    virtual bool PassesTapsThrough() const { return false; }

protected:
    explicit Component(Kind kind) : kind_(kind) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTap() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Joins made with Listen are left automatically when the component is disabled.
    template <class... Args, class F>
    void Listen(Event<Args...>& event, F&& listener) {
        listenings_ += event.Join(std::forward<F>(listener));
    }

private:
    friend class Object;
    friend class Engine;

    struct RunningSequence {
        int id;
        Sequence sequence;
    };

    void Attach(Object* object) { object_ = object; }
    void RefreshLive();
    // OnDisable, then what a disabled component must not keep: its sequences and joins.
    void StopLiving();
    void StepSequences();
    void RunStart();
    void Destroying();

    Object* object_ = nullptr;
    Kind kind_ = Kind::Other;
    bool enabled_ = true;
    bool live_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    int nextSequenceId_ = 0;
    int steppingDepth_ = 0;
    std::vector<RunningSequence> sequences_;
    Subscriptions listenings_;
};

// The kind a component type's every instance has, where no other type has it too (Graphic's
// kind is shared by every type drawing itself): finding one on an object then asks no type.
template <class T>
inline constexpr Component::Kind KindOfType = Component::Kind::Other;

}  // namespace ll

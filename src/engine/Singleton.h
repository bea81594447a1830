#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace ll {

// A manager that exists once. The first instance enabled takes the static
// instance; a later one is told OnFindOtherInstance and disables itself.
// Asking when none exists finds one in the scene or creates one.
//
// A derived class names itself: static constexpr const char* TypeName = "Player";
// and puts its enabling work in OnEnabled / OnDisabled.
template <class T>
class Singleton : public Component {
public:
    // An instance claimed while inactive never wakes, so it hears no OnDestroy: the
    // claim is dropped here too, or it would outlive its object.
    ~Singleton() override {
        if (instance_ == this) instance_ = nullptr;
    }

    static T& Instance() {
        if (instance_ != nullptr) return static_cast<T&>(*instance_);
        auto found = Engine::Get().FindAll<T>(true);
        if (!found.empty()) {
            // Activating it runs its own claim; an inactive one is still the scene's instance.
            instance_ = found.front();
            return static_cast<T&>(*instance_);
        }
        Object* parent = Engine::Get().ActiveScene() ? &Engine::Get().ActiveScene()->Root() : &Engine::Get().PersistentRoot();
        Object& holder = parent->AddChild(std::string("[SINGLETON] ") + T::TypeName);
        T& created = holder.AddComponent<T>();
        if (instance_ == nullptr) instance_ = &created;
        Log::Info(std::string(T::TypeName) + " isn't found and has been created");
        return static_cast<T&>(*instance_);
    }
    // The instance when one has been claimed; nothing is searched or created.
    static T* TryInstance() { return static_cast<T*>(instance_); }
    static bool Exists() { return instance_ != nullptr; }

protected:
    virtual void OnSetMeInstance() {}
    virtual void OnFindOtherInstance() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

    void OnEnable() final {
        if (instance_ == nullptr) {
            instance_ = this;
            OnSetMeInstance();
        } else if (instance_ != this) {
            OnFindOtherInstance();
            SetEnabled(false);
            return;
        }
        OnEnabled();
    }
    void OnDisable() final {
        if (instance_ == this) OnDisabled();
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    // Held as the base so that the destructor compares it without touching the gone T.
    static inline Singleton* instance_ = nullptr;
};

}  // namespace ll

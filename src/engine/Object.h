#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/RectTransform.h"

namespace ll {

// A named node of a scene tree: an active flag, a rectangle, components and children.
class Object {
public:
    explicit Object(std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Object* Parent() const { return parent_; }
    Object& Root();

    // Children -----------------------------------------------------------------
    Object& AddChild(std::string name);
    Object& AddChild(std::unique_ptr<Object> child);
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    Object* Child(std::string_view name) const;
    // "a/b/c" below this object; nullptr when any step is missing.
    Object* Find(std::string_view path);
    // Names from the scene root down to this object, joined by "/".
    std::string Path() const;
    void SetParent(Object& newParent);
    std::unique_ptr<Object> Detach();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Activation ----------------------------------------------------------------
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Destroyed at the end of the frame (at once when no engine is running).
    void Destroy();
    bool IsDestroyed() const { return destroyRequested_; }
    // Survives scene changes.
    bool persistent = false;

    // Components ----------------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = As<T>(component.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !active_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !active_) return;
        for (const auto& component : components_) {
            if (auto* typed = As<T>(component.get())) out.push_back(typed);
        }
        for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    bool IsInteractable() const;

    // Layout --------------------------------------------------------------------
    RectTransform rect;
    // Where an object lies on the canvas: its top left, the product of the scales down to it,
    // and its own size before them.
    struct Placement {
        Vec2 origin;
        Vec2 scale;
        Vec2 size;
        // The rectangle it covers on the canvas.
        Rect Area() const { return {origin.x, origin.y, size.x * scale.x, size.y * scale.y}; }
    };
    Placement Place() const;
    // This object's placement inside its parent placed so: a walk down the tree places each
    // object once, where Place() climbs to the root.
    Placement PlaceIn(const Placement& parent) const;
    // The rectangle on the canvas after every parent's layout and scale.
    Rect WorldRect() const;
    // Product of the scales from the root down to this object.
    Vec2 WorldScale() const;
    // Product of the alphas from the root down to this object.
    float WorldAlpha() const;

private:
    friend class Component;
    friend class Engine;

    // The component as a T, or nothing: the frame's walks look for canvases and such on every object.
    template <class T>
    static T* As(Component* component) {
        constexpr Component::Kind kind = KindOfType<std::remove_const_t<T>>;
        if constexpr (kind != Component::Kind::Other)
            return component->KindOf() == kind ? static_cast<T*>(component) : nullptr;
        else
            return dynamic_cast<T*>(component);
    }

    void AttachComponent(std::unique_ptr<Component> component);
    void PropagateLive();
    // Out of the parent's children, with no change of liveness told yet.
    std::unique_ptr<Object> TakeFromParent();
    void DestroyNow();
    std::string name_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyRequested_ = false;
};

}  // namespace ll

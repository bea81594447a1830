/*
 * Keeps a tree in which each node owns its children and components and points back to its parent
 * without owning it. Adding, detaching, activating and queued destruction first change the tree or
 * a flag, then run PropagateLive so that components down the subtree see the new state. Placement
 * and alpha are not stored: each call climbs to the root and combines the values on the way.
 */
#include "engine/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"

namespace ll {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    Engine::Forget(*this);
    // Every component below hears OnDisable and OnDestroy before any memory goes.
    std::vector<Component*> all;
    // Inactive objects are included, and a parent's components come before those of its children.
    GetComponentsInChildren<Component>(all, true);
    for (Component* component : all) component->Destroying();
    children_.clear();
    components_.clear();
}

Object& Object::Root() {
    Object* node = this;
    while (node->parent_ != nullptr) node = node->parent_;
    return *node;
}

Object& Object::AddChild(std::string name) { return AddChild(std::make_unique<Object>(std::move(name))); }

Object& Object::AddChild(std::unique_ptr<Object> child) {
    Object& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    ref.PropagateLive();
    return ref;
}

Object* Object::Child(std::string_view name) const {
    for (const auto& child : children_) {
        // An object waiting for destruction is passed over, so a replacement of the same name is
        // found at once.
        if (child->name_ == name && !child->destroyRequested_) return child.get();
    }
    return nullptr;
}

Object* Object::Find(std::string_view path) {
    Object* node = this;
    while (!path.empty() && node != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        // Empty steps are skipped: "a//b" finds the same object as "a/b", and an empty path gives
        // this object itself.
        if (!step.empty()) node = node->Child(step);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return node;
}

std::string Object::Path() const {
    // The root adds no name, so Play under Menu under the root gives "Menu/Play", which Find on
    // the root accepts.
    if (parent_ == nullptr) return "";
    const std::string above = parent_->Path();
    return above.empty() ? name_ : above + "/" + name_;
}

std::unique_ptr<Object> Object::TakeFromParent() {
    auto& siblings = parent_->children_;
    // Needs a parent; Detach, SetParent and DestroyNow each check for one first.
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

std::unique_ptr<Object> Object::Detach() {
    if (parent_ == nullptr) return nullptr;
    std::unique_ptr<Object> self = TakeFromParent();
    PropagateLive();
    return self;
}

void Object::SetParent(Object& newParent) {
    if (&newParent == parent_) return;
    // Climbing from the new parent finds this object if it lies above, which would close the tree
    // into a loop.
    for (Object* up = &newParent; up != nullptr; up = up->parent_) {
        if (up == this) throw std::logic_error("An object cannot become a child of itself: " + name_);
    }
    if (parent_ == nullptr) throw std::logic_error("A scene root cannot be moved: " + name_);
    // Not through Detach: standing alone for a moment, an object under a hidden parent
    // would count as active and its components would wake and enable for nothing.
    newParent.AddChild(TakeFromParent());
}

int Object::SiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Object::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    const int current = SiblingIndex();
    // The index is the final place, counted after removal: in A, B, C, moving A to 2 leaves B, C
    // and inserts at the end, giving B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<Object> self = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) - 1 : 0); }
void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Object::ActiveInHierarchy() const {
    for (const Object* node = this; node != nullptr; node = node->parent_) {
        if (!node->active_ || node->destroyRequested_) return false;
    }
    return true;
}

void Object::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    PropagateLive();
}

// Counts by index because a refresh may add components or children, and a growing vector would
// invalidate iterators.
void Object::PropagateLive() {
    // Components first, then children: parents are enabled before what they hold.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLive();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateLive();
}

void Object::Destroy() {
    if (destroyRequested_) return;
    if (Engine::Running()) {
        // Set before the refresh so that ActiveInHierarchy is already false for the whole subtree;
        // it also keeps a second call from queueing the object twice.
        destroyRequested_ = true;
        PropagateLive();
        Engine::Get().QueueDestroy(this);
    } else {
        DestroyNow();
    }
}

void Object::DestroyNow() {
    if (parent_ == nullptr) return;  // roots are owned by their scene
    TakeFromParent().reset();        // not Detach: that would wake a hidden object on its way out
}

void Object::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->Attach(this);
    components_.push_back(std::move(component));
    // Comes last, so the component already knows its object and GetComponent can find it.
    raw->RefreshLive();
}

bool Object::IsInteractable() const {
    return std::any_of(components_.begin(), components_.end(), [](const auto& c) { return c->Enabled() && c->IsInteractable(); });
}

Object::Placement Object::Place() const {
    if (parent_ == nullptr) return {{0, 0}, rect.scale, rect.size};
    return PlaceIn(parent_->Place());
}

// Scaling about the pivot moves the top left: with local x 50, width 100, pivot 0.5 and scale 0.5,
// the pivot is at 100 and the left edge at 75. Under a parent at origin 10 with scale 2 that
// becomes 160. The size stays unscaled, since children are laid out against it before scaling.
Object::Placement Object::PlaceIn(const Placement& above) const {
    const Rect local = rect.LocalRect(above.size);
    const Vec2 pivotPoint{local.x + local.w * rect.pivot.x, local.y + local.h * rect.pivot.y};
    const Vec2 scaledTopLeft{pivotPoint.x - local.w * rect.pivot.x * rect.scale.x,
                             pivotPoint.y - local.h * rect.pivot.y * rect.scale.y};
    return {above.origin + scaledTopLeft * above.scale, above.scale * rect.scale, {local.w, local.h}};
}

Rect Object::WorldRect() const { return Place().Area(); }

Vec2 Object::WorldScale() const { return Place().scale; }

float Object::WorldAlpha() const {
    float alpha = 1.0F;
    for (const Object* node = this; node != nullptr; node = node->parent_) alpha *= node->rect.alpha;
    return alpha;
}

}  // namespace ll

#include "engine/Engine.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/PathPattern.h"
#include "engine/Time.h"
#include "platform/DeviceClock.h"

namespace ll {
namespace {
std::unique_ptr<Engine>& Instance() {
    static std::unique_ptr<Engine> engine;
    return engine;
}
const std::string kNoScene;
}  // namespace

Engine::Engine() : persistent_(std::make_unique<Object>("[PERSISTENT]")) {
    persistent_->rect.size = {Canvas::ReferenceWidth, Canvas::ReferenceHeight};
}

Engine& Engine::Get() {
    auto& engine = Instance();
    if (!engine) engine.reset(new Engine());
    return *engine;
}

bool Engine::Running() { return Instance() && Instance()->scene_; }

void Engine::Reset() {
    auto& engine = Instance();
    if (!engine) return;
    // Objects hear their OnDestroy while the engine still answers Get().
    engine->scene_.reset();
    engine->persistent_ = std::make_unique<Object>("[PERSISTENT]");
    engine.reset();
    Time::deltaTime = Time::unscaledDeltaTime = 0.0F;
    Time::timeScale = 1.0F;
    Time::time = Time::realtimeSinceStartup = 0.0;
    Time::frameCount = 0;
}

const std::string& Engine::ActiveSceneName() const { return scene_ ? scene_->Name() : kNoScene; }

void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

void Engine::BuildAside(const std::string& name) {
    // In the place of the active scene while it is built, so that whatever its builders look up is
    // found in it, and nothing of it is left in the scene shown or among the persistent objects.
    std::unique_ptr<Scene> shown = std::move(scene_);
    const auto takeDown = [this, &shown] {
        FlushDestroyed();
        scene_ = std::move(shown);
    };
    scene_ = std::make_unique<Scene>(name);
    scene_->Root().SetActive(false);
    try {
        SceneBuilders::Build(*scene_);
    } catch (...) {
        takeDown();
        throw;
    }
    takeDown();
}

Object* Engine::Find(std::string_view path) {
    if (PathPattern::HasWildcard(path)) return FindPattern(path);
    if (scene_) {
        if (Object* found = scene_->Find(path); found != nullptr && found != &scene_->Root()) return found;
    }
    if (Object* found = persistent_->Find(path); found != nullptr && found != persistent_.get()) return found;
    return nullptr;
}

Object* Engine::FindPattern(std::string_view pattern) {
    // A script means what a player sees: a shown match wins over a hidden one found earlier,
    // and a hidden one is still returned so that the caller can say it is hidden.
    const auto shown = [](const Object& object) { return object.ActiveInHierarchy() && object.WorldAlpha() > 0.0F; };
    const auto any = [](const Object&) { return true; };
    for (const auto& accept : {std::function<bool(const Object&)>(shown), std::function<bool(const Object&)>(any)}) {
        if (scene_) {
            if (Object* found = PathPattern::FindFirst(scene_->Root(), pattern, accept)) return found;
        }
        if (Object* found = PathPattern::FindFirst(*persistent_, pattern, accept)) return found;
    }
    return nullptr;
}

void Engine::SwitchScene() {
    const std::string name = *pendingScene_;
    pendingScene_.reset();
    if (scene_) {
        std::vector<Object*> keep;
        for (const auto& child : scene_->Root().Children()) {
            if (child->persistent) keep.push_back(child.get());
        }
        for (Object* object : keep) object->SetParent(*persistent_);
        FlushDestroyed();
        scene_.reset();
        SceneClosed.Raise();
    }
    scene_ = std::make_unique<Scene>(name);
    // Built while inactive, so that every object enables in tree order once all exist.
    scene_->Root().SetActive(false);
    SceneBuilders::Build(*scene_);
    scene_->Root().SetActive(true);
    SceneLoaded.Raise(name);
}

template <class F>
void Engine::ForEachComponent(F&& f) {
    // The list is taken before any hook runs, so components added by a hook wait for the
    // next call. The buffer is taken out while walked: a nested call (a hook that steps
    // a frame or quits) gets its own instead of clearing this one.
    std::vector<Component*> components;
    components.swap(frameComponents_);
    components.clear();
    CollectComponents(components);
    f(components);
    components.clear();
    if (frameComponents_.capacity() < components.capacity()) frameComponents_.swap(components);
}

template <class F>
void Engine::ForEachLiveComponent(F&& f) {
    ForEachComponent([&f](const std::vector<Component*>& components) {
        for (Component* component : components) {
            if (component->IsLive()) f(*component);
        }
    });
}

void Engine::Step(float realSeconds) {
    ++Time::frameCount;
    if (pendingScene_) SwitchScene();
    Time::unscaledDeltaTime = realSeconds;
    Time::deltaTime = realSeconds * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::realtimeSinceStartup += realSeconds;
    Clock::Current().Advance(realSeconds);

    // One list for the frame: components added during it start next frame.
    ForEachComponent([](const std::vector<Component*>& components) {
        for (Component* component : components) {
            if (component->IsLive()) component->RunStart();
        }
        for (Component* component : components) {
            if (component->IsLive() && component->started_) component->Update();
        }
        for (Component* component : components) {
            if (component->IsLive()) component->StepSequences();
        }
    });
    FlushDestroyed();
    FrameEnded.Raise();
}

void Engine::FlushDestroyed() {
    // Destroying may queue more (a parent's OnDestroy destroying a sibling), and an object
    // freed with its parent leaves the queue as it goes (see Forget).
    while (!destroyQueue_.empty()) {
        Object* object = destroyQueue_.front();
        destroyQueue_.erase(destroyQueue_.begin());
        object->DestroyNow();
    }
}

void Engine::Forget(const Object& object) {
    Engine* engine = Instance().get();
    if (engine == nullptr) return;
    std::erase(engine->destroyQueue_, &object);
    engine->ObjectFreed.Raise(object);
}

bool Engine::Tap(Object& object) {
    if (!object.ActiveInHierarchy() || object.WorldAlpha() <= 0.0F || !object.IsInteractable()) return false;
    // A group that switches taps off covers its own object too.
    for (const Object* up = &object; up != nullptr; up = up->Parent()) {
        for (const auto& component : up->Components()) {
            if (component->IsLive() && component->DisablesTapsBelow()) return false;
        }
    }
    std::vector<Component*> targets;
    for (const auto& component : object.Components()) targets.push_back(component.get());
    for (Component* component : targets) {
        if (component->IsLive()) component->OnTap();
    }
    return true;
}

namespace {
bool AnyLive(const Object& node, bool (Component::*test)() const) {
    for (const auto& component : node.Components()) {
        if (component->IsLive() && (component.get()->*test)()) return true;
    }
    return false;
}

// Walks a subtree from the top of the drawing order down; returns the first
// object under the point that takes taps or blocks them.
Object* TopmostUnder(Object& node, Vec2 point, const Object* veil) {
    if (&node == veil || !node.ActiveInHierarchy() || node.WorldAlpha() <= 0.0F) return nullptr;
    if (AnyLive(node, &Component::PassesTapsThrough)) return nullptr;
    const Rect rect = node.WorldRect();
    if (AnyLive(node, &Component::ClipsChildren) && !rect.Contains(point)) return nullptr;
    const auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->GetComponent<Canvas>() != nullptr) continue;  // nested canvases are tested on their own
        if (Object* hit = TopmostUnder(**it, point, veil)) return hit;
    }
    if (!rect.Contains(point)) return nullptr;
    for (const auto& component : node.Components()) {
        if (component->IsLive() && (component->IsInteractable() || component->BlocksTaps())) return &node;
    }
    return nullptr;
}

}  // namespace

std::vector<Canvas*> Engine::CanvasesInDrawOrder() {
    std::vector<Canvas*> canvases;
    CanvasesInDrawOrder(canvases);
    return canvases;
}

void Engine::CanvasesInDrawOrder(std::vector<Canvas*>& canvases) {
    canvases.clear();
    CollectComponents(canvases);
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsLive(); });
    // An insertion sort: stable without the buffer std::stable_sort takes, and there are few.
    for (size_t i = 1; i < canvases.size(); ++i) {
        for (size_t j = i; j > 0 && canvases[j]->sortOrder < canvases[j - 1]->sortOrder; --j)
            std::swap(canvases[j], canvases[j - 1]);
    }
}

Object* Engine::Pick(Vec2 point, const Object* veil) {
    // From the top of the drawing down: later canvases draw over earlier ones. The list is kept,
    // as the focus ring asks for what lies under it every frame.
    CanvasesInDrawOrder(pickCanvases_);
    for (auto it = pickCanvases_.rbegin(); it != pickCanvases_.rend(); ++it) {
        Canvas* canvas = *it;
        Object& root = canvas->GetObject();
        if (&root == veil) continue;
        if (Object* hit = TopmostUnder(root, point, veil)) return hit;
        if (canvas->blocksTaps && root.WorldRect().Contains(point)) return &root;
    }
    return nullptr;
}

std::string Engine::OutOfReach(const Object& object, const Object* veil) {
    const Vec2 centre = object.WorldRect().Center();
    // A finger reaches only what a list shows: a point scrolled out of its viewport is no place to tap.
    for (const Object* up = object.Parent(); up != nullptr; up = up->Parent()) {
        for (const auto& component : up->Components()) {
            if (component->ClipsChildren() && !up->WorldRect().Contains(centre)) return "out of view in " + up->Name();
        }
    }
    // Nor what something else covers there.
    Object* hit = Pick(centre, veil);
    for (const Object* up = hit; up != nullptr; up = up->Parent()) {
        if (up == &object) return "";
    }
    return "covered by " + (hit != nullptr ? hit->Path() : std::string("nothing"));
}

std::string Engine::OutOfSight(const Object& object, const Object* veil) {
    std::string why = OutOfReach(object, veil);
    if (!why.starts_with("covered by")) return why;
    const Object* hit = Pick(object.WorldRect().Center(), veil);
    // What stops taps there may lie under the thing (the page's catcher) rather than over it.
    return hit == nullptr || !DrawnOver(*hit, object) ? "" : why;
}

bool Engine::DrawnOver(const Object& a, const Object& b) {
    const auto canvasOf = [](const Object& object) -> const Object* {
        for (const Object* up = &object; up != nullptr; up = up->Parent()) {
            if (const Canvas* canvas = up->GetComponent<Canvas>(); canvas != nullptr && canvas->IsLive()) return up;
        }
        return nullptr;
    };
    const Object* canvasA = canvasOf(a);
    const Object* canvasB = canvasOf(b);
    if (canvasA != canvasB && canvasA != nullptr && canvasB != nullptr) {
        CanvasesInDrawOrder(pickCanvases_);
        const auto at = [this](const Object* root) {
            return std::find_if(pickCanvases_.begin(), pickCanvases_.end(),
                                [root](Canvas* c) { return &c->GetObject() == root; });
        };
        return at(canvasA) > at(canvasB);
    }
    // In one canvas the later in the tree draws over the earlier; one holding the other is not over it.
    std::vector<const Object*> chainA;
    for (const Object* up = &a; up != nullptr; up = up->Parent()) chainA.push_back(up);
    std::vector<const Object*> chainB;
    for (const Object* up = &b; up != nullptr; up = up->Parent()) chainB.push_back(up);
    auto itA = chainA.rbegin();
    auto itB = chainB.rbegin();
    while (itA != chainA.rend() && itB != chainB.rend() && *itA == *itB) {
        ++itA;
        ++itB;
    }
    if (itA == chainA.rbegin() || itA == chainA.rend() || itB == chainB.rend()) return false;
    const auto& siblings = (*itA)->Parent()->Children();
    const auto index = [&siblings](const Object* child) {
        return std::find_if(siblings.begin(), siblings.end(), [child](const auto& each) { return each.get() == child; });
    };
    return index(*itA) > index(*itB);
}

Object* Engine::HitTest(Vec2 point) {
    Object* hit = Pick(point);
    // The tap goes to the picked object or the nearest interactable one holding it, within its canvas.
    for (Object* node = hit; node != nullptr; node = node->Parent()) {
        if (node->IsInteractable()) return node;
        if (node->GetComponent<Canvas>() != nullptr) break;
    }
    return nullptr;
}

bool Engine::TapAt(Vec2 point) {
    Object* hit = HitTest(point);
    return hit != nullptr && Tap(*hit);
}

void Engine::Pause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
    ApplicationPaused.Raise(paused);
}

void Engine::Focus(bool focused) {
    ForEachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
    ApplicationQuitting.Raise();
    quitRequested_ = true;
}

}  // namespace ll

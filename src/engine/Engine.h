#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Geometry.h"
#include "engine/Scene.h"

namespace ll {

class Canvas;

// The frame loop, the current scene and the application's life. One per process.
class Engine {
public:
    static Engine& Get();
    static bool Running();  // an engine exists and owns a scene
    static void Reset();    // drops the scene and every object; tests start clean

    // Scenes ---------------------------------------------------------------------
    // The change happens at the start of the next frame, as on a device.
    void LoadScene(const std::string& name);
    // Builds a scene and takes it down again without enabling or showing it: everything it is built
    // from is read, and whatever refuses to load raises here, before any scene has run.
    void BuildAside(const std::string& name);
    Scene* ActiveScene() { return scene_.get(); }
    const std::string& ActiveSceneName() const;
    bool SceneLoadPending() const { return pendingScene_.has_value(); }
    // Finds by path, first in the scene, then among persistent objects. A path with "**"
    // segments (any depth) gives the first shown match in tree order, else the first hidden one.
    Object* Find(std::string_view path);
    Object& PersistentRoot() { return *persistent_; }
    Event<const std::string&> SceneLoaded;
    // The scene that was active is gone, every object of it destroyed; the next is not built yet.
    Event<> SceneClosed;

    // Frames ---------------------------------------------------------------------
    // One frame of the given real seconds (scaled by Time::timeScale for game time).
    void Step(float realSeconds);
    // Raised after every frame's updates: the store commits here.
    Event<> FrameEnded;

    // Input ----------------------------------------------------------------------
    // Gives a tap to every enabled component of the object. False when hidden or not interactable.
    bool Tap(Object& object);
    // The topmost visible, interactable object under a canvas point.
    Object* HitTest(Vec2 point);
    // The topmost visible object under a point that takes taps or stops them (a panel,
    // a scroll view's viewport), whether or not it is interactable itself. A veil (a layer laid
    // over the screen, as the tutorial's dimming) is looked through, as if it were not shown.
    Object* Pick(Vec2 point, const Object* veil = nullptr);
    // Why a finger cannot reach the middle of a shown object: scrolled out of a list's view
    // ("out of view in List") or under something else ("covered by PATH"); empty when it can.
    std::string OutOfReach(const Object& object, const Object* veil = nullptr);
    // The same for something that takes no taps (a title): it is in sight when a tap at its middle
    // lands on it, on what it holds or on what holds it (the card it is written on).
    std::string OutOfSight(const Object& object, const Object* veil = nullptr);
    // Whether a is drawn over b: on a later canvas, or later in the tree of the same one.
    bool DrawnOver(const Object& a, const Object& b);
    // Live canvases, lowest sort order first; equal orders keep tree order.
    std::vector<Canvas*> CanvasesInDrawOrder();
    // The same into a list the caller keeps, so that drawing a frame allocates nothing.
    void CanvasesInDrawOrder(std::vector<Canvas*>& canvases);
    bool TapAt(Vec2 point);
    Vec2 screenSize{1080.0F, 1920.0F};

    // Application ----------------------------------------------------------------
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    Event<bool> ApplicationPaused;
    Event<> ApplicationQuitting;

    void QueueDestroy(Object* object) { destroyQueue_.push_back(object); }
    // Raised as an object's memory goes, for code that keeps an object between events.
    Event<const Object&> ObjectFreed;
    // Every component of the scene and the persistent objects, in tree order.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> found;
        CollectComponents(found, includeInactive);
        return found;
    }

private:
    Object* FindPattern(std::string_view pattern);
    friend class Object;
    Engine();
    // Called by every object as it is freed, while an engine exists.
    static void Forget(const Object& object);
    void SwitchScene();
    void FlushDestroyed();
    template <class T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive = false) {
        if (scene_) scene_->Root().GetComponentsInChildren<T>(out, includeInactive);
        persistent_->GetComponentsInChildren<T>(out, includeInactive);
    }
    // Hands f the components of the scene and the persistent objects, in tree order.
    template <class F>
    void ForEachComponent(F&& f);
    template <class F>
    void ForEachLiveComponent(F&& f);

    std::optional<std::string> pendingScene_;
    std::vector<Object*> destroyQueue_;
    // Reused by every frame so that the loop allocates nothing once warmed up.
    std::vector<Component*> frameComponents_;
    std::vector<Canvas*> pickCanvases_;
    bool quitRequested_ = false;
    // Last, so that they go first: objects freed with the engine still find the queue
    // and the events they tell.
    std::unique_ptr<Object> persistent_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace ll

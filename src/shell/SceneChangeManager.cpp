/*
 * Moves the game from one scene to another behind a black overlay. The static entry points do
 * nothing without an instance; with one they start Opening, which fades to black, loads the scene,
 * waits for it and fades back in. The fades and the dots run as sequences beside it, and their
 * stored numbers let a newer one replace the old and let the queries tell which fade is running.
 */
#include "shell/SceneChangeManager.h"

#include <algorithm>
#include <functional>

#include "core/TimeController.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ll {

void SceneChangeManager::OnSetMeInstance() {
    if (overlay != nullptr) overlay->SetActive(false);
}

// The keeper of the first scene stays; one that a later scene brings along goes.
void SceneChangeManager::OnFindOtherInstance() { GetObject().Destroy(); }

void SceneChangeManager::OpenGame() {
    if (SceneChangeManager* self = TryInstance()) self->Open("Game");
}

void SceneChangeManager::OpenMenuMain() {
    if (SceneChangeManager* self = TryInstance()) self->Open("Menu");
}

// The epitaph is opened by the menu itself (the archive card to show is remembered there).
void SceneChangeManager::OpenMenuEpitaph(bool /*isWin*/) { OpenMenuMain(); }

// Covers the fade to black alone, not the load that follows it.
bool SceneChangeManager::IsBlindingNow() {
    const SceneChangeManager* self = TryInstance();
    return self != nullptr && self->IsSequenceRunning(self->blinding_);
}

bool SceneChangeManager::IsDeBlindingNow() {
    const SceneChangeManager* self = TryInstance();
    return self != nullptr && self->IsSequenceRunning(self->deBlinding_);
}

void SceneChangeManager::Open(const std::string& scene) {
    StopSequence(opening_);
    opening_ = StartSequence(Opening(scene));
}

// Both fades write the same image and overlay, so whichever is running is stopped before the next
// one starts.
void SceneChangeManager::StartFade(bool blinding) {
    StopSequence(blinding_);
    StopSequence(deBlinding_);
    if (blinding) {
        blinding_ = StartSequence(Blinding(0.0F, 1.0F));
    } else {
        deBlinding_ = StartSequence(Blinding(1.0F, 0.0F));
    }
}

// The name is taken by value because the sequence outlives the caller's string across its waits.
Sequence SceneChangeManager::Opening(std::string scene) {
    const bool game = scene == "Game";
    StartFade(true);
    // By default this waits 0.3 + 0.4 = 0.7 seconds, which leaves the 0.3 second fade a margin to
    // reach black before the load begins.
    co_await RealSeconds(timeBlind + debugTime);

    if (loading != nullptr) loading->SetActive(true);
    StopSequence(dots_);
    dots_ = StartSequence(Dots());
    Engine::Get().LoadScene(scene);
    // A named condition: a capturing lambda made inside the co_await expression is destroyed twice by g++ 12.
    std::function<bool()> loaded = [scene] {
        // Both tests are needed: when the scene already active is loaded again, its name matches
        // before the load is done.
        return !Engine::Get().SceneLoadPending() && Engine::Get().ActiveSceneName() == scene;
    };
    co_await Until(loaded);

    if (game) TimeController::SetPause(true);
    co_await RealSeconds(debugTime);

    StopSequence(dots_);
    if (loading != nullptr) loading->SetActive(false);
    StartFade(false);
    co_await RealSeconds(timeBlind + debugTime);
    if (game) TimeController::SetPause(false);
}

Sequence SceneChangeManager::Blinding(float from, float to) {
    if (overlay != nullptr) overlay->SetActive(true);
    const auto show = [this, from, to](float t) {
        // Alpha moves in a straight line: fading from 1 to 0 over 0.3 seconds, t = 0.075 gives
        // 0.75. The clamp stops the last step from overshooting.
        if (blind != nullptr) blind->color = Color::Black().WithAlpha(from + (to - from) * std::clamp(t / timeBlind, 0.0F, 1.0F));
    };
    float t = 0.0F;
    show(t);
    while (t < timeBlind) {
        co_await RealSeconds(dt);
        t += dt;
        show(t);
    }
    show(timeBlind);
    // A transparent overlay is switched off, while a black one stays on to cover the load.
    if (to <= 0.0F && overlay != nullptr) overlay->SetActive(false);
}

Sequence SceneChangeManager::Dots() {
    int count = 1;
    while (true) {
        if (dots != nullptr) dots->SetText(std::string(static_cast<size_t>(count), '.'));
        co_await RealSeconds(pointDelay);
        // Runs through 1, 2, 3 and 0 dots and never ends by itself; Opening has to stop it.
        count = (count + 1) % 4;
    }
}

}  // namespace ll

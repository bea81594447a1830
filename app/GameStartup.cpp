#include "app/GameStartup.h"

#include "app/GameRegistration.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "foundation/SaveManager.h"
#include "platform/DataFolder.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"
#include "platform/RandomSource.h"
#include "platform/SqlitePreferences.h"
#include "services/PushNotificationConfig.h"
#include "services/ServicesStartup.h"

namespace ll {

void StartGame(const LaunchOptions& options) {
    Log::SetEcho(options.log);
    if (options.dataDir) DataFolder::Set(*options.dataDir);
    // The headless driver always runs on a clock that moves only with its frames.
    if (options.clock || options.headless) {
        Clock::Install(std::make_unique<ManualClock>(options.clock.value_or(SystemClock().Now())));
    } else {
        Clock::Install(std::make_unique<SystemClock>());
    }
    if (options.seed) Random::Seed(*options.seed);

    RegisterGame();
    Engine& engine = Engine::Get();
    // Every designer file is read before the menu, on a store of no consequence: a bad one stops the
    // start with the line naming it, before the player's store is even opened.
    Prefs::Install(std::make_unique<MemoryPreferences>());
    for (const char* scene : {"Menu", "Game"}) {
        if (SceneBuilders::Has(scene)) engine.BuildAside(scene);
    }
    // The reminders' texts are a designer file too, though the first reminder is set much later.
    PushNotificationConfig::GameTitle();
    Prefs::Install(
        std::make_unique<SqlitePreferences>(DataFolder::Get() / SqlitePreferences::FileName, SaveManager::KEY_SlotPrefix));
    // The store commits once per frame and whenever the game may be killed next.
    static Subscriptions storeCommits;
    storeCommits.Clear();
    storeCommits += engine.FrameEnded.Join([] { Prefs::Commit(); });
    storeCommits += engine.ApplicationPaused.Join([](bool) { Prefs::Commit(); });
    storeCommits += engine.ApplicationQuitting.Join([] { Prefs::Commit(); });
    // The kit and the studio's services start before the first scene appears.
    StartServices(options.editor);
    engine.LoadScene(SceneBuilders::Has("Menu") ? "Menu" : "Game");
}

void StopGame() {
    Engine::Get().Quit();
    Prefs::Commit();
    // The objects go while the audio and drawing devices they hold still exist.
    Engine::Reset();
}

}  // namespace ll

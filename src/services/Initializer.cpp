/*
 * Runs the start-up sequence for the services. The first instance makes its object persistent and
 * starts Run; a later one queues its own object for removal. Run stops with a logged error at the
 * first of its checked failures, and finished_ then stays false.
 */
#include "services/Initializer.h"

#include "publisher/AsyncResult.h"
#include "publisher/KorvalinCommon.h"
#include "publisher/KorvalinPublishing.h"
#include "services/CloudMessaging.h"
#include "services/PushNotificationsManager.h"

namespace ll {

void Initializer::OnSetMeInstance() {
    GetObject().persistent = true;
    StartSequence(Run());
}

// Removed at the end of the frame: the engine is still enabling this very component.
void Initializer::OnFindOtherInstance() { Engine::Get().QueueDestroy(&GetObject()); }

void Initializer::ReportUnhandled(const std::string& what) { Log::Error("Unhandled error during start-up: " + what); }

Sequence Initializer::Run() {
    try {
        KorvalinCommon::Create();
        KorvalinPublishing::Create();
    } catch (const std::exception& error) {
        ReportUnhandled(error.what());
        co_return;
    }
    AsyncResult kit;
    co_await KorvalinPublishing::InitAsync(kit);
    if (kit.Failed()) {
        ReportUnhandled(kit.Message());
        co_return;
    }
    Log::Info("Initializing managers...");
    // A failed dependency check in here does not stop the sequence, which goes on to the
    // reminders.
    co_await CloudMessaging::InitAsync();
    // Checked before the wait below, which would otherwise go through a null pointer.
    if (_pushNotificationsManager == nullptr) {
        ReportUnhandled("the Initializer has no push notification manager");
        co_return;
    }
    co_await _pushNotificationsManager->InitAsync();
    Log::Info("Managers initialized");
    finished_ = true;
}

}  // namespace ll

#pragma once
#include "engine/Singleton.h"

namespace ll {
class PushNotificationsManager;

// Brings up every service outside the game rules, each step waiting for the
// one before: the publisher kit, then cloud messaging, then the reminders.
// Nothing waits for it. A second Initializer removes its whole object, so the
// sequence runs once per process.
class Initializer : public Singleton<Initializer> {
public:
    static constexpr const char* TypeName = "Initializer";

    PushNotificationsManager* _pushNotificationsManager = nullptr;

    bool Finished() const { return finished_; }

protected:
    void OnSetMeInstance() override;
    void OnFindOtherInstance() override;

private:
    Sequence Run();
    static void ReportUnhandled(const std::string& what);

    bool finished_ = false;
};

}  // namespace ll

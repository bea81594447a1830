#pragma once
#include <string>

#include "platform/analytics/ServiceJournal.h"

namespace ll {

// Our stand-in for the Firebase services (analytics and their dependency check).
class FirebaseService {
public:
    static FirebaseService& Shared();

    // The dependency check's answer, "Available" when the services can run.
    // A desktop has nothing to repair; tests can make it answer otherwise.
    std::string CheckAndFixDependencies();
    void SetDependencyStatus(std::string status) { dependencyStatus_ = std::move(status); }
    void TakeDefaultApp();
    void LogEvent(const std::string& name, const EventFields& parameters = {});

private:
    ServiceJournal journal_{"firebase"};
    std::string dependencyStatus_ = "Available";
};

}  // namespace ll

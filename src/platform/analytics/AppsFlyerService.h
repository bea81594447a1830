#pragma once
#include <map>
#include <string>

#include "platform/analytics/ServiceJournal.h"

namespace ll {

// Our stand-in for the attribution service: it keeps the calls it would make in its journal.
class AppsFlyerService {
public:
    static AppsFlyerService& Shared();

    void InitSdk(const std::string& devKey, const std::string& appId);
    void SetIsDebug(bool debug);
    void EnableTcfDataCollection(bool enabled);
    void StartSdk();
    // The service's own identifier of this installation.
    const std::string& GetAppsFlyerId();
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                      const std::map<std::string, std::string>& parameters);

private:
    ServiceJournal journal_{"appsflyer"};
    std::string userId_;
};

}  // namespace ll

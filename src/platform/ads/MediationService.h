#pragma once
#include <functional>
#include <optional>
#include <string>

namespace ll {

// What the mediation service tells about an ad.
struct MediationAdInfo {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    double revenue = 0.0;
};

// One shown ad's impression, with its revenue when the network reports one.
struct ImpressionData {
    std::string adNetwork;
    std::string instanceName;
    std::string adUnit;
    std::string placement;
    std::optional<double> revenue;
};

// The service's events; the kit's bridge hooks the ones it uses.
struct MediationEvents {
    std::function<void()> initialized;
    std::function<void()> adReady;
    std::function<void(const MediationAdInfo&)> available;
    std::function<void()> unavailable;
    std::function<void(const std::string& error)> loadFailed;
    std::function<void(const std::string& error, const MediationAdInfo&)> showFailed;
    std::function<void(const MediationAdInfo&)> opened;
    std::function<void()> clicked;
    std::function<void()> rewarded;
    std::function<void()> closed;
    std::function<void(const ImpressionData&)> impression;
};

// The rewarded-video mediation service as the kit expects it.
class MediationService {
public:
    virtual ~MediationService() = default;
    virtual void Init(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetManualLoadRewardedVideo(bool manual) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // The advertiser identifier the service knows; empty when it has none.
    virtual std::string AdvertiserId() const = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    // The service's own progress; the kit calls it once per frame with the real seconds.
    virtual void Poll(float realSeconds) = 0;

    MediationEvents events;
};

}  // namespace ll

#pragma once
#include "engine/Event.h"
#include "engine/Singleton.h"
#include "foundation/AdSource.h"
#include "platform/DateTime.h"

namespace ll {

class RewardedVideoSource;
struct Study;
struct Work;

// What an ad being shown is for.
struct AdRequest {
    AdSource source = AdSource::Default;
    Study* study = nullptr;  // the course of a Study ad
    Work* work = nullptr;    // the job that gains a month with a WorkExperience ad
};

// The one gate every rewarded ad passes through: it knows whether an ad can be shown,
// holds the game and its music while one plays, records what was watched, counts the ads of
// the rewards that take several, and announces every completed ad with its source, so the
// owner of each reward hands it out (the character its health, mood and work time).
class AdsController : public Singleton<AdsController> {
public:
    static constexpr const char* TypeName = "AdsController";
    static constexpr int CatAdsMax = 4;
    static constexpr int DogAdsMax = 4;
    static constexpr int ParrotAdsMax = 4;
    static constexpr int ResuscitationAdsMax = 4;
    static constexpr int HealthReward = 20;
    static constexpr int MoodReward = 20;
    static constexpr int WorkTimeRewardMinutes = 2;

    static constexpr float DefaultWorkAdCooldownMinutes = 10.0F;
    float workAdCooldownMinutes = DefaultWorkAdCooldownMinutes;

    static inline Event<> AdAvailabilityChanged;
    // Every completed ad, once the gate has recorded and counted it: the owner of its reward
    // (the character, a course, a job, the revival screen, the games, the free money) hands it out.
    static inline Event<AdSource> OnAdCompleted;
    static inline Event<AdSource> AdFailed;
    // True while an ad plays over the game; the clock stands still meanwhile.
    static inline Event<bool> AdShowing;
    // The work ad button was tapped while its ad cools down: the shop opens instead.
    static inline Event<> ShopRequested;

    static bool IsAdAvailable() { return isAdAvailable_; }
    // The request of the ad being shown; a later request replaces it.
    static const AdRequest& Buffered() { return buffered_; }

    static void ShowAd(AdSource source, Study* study = nullptr);
    // The work-time boost ad, or the shop while it cools down.
    static void ShowWorkAd();
    // A month of experience for `neededWork`, the job that the detail panel's job asks for.
    static void ShowWorkExperienceAd(Work* neededWork);
    static DateTime WorkAdReadyAt();
    static bool IsWorkAdReady();

    // This life's counters; with no gate in the scene they read the save slot.
    static int CatAds();
    static int DogAds();
    static int ParrotAds();
    static int ResuscitationAds();
    static void SetParrotAds(int count);
    static void SetResuscitationAds(int count);
    // Ads completed in this life, and when an ad of a source last completed (real time).
    static int TotalAds();
    static DateTime LastAdTime(AdSource source);

    void CheckCurrentAvailability(bool ignoreStatusChange);

protected:
    void OnEnabled() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The field of a counted source (Cat, Dog, Parrot, Resuscitation); none for the others.
    int* CounterField(AdSource source);
    static int Count(AdSource source);
    static void SetCount(AdSource source, int count);
    void LoadCounters();
    void JoinSource();
    Sequence PollAvailability();
    void Show(const AdRequest& request);
    void HandleAdCompleted();
    void HandleAdClosed();
    void HandleAdShowFailed();
    void ResumeGame();
    void CountAd(AdSource source);

    static inline bool isAdAvailable_ = false;
    static inline AdRequest buffered_;
    int catAds_ = 0;
    int dogAds_ = 0;
    int parrotAds_ = 0;
    int resuscitationAds_ = 0;
    bool loaded_ = false;
    bool gamePaused_ = false;
    RewardedVideoSource* joined_ = nullptr;
    Subscriptions sourceEvents_;
};

}  // namespace ll

#include "KitFixture.h"
#include "engine/Canvas.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "foundation/LocalizationController.h"
#include "platform/ads/LocalMediationService.h"
#include "publisher/IronSourceMediation.h"
#include "publisher/KorvalinPublishing.h"
#include "views/publisher/AdPlaceholder.h"

namespace ll {
namespace {

using Json = nlohmann::json;

class MediationTest : public KitFixture {
protected:
    // Starts advertisement on `service` (our stand-in made by the kit when none) and records the listener's events.
    void StartAdvertisement(std::unique_ptr<LocalMediationService> service = nullptr) {
        // The raw pointer is taken before the move, because the service belongs to Advertisement
        // afterwards. It stays null when a test passes no service, so only tests that pass one may
        // use `service_`.
        service_ = service.get();
        if (service) Advertisement::UseService(std::move(service));
        KorvalinPublishing::Create();
        advertisement_ = &KorvalinPublishing::Advertisement();
        AsyncResult result;
        // The sequence fills `result` while frames run, so the outcome is read only once the
        // sequence has ended, which must happen within ten frames.
        const int id = SequenceOwner().StartSequence(advertisement_->InitAsync(settings_.advertisement, result));
        ASSERT_TRUE(RunFramesUntil([&] { return !SequenceOwner().IsSequenceRunning(id); }, 10));
        ASSERT_FALSE(result.Failed());
        RewardedVideoListener& listener = advertisement_->RewardedVideo;
        // Each call makes a callback with its own label. The labels are string literals, so the
        // captured pointer stays valid for as long as the hook does. Hooks are joined after
        // initialization, so anything raised during it is not in `events_`.
        const auto record = [this](const char* what) {
            return [this, what](const std::string& source) { events_.push_back(std::string(what) + " " + source); };
        };
        hooks_ += listener.OnAdRequested.Join(record("requested"));
        // Opening also passes an AdInfo, so it can't use `record`, whose callbacks take the source
        // alone.
        hooks_ +=
            listener.OnAdOpened.Join([this](const std::string& source, const AdInfo&) { events_.push_back("opened " + source); });
        hooks_ += listener.OnAdClicked.Join(record("clicked"));
        hooks_ += listener.OnAdCompleted.Join(record("completed"));
        hooks_ += listener.OnAdClosed.Join(record("closed"));
        hooks_ += listener.OnAdLoadFailed.Join(record("load failed"));
        hooks_ += listener.OnAdShowFailed.Join(record("show failed"));
    }
    static std::unique_ptr<LocalMediationService> Service(double revenue = 0.0) {
        return std::make_unique<LocalMediationService>(LocalMediationConfig{2.0F, "TestNetwork", revenue});
    }
    void Frames(int count, float seconds = 1.0F / 60.0F) {
        for (int i = 0; i < count; ++i) Engine::Get().Step(seconds);
    }
    // The cast is unchecked, so it holds only while the installed mediation derives from
    // MediationBase.
    int RetryAttempt() const { return static_cast<const MediationBase*>(Advertisement::Mediation())->RetryAttempt(); }

    // Handed to InitAsync, so a test that needs other values changes them before
    // StartAdvertisement.
    PublishingSettings settings_;
    Advertisement* advertisement_ = nullptr;
    LocalMediationService* service_ = nullptr;
    std::vector<std::string> events_;
    // Declared after `events_`, so it is destroyed before the list its callbacks write into.
    Subscriptions hooks_;
};

TEST_F(MediationTest, TheEditorPlaysAWholeAdAtOnce) {
    KitPlatform::Set(RuntimePlatform::Editor);
    StartAdvertisement();
    EXPECT_TRUE(advertisement_->IsInitialized());
    EXPECT_TRUE(advertisement_->RewardedVideo.IsAvailable());
    // No frame runs between this call and the comparison, so all five events have to be raised
    // inside Show itself.
    advertisement_->RewardedVideo.Show("Health");
    EXPECT_EQ(events_, (std::vector<std::string>{"requested Health", "opened Health", "clicked Health", "completed Health",
                                                 "closed Health"}));
    EXPECT_EQ(Engine::Get().Find(AdPlaceholder::ObjectName), nullptr);
}

TEST_F(MediationTest, FailedLoadsAreRetriedAndCountedUntilAnAdArrives) {
    auto service = Service();
    // Queued before the service is handed over, so the very first load already fails. Three
    // failures take the retry count to 3; the next load succeeds and puts it back to 0.
    service->FailNextLoads(3);
    StartAdvertisement(std::move(service));
    Frames(3);
    for (const char* attempt : {"Rewarded video attempt 1", "Rewarded video attempt 2", "Rewarded video attempt 3"}) {
        EXPECT_TRUE(log_.Contains(std::string("[Korvalin] ") + attempt)) << attempt;
    }
    EXPECT_EQ(RetryAttempt(), 3);
    EXPECT_FALSE(advertisement_->RewardedVideo.IsAvailable());
    Frames(1);
    EXPECT_TRUE(log_.Contains("[Korvalin] Rewarded video loaded (TestNetwork)"));
    EXPECT_EQ(RetryAttempt(), 0);
    EXPECT_TRUE(advertisement_->RewardedVideo.IsAvailable());
}

TEST_F(MediationTest, RelaysCarryTheSourceOfTheLastAdShown) {
    StartAdvertisement(Service());
    Frames(1);
    advertisement_->RewardedVideo.Show("Cat");
    // The ad being shown is already loaded, so this failure hits the load that follows its
    // closing. That load has no placement of its own, yet its event still carries "Cat", the last
    // source shown.
    service_->FailNextLoads(1);
    Frames(130, 1.0F / 60.0F);  // the two seconds of the ad, then the next load fails
    EXPECT_EQ(events_,
              (std::vector<std::string>{"requested Cat", "opened Cat", "completed Cat", "closed Cat", "load failed Cat"}));
}

TEST_F(MediationTest, ABridgeThatGoesLeavesNoHookOnTheServiceBehind) {
    const auto service = Service();
    auto bridge = std::make_unique<IronSourceMediation>("key", *service);
    bridge->SubscribeSdkInitializationCompleted([] {});
    bridge->SubscribeImpressionDataReady();
    Subscriptions relays;
    relays += bridge->SubscribeAdOpened([](const std::string&, const AdInfo&) {});
    relays += bridge->SubscribeAdClosed([](const std::string&) {});
    // Makes sure the hooks were really set; otherwise the check after the reset would pass without
    // proving anything.
    ASSERT_TRUE(service->events.opened && service->events.closed && service->events.impression);
    // The service outlives the bridge here, so a callback left in its events would still refer to
    // a destroyed object.
    bridge.reset();
    EXPECT_FALSE(service->events.initialized || service->events.opened || service->events.closed || service->events.impression);
}

TEST_F(MediationTest, AnAdThatEndsAfterItsServiceWentReportsNothing) {
    auto service = Service();
    std::function<void()> finishAd;
    // Instead of showing anything, this presenter keeps the finishing callback, which lets the
    // test end the ad at a moment of its choosing, here after the service is destroyed.
    service->SetPresenter([&](const std::string&, float, std::function<void()> finished) { finishAd = std::move(finished); });
    int rewards = 0;
    service->events.rewarded = [&] { ++rewards; };
    service->Init("key");
    // Two polls of zero seconds are enough to bring an ad in; the assertion below confirms it
    // before the show.
    service->Poll(0.0F);
    service->Poll(0.0F);
    ASSERT_TRUE(service->IsRewardedVideoAvailable());
    service->ShowRewardedVideo("Cat");
    ASSERT_TRUE(finishAd);
    service.reset();
    finishAd();
    EXPECT_EQ(rewards, 0);
}

TEST_F(MediationTest, AShowWithoutAnAdFailsAndLoadsAgain) {
    auto service = Service();
    // Far more failures than the start-up frames can use up, so no ad can be ready when Show is
    // called.
    service->FailNextLoads(100);
    StartAdvertisement(std::move(service));
    advertisement_->RewardedVideo.Show("Dog");
    EXPECT_EQ(events_, (std::vector<std::string>{"requested Dog", "show failed Dog"}));
    EXPECT_TRUE(log_.Contains("[Korvalin] Rewarded video show failed"));
    EXPECT_TRUE(log_.Contains("[Korvalin] No ads to show"));
}

TEST_F(MediationTest, ImpressionsWithRevenueReachFirebaseAndDevToDev) {
    StartAdvertisement(Service(0.25));
    Frames(1);
    advertisement_->RewardedVideo.Show("Work");
    // Read straight after Show with no frame in between: the impression is reported when the ad
    // opens, not when it ends.
    const auto firebase = Events("firebase");
    ASSERT_EQ(firebase.size(), 1U);
    EXPECT_EQ(firebase[0]["name"], "ad_impression");
    EXPECT_EQ(firebase[0]["params"], (Json{{"ad_platform", "ironSource"},
                                           {"ad_source", "TestNetwork"},
                                           {"ad_unit_name", "TestNetwork"},
                                           {"ad_format", "rewarded_video"},
                                           {"currency", "USD"},
                                           {"value", 0.25}}));
    // DevToDev journals the impression under a call name of its own, which Events() filters out,
    // so the raw journal is searched instead.
    bool devToDev = false;
    for (const auto& line : Journal("devtodev")) devToDev = devToDev || line["call"] == "ad_impression";
    EXPECT_TRUE(devToDev);
}

TEST_F(MediationTest, ImpressionsWithoutRevenueAreNotReported) {
    StartAdvertisement(Service(0.0));
    Frames(1);
    advertisement_->RewardedVideo.Show("Work");
    // The whole event list must be empty, so the show may not send Firebase an event of any other
    // name either.
    EXPECT_TRUE(Events("firebase").empty());
}

TEST_F(MediationTest, OnADesktopTheAdIsAFullScreenPlaceholderWithACountdown) {
    // No service is passed below, so the kit builds its own from these settings; the length must
    // be set before StartAdvertisement.
    settings_.advertisement.localMediation.adSeconds = 3.0F;
    LocalizationController::Load(LocalizationController::ReadDictionary(LocalizationController::DictionaryFiles()));
    StartAdvertisement();
    Frames(1);
    advertisement_->RewardedVideo.Show("DefaultRewardedVideo");
    Object* overlay = Engine::Get().Find(AdPlaceholder::ObjectName);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetComponent<Canvas>()->sortOrder, AdPlaceholder::SortOrder);
    EXPECT_TRUE(overlay->GetComponent<Canvas>()->blocksTaps);
    // The first frame only starts the three seconds and the other two take off 0.5 s each, which
    // leaves 2 s on the label.
    Frames(3, 0.5F);  // it starts on the first of them, then counts a second down
    EXPECT_EQ(overlay->Find("Countdown")->GetComponent<Label>()->Text(), "Reward in 2 s");
    // The player reads what the ad is for, never the placement's name.
    EXPECT_EQ(overlay->Find("Placement")->GetComponent<Label>()->Text(), LocalizationController::GetText("ad_reward_after"));
    EXPECT_EQ(events_, (std::vector<std::string>{"requested DefaultRewardedVideo", "opened DefaultRewardedVideo"}));
    // Four more half seconds use up the remaining 2 s. The overlay is gone after this, so the
    // `overlay` pointer must not be used again.
    Frames(4, 0.5F);
    EXPECT_EQ(Engine::Get().Find(AdPlaceholder::ObjectName), nullptr);
    EXPECT_EQ(events_, (std::vector<std::string>{"requested DefaultRewardedVideo", "opened DefaultRewardedVideo",
                                                 "completed DefaultRewardedVideo", "closed DefaultRewardedVideo"}));
    // The dictionary is shared by the whole process and the fixture's TearDown does not unload it,
    // so the test does.
    LocalizationController::Unload();
}

}  // namespace
}  // namespace ll

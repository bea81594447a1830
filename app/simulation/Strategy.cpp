#include "app/simulation/Strategy.h"

#include <functional>

#include "app/simulation/HintedStrategy.h"
#include "app/simulation/PlayerMoves.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "monetisation/AdsController.h"
#include "platform/ads/LocalMediationService.h"
#include "publisher/IronSourceMediation.h"
#include "publisher/RewardedVideoListener.h"

namespace ll {

namespace {

using namespace PlayerMoves;

// Each life's player differs a little: how low it lets health and mood fall before a boost,
// and how often it forgets to look at the game in a month.
class Attentive : public Strategy {
public:
    void BeginLife(std::mt19937& rng) override {
        threshold_ = std::uniform_real_distribution<float>(55.0F, 80.0F)(rng);
        attention_ = std::uniform_real_distribution<float>(0.7F, 0.95F)(rng);
    }
    void Month(std::mt19937& rng) override {
        if (std::uniform_real_distribution<float>(0.0F, 1.0F)(rng) > attention_) return;
        UseBoostsBelow(threshold_);
        Act();
        CollectGoals();
    }

protected:
    virtual void Act() = 0;

private:
    float threshold_ = 70.0F;
    float attention_ = 1.0F;
};

class Idle final : public Strategy {
public:
    std::string_view Name() const override { return "idle"; }
    void Month(std::mt19937&) override {}
};

// Keeps up what the next job asks for, one course at a time, and takes a job as soon as it can.
class Cautious : public Attentive {
public:
    std::string_view Name() const override { return "cautious"; }

protected:
    void Act() override {
        Climb();
        TakeCourses(1);
    }
};

// Spends on the best possession it can pay for, whatever it costs to keep.
class Greedy final : public Attentive {
public:
    std::string_view Name() const override { return "greedy"; }

private:
    void Act() override {
        BuyBestAffordable();
        Climb();
        TakeCourses(2);
    }
};

// Fills both course slots before it looks at the next job.
class Studious final : public Attentive {
public:
    std::string_view Name() const override { return "studious"; }

private:
    void Act() override {
        TakeCourses(2);
        Climb();
    }
};

// Plays like the cautious player and, once old enough, spins the roulette on a colour and pulls the
// slot machine every month with what it can spare.
class Gambler final : public Cautious {
public:
    std::string_view Name() const override { return "gambler"; }

private:
    void Act() override {
        Cautious::Act();
        SpinRoulette(red_ = !red_);
        PullSlot();
    }

    bool red_ = false;
};

// Plays like the cautious player and sits through every rewarded ad the game offers it each month:
// health and mood when they are a reward's worth below the top, the work-time boost when it is
// ready, a month of each course and of the experience the next job asks for. Its ad network always
// has an ad ready.
class WatchesAds final : public Cautious {
public:
    std::string_view Name() const override { return "ads"; }

    void BeginLife(std::mt19937& rng) override {
        Cautious::BeginLife(rng);
        listener_.Init(bridge_);
        bridge_.Init();
        service_.Poll(0.0F);  // the network is up
        lease_ = RewardedVideos::Lend(listener_);
        LoadNext();
    }

private:
    static constexpr float AdSeconds = 1.0F;

    void Act() override {
        Cautious::Act();
        if (Player::Health() <= Player::MaxHealth() - AdsController::HealthReward)
            Watch([] { AdsController::ShowAd(AdSource::Health); });
        if (Player::Mood() <= Player::MaxMood() - AdsController::MoodReward) Watch([] { AdsController::ShowAd(AdSource::Mood); });
        if (AdsController::IsWorkAdReady()) Watch([] { AdsController::ShowWorkAd(); });
        for (Study* study : {ItemsController::CurrentStudy1(), ItemsController::CurrentStudy2()}) {
            if (study != nullptr) Watch([study] { AdsController::ShowAd(AdSource::Study, study); });
        }
        const Work* current = ItemsController::CurrentWork();
        const Work* next = current != nullptr ? current->nextWork : nullptr;
        if (next != nullptr && next->requirement.neededWork != nullptr && next->requirement.neededWorkExp > 0) {
            Work* needed = next->requirement.neededWork;
            Watch([needed] { AdsController::ShowWorkExperienceAd(needed); });
        }
    }

    template <class Show>
    void Watch(Show show) {
        if (LifeEnded() || !AdsController::IsAdAvailable()) return;
        show();
        service_.Poll(AdSeconds * 2.0F);  // sits through the ad to its end
        LoadNext();
    }
    void LoadNext() {
        listener_.Load();
        service_.Poll(0.0F);
        AdsController::Instance().CheckCurrentAvailability(false);
    }

    LocalMediationService service_{LocalMediationConfig{AdSeconds, "Simulated"}};
    IronSourceMediation bridge_{"simulated-app", service_};
    RewardedVideoListener listener_;
    RewardedVideos::Lease lease_;
};

struct Entry {
    const char* name;
    std::function<std::unique_ptr<Strategy>()> make;
};

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries{
        {"idle", [] { return std::make_unique<Idle>(); }},
        {"cautious", [] { return std::make_unique<Cautious>(); }},
        {"greedy", [] { return std::make_unique<Greedy>(); }},
        {"studious", [] { return std::make_unique<Studious>(); }},
        {"gambler", [] { return std::make_unique<Gambler>(); }},
        {"ads", [] { return std::make_unique<WatchesAds>(); }},
        {"hinted", MakeHintedStrategy},
    };
    return entries;
}

}  // namespace

const std::vector<std::string>& Strategy::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Entry& entry : Entries()) list.emplace_back(entry.name);
        return list;
    }();
    return names;
}

std::unique_ptr<Strategy> Strategy::Make(std::string_view name) {
    for (const Entry& entry : Entries()) {
        if (name == entry.name) return entry.make();
    }
    return nullptr;
}

}  // namespace ll

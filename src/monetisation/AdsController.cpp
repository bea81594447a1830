#include "monetisation/AdsController.h"

#include <string>

#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Log.h"
#include "platform/DeviceClock.h"
#include "publisher/Advertisement.h"
#include "publisher/KorvalinPublishing.h"
#include "publisher/RewardedVideoListener.h"
#include "saves/SaveManager.h"

namespace ll {
namespace {

std::string Name(AdSource source) { return std::string(ToString(source)); }

constexpr AdSource CountedSources[] = {AdSource::Cat, AdSource::Dog, AdSource::Parrot, AdSource::Resuscitation};

}  // namespace

// Counters ---------------------------------------------------------------------------------

int* AdsController::CounterField(AdSource source) {
    switch (source) {
        case AdSource::Cat: return &catAds_;
        case AdSource::Dog: return &dogAds_;
        case AdSource::Parrot: return &parrotAds_;
        case AdSource::Resuscitation: return &resuscitationAds_;
        default: return nullptr;
    }
}

int AdsController::Count(AdSource source) {
    AdsController* gate = TryInstance();
    if (gate != nullptr && gate->loaded_) return *gate->CounterField(source);
    return SaveManager::LoadAdsCount(Name(source));
}

void AdsController::SetCount(AdSource source, int count) {
    if (AdsController* gate = TryInstance(); gate != nullptr && gate->loaded_) *gate->CounterField(source) = count;
    SaveManager::SaveAdsCount(Name(source), count);
}

int AdsController::CatAds() { return Count(AdSource::Cat); }
int AdsController::DogAds() { return Count(AdSource::Dog); }
int AdsController::ParrotAds() { return Count(AdSource::Parrot); }
int AdsController::ResuscitationAds() { return Count(AdSource::Resuscitation); }
void AdsController::SetParrotAds(int count) { SetCount(AdSource::Parrot, count); }
void AdsController::SetResuscitationAds(int count) { SetCount(AdSource::Resuscitation, count); }

int AdsController::TotalAds() { return SaveManager::LoadAdsTotalCount(); }
DateTime AdsController::LastAdTime(AdSource source) { return SaveManager::LoadAdsLastTime(Name(source)); }

void AdsController::LoadCounters() {
    for (const AdSource source : CountedSources) *CounterField(source) = SaveManager::LoadAdsCount(Name(source));
    loaded_ = true;
}

// Work ad ----------------------------------------------------------------------------------

DateTime AdsController::WorkAdReadyAt() {
    const float cooldown = Exists() ? TryInstance()->workAdCooldownMinutes : DefaultWorkAdCooldownMinutes;
    return LastAdTime(AdSource::Work).AddMinutes(static_cast<double>(cooldown));
}

bool AdsController::IsWorkAdReady() { return WorkAdReadyAt() < Clock::Now(); }

void AdsController::ShowWorkAd() {
    if (IsWorkAdReady()) {
        ShowAd(AdSource::Work);
    } else {
        ShopRequested.Raise();
    }
}

void AdsController::ShowWorkExperienceAd(Work* neededWork) { Instance().Show({AdSource::WorkExperience, nullptr, neededWork}); }

// Availability -----------------------------------------------------------------------------

RewardedVideoListener* AdsController::FindListener() {
    if (listener != nullptr) return listener;
    KorvalinPublishing* kit = KorvalinPublishing::Instance();
    return kit != nullptr ? &KorvalinPublishing::Advertisement().RewardedVideo : nullptr;
}

void AdsController::JoinListener() {
    RewardedVideoListener* found = FindListener();
    if (found == joined_) return;
    listenerEvents_.Clear();
    joined_ = found;
    if (found == nullptr) return;
    listenerEvents_ += found->OnAdCompleted.Join([this](const std::string&) { HandleAdCompleted(); });
    listenerEvents_ += found->OnAdClosed.Join([this](const std::string&) { HandleAdClosed(); });
    listenerEvents_ += found->OnAdShowFailed.Join([this](const std::string&) { HandleAdShowFailed(); });
}

void AdsController::CheckCurrentAvailability(bool ignoreStatusChange) {
    // The kit may come up after the gate: the listener is looked for again at every check.
    JoinListener();
    const bool previous = isAdAvailable_;
    isAdAvailable_ = joined_ != nullptr && joined_->IsAvailable();
    if (previous != isAdAvailable_ || ignoreStatusChange) AdAvailabilityChanged.Raise();
}

Sequence AdsController::PollAvailability() {
    while (true) {
        co_await RealSeconds(1.0F);
        CheckCurrentAvailability(false);
    }
}

// Showing ----------------------------------------------------------------------------------

void AdsController::ShowAd(AdSource source, Study* study) { Instance().Show({source, study, nullptr}); }

void AdsController::Show(const AdRequest& request) {
    buffered_ = request;
    CheckCurrentAvailability(false);
    if (!isAdAvailable_) {
        AdFailed.Raise(request.source);
        return;
    }
    gamePaused_ = true;
    AdShowing.Raise(true);
    TimeController::SetPause(true);
    joined_->Show(Name(request.source));
}

void AdsController::ResumeGame() {
    // Only what the gate itself paused: a player's own pause stays.
    if (!gamePaused_) return;
    gamePaused_ = false;
    AdShowing.Raise(false);
    TimeController::SetPause(false);
}

void AdsController::HandleAdCompleted() {
    ResumeGame();
    const AdSource source = buffered_.source;
    SaveManager::SaveAdsLastTime(Name(source), Clock::Now());
    SaveManager::SaveAdsTotalCount(SaveManager::LoadAdsTotalCount() + 1);
    ApplyReward(source);
    OnAdCompleted.Raise(source);
}

void AdsController::ApplyReward(AdSource source) {
    switch (source) {
        case AdSource::Health: Player::AddHealth(HealthReward); break;
        case AdSource::Mood: Player::AddMood(MoodReward); break;
        case AdSource::Work: Player::AddWorkTime(WorkTimeRewardMinutes); break;
        case AdSource::Cat:
        case AdSource::Dog:
        case AdSource::Parrot:
        case AdSource::Resuscitation: SetCount(source, Count(source) + 1); break;
        // The course, the job, the revival screen, the games and the free money take theirs from OnAdCompleted.
        default: break;
    }
}

void AdsController::HandleAdClosed() {
    ResumeGame();
    CheckCurrentAvailability(true);
}

void AdsController::HandleAdShowFailed() { ResumeGame(); }

// Life -------------------------------------------------------------------------------------

void AdsController::OnEnabled() {
    if (!loaded_) LoadCounters();
}

void AdsController::Start() {
    CheckCurrentAvailability(true);
    StartSequence(PollAvailability());
    Log::Info("AdsController started");
}

void AdsController::OnDestroy() {
    listenerEvents_.Clear();
    joined_ = nullptr;
    Singleton::OnDestroy();
}

}  // namespace ll

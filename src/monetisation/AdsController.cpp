/*
 * Runs rewarded videos from request to reward. A request is kept in buffered_, the game is held
 * and the installed video source plays; its completed, closed and failed events come back to
 * handlers that release the game and, on completion, stamp, count and announce the ad. Counters
 * live both in fields and in the save slot: reads use the fields once loaded_ is set, writes go to
 * both. A sequence begun in Start looks for the source and its availability again about once a
 * second.
 */
#include "monetisation/AdsController.h"

#include <string>

#include "engine/Log.h"
#include "foundation/RewardedVideos.h"
#include "foundation/SaveManager.h"
#include "foundation/Sounds.h"
#include "platform/DeviceClock.h"
#include "platform/Saturating.h"

namespace ll {
namespace {

std::string Name(AdSource source) { return std::string(ToString(source)); }

// Must name only sources that CounterField has a field for: LoadCounters dereferences its result
// unchecked.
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

// Until LoadCounters has run the fields are still 0, so the save slot answers instead. The source
// must be a counted one, since CounterField gives null for the rest.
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
    // A stamp ahead of the device clock (the clock was set back) is moved to now: the wait is never
    // longer than one cooldown.
    const DateTime now = Clock::Now();
    DateTime last = LastAdTime(AdSource::Work);
    if (now < last) {
        last = now;
        // Storing the moved stamp lets the wait run down: with a ten-minute cooldown, a stamp of
        // 12:00 and a clock set back to 11:30, the ad is due at 11:40. Unsaved, the next call
        // would start the wait afresh from its own time.
        SaveManager::SaveAdsLastTime(Name(AdSource::Work), now);
    }
    return last.AddMinutes(static_cast<double>(cooldown));
}

// The comparison is strict: ten minutes after an ad at 12:00, a clock at exactly 12:10 is still
// too early.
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

void AdsController::JoinSource() {
    RewardedVideoSource* found = RewardedVideos::Installed();
    if (found == joined_) return;
    // The handlers on the former source go first, so only the source in joined_ reports here.
    sourceEvents_.Clear();
    joined_ = found;
    if (found == nullptr) return;
    sourceEvents_ += found->AdCompleted().Join([this](const std::string&) { HandleAdCompleted(); });
    sourceEvents_ += found->AdClosed().Join([this](const std::string&) { HandleAdClosed(); });
    sourceEvents_ += found->AdShowFailed().Join([this](const std::string&) { HandleAdShowFailed(); });
}

void AdsController::CheckCurrentAvailability(bool ignoreStatusChange) {
    // The kit may come up after the gate: its videos are looked for again at every check.
    JoinSource();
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
    // Set before the source is asked to play: a failure reported from inside its Show call then
    // finds the flag up, and ResumeGame can undo the pause.
    gamePaused_ = true;
    Sounds::SetMusicPause(true);
    AdShowing.Raise(true);
    joined_->Show(Name(request.source));
}

void AdsController::ResumeGame() {
    // Only what the gate itself paused: a player's own pause stays.
    if (!gamePaused_) return;
    gamePaused_ = false;
    Sounds::SetMusicPause(false);
    AdShowing.Raise(false);
}

// Records come before the announcement, so listeners already read the new time, total and count.
// The source is copied first because a listener that requests another ad replaces buffered_. When
// the closed event follows, its ResumeGame finds the flag down and does nothing.
void AdsController::HandleAdCompleted() {
    ResumeGame();
    const AdSource source = buffered_.source;
    SaveManager::SaveAdsLastTime(Name(source), Clock::Now());
    SaveManager::SaveAdsTotalCount(SaturatingAdd(SaveManager::LoadAdsTotalCount(), 1));
    CountAd(source);
    OnAdCompleted.Raise(source);
}

void AdsController::CountAd(AdSource source) {
    if (CounterField(source) != nullptr) SetCount(source, SaturatingAdd(Count(source), 1));
}

void AdsController::HandleAdClosed() {
    ResumeGame();
    CheckCurrentAvailability(true);
}

void AdsController::HandleAdShowFailed() { ResumeGame(); }

// Life -------------------------------------------------------------------------------------

void AdsController::OnEnabled() {
    // Enabling again keeps the fields, which SetCount has held equal to the save slot.
    if (!loaded_) LoadCounters();
}

void AdsController::Start() {
    CheckCurrentAvailability(true);
    StartSequence(PollAvailability());
    Log::Info("AdsController started");
}

void AdsController::OnDestroy() {
    // The joined handlers capture this gate, so they must be gone before it is.
    sourceEvents_.Clear();
    joined_ = nullptr;
    Singleton::OnDestroy();
}

}  // namespace ll

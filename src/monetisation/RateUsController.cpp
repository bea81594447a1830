/*
 * Decides when the rating prompt may appear, opens it and reacts to the stars chosen. Open starts
 * a one-second sequence that records the prompt in the device preferences and then shows it;
 * ClickStar picks the look and text, and ClickRate leads to the store page. OnEnabled restores the
 * star, date and count from those preferences, so the limits hold across runs.
 */
#include "monetisation/RateUsController.h"

#include "engine/Log.h"
#include "engine/StringFormat.h"
#include "monetisation/GameClock.h"
#include "platform/DeviceClock.h"
#include "platform/PreferencesStore.h"
#include "platform/links/LinkOpener.h"

namespace ll {

namespace {
constexpr int GoodFrom = 4;
}  // namespace

void RateUsController::OnEnabled() {
    SetStar(Prefs::GetInt(KEY_Star, -1));
    const std::string ticks = Prefs::GetString(KEY_MessageDate, "0");
    try {
        // stoll throws on text that does not start with a number or is out of range. That case and
        // an invalid tick count both end at DateTime::Min, so a damaged date does not hold the
        // prompt back.
        const int64_t value = std::stoll(ticks);
        lastMessageDate_ = DateTime::IsValidTicks(value) ? DateTime::FromTicks(value) : DateTime::Min();
    } catch (const std::exception&) {
        Log::Warning("RateUs: the stored prompt date '" + ticks + "' is no tick count; counted as never");
        lastMessageDate_ = DateTime::Min();
    }
    tryCount_ = Prefs::GetInt(KEY_TryCount, 0);
}

void RateUsController::SetStar(int star) {
    star_ = star;
    Prefs::SetInt(KEY_Star, star);
}

bool RateUsController::MayOpen() const {
    // Counts 0 to 3 pass and 4 does not, so the fourth prompt is the last.
    if (Prefs::GetInt(KEY_Rated, 0) == 1 || tryCount_ > MaxTryCount) return false;
    if ((Clock::Now() - lastMessageDate_).TotalMinutes() < MinutesBetween) return false;
    // A prompt never opens over a game that stands.
    const StoppableClock* clock = GameClock::Installed();
    return clock == nullptr || !clock->isStoped();
}

void RateUsController::Open() {
    if (!MayOpen() || IsSequenceRunning(opening_)) return;
    textKey_ = "RateText0";
    lit_ = 0;
    Changed.Raise();
    opening_ = StartSequence(OpenAfterASecond());
}

Sequence RateUsController::OpenAfterASecond() {
    co_await RealSeconds(1.0F);
    // The game may have been stopped during the wait, so the conditions are asked again. Nothing
    // is counted or dated before this point: a dropped prompt uses up no try.
    if (!MayOpen()) co_return;
    ++tryCount_;
    Prefs::SetInt(KEY_TryCount, tryCount_);
    lastMessageDate_ = Clock::Now();
    Prefs::SetString(KEY_MessageDate, std::to_string(lastMessageDate_.Ticks()));
    look_ = Look::Start;
    // A stored rating of 4 or more is lit again at once. This must follow the reset to
    // Look::Start, which would otherwise wipe out the look ClickStar sets.
    if (star_ > GoodFrom - 1) ClickStar(star_);
    open_ = true;
    Opened.Raise();
}

void RateUsController::Close() {
    if (!open_) return;
    open_ = false;
    Closed.Raise();
}

void RateUsController::ClickStar(int stars) {
    SetStar(stars);
    lit_ = stars;
    look_ = stars < GoodFrom ? Look::Bad : Look::Good;
    textKey_ = stars < GoodFrom ? "RateTextBad" : "RateTextGood";
    Changed.Raise();
}

void RateUsController::ClickRate() {
    Close();
    GoURL(StorePage + packageIdentifier);
    Prefs::SetInt(KEY_Rated, 1);
}

void RateUsController::GoURL(const std::string& url) {
    // The link ends in a setting's identifier: escaped, it can add nothing to the log but its own line.
    const std::string shown = EscapedForLine(url);
    switch (LinkOpener::Open(url)) {
        case LinkOpener::Result::Opened: Log::Info("Opened link " + shown); break;
        case LinkOpener::Result::RefusedScheme: Log::Warning("Not a web or store link, not opened: " + shown); break;
        case LinkOpener::Result::NotOpened: Log::Warning("The desktop could not open " + shown); break;
    }
}

}  // namespace ll

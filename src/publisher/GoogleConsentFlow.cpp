/*
 * Runs the consent steps as a chain of callbacks while one sequence waits for them to end. The
 * path goes from the information update to loading the form and, if consent is required, to
 * showing it. Each callback either starts the next step or sets done_, which releases the waiting
 * sequence. Tracking starts out off and is turned on only by the branches that find it allowed.
 */
#include "publisher/GoogleConsentFlow.h"

#include "publisher/KorvalinLogger.h"

namespace ll {

Sequence GoogleConsentFlow::ProcessAsync(const std::vector<std::string>& testDeviceHashedIds, std::string advertiserId,
                                         AsyncResult& result) {
    // Must be reset before the request, since a callback that ran at once would otherwise have its
    // done_ overwritten.
    done_ = false;
    ConsentRequest request;
    request.debugGeographyEea = true;
    request.testDeviceHashedIds = testDeviceHashedIds;
    request.tagForUnderAgeOfConsent = false;
    try {
        // The callbacks capture `this`, so the flow must stay alive until the last one has run.
        service_.RequestConsentInfoUpdate(request, [this](const std::optional<std::string>& error) { OnInfoUpdated(error); });
    } catch (const std::exception& error) {
        KorvalinLogger::LogError("UMP: Failed to update Google Consent information");
        KorvalinLogger::LogException(error);
        done_ = true;
        result.error = std::current_exception();
        co_return;
    }
    // An ending that forgot to set done_ would leave this wait, and the analytics start behind it,
    // hanging.
    co_await Until([this] { return done_; });
    // Reached after callback errors too, so having an identifier does not mean that tracking is
    // allowed.
    advertisingId_ = advertiserId;
    KorvalinLogger::Log("UMP: Consent flow process finished");
}

void GoogleConsentFlow::OnInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        KorvalinLogger::LogError("UMP: Consent info updated error");
        KorvalinLogger::LogError(*error);
        done_ = true;
        return;
    }
    KorvalinLogger::Log("UMP: Consent info updated");
    if (service_.IsConsentFormAvailable()) {
        KorvalinLogger::Log("UMP: Consent form available");
        service_.LoadForm([this](const std::optional<std::string>& loadError) { OnFormLoaded(loadError); });
        return;
    }
    KorvalinLogger::Log("UMP: Consent form not available");
    // With no form to show, the service's own answer decides.
    trackingEnabled_ = service_.CanRequestAds();
    done_ = true;
}

void GoogleConsentFlow::OnFormLoaded(const std::optional<std::string>& error) {
    if (error) {
        KorvalinLogger::LogError("UMP: Consent form loaded error");
        KorvalinLogger::LogError(*error);
        done_ = true;
        return;
    }
    formLoaded_ = true;
    KorvalinLogger::Log("UMP: Consent form loaded");
    // Any status other than Required skips the form and allows tracking.
    if (service_.Status() == ConsentStatus::Required) {
        service_.ShowForm([this](const std::optional<std::string>& showError) { OnFormDismissed(showError); });
        return;
    }
    KorvalinLogger::Log("UMP: Consent not required");
    trackingEnabled_ = true;
    done_ = true;
}

void GoogleConsentFlow::OnFormDismissed(const std::optional<std::string>& error) {
    // Whatever the player chose, tracking stays off for this run; the next start reads the new status.
    if (error) {
        KorvalinLogger::LogError("UMP: Consent form shown error");
        KorvalinLogger::LogError(*error);
    } else {
        KorvalinLogger::Log("UMP: Consent form shown");
    }
    done_ = true;
}

}  // namespace ll

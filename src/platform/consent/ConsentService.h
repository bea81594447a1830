#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ll {

// The privacy-consent form service as the kit expects it.
struct ConsentRequest {
    bool debugGeographyEea = false;
    std::vector<std::string> testDeviceHashedIds;
    bool tagForUnderAgeOfConsent = false;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// A callback's error text; none when the step succeeded.
using ConsentCallback = std::function<void(const std::optional<std::string>& error)>;

class ConsentService {
public:
    virtual ~ConsentService() = default;
    // May raise at once; otherwise `done` is called when the update ends.
    virtual void RequestConsentInfoUpdate(const ConsentRequest& request, ConsentCallback done) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void LoadForm(ConsentCallback loaded) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void ShowForm(ConsentCallback dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
};

// The answers our stand-in gives; they come from the kit's settings.
struct ConsentAnswers {
    bool updateFailsAtOnce = false;
    std::string updateError;  // empty: the update succeeds
    bool formAvailable = false;
    std::string formLoadError;
    bool consentRequired = false;
    std::string formShowError;
    bool canRequestAds = true;
};

// Our stand-in: it answers from the settings, and remembers in the data folder
// that the player went through the form, so a later start no longer requires it.
class LocalConsentService final : public ConsentService {
public:
    explicit LocalConsentService(ConsentAnswers answers) : answers_(std::move(answers)) {}

    void RequestConsentInfoUpdate(const ConsentRequest& request, ConsentCallback done) override;
    bool IsConsentFormAvailable() const override { return answers_.formAvailable; }
    void LoadForm(ConsentCallback loaded) override;
    ConsentStatus Status() const override;
    void ShowForm(ConsentCallback dismissed) override;
    bool CanRequestAds() const override { return answers_.canRequestAds; }

private:
    static std::string MarkFile();
    ConsentAnswers answers_;
};

}  // namespace ll

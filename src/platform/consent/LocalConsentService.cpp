/*
 * Answers each consent step from the settings and runs the callback before the method returns.
 * What lasts between runs is a mark file: ShowForm writes it when the form shows without an error,
 * and Status looks for it to tell Obtained from Required.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/DataFolder.h"
#include "platform/consent/ConsentService.h"

namespace ll {
namespace {
std::optional<std::string> ErrorOf(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}
}  // namespace

std::string LocalConsentService::MarkFile() { return (DataFolder::Get() / "consent-given").string(); }

void LocalConsentService::RequestConsentInfoUpdate(const ConsentRequest&, ConsentCallback done) {
    // This failure is thrown and done is not called, while an updateError arrives through done.
    if (answers_.updateFailsAtOnce) throw std::runtime_error("The consent information service is not reachable");
    done(ErrorOf(answers_.updateError));
}

void LocalConsentService::LoadForm(ConsentCallback loaded) { loaded(ErrorOf(answers_.formLoadError)); }

ConsentStatus LocalConsentService::Status() const {
    if (!answers_.consentRequired) return ConsentStatus::NotRequired;
    return std::filesystem::exists(MarkFile()) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void LocalConsentService::ShowForm(ConsentCallback dismissed) {
    const auto error = ErrorOf(answers_.formShowError);
    if (!error) {
        std::error_code ignored;
        std::filesystem::create_directories(DataFolder::Get(), ignored);
        // Written before the callback runs, so a caller asking for Status() inside it can already
        // find the mark.
        std::ofstream(MarkFile()) << "shown\n";
    }
    dismissed(error);
}

}  // namespace ll

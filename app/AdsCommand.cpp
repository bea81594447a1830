/*
 * Turns the one word of a driver command into the answer that the local mediation service gives to
 * the next ad shown; any other word fails the line.
 */
#include "app/AdsCommand.h"

#include "app/HeadlessDriver.h"
#include "engine/Console.h"
#include "platform/ads/LocalMediationService.h"
#include "publisher/Advertisement.h"

namespace ll {
namespace {

void AnswerNextAd(const std::vector<std::string>& args, std::ostream&) {
    Console::ExpectArgs(args, 1, "ads ok|fail|close-early");
    using Answer = LocalMediationService::Answer;
    Answer answer = Answer::Ok;
    if (args[0] == "fail") {
        answer = Answer::Fail;
    } else if (args[0] == "close-early") {
        answer = Answer::CloseEarly;
    } else if (args[0] != "ok") {
        throw ConsoleError("usage: ads ok|fail|close-early");
    }
    // The cast gives null when another service is installed, and the line then fails instead of
    // seeming to have worked.
    auto* local = dynamic_cast<LocalMediationService*>(&Advertisement::Service());
    if (local == nullptr) throw ConsoleError("the ads come from another mediation service here");
    local->AnswerNextShow(answer);
}

}  // namespace

void AddAdsCommand() { HeadlessDriver::AddCommand("ads", AnswerNextAd); }

}  // namespace ll

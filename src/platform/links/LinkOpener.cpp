/*
 * Checks a link's scheme against a short allow list, then passes the link to the launcher set with
 * UseLauncher or, when none is set, to the system's opener.
 */
#include "platform/links/LinkOpener.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ll {

bool LinkOpener::IsAllowed(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array<const char*, 3> allowed{"http", "https", "market"};
    // A scheme with nothing after it is refused: "http:" has its colon at 4 and size 5, and 5 > 5
    // is false.
    return std::find(allowed.begin(), allowed.end(), scheme) != allowed.end() && url.size() > colon + 1;
}

LinkOpener::Result LinkOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) return Result::RefusedScheme;
    const bool started = launcher_ ? launcher_(url) : LaunchSystemOpener(url);
    return started ? Result::Opened : Result::NotOpened;
}

void LinkOpener::UseLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

}  // namespace ll

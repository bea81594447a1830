#pragma once
#include <functional>
#include <string>

namespace ll {

// Hands web and store links to the desktop (or the browser). Only http, https and market links leave the game: a link
// from data or a server cannot start a local program or open a local file.
class LinkOpener {
public:
    enum class Result { Opened, RefusedScheme, NotOpened };

    // The scheme before the first ':' is one of the three, in any letter case.
    static bool IsAllowed(const std::string& url);
    static Result Open(const std::string& url);

    // Stands in for the system's opener (tests); false when it could not start.
    using Launcher = std::function<bool(const std::string&)>;
    static void UseLauncher(Launcher launcher);

private:
    // The desktop's opener started with the link as its one argument, or a new browser tab.
    static bool LaunchSystemOpener(const std::string& url);
    static inline Launcher launcher_;
};

}  // namespace ll

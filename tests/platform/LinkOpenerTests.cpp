/*
 * Checks which links LinkOpener lets through and what it answers when a launch works, fails or is
 * refused. The second test puts a recording lambda in the launcher's place, so no browser starts,
 * and takes it out again before it compares the record.
 */
#include <gtest/gtest.h>

#include "platform/links/LinkOpener.h"

namespace ll {
namespace {

TEST(LinkOpener, OnlyWebAndStoreLinksLeaveTheGame) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://example.org/page?x=1", true}, Case{"http://example.org", true},
                          Case{"market://details?id=com.example.game", true}, Case{"HTTPS://EXAMPLE.ORG", true},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"/usr/bin/xterm", false},
                          Case{"--help", false}, Case{"https:", false}, Case{"", false}, Case{"ftp://example.org", false}}) {
        EXPECT_EQ(LinkOpener::IsAllowed(c.url), c.allowed) << c.url;
    }
}

TEST(LinkOpener, TheOpenerGetsTheLinkAsItIsAndRefusedLinksNeverReachIt) {
    std::vector<std::string> launched;
    bool starts = true;
    // Both locals are held by reference: flipping `starts` later changes the answer, and the
    // lambda must be unset before they go out of scope.
    LinkOpener::UseLauncher([&](const std::string& url) {
        launched.push_back(url);
        return starts;
    });
    // Spaces, quotes and `$(` mean something to a shell, so an unaltered copy in `launched` shows
    // that none was applied.
    const std::string tricky = "https://example.org/a b;$(touch x)'\"";
    EXPECT_EQ(LinkOpener::Open(tricky), LinkOpener::Result::Opened);
    EXPECT_EQ(LinkOpener::Open("file:///tmp"), LinkOpener::Result::RefusedScheme);
    starts = false;
    EXPECT_EQ(LinkOpener::Open("market://details?id=x"), LinkOpener::Result::NotOpened);
    LinkOpener::UseLauncher(nullptr);
    EXPECT_EQ(launched, (std::vector<std::string>{tricky, "market://details?id=x"}));
}

}  // namespace
}  // namespace ll

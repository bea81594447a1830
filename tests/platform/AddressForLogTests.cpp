#include <gtest/gtest.h>

#include "platform/http/AddressForLog.h"

namespace ll {
namespace {

TEST(AddressForLog, UserinfoIsLeftOutAndEverythingElseKept) {
    const struct {
        const char* url;
        const char* logged;
    } cases[] = {
        {"https://user:password@example.org/api/healthcheck", "https://example.org/api/healthcheck"},
        {"https://user@example.org:8443/path?q=1", "https://example.org:8443/path?q=1"},
        {"https://a:b@c@example.org/", "https://example.org/"},
        {"https://example.org/path/with@sign", "https://example.org/path/with@sign"},
        {"https://example.org?mail=a@b", "https://example.org?mail=a@b"},
        {"user:password@example.org/x", "example.org/x"},
        {"https://example.org", "https://example.org"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AddressForLog(c.url), c.logged) << c.url;
}

}  // namespace
}  // namespace ll

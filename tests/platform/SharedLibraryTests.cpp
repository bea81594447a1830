#include <gtest/gtest.h>

#include <utility>

#include "platform/SharedLibrary.h"

namespace ll {
namespace {

TEST(SharedLibrary, AMissingLibraryOrFunctionBindsNothing) {
    const SharedLibrary missing({"libno-such-library-here.so.0"});
    EXPECT_FALSE(missing.Loaded());
    int (*function)(int) = nullptr;
    EXPECT_FALSE(missing.Bind(std::pair{&function, "abs"}));

    // The C library is always there; the second name is tried when the first is missing.
    const SharedLibrary c({"libno-such-library-here.so.0", "libc.so.6"});
    ASSERT_TRUE(c.Loaded());
    int (*absolute)(int) = nullptr;
    ASSERT_TRUE(c.Bind(std::pair{&absolute, "abs"}));
    EXPECT_EQ(absolute(-4), 4);
    EXPECT_FALSE(c.Bind(std::pair{&absolute, "abs"}, std::pair{&function, "no_such_function_here"}));
}

}  // namespace
}  // namespace ll

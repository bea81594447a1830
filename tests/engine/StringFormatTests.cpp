#include <gtest/gtest.h>

#include "engine/StringFormat.h"

namespace ll {
namespace {

TEST(StringFormat, FillsNumberedPlaceholdersAndLeavesTheRest) {
    EXPECT_EQ(Format("Pause set to {0}", true), "Pause set to True");
    EXPECT_EQ(Format("{1} and {0}, {0}", "a", 2), "2 and a, a");
    EXPECT_EQ(Format("{2} {x} {} {", "a"), "{2} {x} {} {") << "what names no argument stays as written";
    // A number too long for any index must not wrap round to a real one.
    EXPECT_EQ(Format("{18446744073709551616}", "zero"), "{18446744073709551616}");
    EXPECT_EQ(Format("{00}", "zero"), "zero");
}

}  // namespace
}  // namespace ll

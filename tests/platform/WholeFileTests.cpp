/*
 * Checks that reading a file returns its exact bytes, or nullopt when there is no file to read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/WholeFile.h"

namespace ll {
namespace {

TEST(WholeFile, ReadsEveryByteOrNothing) {
    const auto folder = std::filesystem::path(LL_TEST_BINARY_DIR) / "whole_file";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string large;
    // A period of 251 shares no factor with power-of-two block sizes, so a lost or repeated block
    // would shift the pattern.
    for (int i = 0; i < 100000; ++i) large += static_cast<char>(i % 251);
    for (const std::string& bytes : {std::string(), std::string("a\0b\r\n", 5), std::string(4096, 'x'), large}) {
        std::ofstream(folder / "file", std::ios::binary) << bytes;
        EXPECT_EQ(ReadWholeFile(folder / "file"), bytes) << bytes.size() << " bytes";
    }
    EXPECT_EQ(ReadWholeFile(folder / "missing"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder), std::nullopt);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ll

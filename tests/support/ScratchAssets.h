/*
 * Lets a test edit designer data without touching the real files. SetUp copies the data folder and
 * points AssetsFolder at the copy, Change rewrites one JSON file there, and TearDown restores the
 * old folder. A test must call Change before the code under test loads that file.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/DataFolder.h"

namespace ll::testing {

// A copy of the designer data in a scratch assets folder, for a test that changes one file of it.
class ScratchAssets : public ::testing::Test {
protected:
    void SetUp() override {
        original_ = AssetsFolder::Get();
        // The process id keeps test processes running side by side apart; a folder left under the
        // same id is removed first.
        folder_ = std::filesystem::temp_directory_path() / ("ll-assets-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::copy(original_ / "data", folder_ / "data", std::filesystem::copy_options::recursive);
        AssetsFolder::Set(folder_);
    }
    void TearDown() override {
        AssetsFolder::Set(original_);
        std::filesystem::remove_all(folder_);
    }

    void Change(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        const auto path = folder_ / "data" / file;
        nlohmann::json data = nlohmann::json::parse(std::ifstream(path));
        change(data);
        // The temporary stream closes at the end of this statement, so the file is complete when
        // Change returns.
        std::ofstream(path) << data.dump(1);
    }

    std::filesystem::path original_;
    std::filesystem::path folder_;
};

}  // namespace ll::testing

#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/MemoryPreferences.h"
#include "platform/PreferencesStore.h"
#include "publisher/KitPlatform.h"

namespace ll {

// A clean kit for every test: its own data folder, an empty store, the desktop platform.
class KitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataFolder_ = std::filesystem::path(LL_TEST_BINARY_DIR) / "test-data" / info->test_suite_name() / info->name();
        std::filesystem::remove_all(dataFolder_);
        std::filesystem::create_directories(dataFolder_);
        DataFolder::Set(dataFolder_);
        Prefs::Install(std::make_unique<MemoryPreferences>());
        KitPlatform::Set(RuntimePlatform::Desktop);
        Engine::Reset();
    }
    void TearDown() override {
        Engine::Reset();
        KitPlatform::Set(RuntimePlatform::Desktop);
    }

    // Every line the stand-in of a service wrote, parsed.
    std::vector<nlohmann::json> Journal(const std::string& service) const {
        std::vector<nlohmann::json> lines;
        std::ifstream file(dataFolder_ / ("analytics-" + service + ".jsonl"));
        for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The events (name and parameters) a service received, in order.
    std::vector<nlohmann::json> Events(const std::string& service) const {
        std::vector<nlohmann::json> events;
        for (const auto& line : Journal(service)) {
            if (line["call"] == "event" || line["call"] == "custom_event") events.push_back(line);
        }
        return events;
    }
    std::string JournalText(const std::string& service) const {
        std::ifstream file(dataFolder_ / ("analytics-" + service + ".jsonl"));
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    std::filesystem::path dataFolder_;
    LogCapture log_;
};

}  // namespace ll

#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/BuildInfo.h"
#include "platform/DataFolder.h"
#include "platform/MemoryPreferences.h"
#include "platform/PreferencesStore.h"
#include "platform/analytics/FacebookService.h"
#include "publisher/Advertisement.h"
#include "publisher/Analytics.h"
#include "publisher/KitPlatform.h"
#include "publisher/PublishingSettings.h"
#include "views/publisher/AdPlaceholderRegistration.h"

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
        owner_ = nullptr;
        ForgetServices();
        // The game installs the placeholder as the stand-in ads' player at start-up.
        RegisterAdPlaceholder();
        WriteSettings(nlohmann::json::object());
        std::ofstream(dataFolder_ / "BuildNumber.txt") << "12";
        BuildInfo::Set("1.0", dataFolder_ / "BuildNumber.txt");
    }
    void TearDown() override {
        Engine::Reset();
        ForgetServices();
        KitPlatform::Set(RuntimePlatform::Desktop);
        PublishingSettings::UseFile({});
        BuildInfo::Restore();
    }

    // Every service stand-in back to a fresh process's state.
    static void ForgetServices() {
        Advertisement::UseService(nullptr);
        Analytics::Forget();
        FacebookService::Shared().Forget();
    }

    // The kit reads these settings (sections and fields left out take their defaults).
    void WriteSettings(const nlohmann::json& settings) {
        const auto file = dataFolder_ / "settings.json";
        std::ofstream(file) << settings.dump(2);
        PublishingSettings::UseFile(file);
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

    // Runs frames until the condition holds; the network answers on another thread, so each frame yields a little.
    bool RunFramesUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            Engine::Get().Step(1.0F / 60.0F);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    // A component of no behaviour of its own, to own the sequences a test starts.
    Component& SequenceOwner() {
        if (owner_ == nullptr) owner_ = &Engine::Get().PersistentRoot().AddChild("Test sequences").AddComponent<Component>();
        return *owner_;
    }

    std::filesystem::path dataFolder_;
    Component* owner_ = nullptr;
    LogCapture log_;
};

}  // namespace ll

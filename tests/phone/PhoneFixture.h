#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Log.h"
#include "engine/data/DesignerData.h"
#include "phone/MobileController.h"
#include "support/GameFixture.h"

namespace ll {

// The game scene with the phone switched on, and a small cast of the test's own when asked.
class PhoneFixture : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        sink_ = Log::AddSink([this](LogLevel, const std::string& line) { log.push_back(line); });
        Rules().minWork = 0;
        // The test moves the game date itself; the clock would add day changes of its own.
        TimeController::SetPause(true);
    }
    void TearDown() override {
        Log::RemoveSink(sink_);
        GameSceneTest::TearDown();
    }

    static MobileController& Rules() { return MobileController::Instance(); }

    // A cast from JSON whose texts all exist.
    static void UseCast(const nlohmann::json& users) {
        const nlohmann::json data = {{"Users", users}};
        Rules().UseCast(MobileCast::Load(DataRecord(data, "test.json", "test"), [](const std::string&) { return true; }));
    }
    static nlohmann::json Result(const std::string& key, int health = 0, int mood = 0, float money = 0.0F) {
        return {{"messageKey", key},
                {"serviceKey", key + "Service"},
                {"changeHealth", health},
                {"changeMood", mood},
                {"changeMoney", money}};
    }
    static nlohmann::json Question(const std::string& key) {
        return {{"messageKey", key},
                {"aNameKey", key + "A"},
                {"aMessageKey", key + "ALine"},
                {"aResult", Result(key + "AResult", 1, 2, 30)},
                {"bNameKey", key + "B"},
                {"bResult", Result(key + "BResult")},
                {"ignoreResult", Result(key + "Ignored", -1, -1, -10)}};
    }
    static nlohmann::json Big(const std::string& name, bool positive, int days = 3) {
        return {{"name", name}, {"IsPositive", positive}, {"dayToChoise", days}, {"mobileEventChoise", Question(name)}};
    }
    static nlohmann::json Fast(const std::string& name, bool positive) {
        return {{"name", name}, {"IsPositive", positive}, {"mobileEventResult", Result(name)}};
    }
    // A list, not a json: a braced single event would be the event itself for some compilers, a list for others.
    static nlohmann::json Contact(const std::string& key, const std::vector<nlohmann::json>& events) {
        return {{"saveKey", key}, {"nameKey", key + "Name"}, {"MobileEvents", events}};
    }

    // A day's check at this game date.
    static void CheckAt(const DateTime& date) {
        Player::SetDateCurrent(date);
        Rules().DailyCheck();
    }
    static MobileUser& User(const std::string& key) { return *Rules().FindUser(key); }
    static std::vector<std::string> Keys(const MobileUser& user) {
        std::vector<std::string> keys;
        for (const auto& message : user.Story) keys.push_back(message->textKey);
        return keys;
    }
    // Lets the timed replies finish.
    static void Settle() { Frames(240, 1.0F / 60.0F); }

    std::vector<std::string> log;

private:
    int sink_ = 0;
};

}  // namespace ll

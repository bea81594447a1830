/*
 * Checks that DeviceHelper asks its device bridge for a fact once and answers later reads from
 * what it kept. The tests hand a bridge to DeviceHelper::Init and then read facts, and a counting
 * bridge shows how many of those reads got through. An empty text or a zero counts as an answer,
 * whereas no value at all is asked for again. The last test runs the desktop bridge instead.
 */
#include "services/DeviceHelper.h"

#include <map>

#include "ServicesFixture.h"

namespace ll {
namespace {

// Answers from a table and counts the calls.
class CountingBridge final : public DeviceBridge {
public:
    bool FindClass(const std::string& className) override { return present && className == DeviceHelper::HelperClass; }
    // The call is counted before the lookup, so unanswered calls count too. A method missing from
    // the table and one listed with nullopt both give no value.
    std::optional<std::string> CallString(const std::string& method) override {
        ++calls[method];
        const auto it = texts.find(method);
        return it != texts.end() ? it->second : std::nullopt;
    }
    int CallInt(const std::string& method) override {
        ++calls[method];
        return 0;
    }
    int64_t CallLong(const std::string& method) override {
        ++calls[method];
        return 0;
    }

    bool present = true;
    std::map<std::string, std::optional<std::string>> texts;
    std::map<std::string, int> calls;
};

class DeviceHelperTest : public ServicesFixture {
protected:
    // The reference is taken before the pointer is moved. Moving a unique_ptr does not move the
    // bridge itself, so the tests can read its counters for as long as DeviceHelper holds it.
    CountingBridge& Install(bool present = true) {
        auto bridge = std::make_unique<CountingBridge>();
        bridge->present = present;
        bridge->texts = {{"getPackageName", "com.example"}, {"getCarrierName", ""}, {"getLocale", std::nullopt}};
        CountingBridge& ref = *bridge;
        DeviceHelper::Init(std::move(bridge));
        return ref;
    }
};

TEST_F(DeviceHelperTest, EachFactIsAskedOnceAndZeroAndEmptyAreAnswers) {
    CountingBridge& bridge = Install();
    EXPECT_TRUE(log_.Contains("DeviceHelper static class found"));
    EXPECT_EQ(DeviceHelper::PackageName(), "com.example");
    EXPECT_EQ(DeviceHelper::PackageName(), "com.example");
    EXPECT_EQ(DeviceHelper::CarrierName(), "");
    EXPECT_EQ(DeviceHelper::CarrierName(), "");
    EXPECT_EQ(DeviceHelper::CPUCores(), 0);
    EXPECT_EQ(DeviceHelper::CPUCores(), 0);
    EXPECT_EQ(DeviceHelper::TotalDiskSpace(), 0.0F);
    EXPECT_EQ(DeviceHelper::RemainingDiskSpace(), 0.0F);
    EXPECT_EQ(DeviceHelper::RemainingDiskSpace(), 0.0F);
    for (const char* method :
         {"getPackageName", "getCarrierName", "getCPUCores", "getExternalStorageSize", "getAvailableExternalStorageSize"}) {
        EXPECT_EQ(bridge.calls[method], 1) << method;
    }
}

// Both reads return an empty text, just as the carrier name does, but here the bridge had no value
// to keep. That is why the count is 2 and not 1.
TEST_F(DeviceHelperTest, NoValueAtAllIsAskedForAgain) {
    CountingBridge& bridge = Install();
    EXPECT_EQ(DeviceHelper::Locale(), "");
    EXPECT_EQ(DeviceHelper::Locale(), "");
    EXPECT_EQ(bridge.calls["getLocale"], 2);
}

// Init only logs the missing class; the error comes with the first read.
TEST_F(DeviceHelperTest, WithoutTheHelperClassReadsFail) {
    Install(false);
    EXPECT_TRUE(log_.Contains("DeviceHelper static class is null. Something went wrong"));
    EXPECT_THROW(DeviceHelper::OSVersion(), DeviceBridgeError);
}

TEST_F(DeviceHelperTest, TheDesktopAnswersEveryFact) {
    DeviceHelper::Init(std::make_unique<DesktopDeviceBridge>("com.mossbrook.lifeladder"));
    EXPECT_EQ(DeviceHelper::PackageName(), "com.mossbrook.lifeladder");
    EXPECT_EQ(DeviceHelper::ShortVersionName(), "1.0");
    EXPECT_EQ(DeviceHelper::PackageVersionCode(), "12");
    // Version, time zone, cores and disk space depend on the machine running the test, so only
    // their plausibility is checked.
    EXPECT_FALSE(DeviceHelper::OSVersion().empty());
    EXPECT_FALSE(DeviceHelper::TimeZone().empty());
    EXPECT_GT(DeviceHelper::CPUCores(), 0);
    EXPECT_GT(DeviceHelper::TotalDiskSpace(), 0.0F);
    EXPECT_LE(DeviceHelper::RemainingDiskSpace(), DeviceHelper::TotalDiskSpace());
}

}  // namespace
}  // namespace ll

/*
 * Answers questions about the device by calling methods of the platform helper class by name and
 * remembering what they return. Init must run first, since it takes over the bridge and looks the
 * class up. The text getters share one map and the numeric getters have one slot each, all in a
 * single process-wide State.
 */
#include "services/DeviceHelper.h"

#include <map>

#include "engine/Log.h"

namespace ll {
namespace {
struct State {
    std::unique_ptr<DeviceBridge> bridge;
    bool found = false;
    std::map<std::string, std::string> texts;
    std::optional<int> cpuCores;
    std::optional<float> totalDiskSpace;
    std::optional<float> remainingDiskSpace;
};
State& Current() {
    static State state;
    return state;
}

// Reached only for answers not yet stored. Without a bridge that found the class it throws, so a
// getter called before Init fails instead of answering with an empty value.
DeviceBridge& Bridge() {
    State& state = Current();
    if (!state.bridge || !state.found) throw DeviceBridgeError(std::string(DeviceHelper::HelperClass) + " is not reachable");
    return *state.bridge;
}

std::string Text(const std::string& method) {
    auto& texts = Current().texts;
    if (const auto known = texts.find(method); known != texts.end()) return known->second;
    // No value at all is asked for again next time; an empty text is an answer.
    const std::optional<std::string> answer = Bridge().CallString(method);
    if (!answer) return {};
    texts.emplace(method, *answer);
    return *answer;
}

// `call` runs only while the slot is empty; if it throws, the slot stays empty and the next read
// tries again.
template <class T, class Call>
T Cached(std::optional<T>& slot, Call&& call) {
    if (!slot) slot = static_cast<T>(call(Bridge()));
    return *slot;
}
}  // namespace

void DeviceHelper::Init(std::unique_ptr<DeviceBridge> bridge) {
    State& state = Current();
    // A fresh State drops the answers of the earlier bridge, which would otherwise be served for
    // the new one.
    state = State{};
    state.bridge = std::move(bridge);
    state.found = state.bridge && state.bridge->FindClass(HelperClass);
    if (state.found) {
        Log::Info("DeviceHelper static class found");
    } else {
        Log::Error("DeviceHelper static class is null. Something went wrong");
    }
}

bool DeviceHelper::Initialized() { return Current().found; }

std::string DeviceHelper::PackageName() { return Text("getPackageName"); }
std::string DeviceHelper::PackageVersionCode() { return Text("getVersionCode"); }
std::string DeviceHelper::ShortVersionName() { return Text("getVersionName"); }
std::string DeviceHelper::OSVersion() { return Text("getOSVersion"); }
std::string DeviceHelper::DeviceModelName() { return Text("getModelName"); }
std::string DeviceHelper::Locale() { return Text("getLocale"); }
std::string DeviceHelper::TimeZone() { return Text("getTimeZone"); }
std::string DeviceHelper::TimeZoneAbbreviation() { return Text("getTimeZoneAbr"); }
std::string DeviceHelper::CarrierName() { return Text("getCarrierName"); }
std::string DeviceHelper::ScreenDensity() { return Text("getScreenDensity"); }

int DeviceHelper::CPUCores() {
    return Cached(Current().cpuCores, [](DeviceBridge& bridge) { return bridge.CallInt("getCPUCores"); });
}
// The whole number is kept as a float, which is exact for every integer only up to 2^24: 16777217
// becomes 16777216.
float DeviceHelper::TotalDiskSpace() {
    return Cached(Current().totalDiskSpace, [](DeviceBridge& bridge) { return bridge.CallLong("getExternalStorageSize"); });
}
float DeviceHelper::RemainingDiskSpace() {
    return Cached(Current().remainingDiskSpace,
                  [](DeviceBridge& bridge) { return bridge.CallLong("getAvailableExternalStorageSize"); });
}

}  // namespace ll

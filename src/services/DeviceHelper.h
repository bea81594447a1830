#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/DeviceBridge.h"

namespace ll {

// Facts about the device and the installed application, each asked of the
// platform helper class once and kept for the run.
class DeviceHelper {
public:
    static constexpr const char* HelperClass = "com.mossbrook.AndroidHelper";

    // Reaches the helper class; run once before the first scene.
    static void Init(std::unique_ptr<DeviceBridge> bridge);
    static bool Initialized();

    static std::string PackageName();
    static std::string PackageVersionCode();
    static std::string ShortVersionName();
    static std::string OSVersion();
    static std::string DeviceModelName();
    static std::string Locale();
    static std::string TimeZone();
    static std::string TimeZoneAbbreviation();
    static std::string CarrierName();
    static std::string ScreenDensity();
    static int CPUCores();
    static float TotalDiskSpace();
    static float RemainingDiskSpace();
};

}  // namespace ll

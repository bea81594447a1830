/*
 * Answers the helper class's methods on a Linux desktop from the system's own sources: uname,
 * environment variables, small system files and the file system. Each Call function matches the
 * method name against a fixed list and raises DeviceBridgeError for a name outside it. Most of the
 * text helpers fall back to a plain default when their source gives nothing, whereas unmeasurable
 * storage is raised as an error.
 */
#include <sys/utsname.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/BuildInfo.h"
#include "platform/DataFolder.h"
#include "platform/device/DeviceBridge.h"

namespace ll {
namespace {
constexpr const char* kHelperClass = "com.mossbrook.AndroidHelper";

// A file that is missing or unreadable gives an empty line, which the callers take as no answer.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string OsVersion() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

std::string ModelName() {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? "Desktop" : product;
}

std::string Locale() {
    // The usual precedence of these variables: the first usable one wins.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string locale(value);
        // Cuts off encoding and modifier: "de_DE.UTF-8" becomes "de_DE". "C.UTF-8" becomes "C",
        // which names no language, so the next variable is tried.
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale != "C" && locale != "POSIX") return locale;
    }
    return "en_US";
}

std::string TimeZoneName() {
    // TZ may start with a colon, which is not part of the name: ":Europe/Berlin" gives
    // "Europe/Berlin".
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') return *tz == ':' ? tz + 1 : tz;
    if (std::string zone = FirstLine("/etc/timezone"); !zone.empty()) return zone;
    std::error_code error;
    const auto target = std::filesystem::read_symlink("/etc/localtime", error).string();
    // "zoneinfo/" is 9 characters long, so "/usr/share/zoneinfo/Europe/Berlin" gives
    // "Europe/Berlin".
    if (const auto at = target.find("zoneinfo/"); !error && at != std::string::npos) return target.substr(at + 9);
    return "UTC";
}

std::string TimeZoneAbbreviation() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    // strftime returns 0 when the text is empty or does not fit, and the buffer must not be used
    // then.
    return std::strftime(text, sizeof text, "%Z", &local) > 0 ? text : "UTC";
}

std::string VersionCode() { return BuildInfo::BuildNumber(); }

std::filesystem::space_info DataSpace() {
    std::error_code error;
    // The data folder may not exist yet, so the loop climbs to the nearest parent that does; that
    // parent's file system is the one measured. A relative path can run out of parents, and then
    // the root is taken.
    auto folder = DataFolder::Get();
    while (!folder.empty() && !std::filesystem::exists(folder, error)) folder = folder.parent_path();
    const auto space = std::filesystem::space(folder.empty() ? std::filesystem::path("/") : folder, error);
    if (error) throw DeviceBridgeError("The storage of " + folder.string() + " cannot be measured: " + error.message());
    return space;
}
}  // namespace

bool DesktopDeviceBridge::FindClass(const std::string& className) { return className == kHelperClass; }

std::optional<std::string> DesktopDeviceBridge::CallString(const std::string& method) {
    if (method == "getPackageName") return packageName_;
    if (method == "getVersionCode") return VersionCode();
    if (method == "getVersionName") return BuildInfo::Version();
    if (method == "getOSVersion") return OsVersion();
    if (method == "getModelName") return ModelName();
    if (method == "getLocale") return Locale();
    if (method == "getTimeZone") return TimeZoneName();
    if (method == "getTimeZoneAbr") return TimeZoneAbbreviation();
    if (method == "getCarrierName") return std::string();  // a desktop has no mobile carrier
    if (method == "getScreenDensity") return std::string("1.0");
    throw DeviceBridgeError("The helper class has no text method " + method);
}

int DesktopDeviceBridge::CallInt(const std::string& method) {
    // The standard library may answer 0 when the number of cores is unknown.
    if (method == "getCPUCores") return static_cast<int>(std::thread::hardware_concurrency());
    throw DeviceBridgeError("The helper class has no whole-number method " + method);
}

int64_t DesktopDeviceBridge::CallLong(const std::string& method) {
    // Both storage sizes are in bytes and are measured anew at each call.
    if (method == "getExternalStorageSize") return static_cast<int64_t>(DataSpace().capacity);
    if (method == "getAvailableExternalStorageSize") return static_cast<int64_t>(DataSpace().available);
    throw DeviceBridgeError("The helper class has no whole-number method " + method);
}

}  // namespace ll

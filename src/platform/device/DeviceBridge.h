#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace ll {

// A call into the platform helper class failed; the message names the method.
class DeviceBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Static calls into a platform helper class, as a phone's bridge offers them.
class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;
    // Whether the helper class can be reached.
    virtual bool FindClass(const std::string& className) = 0;
    // No value at all (as opposed to an empty text) is a valid answer of a text method.
    virtual std::optional<std::string> CallString(const std::string& method) = 0;
    virtual int CallInt(const std::string& method) = 0;
    virtual int64_t CallLong(const std::string& method) = 0;
};

// The desktop's answers to the helper class's methods.
class DesktopDeviceBridge final : public DeviceBridge {
public:
    explicit DesktopDeviceBridge(std::string packageName) : packageName_(std::move(packageName)) {}

    bool FindClass(const std::string& className) override;
    std::optional<std::string> CallString(const std::string& method) override;
    int CallInt(const std::string& method) override;
    int64_t CallLong(const std::string& method) override;

private:
    std::string packageName_;
};

}  // namespace ll

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace ll {

// A console command went wrong; the message says why, in words for the person at the console.
class ConsoleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Named game values and operations, reachable from the debug console and the
// headless driver. Every subsystem registers its own when it is built.
class Console {
public:
    using Getter = std::function<std::string()>;
    using Setter = std::function<void(const std::string&)>;
    using Operation = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

    static void Value(const std::string& name, Getter get, Setter set = nullptr);
    static void Command(const std::string& name, Operation operation);
    // A command that takes no arguments and answers nothing: a button press or one step of a
    // rule, run by hand from the console or the headless driver.
    static void Action(const std::string& name, std::function<void()> action);

    static std::string Get(const std::string& name);
    static void Set(const std::string& name, const std::string& value);
    static std::optional<std::string> Call(const std::string& name, const std::vector<std::string>& args);
    static bool HasValue(const std::string& name);
    static bool HasCommand(const std::string& name);
    static std::vector<std::string> ValueNames();
    static std::vector<std::string> CommandNames();

    // The stable printed forms of values.
    static std::string Print(int64_t value);
    static std::string Print(int value) { return Print(static_cast<int64_t>(value)); }
    static std::string Print(float value);
    static std::string Print(double value) { return Print(static_cast<float>(value)); }
    static std::string Print(bool value);
    static std::string Print(const DateTime& value) { return value.ToString(); }
    static std::string Print(const std::string& value) { return value; }
    static std::string Print(const char* value) { return value; }

    // Parsers that raise ConsoleError naming the text that did not parse.
    static int64_t ParseLong(const std::string& text);
    static int ParseInt(const std::string& text);
    static float ParseFloat(const std::string& text);
    // A number the setter can only use within lowest … highest (both included).
    static float ParseFloatWithin(const std::string& text, float lowest, float highest);
    static bool ParseBool(const std::string& text);
    static DateTime ParseDate(const std::string& text);
    // Checks the count of arguments an operation received.
    static void ExpectArgs(const std::vector<std::string>& args, size_t count, const std::string& usage);

private:
    struct Entry {
        Getter get;
        Setter set;
    };
    static std::map<std::string, Entry>& Values();
    static std::map<std::string, Operation>& Commands();
};

}  // namespace ll

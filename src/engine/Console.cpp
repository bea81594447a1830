/*
 * Keeps two registries keyed by name, one of values and one of operations, and converts between
 * text and typed values. Registration stores callables; Get, Set and Call look a name up and run
 * what was stored, so a setter or operation parses its own text, with the helpers below at hand.
 * Unknown names, writes to read-only values and text that does not parse are raised as
 * ConsoleError.
 */
#include "engine/Console.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ll {

// Built on first use, so a registration that runs during static initialisation still finds a
// constructed map.
std::map<std::string, Console::Entry>& Console::Values() {
    static std::map<std::string, Entry> values;
    return values;
}

std::map<std::string, Console::Operation>& Console::Commands() {
    static std::map<std::string, Operation> commands;
    return commands;
}

// Registering a name again replaces the earlier entry. Entries are not removed here, so what a
// callable captures must stay valid for as long as it can be called.
void Console::Value(const std::string& name, Getter get, Setter set) { Values()[name] = {std::move(get), std::move(set)}; }
void Console::Command(const std::string& name, Operation operation) { Commands()[name] = std::move(operation); }

void Console::Action(const std::string& name, std::function<void()> action) {
    Command(name, [name, action = std::move(action)](const std::vector<std::string>& args) -> std::optional<std::string> {
        ExpectArgs(args, 0, name);
        action();
        return std::nullopt;
    });
}

std::string Console::Get(const std::string& name) {
    const auto it = Values().find(name);
    if (it == Values().end()) throw ConsoleError("unknown value " + name);
    return it->second.get();
}

void Console::Set(const std::string& name, const std::string& value) {
    const auto it = Values().find(name);
    if (it == Values().end()) throw ConsoleError("unknown value " + name);
    // An empty setter marks a read-only value; calling it would throw std::bad_function_call
    // instead of a ConsoleError.
    if (!it->second.set) throw ConsoleError(name + " is read-only");
    it->second.set(value);
}

std::optional<std::string> Console::Call(const std::string& name, const std::vector<std::string>& args) {
    const auto it = Commands().find(name);
    if (it == Commands().end()) throw ConsoleError("unknown operation " + name);
    return it->second(args);
}

bool Console::HasValue(const std::string& name) { return Values().contains(name); }
bool Console::HasCommand(const std::string& name) { return Commands().contains(name); }

std::vector<std::string> Console::ValueNames() {
    std::vector<std::string> names;
    // The map iterates in key order, so names come out sorted, not in order of registration.
    for (const auto& [name, entry] : Values()) names.push_back(name);
    return names;
}

std::vector<std::string> Console::CommandNames() {
    std::vector<std::string> names;
    for (const auto& [name, op] : Commands()) names.push_back(name);
    return names;
}

std::string Console::Print(int64_t value) { return std::to_string(value); }

std::string Console::Print(float value) {
    char buffer[32];
    // Six significant digits hide float noise: 0.1F prints as 0.1, while 1234567 prints as
    // 1.23457e+06.
    std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(value));
    return buffer;
}

std::string Console::Print(bool value) { return value ? "true" : "false"; }

int64_t Console::ParseLong(const std::string& text) {
    int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes a leading minus but no plus. A lone "+" leaves an empty range, which it
    // reports as an error.
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, error] = std::from_chars(begin, end, value);
    if (text.empty() || error != std::errc() || ptr != end) throw ConsoleError("not a whole number: '" + text + "'");
    return value;
}

int Console::ParseInt(const std::string& text) {
    const int64_t value = ParseLong(text);
    // Checked before narrowing: 3000000000 fits in int64_t but not in int.
    if (value < INT32_MIN || value > INT32_MAX) throw ConsoleError("number out of range: '" + text + "'");
    return static_cast<int>(value);
}

float Console::ParseFloat(const std::string& text) {
    if (text.empty()) throw ConsoleError("not a number: ''");
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so a stale ERANGE would
    // reject a good number.
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    // The end check refuses trailing text such as "1.5x"; isfinite refuses "inf" and "nan", which
    // strtof accepts.
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) {
        throw ConsoleError("not a number: '" + text + "'");
    }
    return value;
}

float Console::ParseFloatWithin(const std::string& text, float lowest, float highest) {
    const float value = ParseFloat(text);
    // NaN would pass both comparisons, but ParseFloat has already refused it.
    if (value < lowest || value > highest) {
        throw ConsoleError(text + " is outside " + Print(lowest) + " … " + Print(highest));
    }
    return value;
}

bool Console::ParseBool(const std::string& text) {
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    throw ConsoleError("not true or false: '" + text + "'");
}

DateTime Console::ParseDate(const std::string& text) {
    const auto date = DateTime::Parse(text);
    if (!date) throw ConsoleError("not a date (YYYY-MM-DDTHH:MM:SS): '" + text + "'");
    return *date;
}

void Console::ExpectArgs(const std::vector<std::string>& args, size_t count, const std::string& usage) {
    if (args.size() != count) throw ConsoleError("usage: " + usage);
}

}  // namespace ll

#pragma once
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

std::string ToText(const std::string& value);
std::string ToText(std::string_view value);
std::string ToText(const char* value);
std::string ToText(bool value);
std::string ToText(float value);
std::string ToText(double value);
template <class T>
std::string ToText(const T& value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

// Outside text as it may go into one line of a log or an error: a backslash, a quote and every control
// byte are written as escapes (\n, \t, \x1b, …), so that the text can neither end the line and forge
// another nor move the terminal; other bytes, UTF-8 among them, are kept.
std::string EscapedForLine(std::string_view text);

// Fills "{0}", "{1}", … of a pattern, the placeholder form every text and log line uses.
std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatArgs(pattern, {ToText(args)...});
}

}  // namespace ll

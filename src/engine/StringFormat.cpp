/*
 * Turns values into text, fills numbered placeholders and makes outside text fit for one line. The
 * Format template converts its arguments with the ToText overloads and passes the strings to
 * FormatArgs, so that one works on strings alone. FormatArgs inserts arguments as they are;
 * outside text has to go through EscapedForLine first.
 */
#include "engine/StringFormat.h"

#include <cstdio>

namespace ll {

std::string ToText(const std::string& value) { return value; }
std::string ToText(std::string_view value) { return std::string(value); }
std::string ToText(const char* value) { return value; }
std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(double value) {
    // Six significant digits without trailing zeros: 0.1F widened to double still gives "0.1", and
    // 1234567 gives "1.23457e+06".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}
std::string ToText(float value) { return ToText(static_cast<double>(value)); }

std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const size_t close = pattern.find('}', i);
            // An unclosed brace or an empty "{}" is no placeholder and is copied as it stands.
            if (close != std::string_view::npos && close > i + 1) {
                bool digits = true;
                size_t index = 0;
                for (size_t j = i + 1; j < close; ++j) {
                    if (pattern[j] < '0' || pattern[j] > '9') {
                        digits = false;
                        break;
                    }
                    // Past the last argument the number can only stay out of range; stop before it wraps.
                    if (index <= args.size()) index = index * 10 + static_cast<size_t>(pattern[j] - '0');
                }
                if (digits && index < args.size()) {
                    // The argument is not scanned again, so braces inside it stay. With two
                    // arguments "{1}" is replaced, while "{12}" remains in the text.
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string EscapedForLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        // Unsigned, or UTF-8 bytes would be negative where char is signed and pass for control
        // bytes.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': line += "\\\\"; break;
            case '\'': line += "\\'"; break;
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            case '\t': line += "\\t"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    line += "\\x";
                    line += kHex[byte >> 4];
                    line += kHex[byte & 0xF];
                } else {
                    line += c;
                }
        }
    }
    return line;
}

}  // namespace ll

/*
 * Turns stored JSON text into typed fields and back, with errors that name the member at fault.
 * ParseObject vets the text and yields an object; the ReadValue overloads then check kind and
 * range before they assign. They raise with an empty path, and the list and member readers add
 * their own step through Within as the error travels outward. Text writes a record back in compact
 * form.
 */
#include "foundation/SaveDataJson.h"

#include <cmath>
#include <limits>

namespace ll {
namespace {

std::string Describe(const std::string& path, const std::string& reason) { return path.empty() ? reason : path + ": " + reason; }

// Whole numbers may have been written with a fraction part of zero ("90.0"); anything else is not one.
template <class Integer>
Integer ReadWhole(const RecordJson& json) {
    constexpr auto kMin = std::numeric_limits<Integer>::min();
    constexpr auto kMax = std::numeric_limits<Integer>::max();
    // Unsigned comes first because the library counts unsigned values as integers too:
    // 9223372036854775808 read as int64_t would turn negative and slip past the range check.
    if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(kMax)) throw RecordError("", "whole number out of range");
        return static_cast<Integer>(value);
    }
    if (json.is_number_integer()) {
        const auto value = json.get<int64_t>();
        if (value < kMin || value > kMax) throw RecordError("", "whole number out of range");
        return static_cast<Integer>(value);
    }
    if (json.is_number_float()) {
        const double value = json.get<double>();
        // NaN fails here, as it is unequal to itself; infinity passes and is caught by the range
        // check.
        if (std::trunc(value) != value) throw RecordError("", "expected a whole number");
        // The upper bound is exclusive: the largest 64-bit value is not a double, its successor is.
        if (value < static_cast<double>(kMin) || value >= -static_cast<double>(kMin)) {
            throw RecordError("", "whole number out of range");
        }
        return static_cast<Integer>(value);
    }
    throw RecordError("", "expected a whole number");
}

// Whether the text's lists and objects nest deeper than `deepest`. Counted over the raw text before
// parsing, so a record deep enough to exhaust the stack while being copied or destroyed never
// becomes a document; brackets inside texts do not count.
bool NestsDeeperThan(std::string_view text, int deepest) {
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            if (++depth > deepest) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

}  // namespace

// The base class is built before the members, so the message is composed from path before path is
// moved away.
RecordError::RecordError(std::string path, const std::string& reason)
    : std::runtime_error(Describe(path, reason)), path_(std::move(path)), reason_(reason) {}

// An error without a path takes the member's name alone; a path that starts with a list index is
// joined without a dot.
RecordError RecordError::Within(const std::string& member) const {
    if (path_.empty()) return RecordError(member, reason_);
    return RecordError(member + (path_.front() == '[' ? "" : ".") + path_, reason_);
}

namespace record {

void ReadValue(const RecordJson& json, bool& value) {
    if (!json.is_boolean()) throw RecordError("", "expected true or false");
    value = json.get<bool>();
}

void ReadValue(const RecordJson& json, int& value) { value = ReadWhole<int>(json); }
void ReadValue(const RecordJson& json, int64_t& value) { value = ReadWhole<int64_t>(json); }

// Reads as double first, because converting a value beyond float's range is undefined: 1e39 is
// refused here. The field stays untouched on failure.
void ReadValue(const RecordJson& json, float& value) {
    double wide = 0;
    ReadValue(json, wide);
    if (std::fabs(wide) > std::numeric_limits<float>::max()) throw RecordError("", "number out of range");
    value = static_cast<float>(wide);
}

void ReadValue(const RecordJson& json, double& value) {
    if (!json.is_number()) throw RecordError("", "expected a number");
    value = json.get<double>();
}

void ReadValue(const RecordJson& json, std::string& value) {
    if (!json.is_string()) throw RecordError("", "expected a text");
    value = json.get<std::string>();
}

// Keeps a reference to the value, so the JSON must outlive the reader.
RecordReader::RecordReader(const RecordJson& json) : json_(json) {
    if (!json.is_object()) throw RecordError("", "expected an object");
}

std::optional<RecordJson> ParseObject(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "the text is empty";
        return std::nullopt;
    }
    if (NestsDeeperThan(text, kDeepest)) {
        error = "the text nests lists or objects deeper than " + std::to_string(kDeepest) + " levels";
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check turns into a reason.
    RecordJson json = RecordJson::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "the text is not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "the text is not a JSON object";
        return std::nullopt;
    }
    return json;
}

// The library's default handler raises on invalid UTF-8, hence the explicit replace.
std::string Text(const RecordJson& json) { return json.dump(-1, ' ', false, RecordJson::error_handler_t::replace); }

}  // namespace record
}  // namespace ll

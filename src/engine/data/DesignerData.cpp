/*
 * Reads typed values out of a parsed JSON object and raises DataError as soon as one doesn't fit.
 * The typed readers fetch the value through Field, check its type and range, and only then convert
 * it, reporting through Fail so that messages share one form. Records point into a JSON tree
 * instead of copying it. LoadFile makes a record that keeps its tree alive, and the records taken
 * from it by Object and Objects share that ownership.
 */
#include "engine/data/DesignerData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "engine/data/JsonText.h"
#include "platform/DataFolder.h"
#include "platform/WholeFile.h"

namespace ll {
namespace {
std::string FormatNumber(float number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(number));
    return text;
}
}  // namespace

// Keeps a pointer to json, not a copy. Without owner_, which this constructor leaves empty, the
// caller's document must outlive the record and every record taken from it.
DataRecord::DataRecord(const nlohmann::json& json, std::string file, std::string record)
    : json_(&json), file_(std::move(file)), record_(std::move(record)) {
    if (!json.is_object()) throw DataError(file_ + ": record '" + record_ + "' is not an object");
}

nlohmann::json DataRecord::ParseFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) throw DataError(path.string() + ": the file is missing or cannot be read");
    try {
        return JsonText::Parse(*text);
    } catch (const JsonText::Error& error) {  // a syntax fault or a number past any range
        // The parser's message already holds the line and column, so the path is all that is
        // added.
        throw DataError(path.string() + ": not valid JSON (" + error.what() + ")");
    }
}

DataRecord DataRecord::LoadFile(const std::filesystem::path& relativePath) {
    auto json = std::make_shared<const nlohmann::json>(ParseFile(AssetsFolder::Get() / relativePath));
    // Built from *json before the pointer is moved: the move hands over ownership but leaves the
    // tree where it is, so json_ stays valid. "data/tuning.json" gives the record name "tuning".
    DataRecord record(*json, relativePath.string(), relativePath.stem().string());
    record.owner_ = std::move(json);
    return record;
}

// Never returns, and the readers depend on that: after a failed check they go straight on to use
// the value.
void DataRecord::Fail(const std::string& field, const std::string& reason) const {
    throw DataError(file_ + ": record '" + record_ + "': field '" + field + "' " + reason);
}

// The constructor has made sure of an object, so the lookup by name is valid. The reference points
// into the document and lasts as long as it does.
const nlohmann::json& DataRecord::Field(const std::string& field) const {
    const auto it = json_->find(field);
    if (it == json_->end()) Fail(field, "is missing");
    return *it;
}

std::string DataRecord::String(const std::string& field) const {
    const auto& value = Field(field);
    if (!value.is_string()) Fail(field, "must be a text");
    return value.get<std::string>();
}

float DataRecord::Float(const std::string& field) const {
    const auto& value = Field(field);
    if (!value.is_number()) Fail(field, "must be a number");
    // Checked as a double: a number past the float range has no float value to convert to.
    const auto number = value.get<double>();
    // 1e39 is a fine double but lies past FLT_MAX, about 3.4e38, so it is refused here.
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(FLT_MAX)) Fail(field, "is out of range");
    return static_cast<float>(number);
}

float DataRecord::FloatWithin(const std::string& field, float lowest, float highest) const {
    const float number = Float(field);
    if (number < lowest || number > highest) {
        Fail(field, "is " + FormatNumber(number) + ", outside " + FormatNumber(lowest) + " … " + FormatNumber(highest));
    }
    return number;
}

int DataRecord::Int(const std::string& field) const {
    // Read at 64 bits first, so 3000000000 arrives whole and is refused below instead of being cut
    // to another number.
    const int64_t number = Long(field);
    if (number < INT32_MIN || number > INT32_MAX) Fail(field, "is out of range");
    return static_cast<int>(number);
}

int64_t DataRecord::Long(const std::string& field) const {
    const auto& value = Field(field);
    // Judged by how the number is written: 3.0 is held as a floating value and refused. So is a
    // whole number too large for 64 bits, which the parser keeps as a double.
    if (!value.is_number_integer()) Fail(field, "must be a whole number");
    // A positive number past int64 is kept unsigned by the parser and would wrap negative.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
        Fail(field, "is out of range");
    }
    return value.get<int64_t>();
}

bool DataRecord::Bool(const std::string& field) const {
    const auto& value = Field(field);
    if (!value.is_boolean()) Fail(field, "must be true or false");
    return value.get<bool>();
}

Vec2 DataRecord::Pair(const std::string& field) const {
    const auto& value = Field(field);
    const auto inRange = [](const nlohmann::json& number) {
        return number.is_number() && std::fabs(number.get<double>()) <= static_cast<double>(FLT_MAX);
    };
    // The size is tested before either element is touched, so a shorter list is reported rather
    // than read past its end.
    if (!value.is_array() || value.size() != 2 || !inRange(value[0]) || !inRange(value[1])) {
        Fail(field, "must be a pair of numbers [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

Color DataRecord::ColorValue(const std::string& field) const {
    const std::string text = String(field);
    // Nine characters are '#' and eight digits; seven leave out the alpha.
    const bool withAlpha = text.size() == 9;
    uint32_t rgba = 0;
    // Digits only: a sign, a "0x" or a short run of hex must not pass as a colour.
    const char* digits = text.data() + 1;
    const char* end = text.data() + text.size();
    // The length test stands first, so the digit range is walked only when the text has the right
    // size.
    if ((text.size() != 7 && !withAlpha) || text[0] != '#' ||
        !std::all_of(digits, end, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }) ||
        std::from_chars(digits, end, rgba, 16).ptr != end) {
        Fail(field, "must be a colour like \"#RRGGBB\"");
    }
    if (!withAlpha) return Color::Hex(rgba);
    // The alpha is the lowest byte: "#FF000080" splits into the colour 0xFF0000 and 0x80, which is
    // 128 / 255, about 0.5.
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255.0F);
}

std::string DataRecord::String(const std::string& field, const std::string& fallback) const {
    // A field set to null counts as present, so it raises an error instead of giving the fallback.
    return Has(field) ? String(field) : fallback;
}
float DataRecord::Float(const std::string& field, float fallback) const { return Has(field) ? Float(field) : fallback; }
int DataRecord::Int(const std::string& field, int fallback) const { return Has(field) ? Int(field) : fallback; }
bool DataRecord::Bool(const std::string& field, bool fallback) const { return Has(field) ? Bool(field) : fallback; }

DataRecord DataRecord::Object(const std::string& field) const {
    const auto& value = Field(field);
    if (!value.is_object()) Fail(field, "must be an object");
    DataRecord child(value, file_, record_ + "." + field);
    // The child points inside the same tree, so it shares the owner and may outlive this record.
    // If there is no owner, the child has none either.
    child.owner_ = owner_;
    return child;
}

std::vector<DataRecord> DataRecord::Objects(const std::string& field) const {
    const auto& value = Field(field);
    if (!value.is_array()) Fail(field, "must be a list");
    std::vector<DataRecord> records;
    records.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const auto& element = value[i];
        if (!element.is_object()) Fail(field + "[" + std::to_string(i) + "]", "must be an object");
        // The key makes errors easier to place in a long list. Without a text key, the third
        // element of "levels" in "tuning" is named "tuning.levels[2]".
        const auto key = element.find("key");
        DataRecord record(element, file_,
                          key != element.end() && key->is_string() ? key->get<std::string>()
                                                                   : record_ + "." + field + "[" + std::to_string(i) + "]");
        record.owner_ = owner_;
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<std::string> DataRecord::Strings(const std::string& field) const {
    const auto& value = Field(field);
    if (!value.is_array()) Fail(field, "must be a list of texts");
    std::vector<std::string> texts;
    for (const auto& element : value) {
        // One element of another type refuses the whole list; an empty list is accepted and gives
        // no texts.
        if (!element.is_string()) Fail(field, "must be a list of texts");
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

}  // namespace ll

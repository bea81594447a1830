#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace ll {

// Bad designer data. The message is one line naming the file, the record and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One JSON object of a designer file, with the names needed to report what is wrong in it.
class DataRecord {
public:
    DataRecord(const nlohmann::json& json, std::string file, std::string record);

    // Reads a designer file under assets/ (for example "data/tuning.json") as one record named after the file.
    static DataRecord LoadFile(const std::filesystem::path& relativePath);
    // Reads any JSON file; the errors name the path as given.
    static nlohmann::json ParseFile(const std::filesystem::path& path);

    bool Has(const std::string& field) const { return json_->contains(field); }
    // Required fields: missing or of another type raises DataError.
    std::string String(const std::string& field) const;
    float Float(const std::string& field) const;
    // A number the game can only use within lowest … highest (both included).
    float FloatWithin(const std::string& field, float lowest, float highest) const;
    int Int(const std::string& field) const;
    int64_t Long(const std::string& field) const;
    bool Bool(const std::string& field) const;
    // A pair of numbers [x, y], each within the float range.
    Vec2 Pair(const std::string& field) const;
    // "#RRGGBB" or "#RRGGBBAA".
    Color ColorValue(const std::string& field) const;
    // Optional fields: the fallback when absent, DataError when present with another type.
    std::string String(const std::string& field, const std::string& fallback) const;
    float Float(const std::string& field, float fallback) const;
    int Int(const std::string& field, int fallback) const;
    bool Bool(const std::string& field, bool fallback) const;

    DataRecord Object(const std::string& field) const;
    // Each element of an array of objects, named "<record>.<field>[i]" unless it has a "key".
    std::vector<DataRecord> Objects(const std::string& field) const;
    std::vector<std::string> Strings(const std::string& field) const;

    // Raises DataError for this record and field with the reason.
    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const;

    const nlohmann::json& Json() const { return *json_; }
    const std::string& File() const { return file_; }
    const std::string& Name() const { return record_; }

private:
    const nlohmann::json& Field(const std::string& field) const;
    std::shared_ptr<const nlohmann::json> owner_;  // set when this record owns a whole file
    const nlohmann::json* json_;
    std::string file_;
    std::string record_;
};

}  // namespace ll

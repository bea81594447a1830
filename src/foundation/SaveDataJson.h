#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

// Stored records keep their members in the order their layout defines, so they are built ordered.
using RecordJson = nlohmann::ordered_json;

// A stored record whose text does not fit its layout. The message names the member path and what was expected.
class RecordError : public std::runtime_error {
public:
    RecordError(std::string path, const std::string& reason);
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }
    // The same error seen from one level up: "Story" + "[2].who" gives "Story[2].who".
    RecordError Within(const std::string& member) const;

private:
    std::string path_;
    std::string reason_;
};

namespace record {

// One JSON value into one field; each raises RecordError when the value is of another kind or out of range.
void ReadValue(const RecordJson& json, bool& value);
void ReadValue(const RecordJson& json, int& value);
void ReadValue(const RecordJson& json, int64_t& value);
void ReadValue(const RecordJson& json, float& value);
void ReadValue(const RecordJson& json, double& value);
void ReadValue(const RecordJson& json, std::string& value);

template <class T>
concept NestedRecord = requires(const RecordJson& json) {
    { T::FromJson(json) } -> std::same_as<T>;
};

template <NestedRecord T>
void ReadValue(const RecordJson& json, T& value) {
    value = T::FromJson(json);
}

template <NestedRecord T>
void ReadValue(const RecordJson& json, std::shared_ptr<T>& value) {
    value = std::make_shared<T>(T::FromJson(json));
}

template <class T>
void ReadValue(const RecordJson& json, std::vector<T>& values) {
    if (!json.is_array()) throw RecordError("", "expected a list");
    values.clear();
    for (size_t i = 0; i < json.size(); ++i) {
        T item{};
        try {
            ReadValue(json[i], item);
        } catch (const RecordError& error) {
            throw error.Within("[" + std::to_string(i) + "]");
        }
        values.push_back(std::move(item));
    }
}

// Reads the members a record knows. Members it does not know are ignored, and absent or null
// ones leave the field as the record's constructor set it.
class RecordReader {
public:
    // Raises RecordError unless the value is a JSON object.
    explicit RecordReader(const RecordJson& json);

    template <class T>
    const RecordReader& operator()(const char* member, T& field) const {
        const auto it = json_.find(member);
        if (it == json_.end() || it->is_null()) return *this;
        try {
            ReadValue(*it, field);
        } catch (const RecordError& error) {
            throw error.Within(member);
        }
        return *this;
    }

private:
    const RecordJson& json_;
};

template <class T>
RecordJson ListJson(const std::vector<T>& values) {
    RecordJson list = RecordJson::array();
    for (const auto& value : values) {
        if constexpr (requires { value->ToJson(); }) {
            list.push_back(value->ToJson());
        } else if constexpr (requires { value.ToJson(); }) {
            list.push_back(value.ToJson());
        } else {
            list.push_back(static_cast<T>(value));
        }
    }
    return list;
}

// No stored record nests deeper than a few levels; a text past this is damaged or hostile.
constexpr int kDeepest = 64;

// The JSON object of a stored text, or nullopt with the reason: the text is empty, nests deeper than
// kDeepest, is not valid JSON, or is JSON of another kind than an object.
std::optional<RecordJson> ParseObject(std::string_view text, std::string& error);

// A record of a stored text, or nullopt with the reason (see ParseObject, and the member that does not fit).
template <NestedRecord T>
std::optional<T> Parse(std::string_view text, std::string& error) {
    const auto json = ParseObject(text, error);
    if (!json) return std::nullopt;
    try {
        return T::FromJson(*json);
    } catch (const RecordError& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

// The compact text a record is stored as. Text that is not UTF-8 is written with replacement characters
// instead of failing the save.
std::string Text(const RecordJson& json);

}  // namespace record
}  // namespace ll

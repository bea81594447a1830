#include "foundation/LocalizationController.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/PreferencesStore.h"

namespace ll {
namespace {

struct SharedDictionary {
    LocalizationDictionary dictionary;
    std::unordered_map<std::string, size_t> firstIndex;  // the earlier of two equal keys wins
};

std::unique_ptr<SharedDictionary>& Shared() {
    static std::unique_ptr<SharedDictionary> shared;
    return shared;
}

// One record as the file holds it: a member that is missing or not a string stays empty.
struct RawRecord {
    bool object = false;
    std::optional<std::string> key;
    std::optional<std::string> russian;
    std::optional<std::string> english;
};

// Takes the records of a texts file as the parser meets them, rather than building the whole
// document first: most of the start's text parsing went into the document's maps and strings.
// A member or "records" named twice counts the last time, as in a parsed document.
class DictionaryReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool documentIsObject = false;
    bool recordsIsArray = false;
    std::vector<RawRecord> records;
    std::string error;

    bool null() override { return Value(nullptr, Kind::Scalar); }
    bool boolean(bool) override { return Value(nullptr, Kind::Scalar); }
    bool number_integer(number_integer_t) override { return Value(nullptr, Kind::Scalar); }
    bool number_unsigned(number_unsigned_t) override { return Value(nullptr, Kind::Scalar); }
    bool number_float(number_float_t, const string_t&) override { return Value(nullptr, Kind::Scalar); }
    bool string(string_t& text) override { return Value(&text, Kind::Scalar); }
    bool binary(binary_t&) override { return Value(nullptr, Kind::Scalar); }
    bool start_object(std::size_t) override { return Open(Kind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Kind::Array); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        if (depth_ == 1) topKey_ = name;
        if (depth_ == 3) memberKey_ = name;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& exception) override {
        error = exception.what();
        return false;
    }

private:
    enum class Kind { Scalar, Object, Array };

    bool InRecords() const { return documentIsObject && topKey_ == "records" && recordsIsArray; }

    bool Open(Kind kind) {
        Value(nullptr, kind);
        ++depth_;
        return true;
    }

    bool Close() {
        --depth_;
        return true;
    }

    // A value (or the start of an object or array) at the present depth.
    bool Value(std::string* text, Kind kind) {
        if (depth_ == 0) {
            documentIsObject = kind == Kind::Object;
        } else if (depth_ == 1) {
            if (documentIsObject && topKey_ == "records") {
                records.clear();
                recordsIsArray = kind == Kind::Array;
            }
        } else if (depth_ == 2) {
            if (InRecords()) records.push_back({kind == Kind::Object, {}, {}, {}});
        } else if (depth_ == 3 && InRecords() && records.back().object) {
            std::optional<std::string>* member = Member(records.back());
            if (member != nullptr) *member = text != nullptr ? std::optional<std::string>(std::move(*text)) : std::nullopt;
        }
        return true;
    }

    std::optional<std::string>* Member(RawRecord& record) const {
        if (memberKey_ == "key") return &record.key;
        if (memberKey_ == "russian") return &record.russian;
        if (memberKey_ == "english") return &record.english;
        return nullptr;
    }

    int depth_ = 0;
    std::string topKey_;
    std::string memberKey_;
};

std::string MemberText(std::optional<std::string>& member, const char* name, const std::string& key) {
    if (member) return std::move(*member);
    Log::Warning("Localization record '" + key + "' has no text in \"" + name + "\"");
    return "";
}

}  // namespace

std::vector<std::filesystem::path> LocalizationController::DictionaryFiles() {
    std::vector<std::filesystem::path> files;
    const auto folder = AssetsFolder::Get() / "data" / "texts";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) throw std::runtime_error("Localization folder " + folder.string() + " cannot be read");
    std::sort(files.begin(), files.end());
    return files;
}

LocalizationDictionary LocalizationController::ReadDictionary(const std::vector<std::filesystem::path>& files) {
    LocalizationDictionary dictionary;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("Localization file " + file.string() + " cannot be read");
        // Read whole, then parsed: the parser reads a stream a character at a call.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        DictionaryReader reader;
        // A syntax fault or a number past any range stops the reader.
        if (!nlohmann::json::sax_parse(text, &reader)) {
            throw std::runtime_error("Localization file " + file.string() + " is not valid JSON: " + reader.error);
        }
        if (!reader.documentIsObject || !reader.recordsIsArray) {
            throw std::runtime_error("Localization file " + file.string() + " has no \"records\" array");
        }
        for (RawRecord& record : reader.records) {
            if (!record.object) {
                Log::Warning("Localization file " + file.string() + " holds a record that is not an object");
                continue;
            }
            const std::string key = MemberText(record.key, "key", "?");
            std::string russian = MemberText(record.russian, "russian", key);
            dictionary.records.push_back({key, std::move(russian), MemberText(record.english, "english", key)});
        }
    }
    return dictionary;
}

void LocalizationController::Install(LocalizationDictionary dictionary) {
    auto shared = std::make_unique<SharedDictionary>();
    shared->dictionary = std::move(dictionary);
    for (size_t i = 0; i < shared->dictionary.records.size(); ++i) {
        shared->firstIndex.try_emplace(shared->dictionary.records[i].key, i);
    }
    Shared() = std::move(shared);
}

bool LocalizationController::Loaded() { return Shared() != nullptr; }

void LocalizationController::Unload() { Shared().reset(); }

const LocalizationTextRecord* LocalizationController::FindRecord(const std::string& key) {
    if (!Shared()) throw std::runtime_error("Problems with localization!");
    const auto it = Shared()->firstIndex.find(key);
    return it == Shared()->firstIndex.end() ? nullptr : &Shared()->dictionary.records[it->second];
}

std::optional<LocalizationTextRecord> LocalizationController::GetRecord(const std::string& key) {
    if (const LocalizationTextRecord* record = FindRecord(key)) return *record;
    return std::nullopt;
}

std::string LocalizationController::GetText(const std::string& key) {
    const LocalizationTextRecord* record = FindRecord(key);
    return record != nullptr ? record->english : "";
}

void LocalizationController::SetCurrentLanguage(Language) {
    // Only English is in force: whatever was asked, the store remembers English.
    Prefs::SetInt(KEY_SaveLocalization, static_cast<int>(Language::en));
    LanguageChanged.Raise();
}

void LocalizationController::Awake() {
    // Every controller reloads, also one that the single-instance rule will disable.
    Install(ReadDictionary(DictionaryFiles()));
    SetCurrentLanguage(Language::en);
}

}  // namespace ll

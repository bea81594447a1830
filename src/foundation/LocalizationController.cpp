#include "foundation/LocalizationController.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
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

std::string MemberText(const nlohmann::json& record, const char* member, const std::string& key) {
    const auto it = record.find(member);
    if (it != record.end() && it->is_string()) return it->get<std::string>();
    Log::Warning("Localization record '" + key + "' has no text in \"" + member + "\"");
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
        nlohmann::json document;
        try {
            document = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& error) {  // a syntax fault or a number past any range
            throw std::runtime_error("Localization file " + file.string() + " is not valid JSON: " + error.what());
        }
        const auto records = document.is_object() ? document.find("records") : document.end();
        if (!document.is_object() || records == document.end() || !records->is_array()) {
            throw std::runtime_error("Localization file " + file.string() + " has no \"records\" array");
        }
        for (const auto& record : *records) {
            if (!record.is_object()) {
                Log::Warning("Localization file " + file.string() + " holds a record that is not an object");
                continue;
            }
            const std::string key = MemberText(record, "key", "?");
            dictionary.records.push_back({key, MemberText(record, "russian", key), MemberText(record, "english", key)});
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

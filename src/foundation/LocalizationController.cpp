/*
 * Builds one shared dictionary from JSON text files and answers key lookups in the chosen language
 * and for the character's sex. On Awake the files are listed, streamed through an event reader
 * into raw records, turned into dictionary records, indexed and installed, and then the stored
 * language is applied. Lookups meet in FindRecord, which raises until a dictionary is installed.
 * Language and sex are process-wide values kept apart from the dictionary, so loading again leaves
 * them as they were, while Unload resets them.
 */
#include "foundation/LocalizationController.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/data/JsonText.h"
#include "platform/DataFolder.h"
#include "platform/Installable.h"
#include "platform/PreferencesStore.h"
#include "platform/WholeFile.h"

namespace ll {
namespace {

// firstIndex holds views into the key strings of dictionary.records, so it is filled after the
// records have moved in here. Adding, removing or sorting records later would leave those views
// dangling and shift the indices in both maps.
struct SharedDictionary {
    LocalizationDictionary dictionary;
    // The earlier of two equal keys wins. The keys are the records' own, which stay put once installed.
    std::unordered_map<std::string_view, size_t> firstIndex;
    // The record of a woman's form, by the index of the record it stands in for.
    std::unordered_map<size_t, size_t> femaleForm;
};

// The loaded dictionary, installed as the game's services are; none before the first load.
class Texts : public Installable<Texts, SharedDictionary> {};

Language& Chosen() {
    static Language chosen = Language::en;
    return chosen;
}

Sex& CharacterSex() {
    static Sex sex = Sex::Male;
    return sex;
}

// Folds a value outside the enum into English: a stored 7 cast to Language becomes en before it is
// used or written back.
Language Known(Language language) { return language == Language::ru ? Language::ru : Language::en; }

// One record as the file holds it: a member that is missing or not a string stays empty.
struct RawRecord {
    bool object = false;
    std::optional<std::string> key;
    std::optional<std::string> russian;
    std::optional<std::string> english;
};

// Takes the records of a texts file as the reader meets them, rather than building the whole
// document first: most of the start's text reading went into the document's maps and strings.
// A member or "records" named twice counts the last time, as in a parsed document.
class DictionaryReader final : public JsonText::Events {
public:
    bool documentIsObject = false;
    bool recordsIsArray = false;
    std::vector<RawRecord> records;

    // Values other than text pass a null pointer, so a number or true in a text column ends up
    // like a missing member.
    void Null() override { Value(nullptr, Kind::Scalar); }
    void Bool(bool) override { Value(nullptr, Kind::Scalar); }
    void Integer(int64_t) override { Value(nullptr, Kind::Scalar); }
    void Unsigned(uint64_t) override { Value(nullptr, Kind::Scalar); }
    void Float(double) override { Value(nullptr, Kind::Scalar); }
    void String(std::string_view text) override { Value(&text, Kind::Scalar); }
    void StartObject() override { Open(Kind::Object); }
    void EndObject() override { --depth_; }
    void StartArray() override { Open(Kind::Array); }
    void EndArray() override { --depth_; }
    // Depth 1 is inside the top object, 2 inside the records list, 3 inside one record. member_
    // can also be set by an object at depth 3 under some other top member; that does no harm,
    // because Value checks InRecords before it stores.
    void Key(std::string_view name) override {
        if (depth_ == 1) topIsRecords_ = name == "records";
        if (depth_ == 3)
            member_ = name == "key"       ? &RawRecord::key
                      : name == "russian" ? &RawRecord::russian
                      : name == "english" ? &RawRecord::english
                                          : nullptr;
    }

private:
    enum class Kind { Scalar, Object, Array };
    using Member = std::optional<std::string> RawRecord::*;

    bool InRecords() const { return documentIsObject && topIsRecords_ && recordsIsArray; }

    // Value runs before the depth grows, because an opening bracket is itself a value of the level
    // around it.
    void Open(Kind kind) {
        Value(nullptr, kind);
        ++depth_;
    }

    // A value (or the start of an object or array) at the present depth.
    void Value(const std::string_view* text, Kind kind) {
        if (depth_ == 0) {
            documentIsObject = kind == Kind::Object;
        } else if (depth_ == 1) {
            if (documentIsObject && topIsRecords_) {
                // A repeated "records" drops what the earlier one gave; if the later one is not a
                // list, recordsIsArray turns false and ReadDictionary refuses the file.
                records.clear();
                recordsIsArray = kind == Kind::Array;
            }
        } else if (depth_ == 2) {
            // An element that is not an object still gets an entry, so ReadDictionary can warn
            // about it and records.back() at depth 3 is the element being read.
            if (InRecords()) records.push_back({kind == Kind::Object, {}, {}, {}});
        } else if (depth_ == 3 && InRecords() && records.back().object && member_ != nullptr) {
            // A non-text value clears an earlier text of the same name: "english": "Hi" followed
            // by "english": 5 leaves no English. The object check above keeps items of a list
            // inside "records" from landing in the member an earlier record named.
            records.back().*member_ = text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
        }
    }

    int depth_ = 0;
    bool topIsRecords_ = false;
    Member member_ = nullptr;
};

// Moves the text out, so a member can be taken once. A missing member is logged and becomes empty;
// a text that is present but empty passes without a warning.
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
    // With an error code, a folder that cannot be opened gives the end iterator, so the loop is
    // skipped and the check after it raises.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) throw std::runtime_error("Localization folder " + folder.string() + " cannot be read");
    // Directory order is unspecified, and it would decide which duplicate key wins. Sorted, a key
    // in both a.json and b.json takes its text from a.json.
    std::sort(files.begin(), files.end());
    return files;
}

LocalizationDictionary LocalizationController::ReadDictionary(const std::vector<std::filesystem::path>& files) {
    LocalizationDictionary dictionary;
    for (const auto& file : files) {
        const std::optional<std::string> text = ReadWholeFile(file);
        if (!text) throw std::runtime_error("Localization file " + file.string() + " cannot be read");
        // A new reader per file keeps depth, flags and records of one file out of the next.
        DictionaryReader reader;
        try {
            JsonText::Read(*text, reader);
        } catch (const JsonText::Error& error) {  // a syntax fault or a number past any range
            throw std::runtime_error("Localization file " + file.string() + " is not valid JSON: " + error.what());
        }
        if (!reader.documentIsObject || !reader.recordsIsArray) {
            throw std::runtime_error("Localization file " + file.string() + " has no \"records\" array");
        }
        for (RawRecord& record : reader.records) {
            if (!record.object) {
                Log::Warning("Localization file " + file.string() + " holds a record that is not an object");
                continue;
            }
            // The key is taken first because the next two warnings name it. A record without a key
            // is kept under the empty key.
            const std::string key = MemberText(record.key, "key", "?");
            std::string russian = MemberText(record.russian, "russian", key);
            dictionary.records.push_back({key, std::move(russian), MemberText(record.english, "english", key)});
        }
    }
    return dictionary;
}

// Two passes are needed: a woman's form may come before the record it stands in for, so pairing
// waits until the index is complete. Installing comes last, when both maps are filled.
void LocalizationController::Load(LocalizationDictionary dictionary) {
    auto shared = std::make_unique<SharedDictionary>();
    shared->dictionary = std::move(dictionary);
    shared->firstIndex.reserve(shared->dictionary.records.size());
    for (size_t i = 0; i < shared->dictionary.records.size(); ++i) {
        shared->firstIndex.try_emplace(shared->dictionary.records[i].key, i);
    }
    const std::string_view suffix = FemaleFormSuffix;
    for (size_t i = 0; i < shared->dictionary.records.size(); ++i) {
        const std::string_view key = shared->dictionary.records[i].key;
        // Skips the bare suffix, which names no base record, and repeats of a form already
        // indexed. "Waiter_Female" has 13 characters, and dropping the 7 of the suffix leaves
        // "Waiter" to look up.
        if (key.size() <= suffix.size() || !key.ends_with(suffix) || shared->firstIndex.at(key) != i) continue;
        const auto base = shared->firstIndex.find(key.substr(0, key.size() - suffix.size()));
        if (base == shared->firstIndex.end()) {
            Log::Warning("Localization record '" + std::string(key) + "' is the woman's form of no record");
            continue;
        }
        shared->femaleForm.emplace(base->second, i);
    }
    Texts::Install(std::move(shared));
}

bool LocalizationController::Loaded() { return Texts::Installed() != nullptr; }

void LocalizationController::Unload() {
    Texts::Install(nullptr);
    Chosen() = Language::en;
    CharacterSex() = Sex::Male;
}

// The pointer leads into the installed dictionary and must not be kept across Load or Unload; both
// public callers copy from it before they return. A woman without a form of her own gets the base
// record.
const LocalizationTextRecord* LocalizationController::FindRecord(const std::string& key) {
    const SharedDictionary* shared = Texts::Installed();
    if (shared == nullptr) throw std::runtime_error("Problems with localization!");
    const auto it = shared->firstIndex.find(std::string_view(key));
    if (it == shared->firstIndex.end()) return nullptr;
    if (CharacterSex() == Sex::Female) {
        if (const auto form = shared->femaleForm.find(it->second); form != shared->femaleForm.end())
            return &shared->dictionary.records[form->second];
    }
    return &shared->dictionary.records[it->second];
}

std::optional<LocalizationTextRecord> LocalizationController::GetRecord(const std::string& key) {
    if (const LocalizationTextRecord* record = FindRecord(key)) return *record;
    return std::nullopt;
}

std::string LocalizationController::GetText(const std::string& key) {
    const LocalizationTextRecord* record = FindRecord(key);
    if (record == nullptr) return "";
    // The fallback stays within the record found: a woman's form without Russian text gives its
    // own English, not the base record's Russian.
    const std::string& text = record->Get(Chosen());
    return text.empty() ? record->english : text;
}

Language LocalizationController::CurrentLanguage() { return Chosen(); }

// The choice is set and stored before the event, so a listener that asks for text gets the new
// language. The event is raised even when the language stays the same, which lets Awake announce a
// reloaded dictionary.
void LocalizationController::SetCurrentLanguage(Language language) {
    Chosen() = Known(language);
    Prefs::SetInt(KEY_SaveLocalization, static_cast<int>(Chosen()));
    LanguageChanged.Raise();
}

void LocalizationController::SetCharacterSex(Sex sex) {
    if (CharacterSex() == sex) return;
    CharacterSex() = sex;
    LanguageChanged.Raise();
}

// The dictionary goes in before the language is set, because listeners of LanguageChanged may ask
// for text. If reading raises, Load is not reached and the installed dictionary stays.
void LocalizationController::Awake() {
    // Every controller reloads, also one that the single-instance rule will disable.
    Load(ReadDictionary(DictionaryFiles()));
    SetCurrentLanguage(static_cast<Language>(Prefs::GetInt(KEY_SaveLocalization, static_cast<int>(Language::en))));
}

}  // namespace ll

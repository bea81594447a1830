#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "foundation/CharacterTypes.h"
#include "foundation/LocalizationTextRecord.h"

namespace ll {

struct DeathData;

struct LocalizationDictionary {
    std::vector<LocalizationTextRecord> records;
};

// Owns the dictionary of every text the player reads, in the language the player chose
// (English until a choice is stored under "Localization").
class LocalizationController : public Singleton<LocalizationController> {
public:
    static constexpr const char* TypeName = "LocalizationController";
    static constexpr const char* KEY_SaveLocalization = "Localization";

    // The dictionary files: every "*.json" under assets/data/texts, read in name order.
    static std::vector<std::filesystem::path> DictionaryFiles();
    // Reads dictionary files; a file that is no dictionary raises std::runtime_error naming it.
    static LocalizationDictionary ReadDictionary(const std::vector<std::filesystem::path>& files);
    // Replaces the shared dictionary (the controller does this when it is created).
    static void Load(LocalizationDictionary dictionary);
    static bool Loaded();
    // Drops the shared dictionary and the language choice, as before any controller was created
    // (tests start clean).
    static void Unload();

    // The text of a key in the current language (the English one where a record has no text in
    // it); the empty string for a key the dictionary lacks.
    // Asking before any dictionary is loaded raises std::runtime_error.
    static std::string GetText(const std::string& key);
    static std::optional<LocalizationTextRecord> GetRecord(const std::string& key);
    static Language CurrentLanguage();
    // Stores the choice under "Localization" and tells every label; a value that is no column
    // of the dictionary counts as English.
    static void SetCurrentLanguage(Language language);
    static inline Event<> LanguageChanged;

    // Words that name the character take its sex where the language has two forms (Russian job
    // titles: "Официант", "Официантка"). The record "<key>_Female" holds a woman's form and
    // stands in for "<key>" while the character is a woman; its English is the one form English
    // has. Telling a new sex refreshes every label, as a new language does.
    static constexpr const char* FemaleFormSuffix = "_Female";
    static void SetCharacterSex(Sex sex);

    // A finished life's summary: its career, its end and the kinds of events it went
    // through, each sentence followed by a blank.
    static std::string DeathText(const DeathData* deathData);

protected:
    void Awake() override;

private:
    static const LocalizationTextRecord* FindRecord(const std::string& key);
};

}  // namespace ll

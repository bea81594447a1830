#pragma once
#include <string>

namespace ll {

// The dictionary's columns.
enum class Language { ru = 0, en = 1 };

// One entry of the localization dictionary.
struct LocalizationTextRecord {
    std::string key;
    std::string russian;
    std::string english;

    const std::string& Get(Language language) const;
};

}  // namespace ll

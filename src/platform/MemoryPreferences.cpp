/*
 * Looks up typed values in an in-memory ordered map, and holds the one store that the static Prefs
 * calls go through. Until Prefs::Install replaces it, that store is a MemoryPreferences, so what
 * is written then lasts no longer than the process.
 */
#include "platform/MemoryPreferences.h"

#include <cstdio>

namespace ll {
namespace {
std::unique_ptr<PreferencesStore>& InstalledStore() {
    static std::unique_ptr<PreferencesStore> store = std::make_unique<MemoryPreferences>();
    return store;
}
}  // namespace

// Destroys the store installed before; a reference taken from Store() earlier is dangling
// afterwards.
void Prefs::Install(std::unique_ptr<PreferencesStore> store) { InstalledStore() = std::move(store); }
PreferencesStore& Prefs::Store() { return *InstalledStore(); }

void MemoryPreferences::DeleteKey(const std::string& key) { values_.erase(key); }

std::optional<std::string> MemoryPreferences::FirstKeyFrom(const std::string& from) const {
    // Finds `from` itself or the next key after it: with "a1" and "b1" stored, "a2" gives "b1".
    const auto it = values_.lower_bound(from);
    if (it == values_.end()) return std::nullopt;
    return it->first;
}

// A value of another kind reads as the default, as the phone's store does.
int MemoryPreferences::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when the variant holds another type. Nothing is converted: a stored float
    // 3 is not read as the int 3.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float MemoryPreferences::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string MemoryPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

std::string MemoryPreferences::Describe(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return "absent";
    if (const int* i = std::get_if<int>(&it->second)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&it->second)) {
        char buffer[32];
        // Six significant digits: 0.1F prints as 0.1, and 1234567 as 1.23457e+06.
        std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(*f));
        return buffer;
    }
    return std::get<std::string>(it->second);
}

}  // namespace ll

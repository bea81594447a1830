/*
 * Answers typed reads from a sorted in-memory map of variants. The getters and Describe go through
 * the virtual Read, so a subclass that keeps some values elsewhere overrides that one method and
 * they follow. FirstKeyFrom and DeleteKey work on the map directly.
 */
#include "platform/MemoryPreferences.h"

#include <cstdio>

namespace ll {
std::unique_ptr<PreferencesStore> Prefs::Fallback() { return std::make_unique<MemoryPreferences>(); }

void MemoryPreferences::DeleteKey(const std::string& key) { values_.erase(key); }

// lower_bound gives the key itself or the next one after it: with "a" and "c" stored, "b" yields
// "c".
std::optional<std::string> MemoryPreferences::FirstKeyFrom(const std::string& from) const {
    const auto it = values_.lower_bound(from);
    if (it == values_.end()) return std::nullopt;
    return it->first;
}

std::optional<MemoryPreferences::Value> MemoryPreferences::Read(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// A value of another kind reads as the default, as the phone's store does.
int MemoryPreferences::GetInt(const std::string& key, int defaultValue) const {
    const std::optional<Value> value = Read(key);
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : defaultValue;
}

float MemoryPreferences::GetFloat(const std::string& key, float defaultValue) const {
    const std::optional<Value> value = Read(key);
    const float* number = value ? std::get_if<float>(&*value) : nullptr;
    return number ? *number : defaultValue;
}

std::string MemoryPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    std::optional<Value> value = Read(key);
    std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    // Read returned a copy, so moving the text out leaves the stored value intact.
    return text ? std::move(*text) : defaultValue;
}

std::string MemoryPreferences::Describe(const std::string& key) const {
    const std::optional<Value> value = Read(key);
    if (!value) return "absent";
    if (const int* i = std::get_if<int>(&*value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&*value)) {
        char buffer[32];
        // Six significant digits hide float noise: 0.1F widened to double prints as 0.1.
        std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(*f));
        return buffer;
    }
    // Only the string alternative is left here, so this get cannot throw.
    return std::get<std::string>(*value);
}

}  // namespace ll

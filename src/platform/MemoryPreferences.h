#pragma once
#include <map>
#include <variant>

#include "platform/PreferencesStore.h"

namespace ll {

// A store that lives only in memory: unit tests, and the base of the SQLite store's cache.
class MemoryPreferences : public PreferencesStore {
public:
    using Value = std::variant<int, float, std::string>;

    bool HasKey(const std::string& key) const override { return Read(key).has_value(); }
    void DeleteKey(const std::string& key) override;
    int GetInt(const std::string& key, int defaultValue) const override;
    void SetInt(const std::string& key, int value) override { Put(key, value); }
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetFloat(const std::string& key, float value) override { Put(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override { Put(key, value); }
    std::optional<std::string> FirstKeyFrom(const std::string& from) const override;
    void Commit() override {}
    std::string Describe(const std::string& key) const override;

    const std::map<std::string, Value>& Values() const { return values_; }

protected:
    virtual void Put(const std::string& key, Value value) { values_[key] = std::move(value); }
    // The stored value of a key, wherever the store keeps it.
    virtual std::optional<Value> Read(const std::string& key) const;
    std::map<std::string, Value> values_;
};

}  // namespace ll

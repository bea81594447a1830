#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Installable.h"

namespace ll {

// The device's persistent key-value store: every life and setting lives here.
// Writes are visible to readers at once; Commit makes them durable.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0F) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // The first stored key not before `from` in byte order, if any. Keys of one family share a
    // beginning (every entry of a life does), so a caller can step from family to family
    // without reading every key.
    virtual std::optional<std::string> FirstKeyFrom(const std::string& from) const = 0;
    // Makes every write so far durable in one step. A no-op when nothing changed.
    virtual void Commit() = 0;
    // Keys that start with `prefix` and then name a member up to a space (every life's entries, "Save
    // index 12 ...") are a family. A store that keeps a file may hold in memory only the member
    // `resident` ("12 ", or "" for none) and read the others from the file when asked; what it
    // answers is the same either way.
    virtual void KeepResident(const std::string& /*prefix*/, const std::string& /*resident*/) {}
    // The stored value in the console's stable form, or "absent".
    virtual std::string Describe(const std::string& key) const = 0;
};

// Raised when a store cannot be opened or is damaged; the message names the file.
class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The store the running game uses. Game code reads and writes through these
// static calls, the way it would through the platform's own store on a phone.
class Prefs : public Installable<Prefs, PreferencesStore> {
public:
    // A store in memory until the game installs its own.
    static std::unique_ptr<PreferencesStore> Fallback();

    static bool HasKey(const std::string& key) { return Current().HasKey(key); }
    static void DeleteKey(const std::string& key) { Current().DeleteKey(key); }
    static int GetInt(const std::string& key, int defaultValue = 0) { return Current().GetInt(key, defaultValue); }
    static void SetInt(const std::string& key, int value) { Current().SetInt(key, value); }
    static float GetFloat(const std::string& key, float defaultValue = 0.0F) { return Current().GetFloat(key, defaultValue); }
    static void SetFloat(const std::string& key, float value) { Current().SetFloat(key, value); }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Current().GetString(key, defaultValue);
    }
    static void SetString(const std::string& key, const std::string& value) { Current().SetString(key, value); }
    static std::optional<std::string> FirstKeyFrom(const std::string& from) { return Current().FirstKeyFrom(from); }
    static void Commit() { Current().Commit(); }
    static void KeepResident(const std::string& prefix, const std::string& resident) { Current().KeepResident(prefix, resident); }
};

}  // namespace ll

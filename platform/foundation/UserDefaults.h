#pragma once
// UserDefaults: the application's small settings store (login state, flags, last choices).
// Values are property-list-like pf::Value objects. Every change is written through to
// <home>/Library/Preferences/defaults.json at once (atomically), so a crash loses nothing;
// a relaunch reads the file back, and a file that is not valid JSON reads as empty.
// The store follows the Sandbox: when the home changes or is wiped it reads again.
// Thread-safe.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "platform/foundation/Value.h"

namespace pf {

class UserDefaults {
public:
    static UserDefaults& standard();

    // Setting nil (or the null marker) removes the key.
    void setObject(const std::string& key, Value value);
    void setString(const std::string& key, const std::string& value) { setObject(key, Value(value)); }
    void setInteger(const std::string& key, int64_t value) { setObject(key, Value(value)); }
    void setDouble(const std::string& key, double value) { setObject(key, Value(value)); }
    void setBool(const std::string& key, bool value) { setObject(key, Value(value)); }
    void removeObjectForKey(const std::string& key);

    // nil when absent.
    Value objectForKey(const std::string& key) const;
    // A string as it is, a number in its text form (as the phone does); nullopt for anything else.
    std::optional<std::string> stringForKey(const std::string& key) const;
    // Numbers and numeric text ("12" → 12); 0 for anything else.
    int64_t integerForKey(const std::string& key) const;
    double doubleForKey(const std::string& key) const;
    // Booleans, non-zero numbers, and text such as "YES", "true", "1"; false otherwise.
    bool boolForKey(const std::string& key) const;
    // nil unless the stored value is an array (dictionary).
    Value arrayForKey(const std::string& key) const;
    Value dictionaryForKey(const std::string& key) const;

    // Fallback values for keys never set; they are not stored in the file.
    void registerDefaults(const Value& dictionary);
    // Every stored key with its value (registered fallbacks included) as a dictionary.
    Value dictionaryRepresentation() const;

    // Writes the store now. Changes are already written through; true if the file is current.
    bool synchronize();
    // Drops what is in memory and reads the file again (a relaunch).
    void reload();
    // Where the store lives.
    std::string filePath() const;

    void reset();  // forget everything in memory (not the file)

private:
    UserDefaults() = default;
    void ensureLoaded() const;  // under mutex_
    void loadLocked() const;
    bool writeLocked() const;

    mutable std::mutex mutex_;
    mutable Value::Dict values_;
    mutable uint64_t loadedGeneration_ = 0;  // Sandbox generation of the loaded file; 0: not loaded
    mutable bool dirty_ = false;             // a write failed
    Value::Dict registered_;
};

}  // namespace pf

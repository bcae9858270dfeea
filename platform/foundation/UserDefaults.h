#pragma once
// UserDefaults: the application's small settings store (login state, flags, last choices).
// Values are property-list-like pf::Value objects, kept in <home>/Library/Preferences/
// defaults.json as compact JSON. Changes are written at the end of the main loop's turn that made
// them, all changes of one turn in one write, through a temporary file and a rename, so a reader
// (or a crash) finds the previous file or the new one, never a part. synchronize(), reload(),
// Application::terminate() and a reset write what is pending at once. A relaunch reads the file
// back; a file that is not JSON, nests past InputLimits::jsonDepth or is larger than
// InputLimits::defaultsBytes reads as empty. A value nested so deep that the file could not be
// read back, or that would take the file past defaultsBytes, is not stored (the key keeps what it
// held). Temporary files left by a
// process that ended mid-write are removed when the file is read, where the folder holds nothing
// but the file and such temporaries and is reached without a link (FileManager::remove). A write that fails (the changes
// stay pending, tried again with the next write) is said once on the standard error, with the
// system's reason (FileManager::sayNotWritten); a folder of the file gone from the home the store
// reads is made again by the write. The store follows the Sandbox:
// when the home changes or is wiped it reads again. Thread-safe.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Value.h"

namespace pf {

class UserDefaults {
public:
    static UserDefaults& standard();
    // The file's name, in Library/Preferences.
    static constexpr const char* kFileName = "defaults.json";
    // Whether the store keeps an entry of that name in Library/Preferences: the file, or the
    // temporary file of one of its writes. Nothing else is the store's there.
    static bool isOwnName(std::string_view name);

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

    // Writes pending changes now; true if the file is current.
    bool synchronize();
    // Writes pending changes, drops what is in memory and reads the file again (a relaunch).
    void reload();
    // Where the store lives.
    std::string filePath() const;

    void reset();  // writes what is pending, then forgets everything in memory (not the file)

    // A number that changes whenever what the store answers may have changed: a value set or
    // removed, fallbacks registered, the file read again (a reload, a reset, another home). Lets a
    // reader keep what it derived from the store until then.
    uint64_t changeCount() const;

private:
    UserDefaults() = default;
    void ensureLoaded() const;  // under mutex_
    void loadLocked() const;
    // Notes a change and asks the main loop for one write at the end of this turn.
    void changedLocked();
    // Writes pending changes to the file they belong to; false if that failed.
    bool flushLocked() const;
    // What one entry adds to the file: "key":value and the "," or "}" after it.
    static size_t entryBytes(const std::string& key, const Value& value);

    mutable std::mutex mutex_;
    mutable std::atomic<uint64_t> changes_{0};  // changed under mutex_; read without it
    mutable Value::Dict values_;
    // The entries of the file that holds values_ (entryBytes each), counted with each change; the
    // file is "{" and these.
    mutable size_t entriesBytes_ = 0;
    // Sandbox generation of the loaded file; 0: not loaded. Changed under mutex_; read without it.
    mutable std::atomic<uint64_t> loadedGeneration_{0};
    mutable std::string pendingPath_;        // the file behind memory; "" when it is current
    mutable bool lossSaid_ = false;          // a failed write has been said (once, until a reset)
    bool writePosted_ = false;               // a write waits on the main loop
    Value::Dict registered_;
};

}  // namespace pf

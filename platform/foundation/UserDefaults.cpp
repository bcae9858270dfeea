#include "platform/foundation/UserDefaults.h"

#include <cerrno>

#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Sandbox.h"

namespace pf {

UserDefaults& UserDefaults::standard() {
    static UserDefaults* d = [] {
        auto* ud = new UserDefaults();
        registerReset([ud] { ud->reset(); });
        return ud;
    }();
    return *d;
}

bool UserDefaults::isOwnName(std::string_view name) { return FileManager::writtenName(name) == kFileName; }

std::string UserDefaults::filePath() const {
    return FileManager::join(Sandbox::preferencesPath(), kFileName);
}

void UserDefaults::loadLocked() const {
    ++changes_;
    values_.clear();
    pendingPath_.clear();
    loadedGeneration_ = Sandbox::generation();
    const std::string path = filePath();
    FileManager::Removal stale = Sandbox::removalIn("Library/Preferences");
    stale.keeps = isOwnName;
    stale.picks = FileManager::staleTemporaries;
    FileManager::remove(stale);
    entriesBytes_ = 0;
    // A file past the budget was not written by this store: it reads as damaged, without reading it.
    auto text = FileManager::readOwnFile(path, InputLimits::current().defaultsBytes);
    if (!text) return;
    auto parsed = Value::parseJson(*text);
    if (!parsed || !parsed->isDict()) return;
    values_ = std::move(parsed->dict());
    for (const auto& [key, value] : values_) entriesBytes_ += entryBytes(key, value);
}

size_t UserDefaults::entryBytes(const std::string& key, const Value& value) {
    return Value(key).toJson().size() + 1 + value.toJson().size() + 1;
}

void UserDefaults::ensureLoaded() const {
    if (loadedGeneration_ == Sandbox::generation()) return;
    flushLocked();  // what the previous home is owed goes to it first
    loadLocked();
}

bool UserDefaults::flushLocked() const {
    if (pendingPath_.empty()) return true;
    // A home that was wiped or left meanwhile is not made again (the store reads another file now);
    // in the home it reads, a folder gone is made again by the write.
    if (loadedGeneration_ != Sandbox::generation() &&
        !FileManager::isDirectory(FileManager::deletingLastPathComponent(pendingPath_))) {
        pendingPath_.clear();
        return false;
    }
    if (!FileManager::writeFile(pendingPath_, Value(values_).toJson())) {  // stays pending
        const int error = errno;
        if (!lossSaid_) {
            lossSaid_ = true;
            FileManager::sayNotWritten(pendingPath_, error,
                                       "what the user defaults hold is lost when the program ends, unless a later write succeeds");
        }
        return false;
    }
    pendingPath_.clear();
    return true;
}

void UserDefaults::changedLocked() {
    pendingPath_ = filePath();
    if (writePosted_) return;
    writePosted_ = true;
    RunLoop::main().post([this] {
        std::lock_guard<std::mutex> lock(mutex_);
        writePosted_ = false;
        flushLocked();
    });
}

void UserDefaults::setObject(const std::string& key, Value value) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    auto old = values_.find(key);
    const size_t oldBytes = old == values_.end() ? 0 : entryBytes(key, old->second);
    if (value.isAbsent()) {
        if (old == values_.end()) return;
        values_.erase(old);
        entriesBytes_ -= oldBytes;
    } else {
        const InputLimits limits = InputLimits::current();
        // The file holds the value one level down: it must stay within the depth it is read with,
        // and the whole file within its budget.
        if (value.depth() >= limits.jsonDepth) return;
        const size_t entries = entriesBytes_ - oldBytes + entryBytes(key, value);
        if (1 + entries > limits.defaultsBytes) return;  // "{", then the entries
        entriesBytes_ = entries;
        values_[key] = std::move(value);
    }
    ++changes_;
    changedLocked();
}

void UserDefaults::removeObjectForKey(const std::string& key) { setObject(key, Value()); }

Value UserDefaults::objectForKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    if (auto it = registered_.find(key); it != registered_.end()) return it->second;
    return Value();
}

std::optional<std::string> UserDefaults::stringForKey(const std::string& key) const {
    Value v = objectForKey(key);
    if (v.isString()) return v.asString();
    if (v.isInt() || v.isDouble()) return v.toString();
    return std::nullopt;
}

int64_t UserDefaults::integerForKey(const std::string& key) const {
    Value v = objectForKey(key);
    return (v.isNumber() || v.isString()) ? v.toInt() : 0;
}

double UserDefaults::doubleForKey(const std::string& key) const {
    Value v = objectForKey(key);
    return (v.isNumber() || v.isString()) ? v.toDouble() : 0.0;
}

bool UserDefaults::boolForKey(const std::string& key) const {
    Value v = objectForKey(key);
    return (v.isNumber() || v.isString()) ? v.toBool() : false;
}

Value UserDefaults::arrayForKey(const std::string& key) const {
    Value v = objectForKey(key);
    return v.isArray() ? v : Value();
}

Value UserDefaults::dictionaryForKey(const std::string& key) const {
    Value v = objectForKey(key);
    return v.isDict() ? v : Value();
}

void UserDefaults::registerDefaults(const Value& dictionary) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [k, v] : dictionary.dict()) registered_[k] = v;
    ++changes_;
}

uint64_t UserDefaults::changeCount() const {
    // Asked before every post: without the lock while the loaded file is the current home's.
    if (loadedGeneration_.load() == Sandbox::generation()) return changes_.load();
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    return changes_;
}

Value UserDefaults::dictionaryRepresentation() const {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    Value::Dict all = registered_;
    for (const auto& [k, v] : values_) all[k] = v;
    return Value(std::move(all));
}

bool UserDefaults::synchronize() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    return flushLocked();
}

void UserDefaults::reload() {
    std::lock_guard<std::mutex> lock(mutex_);
    flushLocked();
    loadLocked();
}

void UserDefaults::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    flushLocked();
    pendingPath_.clear();
    values_.clear();
    entriesBytes_ = 0;
    registered_.clear();
    loadedGeneration_ = 0;
    lossSaid_ = false;
    ++changes_;
    writePosted_ = false;  // the main loop drops its tasks on a reset too
}

}  // namespace pf

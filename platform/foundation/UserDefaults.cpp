#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/FileManager.h"
#include "platform/foundation/Reset.h"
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

std::string UserDefaults::filePath() const {
    return FileManager::join(Sandbox::preferencesPath(), "defaults.json");
}

void UserDefaults::loadLocked() const {
    values_.clear();
    dirty_ = false;
    loadedGeneration_ = Sandbox::generation();
    auto text = FileManager::readFile(filePath());
    if (!text) return;
    auto parsed = Value::parseJson(*text);
    if (parsed && parsed->isDict()) values_ = parsed->dict();
}

void UserDefaults::ensureLoaded() const {
    if (loadedGeneration_ != Sandbox::generation()) loadLocked();
}

bool UserDefaults::writeLocked() const {
    bool ok = FileManager::writeFile(filePath(), Value(values_).toJson(true));
    dirty_ = !ok;
    return ok;
}

void UserDefaults::setObject(const std::string& key, Value value) {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    if (value.isAbsent()) {
        if (values_.erase(key) == 0) return;
    } else {
        values_[key] = std::move(value);
    }
    writeLocked();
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
    return dirty_ ? writeLocked() : true;
}

void UserDefaults::reload() {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
}

void UserDefaults::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    values_.clear();
    registered_.clear();
    loadedGeneration_ = 0;
    dirty_ = false;
}

}  // namespace pf

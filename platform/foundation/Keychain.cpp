#include "platform/foundation/Keychain.h"

#include <atomic>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/foundation/Crypto.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/Reset.h"

namespace pf {
namespace {

constexpr const char* kItemSuffix = ".item";

struct KeychainState {
    std::mutex mutex;
    std::string directory;  // empty: the default
    std::string temporary;
    // Items as last read or written through this class, for the folder `cachedIn`: every post of
    // the service client reads the device identifier, and the folder is this process's own.
    std::string cachedIn;
    std::map<std::string, std::optional<std::string>> cache;
    std::atomic<uint64_t> changes{0};  // counted under the lock, read without it
    std::atomic<bool> lossSaid{false};  // a failed write has been said (once, until a reset)
};

KeychainState& keychainState() {
    static KeychainState* s = [] {
        auto* st = new KeychainState();
        registerReset([st] {
            std::string temp;
            {
                std::lock_guard<std::mutex> lock(st->mutex);
                temp = std::move(st->temporary);
                st->temporary.clear();
                st->directory.clear();
                st->cache.clear();
                st->lossSaid = false;
                ++st->changes;
            }
            if (!temp.empty()) FileManager::removeItem(temp);
        });
        return st;
    }();
    return *s;
}

std::string defaultDirectory() {
    if (const char* k = std::getenv("QV_KEYCHAIN"); k && *k) return k;
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h) home = h;
    else if (auto* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    else home = "/tmp";
    return home + "/.local/share/qorvane-keychain";
}

bool isPlain(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::string unescape(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '%' && i + 2 < name.size()) {
            out += char(std::strtol(name.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += name[i];
        }
    }
    return out;
}

// The folder, created with mode 0700 if missing (one that is there keeps its mode); empty on
// failure (errno says why).
std::string preparedDirectory() {
    std::string dir = Keychain::directory();
    if (!FileManager::createDirectories(dir)) return {};
    return dir;
}

// Says the first write that failed, with the system's reason; later ones are not said again.
void sayItemNotWritten(const std::string& path, int error) {
    if (keychainState().lossSaid.exchange(true)) return;
    FileManager::sayNotWritten(path, error, "a keychain item that cannot be written is not kept");
}

// The cache of the current folder (emptied when the folder changed). Called with the lock held.
std::map<std::string, std::optional<std::string>>& cacheFor(KeychainState& s, const std::string& dir) {
    if (s.cachedIn != dir) {
        s.cache.clear();
        s.cachedIn = dir;
    }
    return s.cache;
}

void forget(const std::string& dir, const std::string& key) {
    auto& s = keychainState();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.changes;
    cacheFor(s, dir).erase(key);
}

}  // namespace

std::string Keychain::fileNameForKey(const std::string& key) {
    // Letters, digits, '_' and '-' stay; every other byte (so '/', '.' and '%' too) becomes %XX.
    static const char* hex = "0123456789ABCDEF";
    std::string name;
    for (unsigned char c : key) {
        if (isPlain(c)) {
            name += char(c);
        } else {
            name += '%';
            name += hex[c >> 4];
            name += hex[c & 15];
        }
    }
    // File names are limited to 255 bytes: a long key is stored under its digest.
    if (name.size() > 200) name = "~" + md5Hex(key);
    return name + kItemSuffix;
}

bool Keychain::isOwnName(std::string_view name) {
    name = FileManager::writtenName(name);
    return name.size() > std::string_view(kItemSuffix).size() && name.ends_with(kItemSuffix);
}

bool Keychain::setString(const std::string& key, const std::string& value) {
    if (key.empty()) return false;
    const std::string dir = directory();
    const std::string file = FileManager::join(dir, fileNameForKey(key));
    const bool written = !preparedDirectory().empty() && FileManager::writeFile(file, value, 0600);
    if (!written) {
        const int error = errno;
        sayItemNotWritten(file, error);
    }
    forget(dir, key);
    return written;
}

std::optional<std::string> Keychain::stringForKey(const std::string& key) {
    if (key.empty()) return std::nullopt;
    const std::string dir = directory();
    auto& s = keychainState();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto& cache = cacheFor(s, dir);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    auto value = FileManager::readOwnFile(FileManager::join(dir, fileNameForKey(key)), InputLimits::current().homeFileBytes);
    std::lock_guard<std::mutex> lock(s.mutex);
    cacheFor(s, dir)[key] = value;
    return value;
}

bool Keychain::removeItemForKey(const std::string& key) {
    const std::string dir = directory();
    // Only an item the keychain wrote goes, from the keychain folder itself: anything else at its
    // name is left whole, and said.
    const bool removed = FileManager::remove(FileManager::Removal::named(dir, fileNameForKey(key))) == 1 || errno == ENOENT;
    forget(dir, key);
    return removed;
}

std::vector<std::string> Keychain::allKeys() {
    std::vector<std::string> keys;
    std::string suffix = kItemSuffix;
    for (const auto& name : FileManager::listDirectory(directory())) {
        // Items stored under a digest can't be named back; they are left out.
        if (!name.ends_with(suffix) || name.starts_with("~")) continue;
        keys.push_back(unescape(name.substr(0, name.size() - suffix.size())));
    }
    return keys;
}

std::string Keychain::directory() {
    auto& s = keychainState();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.directory.empty()) s.directory = defaultDirectory();
    return s.directory;
}

void Keychain::setDirectory(const std::string& path) {
    auto& s = keychainState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.directory = path;
    ++s.changes;
}

uint64_t Keychain::changeCount() { return keychainState().changes.load(); }

std::string Keychain::useTemporaryDirectory() {
    std::string base = "/tmp";
    if (const char* t = std::getenv("TMPDIR"); t && *t) base = t;
    std::string pattern = base + "/qv-keychain-XXXXXX";
    std::string made = ::mkdtemp(pattern.data()) ? pattern : std::string();
    auto& s = keychainState();
    std::string previous;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        previous = std::move(s.temporary);
        s.temporary = made;
        if (!made.empty()) s.directory = made;
        ++s.changes;
    }
    if (!previous.empty()) FileManager::removeItem(previous);
    return made;
}

}  // namespace pf

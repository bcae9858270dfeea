#include "platform/foundation/Sandbox.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/foundation/FileManager.h"
#include "platform/foundation/Reset.h"

namespace pf {
namespace {

struct SandboxState {
    std::mutex mutex;
    std::string home;        // empty: not decided yet
    std::string temporary;   // the temporary home to remove on reset
    std::optional<std::string> bundle;
    std::atomic<uint64_t> generation{1};
};

SandboxState& sandboxState();

void resetState(SandboxState& s) {
    std::string temp;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        temp = std::move(s.temporary);
        s.temporary.clear();
        s.home.clear();
        // The bundle path is configuration (where the resources were installed), not state: kept.
    }
    if (!temp.empty()) FileManager::removeItem(temp);
    ++s.generation;
}

SandboxState& sandboxState() {
    static SandboxState* s = [] {
        auto* st = new SandboxState();
        registerReset([st] { resetState(*st); });
        return st;
    }();
    return *s;
}

std::string userHome() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (auto* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

std::string defaultHome() {
    if (const char* h = std::getenv("QV_HOME"); h && *h) return h;
    return userHome() + "/.local/share/qorvane";
}

// The home's standard sub-folders, parents before what they hold.
constexpr const char* kFolders[] = {"Documents", "Library", "Library/Caches", "Library/Preferences", "tmp"};

std::string subfolder(const char* name) {
    std::string path = FileManager::join(Sandbox::home(), name);
    FileManager::createDirectories(path);
    return path;
}

}  // namespace

std::string Sandbox::homePath() {
    auto& s = sandboxState();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.home.empty()) s.home = defaultHome();
    return s.home;
}

std::string Sandbox::home() {
    std::string h = homePath();
    FileManager::createDirectories(h);
    return h;
}

void Sandbox::setHome(const std::string& path) {
    auto& s = sandboxState();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.home = path;
    }
    ++s.generation;
}

std::string Sandbox::useTemporaryHome() {
    auto& s = sandboxState();
    std::string base = "/tmp";
    if (const char* t = std::getenv("TMPDIR"); t && *t) base = t;
    std::string pattern = base + "/qv-home-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    std::string made = ::mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
    std::string previous;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        previous = std::move(s.temporary);
        s.temporary = made;
        if (!made.empty()) s.home = made;
    }
    if (!previous.empty()) FileManager::removeItem(previous);
    ++s.generation;
    return made;
}

void Sandbox::wipeHome() {
    std::string h = home();
    for (const auto& name : FileManager::listDirectory(h)) FileManager::removeItem(FileManager::join(h, name));
    ++sandboxState().generation;
}

std::string Sandbox::documentsPath() { return subfolder("Documents"); }
std::string Sandbox::libraryPath() { return subfolder("Library"); }
std::string Sandbox::cachesPath() { return subfolder("Library/Caches"); }
std::string Sandbox::preferencesPath() { return subfolder("Library/Preferences"); }
std::string Sandbox::tmpPath() { return subfolder("tmp"); }

FileManager::Removal Sandbox::removalIn(std::string_view folder) {
    const std::string home = homePath();
    FileManager::Removal removal;
    removal.from = FileManager::deletingLastPathComponent(home);
    removal.below = FileManager::join(FileManager::lastPathComponent(home), folder);
    return removal;
}

std::vector<std::string> Sandbox::folderPathsOf(const std::string& home) {
    std::vector<std::string> paths;
    for (const char* name : kFolders) paths.push_back(FileManager::join(home, name));
    return paths;
}

std::string Sandbox::bundlePath() {
    auto& s = sandboxState();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.bundle) {
        const char* r = std::getenv("QV_RESOURCES");
        s.bundle = (r && *r) ? std::string(r) : std::string();
    }
    return *s.bundle;
}

void Sandbox::setBundlePath(const std::string& path) {
    auto& s = sandboxState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.bundle = path;
}

std::optional<std::string> Sandbox::pathForResource(const std::string& name) {
    std::string bundle = bundlePath();
    if (bundle.empty() || name.empty()) return std::nullopt;
    // Resources are looked up inside the bundle only.
    if (name.front() == '/' || name == ".." || name.starts_with("../") || name.find("/../") != std::string::npos ||
        name.ends_with("/.."))
        return std::nullopt;
    std::string path = FileManager::join(bundle, name);
    if (!FileManager::exists(path)) return std::nullopt;
    return path;
}

uint64_t Sandbox::generation() { return sandboxState().generation; }

}  // namespace pf

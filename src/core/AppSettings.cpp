#include "core/AppSettings.h"

#include <cstdlib>

#include "platform/foundation/FileManager.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Value.h"

namespace {

// A dotted IPv4 address of the 127.0.0.0/8 block: four decimal parts, the first 127.
bool isLoopbackIPv4(const std::string& host) {
    auto parts = pf::components(host, ".");
    if (parts.size() != 4) return false;
    for (const auto& part : parts) {
        if (part.empty() || part.size() > 3) return false;
        for (char c : part) {
            if (c < '0' || c > '9') return false;
        }
        if (std::stoi(part) > 255) return false;
    }
    return parts[0] == "127";
}

std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

AppSettings& AppSettings::shared() {
    static AppSettings* settings = [] {
        auto* s = new AppSettings();
        pf::registerReset([s] { s->reset(); });
        return s;
    }();
    settings->ensureLoaded();
    return *settings;
}

void AppSettings::ensureLoaded() {
    {
        std::lock_guard lock(mutex_);
        if (loaded_) return;
    }
    load();
}

void AppSettings::load() {
    std::string mainBase, pointsBase, openBase, credential, placeKey, placeKeyInHouse, bundle;
    // The file first, …
    if (auto text = pf::FileManager::readFile(settingsFile())) {
        if (auto json = pf::Value::parseJson(*text); json && json->isDict()) {
            mainBase = (*json)["serviceBase"].asString();
            pointsBase = (*json)["pointsBase"].asString();
            openBase = (*json)["openBase"].asString();
            credential = (*json)["clientCredential"].asString();
            placeKey = (*json)["placeSearchKey"].asString();
            placeKeyInHouse = (*json)["placeSearchKeyInHouse"].asString();
            bundle = (*json)["bundleIdentifier"].asString();
        }
    }
    // … then the environment, which wins.
    auto override = [](std::string& value, const char* name) {
        if (auto env = fromEnvironment(name); !env.empty()) value = env;
    };
    override(mainBase, "QV_SERVICE_BASE");
    override(pointsBase, "QV_POINTS_BASE");
    override(openBase, "QV_OPEN_BASE");
    override(credential, "QV_CLIENT_CREDENTIAL");
    override(placeKey, "QV_PLACE_SEARCH_KEY");
    override(placeKeyInHouse, "QV_PLACE_SEARCH_KEY_INHOUSE");
    override(bundle, "QV_BUNDLE_IDENTIFIER");

    std::lock_guard lock(mutex_);
    mainBase_ = mainBase;
    pointsBase_ = pointsBase;
    openBase_ = openBase;
    credential_ = credential;
    placeSearchKey_ = placeKey;
    placeSearchKeyInHouse_ = placeKeyInHouse;
    bundleIdentifier_ = bundle;
    loaded_ = true;
}

std::string AppSettings::mainBase() const {
    std::lock_guard lock(mutex_);
    return mainBase_;
}

void AppSettings::setMainBase(const std::string& base) {
    std::lock_guard lock(mutex_);
    mainBase_ = base;
}

std::string AppSettings::pointsBase() const {
    std::lock_guard lock(mutex_);
    return pointsBase_;
}

void AppSettings::setPointsBase(const std::string& base) {
    std::lock_guard lock(mutex_);
    pointsBase_ = base;
}

std::string AppSettings::openBase() const {
    std::lock_guard lock(mutex_);
    return openBase_;
}

void AppSettings::setOpenBase(const std::string& base) {
    std::lock_guard lock(mutex_);
    openBase_ = base;
}

std::string AppSettings::mainHost() const {
    std::lock_guard lock(mutex_);
    if (pf::hasSuffix(mainBase_, "rest/")) return mainBase_.substr(0, mainBase_.size() - 5);
    return mainBase_;
}

std::string AppSettings::clientCredential() const {
    std::lock_guard lock(mutex_);
    return credential_;
}

void AppSettings::setClientCredential(const std::string& credential) {
    std::lock_guard lock(mutex_);
    credential_ = credential;
}

std::string AppSettings::settingsFile() const {
    {
        std::lock_guard lock(mutex_);
        if (!settingsFile_.empty()) return settingsFile_;
    }
    return pf::FileManager::join(pf::Sandbox::home(), "settings.json");
}

void AppSettings::setSettingsFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    settingsFile_ = path;
}

std::string AppSettings::bundleIdentifier() const {
    std::lock_guard lock(mutex_);
    return bundleIdentifier_.empty() ? std::string(kStoreBundleIdentifier) : bundleIdentifier_;
}

void AppSettings::setBundleIdentifier(const std::string& identifier) {
    std::lock_guard lock(mutex_);
    bundleIdentifier_ = identifier;
}

std::string AppSettings::placeSearchKey() const {
    std::lock_guard lock(mutex_);
    return bundleIdentifier_ == kInHouseBundleIdentifier ? placeSearchKeyInHouse_ : placeSearchKey_;
}

void AppSettings::setPlaceSearchKeys(const std::string& storeKey, const std::string& inHouseKey) {
    std::lock_guard lock(mutex_);
    placeSearchKey_ = storeKey;
    placeSearchKeyInHouse_ = inHouseKey;
}

void AppSettings::reset() {
    std::lock_guard lock(mutex_);
    settingsFile_.clear();
    placeSearchKey_.clear();
    placeSearchKeyInHouse_.clear();
    bundleIdentifier_.clear();
    mainBase_.clear();
    pointsBase_.clear();
    openBase_.clear();
    credential_.clear();
    loaded_ = false;
}

bool AppSettings::isPermittedAddress(const std::string& url) {
    auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return false;
    std::string scheme = pf::toLower(url.substr(0, schemeEnd));
    std::string rest = url.substr(schemeEnd + 3);
    std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    std::string host;
    if (!authority.empty() && authority[0] == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos) return false;
        host = authority.substr(0, close + 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    if (host.empty()) return false;
    if (scheme == "https") return true;
    if (scheme != "http") return false;
    host = pf::toLower(host);
    return host == "localhost" || host == "[::1]" || isLoopbackIPv4(host);
}

#include "core/AppSettings.h"

#include <cstdlib>
#include <iostream>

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

// The names of a comma-separated list, trimmed, empty ones left out.
std::vector<std::string> namesOf(const std::string& list) {
    std::vector<std::string> names;
    for (const auto& part : pf::components(list, ",")) {
        std::string name = pf::trim(part);
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

// Whether `url` lies under `base`: the base itself, or the base followed by a path, query or
// fragment (so "http://a.example" does not cover "http://a.example.org/").
bool isUnderBase(const std::string& url, const std::string& base) {
    if (base.empty() || !pf::hasPrefix(url, base)) return false;
    if (base.back() == '/' || url.size() == base.size()) return true;
    char next = url[base.size()];
    return next == '/' || next == '?' || next == '#';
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
    std::string mainBase, pointsBase, openBase, credential;
    std::vector<std::string> plainHttp;
    // The file first, …
    if (auto text = pf::FileManager::readFile(pf::FileManager::join(pf::Sandbox::home(), "settings.json"))) {
        if (auto json = pf::Value::parseJson(*text); json && json->isDict()) {
            mainBase = (*json)["serviceBase"].asString();
            pointsBase = (*json)["pointsBase"].asString();
            openBase = (*json)["openBase"].asString();
            credential = (*json)["clientCredential"].asString();
            const pf::Value& allowed = (*json)["allowPlainHttp"];
            for (size_t i = 0; allowed.isArray() && i < allowed.size(); ++i) {
                if (allowed[i].isString() && !allowed[i].asString().empty()) plainHttp.push_back(allowed[i].asString());
            }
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
    if (auto env = fromEnvironment("QV_ALLOW_PLAIN_HTTP"); !env.empty()) plainHttp = namesOf(env);

    // Plain http is a deployment's explicit choice: say so, base by base.
    for (const auto& name : plainHttp) {
        const std::string* base = name == "service" ? &mainBase
                                  : name == "points" ? &pointsBase
                                  : name == "open"   ? &openBase
                                                     : nullptr;
        if (!base) {
            std::cerr << "qorvane: warning: allowPlainHttp names no known base: \"" << name
                      << "\" (the bases are service, points and open)\n";
            continue;
        }
        std::cerr << "qorvane: warning: plain http is allowed for the " << name << " base ("
                  << (base->empty() ? std::string("not set") : *base)
                  << "); its requests and replies travel unencrypted\n";
    }

    std::lock_guard lock(mutex_);
    mainBase_ = mainBase;
    pointsBase_ = pointsBase;
    openBase_ = openBase;
    credential_ = credential;
    plainHttpBases_ = plainHttp;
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

std::vector<std::string> AppSettings::plainHttpBases() const {
    std::lock_guard lock(mutex_);
    return plainHttpBases_;
}

void AppSettings::setPlainHttpBases(const std::vector<std::string>& names) {
    std::lock_guard lock(mutex_);
    plainHttpBases_ = names;
}

bool AppSettings::allowsPlainHttp(const std::string& url) const {
    std::lock_guard lock(mutex_);
    for (const auto& name : plainHttpBases_) {
        const std::string& base = name == "service" ? mainBase_
                                  : name == "points" ? pointsBase_
                                  : name == "open"   ? openBase_
                                                     : std::string();
        if (pf::hasPrefix(pf::toLower(base), "http://") && isUnderBase(url, base)) return true;
    }
    return false;
}

void AppSettings::reset() {
    std::lock_guard lock(mutex_);
    mainBase_.clear();
    pointsBase_.clear();
    openBase_.clear();
    credential_.clear();
    plainHttpBases_.clear();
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
    if (host == "localhost" || host == "[::1]" || isLoopbackIPv4(host)) return true;
    return shared().allowsPlainHttp(url);
}

#include "core/AppSettings.h"

#include <cstdlib>
#include <utility>
#include <vector>
#include <iostream>

#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Value.h"
#include "platform/net/AddressRule.h"
#include "platform/net/URLParts.h"

namespace {

std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

struct FileSettings {
    std::string mainBase, pointsBase, openBase, credential, placeKey, placeKeyInHouse, bundle, telephone, airlineAddress, weiboAccount,
        spacedTelephone, weiboPage, legalNotice, problem;
    std::vector<std::string> plainHttpBases;
};

// The settings file of the home: absent (no settings), usable, or a problem.
FileSettings readSettingsFile(const std::string& path) {
    FileSettings out;
    // It names the service that receives the member's password: a file of another user's (one a
    // link at its name leads to too), or one other users can write, is refused, never read.
    pf::FileManager::Found found;
    auto text = pf::FileManager::readOwnRegularFile(path, pf::InputLimits::current().homeFileBytes, found);
    if (found == pf::FileManager::Found::Absent) return out;
    if (found == pf::FileManager::Found::AnotherUsers) {
        out.problem = path + " belongs to another user";
        return out;
    }
    if (found == pf::FileManager::Found::OpenToOthers) {
        out.problem = path + " " + pf::FileManager::stateFileProblem(path, true) + ": chmod go-w " + path;
        return out;
    }
    if (!text) {
        out.problem = path + " cannot be read";
        return out;
    }
    auto json = pf::Value::parseJson(*text);
    if (!json || !json->isDict()) {
        out.problem = path + " is not a JSON object";
        return out;
    }
    for (auto [key, target] : {std::pair{"serviceBase", &out.mainBase}, std::pair{"pointsBase", &out.pointsBase},
                               std::pair{"openBase", &out.openBase}, std::pair{"clientCredential", &out.credential},
                               std::pair{"placeSearchKey", &out.placeKey},
                               std::pair{"placeSearchKeyInHouse", &out.placeKeyInHouse},
                               std::pair{"bundleIdentifier", &out.bundle},
                               std::pair{"serviceTelephone", &out.telephone},
                               std::pair{"partnerAirlineAddress", &out.airlineAddress},
                               std::pair{"officialWeiboAccount", &out.weiboAccount},
                               std::pair{"spacedCompanyTelephone", &out.spacedTelephone},
                               std::pair{"officialWeiboPage", &out.weiboPage},
                               std::pair{"legalNotice", &out.legalNotice}}) {
        const pf::Value& value = (*json)[key];
        if (value.isNil()) continue;
        if (!value.isString()) {
            out.problem = path + ": \"" + key + "\" is not a text";
            return out;
        }
        *target = value.asString();
    }
    const pf::Value& bases = (*json)["plainHttpBases"];
    for (const auto& base : bases.arr()) {
        if (!base.isString()) {
            out.problem = path + ": \"plainHttpBases\" is not a list of texts";
            return out;
        }
        out.plainHttpBases.push_back(base.asString());
    }
    if (!bases.isNil() && !bases.isArray()) out.problem = path + ": \"plainHttpBases\" is not a list of texts";
    return out;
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
    // The file first (nothing of it when it has a problem), …
    FileSettings file = readSettingsFile(settingsFile());
    if (!file.problem.empty()) {
        std::string problem = std::move(file.problem);
        file = FileSettings{};
        file.problem = std::move(problem);
    }
    // … then the environment, which wins.
    auto override = [](std::string& value, const char* name) {
        if (auto env = fromEnvironment(name); !env.empty()) value = env;
    };
    override(file.mainBase, "QV_SERVICE_BASE");
    override(file.pointsBase, "QV_POINTS_BASE");
    override(file.openBase, "QV_OPEN_BASE");
    override(file.credential, "QV_CLIENT_CREDENTIAL");
    if (auto env = fromEnvironment("QV_PLAIN_HTTP_BASES"); !env.empty()) {
        file.plainHttpBases.clear();
        for (const auto& base : pf::components(pf::replaceAll(env, "\t", " "), " ")) {
            if (!base.empty()) file.plainHttpBases.push_back(base);
        }
    }
    override(file.placeKey, "QV_PLACE_SEARCH_KEY");
    override(file.placeKeyInHouse, "QV_PLACE_SEARCH_KEY_INHOUSE");
    override(file.bundle, "QV_BUNDLE_IDENTIFIER");
    override(file.telephone, "QV_SERVICE_TELEPHONE");
    override(file.airlineAddress, "QV_PARTNER_AIRLINE_ADDRESS");
    override(file.spacedTelephone, "QV_SPACED_COMPANY_TELEPHONE");
    pf::AddressRule::setPlainHttpBases(file.plainHttpBases);
    // Plain http is a deployment's explicit choice: say so, base by base.
    for (const auto& base : file.plainHttpBases) {
        std::cerr << "qorvane: warning: plain http is allowed under " << pf::printableAddress(base)
                  << "; its requests and replies travel unencrypted\n";
    }

    std::lock_guard lock(mutex_);
    mainBase_ = file.mainBase;
    pointsBase_ = file.pointsBase;
    openBase_ = file.openBase;
    credential_ = file.credential;
    ++credentialChanges_;
    problem_ = file.problem;
    placeSearchKey_ = file.placeKey;
    placeSearchKeyInHouse_ = file.placeKeyInHouse;
    bundleIdentifier_ = file.bundle;
    serviceTelephone_ = file.telephone;
    partnerAirlineAddress_ = file.airlineAddress;
    officialWeiboAccount_ = file.weiboAccount;
    spacedCompanyTelephone_ = file.spacedTelephone;
    officialWeiboPage_ = file.weiboPage;
    legalNotice_ = file.legalNotice;
    loaded_ = true;
}

std::string AppSettings::problem() const {
    std::lock_guard lock(mutex_);
    return problem_;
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

uint64_t AppSettings::credentialChanges() const { return credentialChanges_.load(); }

void AppSettings::setClientCredential(const std::string& credential) {
    std::lock_guard lock(mutex_);
    credential_ = credential;
    ++credentialChanges_;
}

std::string AppSettings::settingsFile() const {
    {
        std::lock_guard lock(mutex_);
        if (!settingsFile_.empty()) return settingsFile_;
    }
    // Read only: looking for the file makes no folder.
    return pf::FileManager::join(pf::Sandbox::homePath(), "settings.json");
}

void AppSettings::setSettingsFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    settingsFile_ = path;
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

std::string AppSettings::serviceTelephone() const {
    std::lock_guard lock(mutex_);
    return serviceTelephone_;
}

void AppSettings::setServiceTelephone(const std::string& number) {
    std::lock_guard lock(mutex_);
    serviceTelephone_ = number;
}

std::string AppSettings::partnerAirlineAddress() const {
    std::lock_guard lock(mutex_);
    return partnerAirlineAddress_;
}

void AppSettings::setPartnerAirlineAddress(const std::string& address) {
    std::lock_guard lock(mutex_);
    partnerAirlineAddress_ = address;
}

std::string AppSettings::officialWeiboAccount() const {
    std::lock_guard lock(mutex_);
    return officialWeiboAccount_;
}

void AppSettings::setOfficialWeiboAccount(const std::string& account) {
    std::lock_guard lock(mutex_);
    officialWeiboAccount_ = account;
}

std::string AppSettings::spacedCompanyTelephone() const {
    std::lock_guard lock(mutex_);
    return spacedCompanyTelephone_;
}

void AppSettings::setSpacedCompanyTelephone(const std::string& number) {
    std::lock_guard lock(mutex_);
    spacedCompanyTelephone_ = number;
}

std::string AppSettings::officialWeiboPage() const {
    std::lock_guard lock(mutex_);
    return officialWeiboPage_;
}

void AppSettings::setOfficialWeiboPage(const std::string& address) {
    std::lock_guard lock(mutex_);
    officialWeiboPage_ = address;
}

std::string AppSettings::legalNotice() const {
    std::lock_guard lock(mutex_);
    return legalNotice_;
}

void AppSettings::setLegalNotice(const std::string& text) {
    std::lock_guard lock(mutex_);
    legalNotice_ = text;
}

void AppSettings::reset() {
    std::lock_guard lock(mutex_);
    officialWeiboPage_.clear();
    legalNotice_.clear();
    serviceTelephone_.clear();
    partnerAirlineAddress_.clear();
    spacedCompanyTelephone_.clear();
    officialWeiboAccount_.clear();
    settingsFile_.clear();
    placeSearchKey_.clear();
    placeSearchKeyInHouse_.clear();
    bundleIdentifier_.clear();
    mainBase_.clear();
    pointsBase_.clear();
    openBase_.clear();
    credential_.clear();
    ++credentialChanges_;
    problem_.clear();
    loaded_ = false;
}

bool AppSettings::isPermittedAddress(const std::string& url) { return pf::AddressRule::permits(url); }

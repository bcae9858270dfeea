#include "core/GlobalUtils.h"

#include <cmath>
#include <mutex>

#include "core/AppSettings.h"
#include "core/DisplayHelpers.h"
#include "core/PCMAccountModel.h"
#include "core/UserSingleton.h"
#include "platform/controllers/Device.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"

namespace {

pf::UserDefaults& defaults() { return pf::UserDefaults::standard(); }

bool isEmpty(const pf::Value& v) { return DisplayHelpers::isEmptyValue(v); }

// Text of a stored value, "" when empty.
std::string textOf(const pf::Value& v) { return isEmpty(v) ? std::string() : v.toString(); }

std::string accountField(const char* key) { return textOf(GlobalUtils::readAccountInformation()[key]); }

// The record as it is stored: without its login-password digest, which goes to the keychain.
pf::Value withoutSecret(pf::Value record, bool keepSecret) {
    if (!record.isDict()) return record;
    const pf::Value& pwd = record[GlobalUtils::kLoginPwdKey];
    if (keepSecret) {
        if (!isEmpty(pwd)) {
            GlobalUtils::setSecret(GlobalUtils::kLoginPwdKey, pwd.toString());
        } else {
            GlobalUtils::removeSecret(GlobalUtils::kLoginPwdKey);
        }
    }
    record.remove(GlobalUtils::kLoginPwdKey);
    return record;
}

// The in-memory member: the stored record with its digest put back.
std::shared_ptr<PCMAccountModel> memberFrom(const pf::Value& record) {
    auto member = PCMAccountModel::fromDictionary(record);
    if (!member) member = std::make_shared<PCMAccountModel>();
    if (auto pwd = GlobalUtils::secretForKey(GlobalUtils::kLoginPwdKey)) member->pwd = *pwd;
    return member;
}

std::mutex lookupsMutex;
GlobalUtils::Lookups& lookups() {
    static GlobalUtils::Lookups installed;
    return installed;
}

bool isWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool containsWholeWord(const std::string& text, const std::string& word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        bool startsWord = at == 0 || !isWordByte(text[at - 1]);
        size_t end = at + word.size();
        bool endsWord = end >= text.size() || !isWordByte(text[end]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

const char* const kCertNames[] = {"身份证", "护照", "军人证", "回乡证", "台胞证", "港澳通行证", "其他"};

}  // namespace

// ---- The logged-in member ----

std::string GlobalUtils::getMemberId() { return textOf(defaults().objectForKey(kMemberIdKey)); }

bool GlobalUtils::isUserLogin() { return !getMemberId().empty(); }

std::string GlobalUtils::getMobile() { return accountField("mobile"); }
std::string GlobalUtils::getName() { return accountField("name"); }
std::string GlobalUtils::getSex() { return accountField("sex"); }
std::string GlobalUtils::getBirthday() { return accountField("birthday"); }
std::string GlobalUtils::getAddr() { return accountField("address"); }
std::string GlobalUtils::getSingle() { return accountField("isSingle"); }
std::string GlobalUtils::getID() { return accountField("idnumber"); }
std::string GlobalUtils::getMemberCode() { return accountField("code"); }
std::string GlobalUtils::getInvitationCode() { return accountField("invitationCode"); }

std::optional<std::string> GlobalUtils::getEmail() {
    const pf::Value email = readAccountInformation()["email"];
    if (email.isAbsent()) return std::nullopt;
    return email.toString();
}

std::string GlobalUtils::getPwd() { return pf::toUpper(secretForKey(kLoginPwdKey).value_or("")); }

std::string GlobalUtils::getTotalScore() { return textOf(defaults().objectForKey(kTotalScoreKey)); }
std::string GlobalUtils::getTotalAmount() { return textOf(defaults().objectForKey(kTotalAmountKey)); }

// ---- Payment password and gesture lock ----

bool GlobalUtils::hasSetZhiFuPwd() { return !secretForKey(kZhiFuPwdKey).value_or("").empty(); }

bool GlobalUtils::openOrClose() { return defaults().objectForKey("isOnoff").toString() != "1"; }

bool GlobalUtils::gestureOpenOrClose() { return defaults().objectForKey("isGesture").toString() != "1"; }

bool GlobalUtils::hasSetShouShiPwd() { return !secretForKey(kGesturePwdKey).value_or("").empty(); }

// ---- Secrets ----

std::optional<std::string> GlobalUtils::secretForKey(const std::string& key) { return pf::Keychain::stringForKey(key); }

bool GlobalUtils::setSecret(const std::string& key, const std::string& value) {
    bool stored = pf::Keychain::setString(key, value);
    if (!defaults().objectForKey(key).isNil()) {
        defaults().removeObjectForKey(key);
        defaults().synchronize();
    }
    return stored;
}

void GlobalUtils::removeSecret(const std::string& key) {
    pf::Keychain::removeItemForKey(key);
    if (!defaults().objectForKey(key).isNil()) {
        defaults().removeObjectForKey(key);
        defaults().synchronize();
    }
}

// ---- Member storage ----

void GlobalUtils::saveMemberInformation(const pf::Value& member) {
    pf::Value stored = withoutSecret(member, true);
    defaults().setObject(kMemberInfoKey, stored);
    defaults().setObject(kAccountInfoKey, stored);
    defaults().synchronize();
}

void GlobalUtils::readMemberInformation() {
    pf::Value stored = defaults().objectForKey(kMemberInfoKey);
    if (stored.isNil()) {
        UserSingleton::sharedInstance()->setMember(nullptr);
        return;
    }
    auto member = memberFrom(stored);
    defaults().setString(kMemberIdKey, member->memberId);
    defaults().synchronize();
    UserSingleton::sharedInstance()->setMember(member);
}

void GlobalUtils::saveAccountInformation(const pf::Value& replyOrDictionary) {
    const pf::Value& data = replyOrDictionary["data"];
    const pf::Value& source = isEmpty(data) ? replyOrDictionary : data;
    // Something that is not a record (a reply whose data is a text) leaves the saved one as it is.
    auto record = PCMAccountModel::fromDictionary(source);
    if (!record) return;
    pf::Value stored = withoutSecret(record->toDictionary(), true);
    defaults().setObject(kAccountInfoKey, stored);
    // The login copy follows, so that the member read at the next start is this one too.
    if (!defaults().objectForKey(kMemberInfoKey).isNil()) defaults().setObject(kMemberInfoKey, stored);
    defaults().synchronize();
    UserSingleton::sharedInstance()->setMember(memberFrom(stored));
}

pf::Value GlobalUtils::readAccountInformation() {
    pf::Value account = defaults().objectForKey(kAccountInfoKey);
    if (account.isDict() && !account.empty()) return account;
    return pf::Value(pf::Value::Dict{});
}

void GlobalUtils::deleteMemberInformation() {
    auto& d = defaults();
    d.removeObjectForKey(kMemberInfoKey);
    d.removeObjectForKey(kMemberIdKey);
    d.removeObjectForKey(kTotalScoreKey);
    UserSingleton::sharedInstance()->setMember(nullptr);
    d.removeObjectForKey("avatarUrl");
    d.removeObjectForKey("headImage");
    d.removeObjectForKey(kAccountInfoKey);
    removeSecret(kLoginPwdKey);
    d.synchronize();
}

const std::vector<std::string>& GlobalUtils::memberScopedKeys() {
    static const std::vector<std::string> keys = {
        // The logout list of the settings and the home screen.
        "systemNickName", "oneselfNickName", "messageTitle", "portraitUrl", "iconImage", "_isAppear", "zhifuPwd",
        "CoreLockPWDKey", "isGesture", "isOnoff", "rank", "regisNumber", "createTime", "isNewConsumer",
        "modifyTouchPWD", "forgetTouchLock", "arrayCount", "isAdmin", "loginNumber", "consumers_limit",
        "singalPoint",
        // The member storage and what the screens show of the member.
        kMemberIdKey, kMemberInfoKey, kAccountInfoKey, kTotalScoreKey, kTotalAmountKey, "avatarUrl", "headImage",
        "userName"};
    return keys;
}

void GlobalUtils::removeMemberScopedState() {
    deleteMemberInformation();
    auto& d = defaults();
    for (const auto& key : memberScopedKeys()) d.removeObjectForKey(key);
    for (const char* secret : {kZhiFuPwdKey, kGesturePwdKey}) pf::Keychain::removeItemForKey(secret);
    d.synchronize();
}

// ---- Device and application ----

unsigned GlobalUtils::getDeviceSystemVersion() {
    int major = pf::Device::current().majorSystemVersion();
    return major > 0 ? unsigned(major) : 0u;
}

std::string GlobalUtils::deviceIdentifier() {
    if (auto stored = pf::Keychain::stringForKey(kDeviceIdKey); stored && !stored->empty()) return *stored;
    std::string made = pf::Device::makeUUID();
    pf::Keychain::setString(kDeviceIdKey, made);
    return made;
}

std::string GlobalUtils::appVersion() { return AppSettings::appVersion(); }

// ---- Look-ups ----

std::vector<std::string> GlobalUtils::getAlphabetArray() {
    std::vector<std::string> letters;
    for (char c = 'A'; c <= 'Z'; ++c) letters.emplace_back(1, c);
    return letters;
}

std::string GlobalUtils::getCangWeiStrWithCode(const std::string& code) {
    static const char* const kFirst[] = {"F", "A", "F1"};
    static const char* const kEconomy[] = {"C", "D", "Y", "S", "B", "H", "K", "L", "M", "N", "Q", "T",
                                           "X", "U", "E", "W", "R", "O", "Z", "V", "J", "C1"};
    for (const char* c : kFirst) {
        if (code == c) return "头等舱" + code;
    }
    for (const char* c : kEconomy) {
        if (code == c) return "经济舱" + code;
    }
    return "经济舱G";
}

std::string GlobalUtils::certNameWithCertType(const std::string& type) {
    if (type.size() == 1 && type[0] >= '1' && type[0] <= '7') return kCertNames[type[0] - '1'];
    return {};
}

std::string GlobalUtils::getCertTypeWithCode(const pf::Value& code) {
    std::string type;
    if (code.isString()) {
        type = code.asString();
    } else if (code.isInt() || code.isDouble()) {
        double n = code.toDouble();
        if (n == std::floor(n) && n >= 1 && n <= 7) type = std::to_string(int(n));
    }
    std::string name = certNameWithCertType(type);
    return name.empty() ? name : name + ":";
}

bool GlobalUtils::filterSqlStr(const std::string& text) {
    if (text.empty()) return false;
    static const char* const kWords[] = {"and",  "exec",    "count", "chr",    "mid",    "master", "or",
                                         "truncate", "char", "declare", "join", "insert", "select", "delete"};
    static const char* const kSymbols[] = {" ", "：", "<", ">", "/*", "*/", "’", "|",
                                           ";", "&", "$", "%", "()", "+", "0x0d", "0x0a"};
    std::string lower = pf::toLower(text);
    for (const char* symbol : kSymbols) {
        if (lower.find(symbol) != std::string::npos) return true;
    }
    for (const char* word : kWords) {
        if (containsWholeWord(lower, word)) return true;
    }
    return false;
}

std::string GlobalUtils::stringWithDate(std::optional<double> date) {
    return date ? pf::DateFormatter::format(*date, "yyyy-MM-dd") : std::string();
}

std::optional<double> GlobalUtils::dateWithFormatString(const std::string& text) {
    return pf::DateFormatter::parse(text, "yyyy-MM-dd");
}

void GlobalUtils::setLookups(Lookups installed) {
    std::lock_guard lock(lookupsMutex);
    lookups() = std::move(installed);
}

std::shared_ptr<ZqvBaseModel> GlobalUtils::getAirportLoaction() {
    std::function<std::shared_ptr<ZqvBaseModel>()> provider;
    {
        std::lock_guard lock(lookupsMutex);
        provider = lookups().airportLocation;
    }
    return provider ? provider() : nullptr;
}

std::string GlobalUtils::getAirportNameWithCode(const std::string& code) {
    std::function<std::string(const std::string&)> provider;
    {
        std::lock_guard lock(lookupsMutex);
        provider = lookups().airportName;
    }
    return provider ? provider(code) : std::string();
}

std::optional<std::string> GlobalUtils::getCityNameWithCityCode(const std::string& code) {
    std::function<std::optional<std::string>(const std::string&)> provider;
    {
        std::lock_guard lock(lookupsMutex);
        provider = lookups().cityName;
    }
    return provider ? provider(code) : std::nullopt;
}

std::shared_ptr<ZqvBaseModel> GlobalUtils::locationHotelCity() {
    std::function<std::shared_ptr<ZqvBaseModel>()> provider;
    {
        std::lock_guard lock(lookupsMutex);
        provider = lookups().locationHotelCity;
    }
    return provider ? provider() : nullptr;
}

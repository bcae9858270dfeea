#include "core/GlobalUtils+Member.h"

#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/PCMAccountModel.h"
#include "core/UserSingleton.h"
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
    defaults().setObject(kAccountInfoKey, withoutSecret(record->toDictionary(), true));
    defaults().synchronize();
    // The login record ("memberinfomation") stays as the login stored it: the member id and
    // the in-memory member come from it, never from an account record.
    readMemberInformation();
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

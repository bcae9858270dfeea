#include "account/PCMNWE+Account.h"

#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"

namespace {

PCMNWE::Request postMember(const std::string& path, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::login(const std::optional<std::string>& mobile, const std::optional<std::string>& pwd,
                              const std::optional<std::string>& type, const std::optional<std::string>& code,
                              Handler handler) {
    pf::Value fields = pf::Value::makeDict();
    if (mobile) fields.set("mobile", *mobile);
    if (type) fields.set("type", *type);
    if (pwd) fields.set("pwd", *pwd);
    if (code) fields.set("code", *code);
    return postMember("member/login", fields, std::move(handler));
}

PCMNWE::Request PCMNWE::sendValidaMsgWithMobile(const std::string& mobile, const std::string& type,
                                                Handler handler) {
    return postMember("member/sendValidaMsg", pf::Value::makeDict({{"mobile", mobile}, {"type", type}}),
                      std::move(handler));
}

PCMNWE::Request PCMNWE::detailsMember(const std::string& mobile, Handler handler) {
    return postMember("member/detailsMember", pf::Value::makeDict({{"mobile", mobile}}), std::move(handler));
}

PCMNWE::Request PCMNWE::sendMobile(const std::string& mobile, Handler handler) {
    return postMember("member/sendMobile", pf::Value::makeDict({{"mobile", mobile}}), std::move(handler));
}

PCMNWE::Request PCMNWE::validMsgCode(const std::string& mobile, const std::string& code, Handler handler) {
    return postMember("member/validMsgCode", pf::Value::makeDict({{"mobile", mobile}, {"code", code}}),
                      std::move(handler));
}

PCMNWE::Request PCMNWE::registerWithMobile(const std::string& mobile, const std::string& pwd,
                                           const std::string& code, Handler handler) {
    pf::Value fields = pf::Value::makeDict(
        {{"memberId", GlobalUtils::getMemberId()}, {"mobile", mobile}, {"pwd", pwd}, {"code", code}});
    return postMember("member/member_password_update", fields, std::move(handler));
}

PCMNWE::Request PCMNWE::memberPasswordUpdateWithMemberid(const std::string& /*memberId*/,
                                                         const std::optional<std::string>& oldpassword,
                                                         const std::string& newpassword,
                                                         const std::string& /*confirmpassword*/,
                                                         const std::string& /*source*/, const std::string& /*key*/,
                                                         Handler handler) {
    pf::Value form = pf::Value::makeDict();
    form.set("memberId", GlobalUtils::getMemberId());
    form.set("mobile", GlobalUtils::getMobile());
    if (oldpassword) form.set("oidpwd", *oldpassword);
    form.set("pwd", newpassword);
    return postMember("member/member_password_update", form, std::move(handler));
}

PCMNWE::Request PCMNWE::sendValidaCode(const std::string& mobile, const std::string& memberId, Handler handler) {
    return postMember("member/sendValidaCode", pf::Value::makeDict({{"mobile", mobile}, {"memberId", memberId}}),
                      std::move(handler));
}

PCMNWE::Request PCMNWE::pdverification(const std::string& mobile, const std::string& code,
                                       const std::string& memberId, Handler handler) {
    return postMember("member/pdverification",
                      pf::Value::makeDict({{"mobile", mobile}, {"code", code}, {"memberId", memberId}}),
                      std::move(handler));
}


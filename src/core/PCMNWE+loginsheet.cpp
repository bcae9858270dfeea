// Login and registration requests of the member facade.
#include "core/AppSettings.h"
#include "core/GlobalUtils.h"
#include "core/PCMNWE.h"
#include "core/ZqvNetAPIClient.h"

namespace {

std::string memberUrl(const char* path) { return AppSettings::shared().mainBase() + path; }

}  // namespace

void PCMNWE::login(const std::optional<std::string>& mobile, const std::optional<std::string>& pwd,
                   const std::optional<std::string>& type, const std::optional<std::string>& code, Success success,
                   Failure fail) {
    pf::Value fields = pf::Value::makeDict();
    if (mobile) fields.set("mobile", *mobile);
    if (type) fields.set("type", *type);
    if (pwd) fields.set("pwd", *pwd);
    if (code) fields.set("code", *code);
    ZqvNetAPIClient::postRequestWithUrl(memberUrl("member/login"), fields, std::move(success), std::move(fail));
}

void PCMNWE::sendValidaMsgWithMobile(const std::string& mobile, const std::string& type, Success success,
                                     Failure fail) {
    ZqvNetAPIClient::postRequestWithUrl(memberUrl("member/sendValidaMsg"),
                                        pf::Value::makeDict({{"mobile", mobile}, {"type", type}}),
                                        std::move(success), std::move(fail));
}

void PCMNWE::registerWithMobile(const std::string& mobile, const std::string& pwd, const std::string& code,
                                Success success, Failure fail) {
    pf::Value fields = pf::Value::makeDict(
        {{"memberId", GlobalUtils::getMemberId()}, {"mobile", mobile}, {"pwd", pwd}, {"code", code}});
    ZqvNetAPIClient::postRequestWithUrl(memberUrl("member/member_password_update"), fields, std::move(success),
                                        std::move(fail));
}

// The member requests of the payment password: SMS code, its check, and saving member settings.
#include "core/AppSettings.h"
#include "core/PCMNWE.h"

namespace {

void postMember(const std::string& path, const pf::Value& form, ZqvNetAPIClient::Success success,
                ZqvNetAPIClient::Failure fail) {
    ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(success),
                                        std::move(fail));
}

}  // namespace

void PCMNWE::sendValidaCode(const std::string& mobile, const std::string& memberId, ZqvNetAPIClient::Success success,
                            ZqvNetAPIClient::Failure fail) {
    pf::Value form(pf::Value::Dict{});
    form.set("mobile", mobile);
    form.set("memberId", memberId);
    postMember("member/sendValidaCode", form, std::move(success), std::move(fail));
}

void PCMNWE::pdverification(const std::string& mobile, const std::string& code, const std::string& memberId,
                            ZqvNetAPIClient::Success success, ZqvNetAPIClient::Failure fail) {
    pf::Value form(pf::Value::Dict{});
    form.set("mobile", mobile);
    form.set("code", code);
    form.set("memberId", memberId);
    postMember("member/pdverification", form, std::move(success), std::move(fail));
}

void PCMNWE::saveinformation(const pf::Value& fields, ZqvNetAPIClient::Success success,
                             ZqvNetAPIClient::Failure fail) {
    postMember("member/saveinformation", fields.isDict() ? fields : pf::Value(pf::Value::Dict{}), std::move(success),
               std::move(fail));
}

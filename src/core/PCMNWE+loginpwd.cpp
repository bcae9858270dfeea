// The login-password change request of the member facade.
#include "core/AppSettings.h"
#include "core/GlobalUtils.h"
#include "core/PCMNWE.h"

void PCMNWE::memberPasswordUpdateWithMemberid(const std::string& /*memberId*/,
                                              const std::optional<std::string>& oldpassword,
                                              const std::string& newpassword, const std::string& /*confirmpassword*/,
                                              const std::string& /*source*/, const std::string& /*key*/,
                                              Success success, Failure fail) {
    pf::Value form = pf::Value::makeDict();
    form.set("memberId", GlobalUtils::getMemberId());
    form.set("mobile", GlobalUtils::getMobile());
    if (oldpassword) form.set("oidpwd", *oldpassword);
    form.set("pwd", newpassword);
    ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "member/member_password_update", form,
                                        std::move(success), std::move(fail));
}

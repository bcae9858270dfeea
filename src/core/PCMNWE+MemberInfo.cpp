#include "core/PCMNWE+MemberInfo.h"

#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "core/LoginStateFlows.h"

PCMNWE::Request PCMNWE::queryUserCommonInfo(Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "member/queryMembCommonInfo",
                                               pf::Value::makeDict({{"memberId", GlobalUtils::getMemberId()}}),
                                               std::move(handler));
}

PCMNWE::Request PCMNWE::logoutMember(const std::string& memberNo, const std::string& mobile,
                                     const std::string& deviceId, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + LoginStateFlows::kLogoutPath,
        pf::Value::makeDict({{"membe_no", memberNo}, {"mobile", mobile}, {"dvId", deviceId}}), std::move(handler));
}

#include "core/PCMNWE+MemberInfo.h"

#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"

PCMNWE::Request PCMNWE::queryUserCommonInfo(Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "member/queryMembCommonInfo",
                                               pf::Value::makeDict({{"memberId", GlobalUtils::getMemberId()}}),
                                               std::move(handler));
}

#include "community/MemberHomePage.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "core/GlobalUtils+Member.h"

std::shared_ptr<pf::ViewController> memberHomePage(const std::string& memberId) {
    const bool own = memberId == GlobalUtils::getMemberId();
    pf::Value params = pf::Value::makeDict({{"isSelfHomePage", own}, {"isFromPCM", true}});
    if (!own) params.set("memberId", memberId);
    return Router::screen(Routes::kMemberHomePage, params);
}

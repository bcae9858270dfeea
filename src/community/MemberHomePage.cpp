#include "community/MemberHomePage.h"

#include "base/Router.h"
#include "base/screens/PersonalScreens.h"
#include "core/GlobalUtils+Member.h"

std::shared_ptr<pf::ViewController> memberHomePage(const std::string& memberId) {
    const bool own = memberId == GlobalUtils::getMemberId();
    const Routes::MemberHomePage params{.isSelfHomePage = own, .memberId = own ? "" : memberId, .isFromPCM = true};
    return Router::screen(Routes::kMemberHomePage, params);
}

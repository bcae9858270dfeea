#include "friends/FriendsRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "friends/PCMInviteFriendViewController.h"
#include "friends/PersonCenterFriendListViewController.h"

namespace FriendsRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kInviteFriends, [](const pf::Value& params) {
        auto invite = std::make_shared<PCMInviteFriendViewController>();
        invite->setIsFromGameWebController(params["isFromGameWebController"].toBool());
        invite->setPushFormDiscover(params["pushFormDiscover"].toBool());
        invite->setIsTask(params["isTask"].toString());
        return invite;
    });
    Router::registerScreen(Routes::kFollowsAndFans, [](const pf::Value& params) {
        auto lists = std::make_shared<PersonCenterFriendListViewController>();
        lists->setIsShow(params["isShow"].toBool());
        lists->setMemberId(params["memberId"].toString());
        return lists;
    });
}

}  // namespace FriendsRoutes

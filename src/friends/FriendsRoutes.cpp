#include "friends/FriendsRoutes.h"

#include "base/Router.h"
#include "base/screens/FriendsScreens.h"
#include "friends/PCMInviteFriendViewController.h"
#include "friends/PersonCenterFriendListViewController.h"
#include "friends/myFriendViewController.h"

namespace FriendsRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kInviteFriends, [](const Routes::InviteFriends& params) {
        auto invite = std::make_shared<PCMInviteFriendViewController>();
        invite->setIsFromGameWebController(params.isFromGameWebController);
        invite->setPushFormDiscover(params.pushFormDiscover);
        invite->setIsTask(params.isTask);
        return invite;
    });
    Router::registerScreen(Routes::kFollowsAndFans, [](const Routes::FollowsAndFans& params) {
        auto lists = std::make_shared<PersonCenterFriendListViewController>();
        lists->setIsShow(params.isShow);
        lists->setMemberId(params.memberId);
        return lists;
    });
    Router::registerScreen(Routes::kMyFriends, [](const NoParams&) { return std::make_shared<myFriendViewController>(); });
}

}  // namespace FriendsRoutes

#include "friends/FriendsRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "friends/PCMInviteFriendViewController.h"

namespace FriendsRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kInviteFriends, [](const pf::Value& params) {
        auto invite = std::make_shared<PCMInviteFriendViewController>();
        invite->setIsFromGameWebController(params["isFromGameWebController"].toBool());
        invite->setPushFormDiscover(params["pushFormDiscover"].toBool());
        return invite;
    });
}

}  // namespace FriendsRoutes

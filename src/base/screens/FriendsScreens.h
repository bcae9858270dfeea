#pragma once
// The friends feature's screens that other folders open (see Router.h): each route with the
// struct of what it takes. The friends feature registers them (FriendsRoutes::registerRoutes).
#include <string>

#include "base/RouteParams.h"
#include "base/Router.h"

namespace Routes {

// The invitations (PCMInviteFriendViewController).
struct InviteFriends {
    bool isFromGameWebController = false;  // a game page opened it: it goes back there after a share
    bool pushFormDiscover = false;         // a channel opened it
    std::string isTask{};                  // the task code it completes after a share ("" none)
};
QV_ROUTE_PARAMS(InviteFriends, isFromGameWebController, pushFormDiscover, isTask)
inline constexpr ScreenRoute<InviteFriends> kInviteFriends{"friends/invite"};

// A member's follows and fans (PersonCenterFriendListViewController).
struct FollowsAndFans {
    bool isShow = false;    // the follows list (else the fans list)
    std::string memberId{}; // "" the logged-in member's own lists
};
QV_ROUTE_PARAMS(FollowsAndFans, isShow, memberId)
inline constexpr ScreenRoute<FollowsAndFans> kFollowsAndFans{"friends/followsAndFans"};

// The member's intimate and invited friends (myFriendViewController), for a logged-in member.
inline constexpr ScreenRoute<NoParams> kMyFriends{"friends/myFriends"};

}  // namespace Routes

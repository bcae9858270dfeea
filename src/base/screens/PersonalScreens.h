#pragma once
// The personal centre's screens that other folders open (see Router.h): each route with the
// struct of what it takes. The personal centre registers them (PersonalRoutes::registerRoutes).
#include <string>

#include "base/RouteParams.h"
#include "base/Router.h"

namespace Routes {

// The personal centre (PCMViewController).
inline constexpr ScreenRoute<NoParams> kPersonalCentre{"personal/centre"};

// A member's public home page (ZQPersonCenterViewController).
struct MemberHomePage {
    bool isSelfHomePage = false;  // the logged-in member's own page
    std::string memberId{};       // another member's page
    bool isFromPCM = false;       // the back button pops
};
QV_ROUTE_PARAMS(MemberHomePage, isSelfHomePage, memberId, isFromPCM)
inline constexpr ScreenRoute<MemberHomePage> kMemberHomePage{"personal/homePage"};

// The profile editor (PCMInfoViewController).
struct ProfileEditor {
    std::string isTask{};  // the task code sent with the profile updates ("" none)
    bool isZqv = false;    // the one-section form of the member home page
};
QV_ROUTE_PARAMS(ProfileEditor, isTask, isZqv)
inline constexpr ScreenRoute<ProfileEditor> kProfileEditor{"personal/profileEditor"};

}  // namespace Routes

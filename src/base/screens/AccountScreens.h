#pragma once
// The account feature's screens that other folders open (see Router.h): each route with the
// struct of what it takes. The account feature registers them (AccountRoutes::registerRoutes);
// its actions (the login and registration sheets, the welcome card, the payment-password prompt
// and keypad) are typed action routes of base/Contracts.h.
#include <string>

#include "base/RouteParams.h"
#include "base/Router.h"

namespace Routes {

// The payment-password screen (PCMSetAccountPSWViewController).
struct SetPayPassword {
    std::string titleName{};  // "设置支付密码" to set it, "找回密码" to reset it
};
QV_ROUTE_PARAMS(SetPayPassword, titleName)
inline constexpr ScreenRoute<SetPayPassword> kSetPayPassword{"account/setPayPassword"};

// The gesture-lock settings list (PCMTouchLockModifyViewController): the switch and the change of
// pattern.
inline constexpr ScreenRoute<NoParams> kGestureSettings{"account/gestureSettings"};

// The gesture set-up screen (PCMTouchLockSetViewController): the login password first, then a new
// pattern drawn twice.
struct GestureSetUp {
    std::string titleName{};  // the title shown ("设置手势密码", "重置手势密码")
};
QV_ROUTE_PARAMS(GestureSetUp, titleName)
inline constexpr ScreenRoute<GestureSetUp> kGestureSetUp{"account/gestureSetUp"};

// The login password: set one (PCMNewPSWViewController, for a member who logged in by SMS code)
// or change it (PCMPSWCMViewController), each under the title its opener gives.
struct SetLoginPassword {
    std::string titleName{};  // "设置密码"
};
QV_ROUTE_PARAMS(SetLoginPassword, titleName)
inline constexpr ScreenRoute<SetLoginPassword> kSetLoginPassword{"account/setLoginPassword"};
struct ChangeLoginPassword {
    std::string titleName{};  // "修改密码"
};
QV_ROUTE_PARAMS(ChangeLoginPassword, titleName)
inline constexpr ScreenRoute<ChangeLoginPassword> kChangeLoginPassword{"account/changeLoginPassword"};

}  // namespace Routes

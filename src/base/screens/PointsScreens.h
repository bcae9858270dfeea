#pragma once
// The points feature's screens that other folders open (see Router.h): each route with the
// struct of what it takes. The points feature registers them (PointsRoutes::registerRoutes).
#include <optional>

#include "base/RouteParams.h"
#include "base/Router.h"

namespace Routes {

// The points top-up (ScoreRechargeViewController). The points it presets are `needScore`, or,
// when `shortfall` is given (the points a member is short of), 500 or the shortfall rounded up
// to a multiple of 500 when it is more.
struct ScoreRecharge {
    long rechargeType = 0;
    long needScore = 0;
    std::optional<long> shortfall{};
    bool isBack = false;  // the screen returns to its opener
};
QV_ROUTE_PARAMS(ScoreRecharge, rechargeType, needScore, shortfall, isBack)
inline constexpr ScreenRoute<ScoreRecharge> kScoreRecharge{"points/recharge"};
// What the top-up hands back to a screen that opened it for a result: a top-up was paid.
struct ToppedUp {};
// The points top-up opened for a result (a draw's detail, which then counts in the new balance):
// after a paid top-up the top-up hands ToppedUp to its opener and returns to it.
inline constexpr ResultRoute<ScoreRecharge, ToppedUp> kScoreRechargeForResult{"points/rechargeForResult"};

// The member's points record (ScoreRecordlViewController), medals (ZqvMedalViewController) and
// vouchers (ZQCoponViewController).
inline constexpr ScreenRoute<NoParams> kScoreRecord{"points/record"};
inline constexpr ScreenRoute<NoParams> kMedalWall{"points/medals"};
inline constexpr ScreenRoute<NoParams> kCoupons{"points/coupons"};

}  // namespace Routes

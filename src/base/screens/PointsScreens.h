#pragma once
// The points feature's screens that other folders open (see Router.h): each route with the
// struct of what it takes. The points feature registers them (PointsRoutes::registerRoutes).
#include <optional>
#include <string>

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

// The member's points record (ScoreRecordlViewController): `totalScore`, the points its opener
// holds (the wallet gives its own; empty when the opener has none).
struct ScoreRecord {
    std::string totalScore{};
};
QV_ROUTE_PARAMS(ScoreRecord, totalScore)
inline constexpr ScreenRoute<ScoreRecord> kScoreRecord{"points/record"};

// The member's medals (ZqvMedalViewController) and vouchers (ZQCoponViewController).
inline constexpr ScreenRoute<NoParams> kMedalWall{"points/medals"};
inline constexpr ScreenRoute<NoParams> kCoupons{"points/coupons"};

// The points-payment settings, "积分支付使用设置" (PCMSetScoreLockViewController).
inline constexpr ScreenRoute<NoParams> kScoreLock{"points/scoreLock"};

}  // namespace Routes

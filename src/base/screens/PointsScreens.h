#pragma once
// The points feature's screens that other folders open (see Router.h): each route with the struct
// of what it takes. The points feature registers them (PointsRoutes::registerRoutes).
#include "base/RouteParams.h"
#include "base/Router.h"

namespace Routes {

// The points-payment settings, "积分支付使用设置" (PCMSetScoreLockViewController).
inline constexpr ScreenRoute<NoParams> kScoreLock{"points/scoreLock"};

}  // namespace Routes

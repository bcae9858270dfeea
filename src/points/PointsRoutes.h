#pragma once
// PointsRoutes: the points top-up screen, the points record, the medal wall and the vouchers (see
// Routes.h).
namespace PointsRoutes {

void registerRoutes();

}  // namespace PointsRoutes

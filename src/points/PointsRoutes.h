#pragma once
// PointsRoutes: the points top-up screen, the points record and the medal wall (see Routes.h).
namespace PointsRoutes {

void registerRoutes();

}  // namespace PointsRoutes

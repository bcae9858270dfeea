#pragma once
// PointsRoutes: the points top-up screen (see Routes.h).
namespace PointsRoutes {

void registerRoutes();

}  // namespace PointsRoutes

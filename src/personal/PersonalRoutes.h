#pragma once
// PersonalRoutes: the personal centre's screens.
namespace PersonalRoutes {

void registerRoutes();

}  // namespace PersonalRoutes

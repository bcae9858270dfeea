#pragma once
// AppRoutes: every route of the application. The root actions (base/Routes.h) are the
// application's own; each feature registers the screens and actions it owns.
namespace AppRoutes {

// The root actions, then every feature's routes. The application delegate calls it at launch.
void registerAll();
// The root actions alone (menu, panes, new root, device registration).
void registerRootRoutes();

}  // namespace AppRoutes

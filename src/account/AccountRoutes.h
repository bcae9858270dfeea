#pragma once
// AccountRoutes: the account feature's routes: the login sheet, the registration sheet and the
// welcome card of a new member (base/Routes.h names them).
namespace AccountRoutes {

void registerRoutes();

}  // namespace AccountRoutes

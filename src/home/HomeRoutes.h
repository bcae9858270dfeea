#pragma once
// HomeRoutes: the pushed channel pages (handpicked, games, discover) and the web pages (see
// Routes.h).
namespace HomeRoutes {

void registerRoutes();

}  // namespace HomeRoutes

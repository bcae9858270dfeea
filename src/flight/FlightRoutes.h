#pragma once
// FlightRoutes: the flight search form and the one-way flight list opened from a pick (see Routes.h).
namespace FlightRoutes {

void registerRoutes();

}  // namespace FlightRoutes

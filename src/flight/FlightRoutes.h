#pragma once
// FlightRoutes: the flight feature's screens that other folders open (base/screens/FlightScreens.h):
// the search form, the one-way list opened from a pick, the city picker and the travel-companion
// calendar (both handing their pick back), and the payment-success page.
namespace FlightRoutes {

void registerRoutes();

}  // namespace FlightRoutes

#pragma once
// OrdersRoutes: the order centre's screens (see Routes.h): so far the list of orders of one status.
namespace OrdersRoutes {

void registerRoutes();

}  // namespace OrdersRoutes

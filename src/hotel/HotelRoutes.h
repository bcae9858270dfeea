#pragma once
// HotelRoutes: the hotel search home and the hotel detail (see Routes.h).
namespace HotelRoutes {

void registerRoutes();

}  // namespace HotelRoutes

#pragma once
// HotelRoutes: the hotel screens other features open (see base/Routes.h for the parameters), and
// the hotel city of the location for GlobalUtils::locationHotelCity().
namespace HotelRoutes {

void registerRoutes();

}  // namespace HotelRoutes

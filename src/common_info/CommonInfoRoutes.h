#pragma once
// CommonInfoRoutes: the screens of the frequent travellers and booking contacts that can be
// opened by route (the two forms in add mode). The pickers and the forms that answer a booking
// are made by the booking screens themselves, which set their delegates.
namespace CommonInfoRoutes {

void registerRoutes();

}  // namespace CommonInfoRoutes

#pragma once
// What the hotel order screens tell the other screens of the application.

// Posted (without an object) once the service has cancelled a hotel order from its detail: the
// hotel order lists ask for their orders again each time they show from then on.
inline constexpr const char* kHotelOrderCancelledNotification = "hotelOrderCancelled";

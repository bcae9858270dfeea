#pragma once
// HotelHelpers: what only the hotel screens use: the hotel city of the current location, the
// device address sent with hotel lists and orders, the position conversion for searches around
// a place, and the stay's dates.
#include <memory>
#include <string>

#include "base/screens/HotelScreens.h"
#include "core/Coordinates.h"

class HotelCityModel;
class HotelModel;

namespace HotelHelpers {

// User defaults read by locationHotelCity() (nothing in the application writes them).
inline constexpr const char* kLocationCityKey = "CURRENTLOACTIONCITY";
inline constexpr const char* kHotelCitiesKey = "HotelCity";
inline constexpr const char* kLoopbackAddress = "127.0.0.1";

// The hotel city of the location: the text of "CURRENTLOACTIONCITY" (nothing when missing or
// empty) upper-cased, and the first dictionary of the array "HotelCity" whose "name" equals it.
std::shared_ptr<HotelCityModel> locationHotelCity();

// The IPv4 address of the interface "en0" (the last one when it has several), else "127.0.0.1".
std::string deviceIPAddress();

// A GCJ-02 position in BD-09, each degree carried as text with five decimals and read back.
Coordinates::LatLng bd09WithFiveDecimals(Coordinates::LatLng gcj);

// "yyyy-MM-dd" of a date in the device zone.
std::string dayText(double date);

// The hotel detail's route for a hotel of a list, a map or the recently viewed ones: its code and
// id (each given, even when empty), the stay's days, its name as the title, its description and
// its record.
Routes::HotelDetail detailOf(const HotelModel& hotel, double checkIn, double checkOut);

// The nights of a stay: the days from the check-in to the check-out, both "yyyy-MM-dd" (0 when
// either cannot be read; negative when the check-out comes first).
long nightsBetween(const std::string& checkIn, const std::string& checkOut);

}  // namespace HotelHelpers

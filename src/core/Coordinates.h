#pragma once
// Coordinate conversions between the datums used in China.
namespace Coordinates {

struct LatLng {
    double latitude = 0;
    double longitude = 0;
};

// GCJ-02 (the published datum of maps in China) to BD-09 (the hotel search service's datum).
LatLng gcj02ToBd09(LatLng gcj);

}  // namespace Coordinates

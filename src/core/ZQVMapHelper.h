#pragma once
// ZQVMapHelper: the application's location object, created at launch.
//
// On creation it starts two location managers:
//   - the city manager (always-authorisation, 3 km accuracy) reverse-geocodes the first fix and
//     stops; the city found is written to the user default "currentCity": the placemark's
//     locality (its administrative area when there is none) without a trailing "市";
//   - the position manager (when-in-use authorisation, best accuracy, 1000 m distance filter)
//     updates while authorised and is restarted after a failure (but not after a refusal: it
//     starts again when the authorisation is granted). Each position, converted to GCJ-02, is
//     written to the user defaults "latitude" and "longitude" as text when both are >= 0.
//
// Conversions between WGS-84 (what the device reports) and GCJ-02 (the datum of maps in China)
// use the published formula; points outside China are left unchanged.
#include <memory>
#include <string>

#include "platform/vendor/LocationService.h"

class ZQVMapHelper : public std::enable_shared_from_this<ZQVMapHelper> {
public:
    // The process-wide instance, created (and started) under a lock on the first call.
    static std::shared_ptr<ZQVMapHelper> sharedInstance();

    static pf::Coordinate wgs84ToGcj02(pf::Coordinate wgs);
    // The inverse, by iteration (within about a millimetre).
    static pf::Coordinate gcj02ToWgs84(pf::Coordinate gcj);
    static bool isOutOfChina(pf::Coordinate coordinate);

    // The city name kept for a placemark ("北京市" → "北京"); "" when it names none.
    static std::string cityNameOfPlacemark(const pf::Placemark& placemark);

    ZQVMapHelper(const ZQVMapHelper&) = delete;
    ZQVMapHelper& operator=(const ZQVMapHelper&) = delete;
    ~ZQVMapHelper();

private:
    class Listener;
    ZQVMapHelper() = default;
    void start();
    void cityFix(const pf::Location& location);
    void positionFix(const pf::Location& location);
    void positionFailed(pf::LocationError error);
    void authorizationChanged(pf::AuthorizationStatus status);

    std::shared_ptr<pf::LocationManager> cityManager_, positionManager_;
    std::shared_ptr<Listener> cityListener_, positionListener_;
    bool cityRequested_ = false;
};

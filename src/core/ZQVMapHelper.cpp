#include "core/ZQVMapHelper.h"

#include <cmath>
#include <functional>
#include <mutex>

#include "platform/foundation/Reset.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"

namespace {

// The Krasovsky 1940 ellipsoid the GCJ-02 offset is defined on.
constexpr double kSemiMajorAxis = 6378245.0;
constexpr double kEccentricitySquared = 0.00669342162296594323;
constexpr double kPi = 3.14159265358979324;

constexpr double kCityAccuracy = 3000;  // metres
constexpr double kBestAccuracy = -1;    // the device's best
constexpr double kPositionDistanceFilter = 1000;

double offsetLatitude(double x, double y) {
    double r = -100.0 + 2.0 * x + 3.0 * y + 0.2 * y * y + 0.1 * x * y + 0.2 * std::sqrt(std::fabs(x));
    r += (20.0 * std::sin(6.0 * x * kPi) + 20.0 * std::sin(2.0 * x * kPi)) * 2.0 / 3.0;
    r += (20.0 * std::sin(y * kPi) + 40.0 * std::sin(y / 3.0 * kPi)) * 2.0 / 3.0;
    r += (160.0 * std::sin(y / 12.0 * kPi) + 320.0 * std::sin(y * kPi / 30.0)) * 2.0 / 3.0;
    return r;
}

double offsetLongitude(double x, double y) {
    double r = 300.0 + x + 2.0 * y + 0.1 * x * x + 0.1 * x * y + 0.1 * std::sqrt(std::fabs(x));
    r += (20.0 * std::sin(6.0 * x * kPi) + 20.0 * std::sin(2.0 * x * kPi)) * 2.0 / 3.0;
    r += (20.0 * std::sin(x * kPi) + 40.0 * std::sin(x / 3.0 * kPi)) * 2.0 / 3.0;
    r += (150.0 * std::sin(x / 12.0 * kPi) + 300.0 * std::sin(x / 30.0 * kPi)) * 2.0 / 3.0;
    return r;
}

// The GCJ-02 offset (degrees) at a WGS-84 point.
pf::Coordinate offsetAt(pf::Coordinate wgs) {
    double dLat = offsetLatitude(wgs.longitude - 105.0, wgs.latitude - 35.0);
    double dLng = offsetLongitude(wgs.longitude - 105.0, wgs.latitude - 35.0);
    double radLat = wgs.latitude / 180.0 * kPi;
    double magic = std::sin(radLat);
    magic = 1 - kEccentricitySquared * magic * magic;
    double sqrtMagic = std::sqrt(magic);
    dLat = (dLat * 180.0) / ((kSemiMajorAxis * (1 - kEccentricitySquared)) / (magic * sqrtMagic) * kPi);
    dLng = (dLng * 180.0) / (kSemiMajorAxis / sqrtMagic * std::cos(radLat) * kPi);
    return {dLat, dLng};
}

std::mutex instanceMutex;
std::shared_ptr<ZQVMapHelper>& instance() {
    static std::shared_ptr<ZQVMapHelper>* slot = [] {
        auto* s = new std::shared_ptr<ZQVMapHelper>();
        pf::registerReset([s] {
            std::lock_guard lock(instanceMutex);
            s->reset();
        });
        return s;
    }();
    return *slot;
}

bool isAuthorized(pf::AuthorizationStatus status) {
    return status == pf::AuthorizationStatus::AuthorizedAlways || status == pf::AuthorizationStatus::AuthorizedWhenInUse;
}

}  // namespace

// Hears one manager and hands what it hears to the helper, which it holds weakly.
class ZQVMapHelper::Listener : public pf::LocationManagerDelegate {
public:
    std::function<void(const pf::Location&)> onLocation;
    std::function<void(pf::LocationError)> onFailure;
    std::function<void(pf::AuthorizationStatus)> onAuthorization;

    void didUpdateLocations(const std::vector<pf::Location>& locations) override {
        if (onLocation && !locations.empty()) onLocation(locations.back());
    }
    void didFailWithError(pf::LocationError error) override {
        if (onFailure) onFailure(error);
    }
    void didChangeAuthorizationStatus(pf::AuthorizationStatus status) override {
        if (onAuthorization) onAuthorization(status);
    }
};

std::shared_ptr<ZQVMapHelper> ZQVMapHelper::sharedInstance() {
    std::shared_ptr<ZQVMapHelper> made;
    {
        std::lock_guard lock(instanceMutex);
        auto& slot = instance();
        if (slot) return slot;
        slot.reset(new ZQVMapHelper());
        made = slot;
    }
    made->start();
    return made;
}

ZQVMapHelper::~ZQVMapHelper() {
    if (cityManager_) cityManager_->stopUpdatingLocation();
    if (positionManager_) positionManager_->stopUpdatingLocation();
}

void ZQVMapHelper::start() {
    std::weak_ptr<ZQVMapHelper> weak = weak_from_this();

    cityListener_ = std::make_shared<Listener>();
    cityListener_->onLocation = [weak](const pf::Location& location) {
        if (auto self = weak.lock()) self->cityFix(location);
    };
    cityManager_ = pf::LocationManager::create();
    cityManager_->delegate = cityListener_;
    cityManager_->desiredAccuracy = kCityAccuracy;
    cityManager_->requestAlwaysAuthorization();
    cityManager_->startUpdatingLocation();

    positionListener_ = std::make_shared<Listener>();
    positionListener_->onLocation = [weak](const pf::Location& location) {
        if (auto self = weak.lock()) self->positionFix(location);
    };
    positionListener_->onFailure = [weak](pf::LocationError error) {
        if (auto self = weak.lock()) self->positionFailed(error);
    };
    positionListener_->onAuthorization = [weak](pf::AuthorizationStatus status) {
        if (auto self = weak.lock()) self->authorizationChanged(status);
    };
    positionManager_ = pf::LocationManager::create();
    positionManager_->delegate = positionListener_;
    positionManager_->desiredAccuracy = kBestAccuracy;
    positionManager_->distanceFilter = kPositionDistanceFilter;
    positionManager_->requestWhenInUseAuthorization();
    if (isAuthorized(pf::LocationManager::authorizationStatus())) positionManager_->startUpdatingLocation();
}

void ZQVMapHelper::cityFix(const pf::Location& location) {
    if (cityRequested_) return;
    cityRequested_ = true;
    cityManager_->stopUpdatingLocation();
    positionFix(location);
    std::weak_ptr<ZQVMapHelper> weak = weak_from_this();
    pf::LocationService::shared().reverseGeocode(
        location, [weak](const std::vector<pf::Placemark>& placemarks, pf::LocationError error) {
            if (!weak.lock() || error != pf::LocationError::None || placemarks.empty()) return;
            std::string city = cityNameOfPlacemark(placemarks.front());
            if (city.empty()) return;
            auto& defaults = pf::UserDefaults::standard();
            defaults.setString("currentCity", city);
            defaults.synchronize();
        });
}

void ZQVMapHelper::positionFix(const pf::Location& location) {
    pf::Coordinate gcj = wgs84ToGcj02(location.coordinate);
    if (gcj.latitude < 0 || gcj.longitude < 0) return;
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString("latitude", pf::format("%.6f", gcj.latitude));
    defaults.setString("longitude", pf::format("%.6f", gcj.longitude));
    defaults.synchronize();
}

void ZQVMapHelper::positionFailed(pf::LocationError error) {
    // A refusal would only fail again at once; the updates start again once authorised.
    if (error == pf::LocationError::Denied) {
        positionManager_->stopUpdatingLocation();
        return;
    }
    positionManager_->stopUpdatingLocation();
    positionManager_->startUpdatingLocation();
}

void ZQVMapHelper::authorizationChanged(pf::AuthorizationStatus status) {
    if (isAuthorized(status) && !positionManager_->isUpdating()) positionManager_->startUpdatingLocation();
}

bool ZQVMapHelper::isOutOfChina(pf::Coordinate c) {
    return c.longitude < 72.004 || c.longitude > 137.8347 || c.latitude < 0.8293 || c.latitude > 55.8271;
}

pf::Coordinate ZQVMapHelper::wgs84ToGcj02(pf::Coordinate wgs) {
    if (isOutOfChina(wgs)) return wgs;
    pf::Coordinate d = offsetAt(wgs);
    return {wgs.latitude + d.latitude, wgs.longitude + d.longitude};
}

pf::Coordinate ZQVMapHelper::gcj02ToWgs84(pf::Coordinate gcj) {
    if (isOutOfChina(gcj)) return gcj;
    // Fixed-point iteration: find the WGS-84 point whose forward conversion gives `gcj`.
    pf::Coordinate wgs = gcj;
    for (int i = 0; i < 30; ++i) {
        pf::Coordinate forward = wgs84ToGcj02(wgs);
        double dLat = gcj.latitude - forward.latitude;
        double dLng = gcj.longitude - forward.longitude;
        wgs.latitude += dLat;
        wgs.longitude += dLng;
        if (std::fabs(dLat) < 1e-10 && std::fabs(dLng) < 1e-10) break;
    }
    return wgs;
}

std::string ZQVMapHelper::cityNameOfPlacemark(const pf::Placemark& placemark) {
    std::string city = !placemark.locality.empty() ? placemark.locality : placemark.administrativeArea;
    const std::string suffix = "市";
    if (pf::hasSuffix(city, suffix)) city.erase(city.size() - suffix.size());
    return city;
}

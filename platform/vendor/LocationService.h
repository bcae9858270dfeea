#pragma once
// Location services: LocationManager is what a screen creates to follow the device's position;
// LocationService is the device's location system behind every manager. Its stand-in is driven
// by tests: the authorisation status, the position, failures and geocoding results are set, and
// managers that are updating hear about them through their (weak) delegate on the main loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pf {

struct Coordinate {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const Coordinate&) const = default;
};

struct Location {
    Coordinate coordinate;
    double horizontalAccuracy = 10;  // metres
    double timestamp = 0;            // Clock time; 0 means "when delivered"
};

enum class AuthorizationStatus { NotDetermined, Restricted, Denied, AuthorizedAlways, AuthorizedWhenInUse };

enum class LocationError { None, LocationUnknown, Denied, Network, GeocodeFailed };

struct Placemark {
    std::string name{};
    std::string country{};
    std::string administrativeArea{};  // province
    std::string locality{};            // city
    std::string subLocality{};         // district
    std::string thoroughfare{};        // street
    std::string formattedAddress{};
    Coordinate coordinate{};
};

class LocationManagerDelegate {
public:
    virtual ~LocationManagerDelegate() = default;
    virtual void didUpdateLocations(const std::vector<Location>& locations) {}
    virtual void didFailWithError(LocationError error) {}
    virtual void didChangeAuthorizationStatus(AuthorizationStatus status) {}
};

class LocationManager : public std::enable_shared_from_this<LocationManager> {
public:
    static std::shared_ptr<LocationManager> create() { return std::make_shared<LocationManager>(); }

    std::weak_ptr<LocationManagerDelegate> delegate;
    double desiredAccuracy = 100;  // metres
    double distanceFilter = 0;     // metres

    static AuthorizationStatus authorizationStatus();
    static bool locationServicesEnabled();
    void requestWhenInUseAuthorization();
    void requestAlwaysAuthorization();
    void startUpdatingLocation();
    void stopUpdatingLocation();
    bool isUpdating() const { return updating_; }
    // The last position delivered to this manager.
    const std::optional<Location>& location() const { return location_; }

private:
    friend class LocationService;
    bool updating_ = false;
    std::optional<Location> location_;
};

class LocationService {
public:
    using GeocodeCompletion = std::function<void(const std::vector<Placemark>& placemarks, LocationError error)>;

    virtual ~LocationService() = default;
    static LocationService& shared();

    // Geocoding; the completion runs on a later turn of the main loop.
    virtual void reverseGeocode(const Location& location, GeocodeCompletion completion);
    virtual void geocodeAddress(const std::string& address, GeocodeCompletion completion);

    // --- The device (test controls) ---
    AuthorizationStatus authorizationStatus() const { return status_; }
    // Changes the status; every live manager's delegate hears of it.
    void setAuthorizationStatus(AuthorizationStatus status);
    // What the member answers to the next request while the status is NotDetermined
    // (by default: grants what was asked).
    void setAuthorizationAnswer(std::optional<AuthorizationStatus> answer) { answer_ = answer; }
    bool servicesEnabled() const { return enabled_; }
    void setServicesEnabled(bool enabled) { enabled_ = enabled; }
    // The device's position; delivered to every updating manager.
    void setPosition(const Location& location);
    void setPosition(double latitude, double longitude) { setPosition(Location{{latitude, longitude}}); }
    const std::optional<Location>& position() const { return position_; }
    // The next delivery to a manager is this failure instead of a position.
    void failNext(LocationError error) { failNext_ = error; }
    // Results of reverse geocoding (any location) and of geocoding an address.
    void setReverseGeocodeResult(const Placemark& placemark) { reverse_ = placemark; }
    void setGeocodeResult(const std::string& address, const Placemark& placemark);
    void failNextGeocode(LocationError error) { failNextGeocode_ = error; }

    // --- Records ---
    const std::vector<std::string>& authorizationRequests() const { return requests_; }  // "whenInUse", "always"
    const std::vector<Coordinate>& reverseGeocodeQueries() const { return reverseQueries_; }
    const std::vector<std::string>& geocodeQueries() const { return geocodeQueries_; }
    // Managers alive and updating now.
    int updatingManagers() const;
    virtual void reset();

private:
    friend class LocationManager;
    void requestAuthorization(const std::shared_ptr<LocationManager>& manager, AuthorizationStatus asked);
    void startUpdating(const std::shared_ptr<LocationManager>& manager);
    void deliver(const std::shared_ptr<LocationManager>& manager);
    void notifyStatus();

    AuthorizationStatus status_ = AuthorizationStatus::NotDetermined;
    std::optional<AuthorizationStatus> answer_;
    bool enabled_ = true;
    std::optional<Location> position_;
    std::optional<LocationError> failNext_;
    std::optional<Placemark> reverse_;
    std::vector<std::pair<std::string, Placemark>> geocodes_;
    std::optional<LocationError> failNextGeocode_;
    std::vector<std::string> requests_;
    std::vector<Coordinate> reverseQueries_;
    std::vector<std::string> geocodeQueries_;
    std::vector<std::weak_ptr<LocationManager>> managers_;
};

}  // namespace pf

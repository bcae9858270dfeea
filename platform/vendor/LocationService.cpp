#include "platform/vendor/LocationService.h"

#include <algorithm>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"
#include "platform/vendor/StandIn.h"

namespace pf {

// --- LocationManager ---

AuthorizationStatus LocationManager::authorizationStatus() { return LocationService::shared().authorizationStatus(); }

bool LocationManager::locationServicesEnabled() { return LocationService::shared().servicesEnabled(); }

void LocationManager::requestWhenInUseAuthorization() {
    LocationService::shared().requestAuthorization(shared_from_this(), AuthorizationStatus::AuthorizedWhenInUse);
}

void LocationManager::requestAlwaysAuthorization() {
    LocationService::shared().requestAuthorization(shared_from_this(), AuthorizationStatus::AuthorizedAlways);
}

void LocationManager::startUpdatingLocation() {
    updating_ = true;
    LocationService::shared().startUpdating(shared_from_this());
}

void LocationManager::stopUpdatingLocation() { updating_ = false; }

// --- LocationService ---

LocationService& LocationService::shared() { return StandIn<LocationService>::current(); }

void LocationService::requestAuthorization(const std::shared_ptr<LocationManager>& manager, AuthorizationStatus asked) {
    requests_.push_back(asked == AuthorizationStatus::AuthorizedAlways ? "always" : "whenInUse");
    if (std::none_of(managers_.begin(), managers_.end(), [&](const auto& w) { return w.lock() == manager; })) {
        managers_.push_back(manager);
    }
    if (status_ == AuthorizationStatus::NotDetermined) setAuthorizationStatus(answer_.value_or(asked));
}

void LocationService::startUpdating(const std::shared_ptr<LocationManager>& manager) {
    if (std::none_of(managers_.begin(), managers_.end(), [&](const auto& w) { return w.lock() == manager; })) {
        managers_.push_back(manager);
    }
    deliver(manager);
}

void LocationService::setAuthorizationStatus(AuthorizationStatus status) {
    if (status == status_) return;
    status_ = status;
    std::erase_if(managers_, [](const auto& w) { return w.expired(); });
    for (const auto& weak : managers_) {
        dispatchMain([weak, status] {
            auto m = weak.lock();
            if (!m) return;
            if (auto d = m->delegate.lock()) d->didChangeAuthorizationStatus(status);
        });
        if (auto m = weak.lock()) deliver(m);
    }
}

void LocationService::setPosition(const Location& location) {
    position_ = location;
    std::erase_if(managers_, [](const auto& w) { return w.expired(); });
    auto managers = managers_;
    for (const auto& weak : managers) {
        if (auto m = weak.lock()) deliver(m);
    }
}

void LocationService::deliver(const std::shared_ptr<LocationManager>& manager) {
    if (!manager->updating_) return;
    std::weak_ptr<LocationManager> weak = manager;
    auto fail = [weak](LocationError error) {
        dispatchMain([weak, error] {
            auto m = weak.lock();
            if (!m || !m->updating_) return;
            if (auto d = m->delegate.lock()) d->didFailWithError(error);
        });
    };
    if (!enabled_ || status_ == AuthorizationStatus::Denied || status_ == AuthorizationStatus::Restricted) {
        fail(LocationError::Denied);
        return;
    }
    if (status_ == AuthorizationStatus::NotDetermined) return;  // updates begin once authorised
    if (failNext_) {
        LocationError error = *failNext_;
        failNext_.reset();
        fail(error);
        return;
    }
    if (!position_) return;
    Location location = *position_;
    if (location.timestamp == 0) location.timestamp = Clock::now();
    dispatchMain([weak, location] {
        auto m = weak.lock();
        if (!m || !m->updating_) return;
        m->location_ = location;
        if (auto d = m->delegate.lock()) d->didUpdateLocations({location});
    });
}

void LocationService::setGeocodeResult(const std::string& address, const Placemark& placemark) {
    std::erase_if(geocodes_, [&](const auto& e) { return e.first == address; });
    geocodes_.emplace_back(address, placemark);
}

void LocationService::reverseGeocode(const Location& location, GeocodeCompletion completion) {
    reverseQueries_.push_back(location.coordinate);
    std::vector<Placemark> result;
    LocationError error = LocationError::None;
    if (failNextGeocode_) {
        error = *failNextGeocode_;
        failNextGeocode_.reset();
    } else if (reverse_) {
        result.push_back(*reverse_);
        result.back().coordinate = location.coordinate;
    } else {
        error = LocationError::GeocodeFailed;
    }
    dispatchMain([completion = std::move(completion), result, error] {
        if (completion) completion(result, error);
    });
}

void LocationService::geocodeAddress(const std::string& address, GeocodeCompletion completion) {
    geocodeQueries_.push_back(address);
    std::vector<Placemark> result;
    LocationError error = LocationError::None;
    auto it = std::find_if(geocodes_.begin(), geocodes_.end(), [&](const auto& e) { return e.first == address; });
    if (failNextGeocode_) {
        error = *failNextGeocode_;
        failNextGeocode_.reset();
    } else if (it != geocodes_.end()) {
        result.push_back(it->second);
    } else {
        error = LocationError::GeocodeFailed;
    }
    dispatchMain([completion = std::move(completion), result, error] {
        if (completion) completion(result, error);
    });
}

int LocationService::updatingManagers() const {
    return int(std::count_if(managers_.begin(), managers_.end(), [](const auto& w) {
        auto m = w.lock();
        return m && m->isUpdating();
    }));
}

void LocationService::reset() { *this = LocationService(); }

}  // namespace pf

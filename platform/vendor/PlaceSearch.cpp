#include "platform/vendor/PlaceSearch.h"

#include "platform/foundation/Dispatch.h"
#include "platform/vendor/StandIn.h"

namespace pf {

PlaceSearch& PlaceSearch::shared() { return StandIn<PlaceSearch>::current(); }

void PlaceSearch::searchAddress(const Coordinate& position, AddressCompletion completion) {
    addressQueries_.push_back(position);
    std::optional<PlaceAddress> result;
    std::string error;
    if (failNext_) {
        error = *failNext_;
        failNext_.reset();
    } else if (address_) {
        result = address_;
        result->coordinate = position;
    } else {
        error = "no address found";
    }
    dispatchMain([completion = std::move(completion), result, error] {
        if (completion) completion(result, error);
    });
}

void PlaceSearch::searchInputTips(const PlaceTipQuery& query, TipsCompletion completion) {
    tipQueries_.push_back(query);
    std::vector<PlaceTip> result;
    std::string error;
    if (failNext_) {
        error = *failNext_;
        failNext_.reset();
    } else {
        result = tips_;
    }
    dispatchMain([completion = std::move(completion), result, error] {
        if (completion) completion(result, error);
    });
}

void PlaceSearch::requestLocation(double desiredAccuracy, bool reGeocode, LocationCompletion completion) {
    locationRequests_.push_back(desiredAccuracy);
    PlaceLocationResult result;
    if (failNextLocation_) {
        result.errorCode = *failNextLocation_;
        failNextLocation_.reset();
    } else if (!location_) {
        result.errorCode = 2;
    } else {
        result.location = location_;
        if (reGeocode && address_) {
            result.address = address_;
            result.address->coordinate = *location_;
        }
    }
    auto deliver = [completion = std::move(completion), result] {
        if (completion) completion(result);
    };
    if (locationDelay_ > 0) {
        dispatchAfter(locationDelay_, std::move(deliver));
    } else {
        dispatchMain(std::move(deliver));
    }
}

void PlaceSearchSession::inputTipsSearch(const PlaceTipQuery& query) {
    std::weak_ptr<PlaceSearchSession> weak = weak_from_this();
    PlaceSearch::shared().searchInputTips(query, [weak, query](const std::vector<PlaceTip>& tips,
                                                               const std::string& error) {
        auto self = weak.lock();
        if (!self) return;
        auto listener = self->delegate.lock();
        if (!listener) return;
        if (error.empty()) {
            listener->onInputTipsSearchDone(query, tips);
        } else {
            listener->didFailWithError(query, error);
        }
    });
}

void PlaceSearch::reset() { *this = PlaceSearch(); }

}  // namespace pf

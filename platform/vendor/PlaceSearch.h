#pragma once
// PlaceSearch: the map library's search service: the address (and city) of a position, and
// keyword input tips limited to a city and a list of place-type codes. The stand-in answers with
// scripted results on a later turn of the main loop and records every query.
//
// Screens reach the input tips through a search object (PlaceSearchSession) whose delegate hears
// each answer, tips or a failure, as the map library's search object reports them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vendor/LocationService.h"

namespace pf {

struct PlaceAddress {
    std::string province{};
    std::string city{};
    std::string cityCode{};
    std::string district{};
    std::string adcode{};
    std::string formattedAddress{};
    Coordinate coordinate{};
};

struct PlaceTip {
    std::string name;
    std::string district;
    std::string address;
    std::string adcode;
    std::string typeCode;
    std::string uid;
    Coordinate location;
};

// The answer of a one-shot location request: the position (GCJ-02) and, when reverse geocoding
// was asked for, its address; or an error code (0: none). Code 2 is "location failed"; others come
// from the library's network and key checks.
struct PlaceLocationResult {
    std::optional<Coordinate> location;
    std::optional<PlaceAddress> address;
    int errorCode = 0;
};

struct PlaceTipQuery {
    std::string keywords;
    std::string city;
    std::vector<std::string> types;  // place-type codes
    bool cityLimit = true;           // only places in `city`
};

class PlaceSearch {
public:
    using AddressCompletion = std::function<void(const std::optional<PlaceAddress>& address, const std::string& error)>;
    using TipsCompletion = std::function<void(const std::vector<PlaceTip>& tips, const std::string& error)>;

    virtual ~PlaceSearch() = default;
    static PlaceSearch& shared();

    virtual void setApiKey(const std::string& key) { apiKey_ = key; }
    const std::string& apiKey() const { return apiKey_; }
    // The address of a position, with its city (the "current city" when given the device's position).
    virtual void searchAddress(const Coordinate& position, AddressCompletion completion);
    virtual void searchInputTips(const PlaceTipQuery& query, TipsCompletion completion);

    // One location of the device with its reverse-geocoded address (when `reGeocode`), answered
    // once on a later turn of the main loop.
    using LocationCompletion = std::function<void(const PlaceLocationResult& result)>;
    virtual void requestLocation(double desiredAccuracy, bool reGeocode, LocationCompletion completion);

    // --- Test controls and records ---
    void setAddress(const PlaceAddress& address) { address_ = address; }
    // What the next location requests answer: the scripted position with the address (its
    // coordinate replaced by the position); none scripted answers error code 2.
    void setLocation(const Coordinate& gcj) { location_ = gcj; }
    // The next location request fails with this code and brings nothing.
    void failNextLocation(int code) { failNextLocation_ = code; }
    // How long (clock seconds) a location takes to come; 0: the next turn of the main loop.
    void setLocationDelay(double seconds) { locationDelay_ = seconds; }
    // The desired accuracy (metres) of every location request.
    const std::vector<double>& locationRequests() const { return locationRequests_; }
    void setTips(std::vector<PlaceTip> tips) { tips_ = std::move(tips); }
    // The next search of either kind fails with this message.
    void failNext(const std::string& error) { failNext_ = error; }
    const std::vector<Coordinate>& addressQueries() const { return addressQueries_; }
    const std::vector<PlaceTipQuery>& tipQueries() const { return tipQueries_; }
    virtual void reset();

private:
    std::string apiKey_;
    std::optional<PlaceAddress> address_;
    std::vector<PlaceTip> tips_;
    std::optional<std::string> failNext_;
    std::vector<Coordinate> addressQueries_;
    std::vector<PlaceTipQuery> tipQueries_;
    std::optional<Coordinate> location_;
    std::optional<int> failNextLocation_;
    double locationDelay_ = 0;
    std::vector<double> locationRequests_;
};

// Hears the answers of a search object, on the main loop. Every method is optional.
class PlaceSearchDelegate {
public:
    virtual ~PlaceSearchDelegate() = default;
    // The tips of an input-tips request (possibly none).
    virtual void onInputTipsSearchDone(const PlaceTipQuery& query, const std::vector<PlaceTip>& tips) {}
    // The request failed; `error` says why.
    virtual void didFailWithError(const PlaceTipQuery& query, const std::string& error) {}
};

// A search object of the map library: its requests go to PlaceSearch::shared() and the answers
// come back to its delegate, held weakly (an answer for a delegate that is gone is dropped, as
// is one that arrives after the search object itself is gone).
class PlaceSearchSession : public std::enable_shared_from_this<PlaceSearchSession> {
public:
    static std::shared_ptr<PlaceSearchSession> create() { return std::make_shared<PlaceSearchSession>(); }

    std::weak_ptr<PlaceSearchDelegate> delegate;
    void inputTipsSearch(const PlaceTipQuery& query);
};

}  // namespace pf

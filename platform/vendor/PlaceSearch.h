#pragma once
// PlaceSearch: the map library's search service: the address (and city) of a position, and
// keyword input tips limited to a city and a list of place-type codes. The stand-in answers with
// scripted results on a later turn of the main loop and records every query.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/vendor/LocationService.h"

namespace pf {

struct PlaceAddress {
    std::string province;
    std::string city;
    std::string cityCode;
    std::string district;
    std::string adcode;
    std::string formattedAddress;
    Coordinate coordinate;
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

    // --- Test controls and records ---
    void setAddress(const PlaceAddress& address) { address_ = address; }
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
};

}  // namespace pf

#pragma once
// HotelQueryModel: one hotel search: the city, the stay dates and an optional search centre.
// The search home fills it and hands the same object (never a copy) to the result list, the map
// and the calendar answers, so a change made on any of them is seen by all.
//
// A new search (the constructor): the city of the current location when the location yields a
// hotel city whose `cityName` is not empty (its `city_code` likewise), else "北京" / "PEK";
// check-in now and check-out exactly 86,400 s later; `otherString` ""; `cityId`, `latitude`
// and `longitude` empty. The result list's route (Routes::HotelResult) sets the fields it is given over these defaults.
#include <memory>
#include <string>

class HotelQueryModel {
public:
    static constexpr const char* kDefaultCityName = "北京";
    static constexpr const char* kDefaultCityCode = "PEK";
    static constexpr double kOneDay = 86400;

    HotelQueryModel();
    static std::shared_ptr<HotelQueryModel> create() { return std::make_shared<HotelQueryModel>(); }

    // City name shown on the search form and in the result list's title; "我的位置" while the
    // member has chosen the current location and no located address is stored.
    std::string cityName;
    // The hotel service's city code ("PEK"), sent as the requested city.
    std::string cityCode;
    double enterTime = 0;  // check-in (a point in time)
    double quitTime = 0;   // check-out
    std::string cityId;
    // The search centre in BD-09 degrees ("%f"); set only for a search around the location.
    std::string latitude;
    std::string longitude;
    std::string otherString;
};

#pragma once
// TRFlightSingleton: the one process-wide record of the flight search in progress. Screens do
// not hand a search to each other: whoever starts one writes the route and the dates here and
// opens the search form or a flight list, which read them back.
//
// At creation: both airport codes "", the departure date now and the return date three calendar
// days later at the same time, no coupons; every other text "", flags NO, the trip type 0.
// The record is never reset or stored (the search form keeps the last route itself).
//
// Dates are seconds since 1970 (only the calendar day matters). Storing a date recomputes its
// texts in the device's calendar and zone: year "yyyy", month "MM", day "dd" and the weekday
// name "周日" … "周六"; storing no date leaves the four texts empty. The setters are the only
// way the texts change.
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Value.h"

class TRFlightSingleton {
public:
    static std::shared_ptr<TRFlightSingleton> shareInstance();

    // The route: airport codes ("PEK"), city and airport names, country types ("I" for an
    // international airport) and the pinyin of the city names as the picked airports give them.
    std::string deparCityCode;
    std::string arriveCityCode;
    std::string departCity;
    std::string departCityPinYinQ;
    std::string arriveCityPinYinQ;
    std::string arriveCity;
    std::string departCountryType;
    std::string arriveCountryType;
    std::string departAirPortName;
    std::string returnAirPortName;  // the arrival airport, for one-way and round trips alike

    // Read by the payment-success page; nothing changes it.
    unsigned long fligthTripType = 0;
    // The search form's subtraction check.
    bool isSubtracting = false;
    std::string subAmount;
    // Coupons of the flight order being created, left here by the flight order form.
    pf::Value youHuiQuanArr = pf::Value::makeArray();

    std::optional<double> departDate() const { return departDate_; }
    void setDepartDate(std::optional<double> date);
    std::optional<double> returnDate() const { return returnDate_; }
    void setReturnDate(std::optional<double> date);

    const std::string& departYear() const { return departYear_; }
    const std::string& departMonth() const { return departMonth_; }
    const std::string& departDay() const { return departDay_; }
    const std::string& departWeek() const { return departWeek_; }
    const std::string& returnYear() const { return returnYear_; }
    const std::string& returnMonth() const { return returnMonth_; }
    const std::string& returnDay() const { return returnDay_; }
    const std::string& returnWeek() const { return returnWeek_; }

    // Swaps the departure and arrival codes, city names, airport names and country types. The
    // dates and the pinyin stay.
    void exchangeDepartCityWithArriveCityInfo();

    // The shared record's dates as "yyyy-MM-dd" (year, month and day texts joined by "-").
    static std::string departDateString();
    static std::string returnDateString();
    // Neither country type is "I".
    static bool isInland();

    TRFlightSingleton(const TRFlightSingleton&) = delete;
    TRFlightSingleton& operator=(const TRFlightSingleton&) = delete;

private:
    TRFlightSingleton();

    std::optional<double> departDate_;
    std::optional<double> returnDate_;
    std::string departYear_, departMonth_, departDay_, departWeek_;
    std::string returnYear_, returnMonth_, returnDay_, returnWeek_;
};

#pragma once
// TRFlightSingleton: the process-wide flight search state that the flight search form and the
// flight lists read. Openers of a flight list write the route and the day before they push it:
// the departure and arrival city (or airport) codes, city names and airport names, and the
// departure date (seconds since 1970; nullopt until set). The flight search subsystem completes
// the state (cabin, passengers, return date, derived texts).
#include <memory>
#include <optional>
#include <string>

class TRFlightSingleton {
public:
    static std::shared_ptr<TRFlightSingleton> shareInstance();

    std::string deparCityCode;
    std::string arriveCityCode;
    std::string departAirPortName;
    std::string returnAirPortName;
    std::string departCity;
    std::string arriveCity;
    std::optional<double> departDate;

    TRFlightSingleton(const TRFlightSingleton&) = delete;
    TRFlightSingleton& operator=(const TRFlightSingleton&) = delete;

private:
    TRFlightSingleton() = default;
};

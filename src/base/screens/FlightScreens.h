#pragma once
// The flight feature's screens that other folders open (see Router.h): each route with the
// struct of what it takes. The flight feature registers them (FlightRoutes::registerRoutes).
#include <string>

#include "base/RouteParams.h"
#include "base/Router.h"
#include "platform/foundation/Value.h"

namespace Routes {

// The payment-success page shared by flight and hotel orders (TRPaySuccessViewController).
// Fields left out stay empty.
struct PaySuccess {
    unsigned long orderSourceType = 0;  // 1 flight, 2 hotel
    unsigned long reserveType = 0;      // hotel: 0 pay at the hotel, 1 guarantee, 2 prepaid
    std::string orderNum{};  // several numbers joined with ","
    std::string cashbackPoints{};
    std::string productName{};
    std::string cityName{};
    std::string cityCode{};
    std::string totalPrice{};
    std::string payAmount{};
    std::string outDate{};  // "yyyy-MM-dd"
    std::string roomTypeId{};
    pf::Value hotelModel{};  // the booked hotel's dictionary form (its record lives with the hotel screens)
    bool orderPush = false;   // opened straight after the flight order form
};
QV_ROUTE_PARAMS(PaySuccess, orderSourceType, reserveType, orderNum, cashbackPoints, productName, cityName, cityCode,
                totalPrice, payAmount, outDate, roomTypeId, hotelModel, orderPush)
inline constexpr ScreenRoute<PaySuccess> kPaySuccess{"flight/paySuccess"};

}  // namespace Routes

#pragma once
// The flight feature's screens that other folders open (see Router.h): each route with the
// struct of what it takes. The flight feature registers them (FlightRoutes::registerRoutes).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/RouteParams.h"
#include "base/Router.h"
#include "core/HotelCityModel.h"
#include "core/booking/TravellerModel.h"
#include "core/orders/FlightEmplayerFullCutModel.h"
#include "platform/foundation/Value.h"

namespace Routes {

// The flight search form (TRFlightSearchViewController). The route and day given are written into
// the search state (TRFlightSingleton) first, every field of it, when any field is given; none:
// the form shows the state as it is.
struct FlightSearch {
    std::string deparCityCode{};
    std::string arriveCityCode{};
    std::string departCity{};
    std::string arriveCity{};
    std::string departAirPortName{};
    std::string returnAirPortName{};
    std::optional<double> departDate{};  // seconds since 1970
};
QV_ROUTE_PARAMS(FlightSearch, deparCityCode, arriveCityCode, departCity, arriveCity, departAirPortName,
                returnAirPortName, departDate)
inline constexpr ScreenRoute<FlightSearch> kFlightSearch{"flight/search"};

// The one-way flight list opened from a pick (NewTicketFlightListController, "jingXuan"): the
// route first writes the search state, every field of it (a day left out keeps the state's day).
using FlightList = FlightSearch;
inline constexpr ScreenRoute<FlightList> kFlightList{"flight/list"};

// The city picker (CityListTableViewController) pushed on the asking screen's stack. It hands back
// the pick before it pops itself: the city's name (in flight mode the airport's city), the
// picker's isDepart and, in hotel mode, the hotel city picked ("我的位置" for the located entry
// that isShowMyLocation puts first). currentCity is the asking screen's city code.
struct PickCity {
    bool isDepart = false;
    bool isInland = false;
    bool isFromHotel = false;
    bool isShowMyLocation = false;
    std::string currentCity{};
};
QV_ROUTE_PARAMS(PickCity, isDepart, isInland, isFromHotel, isShowMyLocation, currentCity)
struct PickedCity {
    std::string name{};
    bool isDepart = false;
    std::shared_ptr<HotelCityModel> hotelCity{};
};
QV_ROUTE_PARAMS(PickedCity, name, isDepart, hotelCity)
inline constexpr ResultRoute<PickCity, PickedCity> kPickCity{"flight/pickCity"};

// The date calendar of a travel-companion post (CalendarController in travel-companion mode)
// pushed on the asking screen's stack, the day given shown chosen. It hands back the day picked
// (00:00 of it), then pops itself.
struct PickTripDate {
    double departDate = 0;  // seconds since 1970
};
QV_ROUTE_PARAMS(PickTripDate, departDate)
struct PickedTripDate {
    double date = 0;  // seconds since 1970
};
QV_ROUTE_PARAMS(PickedTripDate, date)
inline constexpr ResultRoute<PickTripDate, PickedTripDate> kPickTripDate{"flight/pickTripDate"};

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

// The payment page of a flight order that exists (InlandConfirmOrderViewController), opened from
// the order centre: the page shows the price lines it is given (headTitleArray and
// headContentArray, one line per index) instead of working out its own.
struct FlightOrderPay {
    std::string orderNum{};
    long totalPrices = 0;  // yuan to pay
    bool isRoundTrip = false;
    std::optional<double> currentDate{};  // the order time, seconds since 1970
    std::vector<std::string> headTitleArray{};
    std::vector<std::string> headContentArray{};
    std::string orderTotal{};  // the order's own total (its totalAmount), which the price lines' total names
    std::vector<std::shared_ptr<TravellerModel>> adultArray{};
    std::vector<std::shared_ptr<TravellerModel>> childrenArray{};
    // The outbound flight the page's header shows.
    std::string orgcity{};
    std::string destcity{};
    std::string departureTime{};
    std::string arriveTime{};
    std::string contactPhoneNum{};
    bool useCoupon = false;             // points or a voucher went into the order: the refund note shows
    long emplayerMemberCutMoney = 0;    // above 0: the staff cut, named "员工特权" where the lines leave it out
    std::shared_ptr<FlightEmplayerFullCutModel> emplayerFullCutModel{};
};
QV_ROUTE_PARAMS(FlightOrderPay, orderNum, totalPrices, isRoundTrip, currentDate, headTitleArray, headContentArray,
                orderTotal, adultArray, childrenArray, orgcity, destcity, departureTime, arriveTime, contactPhoneNum,
                useCoupon, emplayerMemberCutMoney, emplayerFullCutModel)
inline constexpr ScreenRoute<FlightOrderPay> kFlightOrderPay{"flight/orderPay"};

}  // namespace Routes

#pragma once
// The hotel feature's screens that other folders open (see Router.h): each route with the struct
// of what it takes. The hotel feature registers them (HotelRoutes::registerRoutes).
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/RouteParams.h"
#include "base/Router.h"
#include "core/Amounts.h"
#include "core/orders/PCMOrderListModel.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Value.h"

namespace Routes {

// The hotel search home (HotelMainViewController). It marks itself kReturnHotelSearch: the back
// button of a result list it opened returns to it.
inline constexpr ScreenRoute<NoParams> kHotelSearch{"hotel/main"};
inline constexpr const char* kReturnHotelSearch = "return/hotelSearch";

// A choice of the price, star and distance picker (HotelMainPriceOrStarView), shown again when
// the picker opens.
struct HotelPriceChoice {
    long minSliderValue = 0;            // yuan: 0, 150, 300, 500 or 800
    long maxSliderValue = -1;           // yuan: 150, 300, 500, 800, or -1 for no upper limit
    std::vector<std::string> starRank{};  // the classes chosen ("三星", "四星", "五星"), or {"不限星级"}
    std::string distance = "-1";        // metres: "1000", "4000", "8000", or "-1" for no limit
};
QV_ROUTE_PARAMS(HotelPriceChoice, minSliderValue, maxSliderValue, starRank, distance)

// The hotel result list (HotelResultViewController) of one search. A field of the search left out
// keeps a new search's default: the location's hotel city (else 北京 / PEK), check-in now and
// check-out a day later, no search centre.
struct HotelResult {
    std::optional<std::string> cityName{};
    std::optional<std::string> cityCode{};  // the hotel service's city code ("PEK")
    std::optional<std::string> cityId{};
    std::optional<std::string> latitude{};  // the search centre in BD-09 degrees, for a search around a place
    std::optional<std::string> longitude{};
    std::optional<std::string> otherString{};
    std::optional<double> enterTime{};  // check-in, seconds since 1970
    std::optional<double> quitTime{};   // check-out
    // The filter entries the list adds, key by key, to the request of every page
    // ({"hqc.keyword": …, "hqc.searchFields": …}). They stay a dictionary: they are the service's
    // own request keys, which the list's filters add, change and remove as the member narrows the
    // search, and which go out as they are.
    pf::Value diction{};
    std::optional<HotelPriceChoice> dictionary{};  // the picker's last choice
    bool employeeWelfare = false;                // the employee-welfare list
    // The search home's: the list's back button returns to the search home and hands it the
    // picker's last choice (none before one was confirmed).
    std::function<void(const std::optional<HotelPriceChoice>&)> pickerChoiceBack{};
};
QV_ROUTE_PARAMS(HotelResult, cityName, cityCode, cityId, latitude, longitude, otherString, enterTime, quitTime,
                diction, dictionary, employeeWelfare, pickerChoiceBack)
inline constexpr ScreenRoute<HotelResult> kHotelResult{"hotel/result"};
// The result list marks itself kReturnHotelResults: the back button of a map it opened returns
// to it.
inline constexpr const char* kReturnHotelResults = "return/hotelResults";

// The hotel detail (HotelDetailViewController): the hotel by its code or its id (a hotel known by
// its id alone comes without a code); a code or an id given counts even when it is empty (the
// screen then asks for the hotel of that code). From the result list also the hotel's record.
struct HotelDetail {
    std::optional<std::string> hotelCode{};
    std::optional<std::string> hotelId{};
    std::string idate{};  // check-in, "yyyy-MM-dd"
    std::string odate{};  // check-out
    std::optional<std::string> city{};  // the search's city code
    std::string title{};
    std::string descriptionCn{};
    pf::Value hotelModel{};  // the hotel's dictionary form (its record lives with the hotel screens)
};
QV_ROUTE_PARAMS(HotelDetail, hotelCode, hotelId, idate, odate, city, title, descriptionCn, hotelModel)
inline constexpr ScreenRoute<HotelDetail> kHotelDetail{"hotel/detail"};

// The payment screen of a hotel order that exists (HotelNewPayViewController).
struct HotelPay {
    std::string hotelName{};
    std::string hotelCode{};
    std::string orderNum{};  // without "TH"
    std::string getScore{};  // the points the order earns
    std::string prodType = "2";
    std::string roomType{};
    std::string roomName{};
    std::string inDate{};   // "yyyy-MM-dd"
    std::string outDate{};  // "yyyy-MM-dd"
    long nights = 0;
    long roomNum = 0;
    long roomPrice = 0;         // a room a night
    long travellCardPrice = 0;  // taken off by points
    long redPacketPrice = 0;    // taken off by the coupon
    // The order's own total in whole yuan, paid as it is (an order paid again; it need not divide
    // into rooms × nights); none: the room price × rooms × nights (an order just booked).
    std::optional<long> total{};
};
QV_ROUTE_PARAMS(HotelPay, hotelName, hotelCode, orderNum, getScore, prodType, roomType, roomName, inDate, outDate,
                nights, roomNum, roomPrice, travellCardPrice, redPacketPrice, total)
inline constexpr ScreenRoute<HotelPay> kHotelPay{"hotel/pay"};
// The whole yuan a hotel order's total (`totalAmount`) pays, read strictly as everything paid is:
// the integer part of a plain decimal within the ceiling, its fen dropped and never rounded up
// ("1000.50" pays 1000; Amounts::integerPart). Nothing for any other text (" 1000", "1000元",
// "1e3", below zero, past the ceiling): such a total is never paid as another figure.
inline std::optional<long> hotelOrderTotal(const std::string& totalAmount) { return Amounts::integerPart(totalAmount); }
// The rooms of a hotel order paid again: the integer value of its count (" 2", "2间", "+2" are 2),
// no room or fewer counted as one, so that nothing divides by zero.
inline long hotelOrderRooms(const std::string& count) { return std::max(1L, Amounts::leadingInteger(count)); }

// The payment of a hotel item of the order list (its hotel part in `hotelbean`): the number
// without "TH", the order's total as it is paid (hotelOrderTotal), the rooms by their integer value
// (hotelOrderRooms), the nights of the stay (no night counts as one), and the cuts of the points
// (`pointsDeduction`, in yuan) and of the coupon by their integer value (Amounts::integerValue: 0
// below zero and past the ceiling). Nothing when the total is not above 0 (or is none), or the rooms
// pass the ceiling (no stay has them, and the payment would show a count never sent): such an order
// is not paid, and the opener says so with kPayProblem (base/Routes.h).
inline std::optional<HotelPay> hotelPayOf(const PCMOrderListModel& item) {
    auto hotel = item.hotelbean ? item.hotelbean : std::make_shared<TroubleModel>();
    const auto total = hotelOrderTotal(hotel->totalAmount);
    const long rooms = hotelOrderRooms(hotel->numofRooms);
    if (!total || *total <= 0 || rooms > Amounts::kCeiling) return std::nullopt;
    const long nights = hotel->payableNights();
    return HotelPay{.hotelName = hotel->hotelName,
                    .hotelCode = hotel->hotelCode,
                    .orderNum = pf::replaceAll(item.orderNum, "TH", ""),
                    .getScore = hotel->getScore,
                    .prodType = "2",
                    .roomType = hotel->roomName,
                    .roomName = hotel->roomName,
                    .inDate = hotel->startDate,
                    .outDate = hotel->endDate,
                    .nights = nights,
                    .roomNum = rooms,
                    .roomPrice = *total / nights / rooms,
                    .travellCardPrice = Amounts::integerValue(hotel->pointsDeduction),
                    .redPacketPrice = Amounts::integerValue(hotel->couponAmount),
                    .total = *total};
}

// The member's hotel orders (HotelOrderListViewController).
struct HotelOrderList {
    std::string title{};                       // "": "酒店订单"
    std::optional<std::string> orderStatus{};  // a status filter ("1": the orders awaiting payment); none: all
    bool isRefresh = false;                  // asks again on every appearance
};
QV_ROUTE_PARAMS(HotelOrderList, title, orderStatus, isRefresh)
inline constexpr ScreenRoute<HotelOrderList> kHotelOrderList{"hotel/orderList"};
// The hotel order list marks itself so: the order detail goes back to it after a cancellation.
inline constexpr const char* kReturnHotelOrderList = "return/hotelOrderList";

// One hotel order (HotelOrderDetailViewController). Opened for a result, it hands its opener the
// order's number when the member goes back from it.
struct HotelOrderDetail {
    std::string code{};                          // the order number
    std::shared_ptr<PCMOrderListModel> model{};  // the order-list item, its hotel part in `hotelbean`
    bool showNavigationRight = false;
};
QV_ROUTE_PARAMS(HotelOrderDetail, code, model, showNavigationRight)
inline constexpr ResultRoute<HotelOrderDetail, std::string> kHotelOrderDetail{"hotel/orderDetail"};

}  // namespace Routes

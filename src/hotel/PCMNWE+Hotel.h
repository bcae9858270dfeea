#pragma once
// PCMNWE: the requests of the hotel screens. Each posts to the main service base + path.
#include <optional>
#include <string>

#include "core/PCMNWE.h"
#include "core/ZqvNetAPIClient.h"

struct CreditPayModel;
struct HotelOrderRequest;

namespace PCMNWE {

// ---- Hotels ----
inline constexpr const char* kHotelListPath = "hotelOfHte/getHotelInfo";
inline constexpr const char* kHotelByIdPath = "hotelOfHte/getHotelDetialInfo";
inline constexpr const char* kHotelRoomsPath = "hotelOfHte/getRoomInfo";
inline constexpr const char* kHotelNamesPath = "hotelOfHte/getHotelName";
// The city id sent when a search has none.
inline constexpr const char* kDefaultHotelCityId = "53";

// One page of a search's hotels.
struct HotelListPage {
    std::string city;           // the search's city code; sent when not empty
    std::string cityId;         // kDefaultHotelCityId when empty
    std::string areaLatitude;   // the default area around the search's centre, while it applies:
    std::string areaLongitude;  // each sent when not empty
    std::string startDate;      // "yyyy-MM-dd" (the map: "yyyy-MM-dd HH:mm:ss")
    std::string endDate;
    long page = 1;  // from 1
    // The map's page: the service's own page size ("pageSize" left out) and no "isTask".
    bool forMap = false;
    // The search's filter entries: the service's own keys, sent as they are after the fixed ones
    // (an entry replaces a fixed key of its name).
    pf::Value filters;
};
// kHotelListPath, in this order: "chainCode" "ZQV", "hotelCode" "ALL", "city", "cityId",
// "hqc.latitude" (the area's latitude), "hqc.longitude" with "hqc.radius" "4000" and "hqc.cs" "2"
// (the area's longitude), "clientIp" (the device address), "StartDate", "EndDate", "pageSize"
// "10" (not for the map), "ChainType" "1,4,5", "hqc.page"; then the filter entries; "isTask"
// while a task is pending (not for the map). `data` lists the hotels; the counts ride in `result`.
Request hotelListPage(const HotelListPage& query, ZqvNetAPIClient::Mapper mapper, Handler handler);
// kHotelListPath for the employee-welfare list: "chainCode" "ZQV", "hotelCode" "ALL",
// "StartDate", "EndDate" only.
Request hotelWelfareList(const std::string& startDate, const std::string& endDate, Handler handler);
// kHotelNamesPath with `cityId` (kDefaultHotelCityId when empty): the city's hotel names
// (HotelNameModel).
Request hotelNames(const std::string& cityId, Handler handler);
// The areas of the area filter, each with `cityId` (kDefaultHotelCityId when empty):
// "hotelOfHte/getBizSection" the business areas (HotelBusinessModel), "hotelOfHte/getSubwayInfo"
// the subway lines with their stations (HotelSubWayModel), "hotelOfHte/getCountryInfo" the
// districts (HotelAdministrativeModel).
Request hotelBusinessAreas(const std::string& cityId, Handler handler);
Request hotelSubwayLines(const std::string& cityId, Handler handler);
Request hotelDistricts(const std::string& cityId, Handler handler);

// ---- One hotel ----
// kHotelListPath for one hotel: "chainCode" "ZQV", "hotelCode", "city" (when given),
// "StartDate", "EndDate"; `data` is the hotel, or a list whose first element is.
Request hotelByCode(const std::string& hotelCode, const std::optional<std::string>& city, const std::string& startDate,
                    const std::string& endDate, Handler handler);
// kHotelByIdPath with "hotelId"; `data` is the hotel, or a list whose first element is.
Request hotelById(const std::string& hotelId, Handler handler);
// kHotelRoomsPath: "chainCode" "ZQV", "startDate", "endDate", "hotelCode" and "hotelId" (each when
// given, the empty text included), "numberOfGuests" "1", then "numberOfChild", "corporateID",
// "rateCode" and "roomType" empty. `data` lists the room types (HotelDetailRoomModel).
Request hotelRooms(const std::optional<std::string>& hotelCode, const std::optional<std::string>& hotelId,
                   const std::string& startDate, const std::string& endDate, Handler handler);

// ---- Hotel orders ----
// "hotelOfHte/searchOrder": an order number beginning "THCT" is sent alone as "rfo.serialIds";
// any other as "booking.crsResNo" with "booking.hotelCode" = `hotelCode` and "booking.accountID"
// and "booking.bookerEntity.cardNo" = the logged-in member's id. `roomTypeId` is not sent.
// An accepted reply's `data`.`stayInfoEntity` is the order (PCMHotelDOrderModel).
Request hotelDWithMemberId(const std::string& hotelCode, const std::string& orderNum, const std::string& roomTypeId,
                           Handler handler);
// "hotelOfHte/saveOrder": the booking's fields (HotelOrderRequest::fields); a guarantee adds its
// card: "rfo.creditCardInfo." cardNumber (without blanks), cardtype, valiCode, masterName,
// masterMobileNumber, periodDate (its first day, "yyyy-MM-01"), certificatesType,
// certificatesNumber.
Request saveHotelOrder(const HotelOrderRequest& order, Handler handler);
Request saveHotelOrder(const HotelOrderRequest& order, const CreditPayModel& card, Handler handler);

// ---- Hotel booking ----
// The member's coupons are core/PCMNWE+StaffWelfare.h's queryCouponRules for a hotel.

// ---- Hotel payment ----
// "hotelOfHte/getCardTypeList" with `payType` "0": `data` lists the card types (`cardName`,
// "biggerLogo").
Request hotelCardTypes(Handler handler);
// "hotelOfHte/checkCardNo" with "rfo.creditCardInfo.cardtype" and
// "rfo.creditCardInfo.cardNumber".
Request checkHotelCardNumber(const std::string& cardType, const std::string& cardNumber, Handler handler);
// The payment-password details, the wallet, the points balance and the payment orders are the
// shared requests of core/PCMNWE+Payment.h.

}  // namespace PCMNWE

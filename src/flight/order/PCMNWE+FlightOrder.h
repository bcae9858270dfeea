#pragma once
// PCMNWE: the requests of the flight order form. Each posts to the main service base + path
// (the points balance to the points base); a reply is accepted on "1000".
#include <optional>
#include <string>
#include <vector>

#include "core/PCMNWE.h"

namespace PCMNWE {

inline constexpr const char* kFlightOrderPath = "flightEngine/createFlightOrder";

// The member's staff benefit rules are core/PCMNWE+StaffWelfare.h's queryCouponRules for a flight.
// "wqflight/searchPreviousInfo" with `nameInfo` "airLine" and `infoId` (the member id). `data`:
// FlightPreviousInfoModel.
Request searchFlightPreviousInfo(const std::string& memberId, Handler handler);
// "coupon/couponlist.json" with `userCode` (the member id) and `couponType` "1". `data`: the
// coupons (FlightCouponModel).
Request queryFlightCouponList(const std::string& memberId, Handler handler);

// The order of "flightEngine/createFlightOrder". Amounts of the replies (fares, taxes, the
// coupon) are their texts, "" when they are no finite number (sent as absent).
struct FlightOrderParameters {
    // One passenger of one leg ("poiList[i].passenger[j].").
    struct Passenger {
        std::string passengerName, certType, certNo;
        bool isInsure = false;
        long insuranceAmount = 0;  // yuan
        bool adult = true;         // `passagerType` "ADULT" / "CHILD"
        std::string gender;        // "Male" / "Female"
        std::string passengerPhone, birthday;
        // `flightCabin.`: the cabin's policy and the passenger's fare, taxes and final price.
        std::string policyId, settlementPrice, airportTax, fuelTax, finalPrice;
    };
    // One leg ("poiList[i].").
    struct Leg {
        std::string orgCity, dstCity, fltDate;  // "yyyy-MM-dd"
        std::string depTerm, arrTerm, depTime, arrTime;  // "HHmm"
        std::string planeModel;
        // `segment.`
        std::string policyMargin, flightNo, channelType, selectCabin, productType;
        std::vector<Passenger> passengers;  // adults first
    };

    std::string couponAmount = "0", couponCode;
    std::optional<std::string> staffCouponCode;  // `couponCodes`, a list of one
    std::string contactName, contactMobile;
    bool roundTrip = false;  // `flightType` "RT" / "OW"
    std::string memberId;
    std::string usePoint;        // the points applied
    double pointsDeduction = 0;  // yuan, sent with six decimals
    long totalAmount = 0, waitPayAmount = 0;
    size_t adultNum = 0, childrenNum = 0;
    std::string merchantName;  // "<departure airport>-<return airport>", sent with the legs
    std::vector<Leg> legs;     // the outbound leg, then the return leg of a round trip
    // A passenger's fare, tax or final price in the reply is below zero by its float value, however
    // it is written ("-19.999999999999996", "-0.0000001", " -10"): such a figure goes as absent
    // when it is no plain decimal of six decimals at most, and is below zero all the same.
    bool fareBelowZero = false;

    // Whether an amount of the order (a total, the coupon, the points, an insurance, a fare, a tax
    // or a final price) reads as a number below zero.
    bool anyBelowZero() const;
};
// "flightEngine/createFlightOrder" (a 90 s wait: `writeTime`). `data`: the created order
// (TROrderInforModel).
Request createFlightOrder(const FlightOrderParameters& order, Handler handler);
// The fields createFlightOrder sends.
pf::Value flightOrderFields(const FlightOrderParameters& order);

}  // namespace PCMNWE

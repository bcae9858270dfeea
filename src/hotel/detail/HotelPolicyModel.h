#pragma once
// HotelPolicyModel: one rate plan of a room type, as the room service sends it in a room type's
// `pricePolicyList`. Every field is a text (two dictionaries kept as sent) and optional.
//
// What the codes mean to the screens that read them:
//   guaranteeType   "0" or empty: pay at the hotel; "1": guaranteed by credit card; "2", "3":
//                   prepaid. The rate-plan row pictures "preOrder" / "danbao" / "yufu", the room
//                   pop-up titles "预订" / "担保" / "预付"; another value books as pay at the hotel.
//   bookingFlag     the rate-plan row books only "0"; the room pop-up books when its integer
//                   value is 0 (so an empty flag books there), else shows "已售罄".
//   roomBreakfast   segments separated by ";": only the first is shown (shownBreakfast()).
//   avgAmount       the price of one room for one night; summed as its whole yuan (price(), its
//                   integer value) and shown as that integer value (shownPrice()), sent as it came
//                   (kept only when the service sent a text or a number; a number as its plain
//                   decimal, 1e20 as "100000000000000000000").
//   welfareRoomYN   "Y": an employee-welfare plan, booked within the room type's
//                   `staffWelfareCount`; preferentialRoomYN "Y": a preferential plan.
#include <cstdint>
#include <string>

#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class HotelPolicyModel : public ZqvBaseModel {
    QV_FIELDS(HotelPolicyModel,
              (Raw, present),
              (Text, factorMark),
              (Text, roomUndetermined),
              (Text, exchangeRate),
              (Text, roomStatusTotal),
              (Text, currency),
              (Text, roomStatus),
              (Text, advDays),
              (Text, roomAdviceAmount),
              (Text, packageBrief),
              (Text, bookingCode),
              (Text, roomBreakfast),
              (AmountText, avgAmount),
              (Raw, continuous),
              (Text, policyRemark),
              (Text, roomPrize),
              (Text, guaranteeFlag),
              (Text, policyId),
              (Text, policyName),
              (Text, roomuUndeterminedTotal),
              (Text, bookingFlag),
              (Text, guaranteeInfo),
              (Text, guaranteeType),
              (Text, surplusRooms),
              (Text, deductAmount),
              (Text, policyType),
              (Text, cpId),
              (Text, welfareRoomYN),
              (Text, preferentialRoomYN))

public:
    // The breakfast as shown: the part before the first ";", "早餐" appended unless it ends with
    // "早餐"; "无早餐" when it begins with "无". An empty text gives "早餐".
    static std::string shownBreakfast(const std::string& roomBreakfast);
    // The breakfast filter of the hotel detail: a text beginning with "无" has no breakfast.
    bool hasBreakfast() const;
    // The payment filter of the hotel detail: "0" or empty pays at the hotel.
    bool paysAtHotel() const { return guaranteeType.empty() || guaranteeType == "0"; }
    bool isPrepay() const { return guaranteeType == "2" || guaranteeType == "3"; }
    bool isWelfare() const { return welfareRoomYN == "Y"; }
    // The price a room a night as every display and sum uses it: the integer value of `avgAmount`,
    // read as a cost (Amounts::requiredValue: "388.50" and "388元" are 388, " 388" too; 0 when
    // absent or without leading digits, and below zero, "-10" among them). A price past
    // Amounts::kCeiling counts kPastCeiling, more than any price within it: such a plan never
    // comes out cheap, and a stay of it is more than any payment can be. The order sends the text
    // itself, and refuses one below zero.
    int64_t price() const;
    // The price as the screens show it, "%li" of its integer value: price() within the ceiling; past
    // it, the integer value as written (Amounts::integerText: "99999999999999999999", 1e20 as
    // "100000000000000000000"), never the ceiling's own figure.
    std::string shownPrice() const;
    // Whether the price is below zero (its float value: "-10", " -10", "-0.5", -1e20): no order
    // goes out with it.
    bool priceBelowZero() const;
};

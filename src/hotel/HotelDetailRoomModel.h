#pragma once
// HotelDetailRoomModel: one room type of a hotel as "hotelOfHte/getRoomInfo" sends it (an element
// of `data`; the hotel order screens read the first element of an order's `roomList` the same
// way), with its rate plans in `pricePolicyList`.
//
// The hotel detail keeps the room types in reply order and derives its filtered room lists from
// copies (copyRecord(): every field, `isOpen` and `openAll` included) whose `pricePolicyList`
// holds only the plans that pass, so folding and unfolding in one list never change another.
// `isOpen` (the plans are unfolded) and `openAll` (every plan shown, not only the first three)
// are the screen's, not the service's.
#include <cstdint>
#include <string>

#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"
#include "hotel/detail/HotelPolicyModel.h"

class HotelDetailRoomModel : public ZqvBaseModel {
    QV_FIELDS(HotelDetailRoomModel,
              (Text, roomsCount),
              (Int, minRoomCount),
              (Text, addBed),
              (Text, bedType),
              (Text, boradband),
              (Text, cxlRuleType),
              (Text, rateCodeDescriptionEN),
              (Text, breakfastNum),
              (Text, rateCode),
              (Text, rateLongDescription),
              (Text, roomCount),
              (Text, roomName),                 // the header's title; the pop-up's when no description
              (Text, rateCodeDescription),
              (Text, certificateType),
              (Text, roomTypeCodeDescription),  // the pop-up's title
              (Text, prePayYN),
              (Text, photo),                    // address of the room picture
              (Text, noSmoking),
              (Text, allowAddBedRemark),
              (Text, adslRemark),
              (Text, area),                     // square metres ("30", "30平方米")
              (RecordList<HotelPolicyModel>, pricePolicyList),
              (Text, ratecateGory),
              (Text, roomTypeCode),             // sent with the hotel order
              (Text, date),
              (Text, roomCountOfCity),
              (Text, bedWidth),
              (Text, price),
              (Text, roomTypeId),               // sent with the hotel order
              (Text, exchangeYN),
              (Text, roomTypeRemark),           // sent with the hotel order
              (Text, floor),
              (Text, ownBath),
              (Raw, servicesbean),
              (Text, rateLongDescriptionEN),
              (Text, allowAddBed),              // "0" or empty: no extra bed
              (Text, breakfast),
              (Text, adsl),                     // broadband code 0 to 8
              (Text, bed),
              (Text, ifPDB),
              (Flag, isOpen),
              (Flag, openAll),
              (Text, staffWelfareCount))        // the member's welfare allowance in nights

public:
    // The integer value of `staffWelfareCount` (Amounts::leadingInteger): 0 when missing or
    // without leading digits.
    int64_t welfareAllowance() const { return Amounts::leadingInteger(staffWelfareCount); }
};

#pragma once
// HotelPolicyModel: one rate plan of a room type (the elements of a room type's
// `pricePolicyList` in "hotelOfHte/getRoomInfo"). It only carries the plan:
//   roomBreakfast   breakfast text; the part before the first ";" is shown
//   avgAmount       nightly price in yuan (its integer value is shown and summed)
//   guaranteeType   "0" pay at the hotel, "1" credit-card guarantee, "2" / "3" prepay
//   bookingFlag     "0" bookable
//   welfareRoomYN, preferentialRoomYN   "Y" marks an employee-welfare / preferential plan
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
              (Text, avgAmount),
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
};

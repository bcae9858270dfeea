#pragma once
// HotelDetailRoomModel: one room type of a hotel ("hotelOfHte/getRoomInfo", and the rooms of a
// hotel record's `roomList`).
//   roomTypeId                 the room type code
//   roomName, roomTypeCodeDescription   names (the description first where both are shown)
//   bed                        bed type text
//   adsl                       broadband code, integer value 1 to 8
//   staffWelfareCount          the member's remaining employee-welfare nights
//   pricePolicyList            the room type's rate plans, in reply order
#include "core/ZqvBaseModel.h"
#include "hotel/HotelPolicyModel.h"

class HotelDetailRoomModel : public ZqvBaseModel {
    QV_FIELDS(HotelDetailRoomModel,
              (Text, roomTypeId),
              (Text, roomName),
              (Text, roomTypeCodeDescription),
              (Text, photo),
              (Text, area),
              (Text, bed),
              (Text, allowAddBed),
              (Text, adsl),
              (Text, staffWelfareCount),
              (RecordList<HotelPolicyModel>, pricePolicyList))
};

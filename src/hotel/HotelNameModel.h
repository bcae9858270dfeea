#pragma once
// HotelNameModel: a hotel name of the search city ("hotelOfHte/getHotelName"), offered as a
// keyword suggestion.
#include "core/ZqvBaseModel.h"

class HotelNameModel : public ZqvBaseModel {
    QV_FIELDS(HotelNameModel,
              (Text, NAME),
              (Text, HOTELCODE),
              (Text, HOTELID))  // a number arrives as its decimal text
};

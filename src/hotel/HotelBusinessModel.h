#pragma once
// HotelBusinessModel: a business area of the search city ("hotelOfHte/getBizSection").
#include "core/ZqvBaseModel.h"

class HotelBusinessModel : public ZqvBaseModel {
    QV_FIELDS(HotelBusinessModel,
              (Text, id),    // sent by the list as "hqc.bizSectionId"
              (Text, name),  // shown, and saved as the area filter's choice
              (Text, bizSectionName),
              (Text, bizSectionId),
              (Flag, selected))  // chosen on the area filter
};

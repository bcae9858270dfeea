#pragma once
// HotelAdministrativeModel: a district of the search city ("hotelOfHte/getCountryInfo").
#include "core/ZqvBaseModel.h"

class HotelAdministrativeModel : public ZqvBaseModel {
    QV_FIELDS(HotelAdministrativeModel,
              (Text, id),    // sent by the list as "sectionId"
              (Text, name),  // shown, and saved as the choice
              (Text, prefixLetter),
              (Text, enName),
              (Flag, selected))
};

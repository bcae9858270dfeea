#pragma once
// HotelModel: one hotel as the hotel search service sends it. Declared here with the fields the
// hotel order records read (a hotel order's `hotelbean`); the hotel search screens complete it.
//   name, address, phone   hotel name, address and telephone (dialled whole)
//   roomList               the hotel's room dictionaries, as sent
#include "core/ZqvBaseModel.h"

class HotelModel : public ZqvBaseModel {
    QV_FIELDS(HotelModel,
              (Text, hotelCode),
              (Text, name),
              (Text, city),
              (Text, address),
              (Text, descriptionCn),
              (Text, phone),
              (Text, cityName),
              (Text, hotelId),
              (Raw, est2List),
              (Raw, roomList))
};

#pragma once
// TroubleModel: the hotel part of an order-list item (`hotelbean`). Amounts are yuan as decimal
// text; `startDate` and `endDate` are "yyyy-MM-dd"; `prepayYN` "Y" marks a prepaid order.
#include "core/ZqvBaseModel.h"

class TroubleModel : public ZqvBaseModel {
    QV_FIELDS(TroubleModel,
              (Text, chainCode),
              (Text, couponCode),
              (Text, id),
              (Text, numofRooms),
              (Text, rateCode),
              (Text, pricePolicyId),
              (Text, roomName),
              (Text, points),
              (Text, couponAmount),
              (Text, payAmount),
              (Text, hotelName),
              (Text, status),
              (Text, totalAmount),
              (Text, sourceType),
              (Text, roomCode),
              (Text, lastTime),
              (Text, prepayYN),
              (Text, crsResNo),
              (Text, earliestTime),
              (Text, hotelCode),
              (Text, adults),
              (Text, startDate),
              (Text, endDate),
              (Text, pointsDeduction),
              (Text, contactMobile),
              (Text, getScore),
              (Text, chainName),
              (Text, roomType))
public:
    // What a payment of the stay is priced by: the whole nights from `startDate` to `endDate` and
    // the integer value of `numofRooms`, each at least 1 (a stay of no night or no room is paid as
    // one, so nothing divides by zero), and a room a night: `totalAmount` / nights / rooms, cut to
    // whole yuan.
    long payableNights() const;
    long payableRooms() const;
    long payableRoomPrice() const;
};

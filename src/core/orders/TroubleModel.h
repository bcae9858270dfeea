#pragma once
// TroubleModel: the hotel part of an order-list item (`hotelbean`). Amounts are yuan as decimal
// text (kept only when the service sent a text or a number, Amounts::sentText); `startDate` and
// `endDate` are "yyyy-MM-dd"; `prepayYN` "Y" marks a prepaid order.
#include "core/Amounts.h"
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
              (AmountText, points),
              (AmountText, couponAmount),
              (AmountText, payAmount),
              (Text, hotelName),
              (Text, status),
              (AmountText, totalAmount),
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
              (AmountText, pointsDeduction),
              (Text, contactMobile),
              (Text, getScore),
              (Text, chainName),
              (Text, roomType))
public:
    // What a payment of the stay shows beside its total (`totalAmount`, paid by its integer
    // value): the whole nights from `startDate` to `endDate`, at least 1 (a stay of no night is
    // shown as one, so nothing divides by zero).
    long payableNights() const;
};

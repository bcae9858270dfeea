#pragma once
// PCMHotelDOrderModel: the stay information of a hotel order, `data`.`stayInfoEntity` of the
// "hotelOfHte/searchOrder" reply. Amounts are yuan as decimal text, points whole points (the
// amounts and points keep only a text or a number the service sent).
//   arrival, departure   check-in (with or without a time) and check-out; "/" may separate the
//                        parts of the date
//   crsResNo             the reservation number (sent as `booking.crsResNo`)
//   guestLastName, guestFirstName   the first guest's family and given name
//   prePayStatus         "Y" marks a prepaid order
//   bookingEntity        the booking entity; guestes the guests
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"
#include "hotel/orders/PCMHotelDOrderBookModel.h"
#include "hotel/orders/PCMHotelDOrderGuesteModel.h"

class PCMHotelDOrderModel : public ZqvBaseModel {
    QV_FIELDS(PCMHotelDOrderModel,
              (Text, departure),
              (Text, roomType),
              (Text, hotelCode),
              (Text, crsResNo),
              (Text, arrival),
              (Text, rateCode),
              (Text, guestFirstName),
              (Text, guestLastName),
              (Text, roomDesc),
              (Text, roomEnDesc),
              (Text, rateDesc),
              (Text, rateEnDesc),
              (Text, firstPrice),
              (Text, modifiedDate),
              (Text, prePayStatus),
              (Text, booker),
              (Text, bookTime),
              (Text, bookerPhone),
              (Text, guestPhone),
              (Text, lastCancelTime),
              (Text, lastPayTime),
              (Text, prePayYN),
              (Text, channel),
              (Text, startDate),
              (AmountText, totalAmount),
              (AmountText, payAmount),
              (AmountText, points),
              (AmountText, pointsDeduction),
              (Text, cashPrice),
              (AmountText, couponAmount),
              (Text, welfareRoomYN),
              (Text, getScore),
              (Record<PCMHotelDOrderBookModel>, bookingEntity),
              (RecordList<PCMHotelDOrderGuesteModel>, guestes))
};

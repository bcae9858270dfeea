#pragma once
// HotelSimilarCityModel: the summary of a hotel order that the hotel order detail shows: the
// stay information's `cityOrder`, or, when that is empty, a summary worked out from the stay
// information itself (orderSummary()).
//   checkin, checkout   "yyyy-MM-dd HH:mm:ss"
//   serialId            the order number shown to the member
//   orderStatus         the hotel order status code (orderStatusText())
// The other fields are kept as the service sends them; `guestes` holds its elements as sent.
#include <memory>
#include <string>

#include "core/ZqvBaseModel.h"
#include "core/HotelModel.h"
#include "hotel/orders/PCMHotelDOrderModel.h"

class HotelSimilarCityModel : public ZqvBaseModel {
    QV_FIELDS(HotelSimilarCityModel,
              (Text, hotelName),
              (Text, hotelAddress),
              (Text, hotelTel),
              (Text, roomName),
              (Text, checkin),
              (Text, checkout),
              (Text, roomQuantity),
              (Text, guestName),
              (Text, bookingMan),
              (Text, bookingMobile),
              (Text, serialId),
              (Text, orderStatus),
              (Text, totalAmount),
              (Text, payAmount),
              (Text, amount),
              (Text, arriveTime),
              (Text, arriveTimeInt),
              (Text, bookType),
              (Text, cancelReason),
              (Text, cashBackApplyStatus),
              (Text, cashBackPrice),
              (Text, cashBackReason),
              (Text, cashBackStatus),
              (Text, comeDate),
              (Text, confirmDate),
              (Text, createDate),
              (Text, ctipOrderId),
              (Text, currency),
              (Text, enableCancel),
              (Text, enableCanel),
              (Text, exchangeRate),
              (Text, guaranteeAmount),
              (Text, guaranteeAmout),
              (Text, guestMobile),
              (Text, honeVoucherReDeposit),
              (Text, hotelId),
              (Text, hotelType),
              (Text, isCanCancel),
              (Text, isImmediatePay),
              (Text, isRegret),
              (Text, leaveDate),
              (Text, mComeMobile),
              (Text, mComeName),
              (Text, mMobile),
              (Text, orderAmount),
              (Text, orderType),
              (Text, otherGuests),
              (Text, payStatus),
              (Text, platId),
              (Text, prizeAmount),
              (Text, protocolAmount),
              (Text, remark),
              (Text, roomNo),
              (Text, roomTypeId),
              (Text, rooms),
              (Text, uncertainReason),
              (Raw, guestes))
public:
    // The summary of an order from its stay information (the `stayInfoEntity` dictionary): the
    // record made from `cityOrder` alone when that holds anything (not missing, null, an empty
    // text or an empty collection); otherwise the summary derived from the stay information.
    static std::shared_ptr<HotelSimilarCityModel> orderSummary(const pf::Value& stayInfoEntity);

    // The summary derived from the stay information and the hotel made from its `hotelbean`
    // (nullptr when there is none):
    //   hotelName, hotelAddress, hotelTel   `name`, `address`, `phone` of the hotel
    //   roomName                            `roomTypeCodeDescription` of the hotel's first room
    //   checkin, checkout                   `arrival`, `departure` with every "/" made "-"
    //   bookingMan, bookingMobile           `booker`, `bookerPhone`
    //   guestName                           family name then given name, no separator
    //   serialId                            `crsResNo`
    //   totalAmount, payAmount, orderStatus, roomQuantity
    //                                       `totalAmount`, `payAmount`, `status`, `numofRooms`
    //                                       of the booking entity
    // A source that is missing leaves its field empty; every other field stays empty.
    static std::shared_ptr<HotelSimilarCityModel> derivedSummary(const PCMHotelDOrderModel& stay,
                                                                 const HotelModel* hotel);

    // The words of a hotel order status code read as an integer: 1 "待支付", 2 "已支付",
    // 3 "已预订", 6 "退订失败", 8 "已取消", 13 "已完成", 19 "预订失败，退款中", 20 "未入住",
    // 21 "退款中", 22 "已退款"; "" for any other.
    static std::string orderStatusText(const std::string& code);
    // The service reports the order paid: "已支付" (2).
    bool isPaid() const { return orderStatus == "2"; }
};

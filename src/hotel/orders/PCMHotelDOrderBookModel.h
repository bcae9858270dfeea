#pragma once
// PCMHotelDOrderBookModel: the booking entity of a hotel order (the stay information's
// `bookingEntity`). `status` is the booking status code ("1" unpaid: the order can be paid);
// `breakfast` "0" none, "1" one, "2" two; `prepayYN` "Y" prepaid; `failDesc` explains a failed
// booking or cancellation.
#include <string>

#include "core/ZqvBaseModel.h"

class PCMHotelDOrderBookModel : public ZqvBaseModel {
    QV_FIELDS(PCMHotelDOrderBookModel,
              (Text, status),
              (Text, points),
              (Text, totalAmount),
              (Text, hotelName),
              (Text, earliestTime),
              (Text, couponAmount),
              (Text, numofRooms),
              (Text, payAmount),
              (Text, breakfast),
              (Text, roomType),
              (Text, broadband),
              (Text, prepayYN),
              (Text, failDesc))
public:
    // The text of a booking status code read as an integer: 1 "未支付", 2 "已支付", 3 "已取消",
    // 4 "处理\n退订中", 5 "已退订", 6 "待确认", 7 "已确认", 8 "订单异常"; "" for any other.
    static std::string statusText(const std::string& code);
};

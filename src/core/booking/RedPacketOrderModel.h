#pragma once
// RedPacketOrderModel: one coupon applied to the order being filled. The flight order form makes
// one per chosen coupon with `poolCode` (the coupon's `cardId`) and `quotAmount` (the amount in
// whole yuan, "%li"); the hotel booking form does the same with its coupon's `couponno`. Readers
// that find several take the last one. The other fields are carried as delivered.
#include "core/ZqvBaseModel.h"

class RedPacketOrderModel : public ZqvBaseModel {
    QV_FIELDS(RedPacketOrderModel,
              (Text, orderNum),
              (Text, poolCode),
              (Text, quotAmount),
              (Text, invalidDate),
              (Text, useStatus),
              (Flag, isSelected, false))

public:
    void setPoolCode(const std::string& value) { poolCode = value; }
    void setQuotAmount(const std::string& value) { quotAmount = value; }
};

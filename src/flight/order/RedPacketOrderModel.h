#pragma once
// RedPacketOrderModel: a red packet or coupon applied to an order: its code (`poolCode`) and the
// yuan it takes off (`quotAmount`, decimal text).
#include "core/ZqvBaseModel.h"

class RedPacketOrderModel : public ZqvBaseModel {
    QV_FIELDS(RedPacketOrderModel,
              (Text, poolCode),
              (Text, quotAmount))

public:
    void setPoolCode(const std::string& value) { poolCode = value; }
    void setQuotAmount(const std::string& value) { quotAmount = value; }
};

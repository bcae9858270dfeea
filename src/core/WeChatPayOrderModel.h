#pragma once
// WeChatPayOrderModel: the payment request's fields of an accepted WeChat Pay order
// ("pay/tenpay/gopay" data), which the payment flow hands to WeChat.
#include "core/ZqvBaseModel.h"

class WeChatPayOrderModel : public ZqvBaseModel {
    QV_FIELDS(WeChatPayOrderModel,
              (Text, partnerid),
              (Text, prepayid),
              (Text, noncestr),
              (Text, timestamp),
              (Text, sign))
};

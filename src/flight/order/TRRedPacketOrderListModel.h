#pragma once
// TRRedPacketOrderListModel: a list of order coupons as a reply delivers it (`code` the reply's
// result code). No request of the application delivers one today.
#include "core/ZqvBaseModel.h"
#include "core/booking/RedPacketOrderModel.h"

class TRRedPacketOrderListModel : public ZqvBaseModel {
    QV_FIELDS(TRRedPacketOrderListModel,
              (Text, code),
              (RecordList<RedPacketOrderModel>, redPacketOrderListBean))
};

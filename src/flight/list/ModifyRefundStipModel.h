#pragma once
// ModifyRefundStipModel: the values of a refund and change rules reply
// ("flightEngine/getModifyRefundStip"): the fare's supplier, the booking-class code, the fee per
// passenger more than / within 24 hours before departure (h1, h2, yuan) and the refund fee
// percentages before / within 24 hours (rateBefore, rateAfter). Numbers arrive as numbers or
// texts and are kept as their decimal texts; an absent value is "".
#include "core/ZqvBaseModel.h"

class ModifyRefundStipModel : public ZqvBaseModel {
    QV_FIELDS(ModifyRefundStipModel,
              (Text, airLineName),
              (Text, cabinCode),
              (Text, h1),
              (Text, h2),
              (Text, rateBefore),
              (Text, rateAfter))
};

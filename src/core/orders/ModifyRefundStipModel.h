#pragma once
// ModifyRefundStipModel: the values of a refund and change rules reply
// ("flightEngine/getModifyRefundStip"): the fare's supplier, the booking-class code, the fee per
// passenger more than / within 24 hours before departure (h1, h2, yuan) and the refund fee
// percentages before / within 24 hours (rateBefore, rateAfter). Numbers arrive as numbers or
// texts and are kept as their decimal texts; an absent value is "".
#include <memory>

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

// The rules a reply gives. When `result.code` is "1001" the supplier and cabin code come from
// `data` and there are no rule values (none); for any other code (or none, or an empty
// dictionary) everything is read at the top level.
struct RefundRules {
    std::shared_ptr<ModifyRefundStipModel> rules = std::make_shared<ModifyRefundStipModel>();
    bool none = false;

    static RefundRules ofReply(const pf::Value& reply) {
        RefundRules out;
        out.none = reply["result"]["code"].isString() && reply["result"]["code"].asString() == "1001";
        const pf::Value& source = out.none ? reply["data"] : reply;
        if (auto read = source.isDict() ? ModifyRefundStipModel::fromDictionary(source) : nullptr) out.rules = read;
        return out;
    }
};

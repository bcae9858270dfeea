#pragma once
// HotelListResultModel: the `result` of a hotel list reply ("hotelOfHte/getHotelInfo"), which
// carries the counts beside the code: "cityCount" and "totalCount" (0 when absent).
#include <memory>

#include "core/ServiceReply.h"
#include "core/ZqvBaseModel.h"

class HotelListResultModel : public ZqvBaseModel {
    QV_FIELDS(HotelListResultModel,
              (Text, code),
              (Int, cityCount),
              (Int, totalCount))

public:
    // The `result` of a reply; an empty record when there is none (a failure, a handled reply).
    static std::shared_ptr<HotelListResultModel> fromReply(const ServiceReply& reply) {
        auto result = fromDictionary(reply.body["result"]);
        return result ? result : std::make_shared<HotelListResultModel>();
    }
};

#pragma once
// HotelSaveOrderModel: what "hotelOfHte/saveOrder" answers for a created order: the order number
// (`serialId`, shown and sent with the prefix "TH") and the points the order earns (`getScore`).
// The payload is `data` when it is an object, or the first element of `data` when it is a list.
#include <memory>

#include "core/ZqvBaseModel.h"

class HotelSaveOrderModel : public ZqvBaseModel {
    QV_FIELDS(HotelSaveOrderModel,
              (Text, serialId),
              (Text, getScore))

public:
    // The payload of a reply's `data`; nullptr when there is none to read.
    static std::shared_ptr<HotelSaveOrderModel> fromReplyData(const pf::Value& data) {
        if (data.isDict()) return fromDictionary(data);
        if (data.isArray() && !data.arr().empty() && data.arr().front().isDict()) return fromDictionary(data.arr().front());
        return nullptr;
    }
};

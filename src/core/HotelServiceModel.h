#pragma once
// HotelServiceModel: one facility entry of a hotel (`hotelServicesBeans`).
#include "core/ZqvBaseModel.h"

class HotelServiceModel : public ZqvBaseModel {
    QV_FIELDS(HotelServiceModel,
              (Text, cNTitle),
              (Text, eNTitle),
              (Text, servicesNameCN),  // the row looks for "停车场", "无线" and "wifi" in it
              (Text, servicesNameEN),
              (Text, servicesType),
              (Text, chainCode),
              (Text, hotelCode),
              (Text, checkedType),
              (Text, checked),
              (Text, servicesGroup),
              (Text, updateTime))
};

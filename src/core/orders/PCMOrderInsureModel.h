#pragma once
// PCMOrderInsureModel: one insurance bought for a passenger of a flight order (a passenger's
// `orderInsures`).
#include "core/ZqvBaseModel.h"

class PCMOrderInsureModel : public ZqvBaseModel {
    QV_FIELDS(PCMOrderInsureModel,
              (Text, flightNo),
              (Text, insureType),
              (Text, insureTypeName),
              (Text, insureStatus),
              (Text, insureStatusName),
              (Text, insurePrice),
              (Text, passengerName),
              (Text, passengerCode),
              (Text, insureCount),
              (Text, insuranceDescription))
};

#pragma once
// PCMHotelDOrderGuesteModel: one guest of a hotel order (elements of the stay information's
// `guestes`); `chinesName` is the guest's name in Chinese characters.
#include "core/ZqvBaseModel.h"

class PCMHotelDOrderGuesteModel : public ZqvBaseModel {
    QV_FIELDS(PCMHotelDOrderGuesteModel, (Text, chinesName))
};

#pragma once
// FlightWxPayModel: the WeChat payment order of "pay/tenpay/gopay" (`data`), signed by the service.
#include "core/ZqvBaseModel.h"

class FlightWxPayModel : public ZqvBaseModel {
    QV_FIELDS(FlightWxPayModel,
              (Text, partnerid),
              (Text, prepayid),
              (Text, noncestr),
              (Text, timestamp),
              (Text, sign))
};

#pragma once
// FlightSubtractingModel: the reply of "api/dflight/order/checkOrderSubtracting" (open-platform
// base), read at its top level: `code` ("1000" when it answered), `isSubtracting` ("N" for no)
// and `subAmount`.
#include "core/ZqvBaseModel.h"

class FlightSubtractingModel : public ZqvBaseModel {
    QV_FIELDS(FlightSubtractingModel,
              (Text, code),
              (Text, isSubtracting),
              (Text, subAmount))
};

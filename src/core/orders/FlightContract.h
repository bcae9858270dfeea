#pragma once
// FlightContract: the booking contact of a flight order (the order's `flightContact`). The
// order's contact row shows `mobilePhone`, which is also the contact phone when the order is
// paid again.
#include "core/ZqvBaseModel.h"

class FlightContract : public ZqvBaseModel {
    QV_FIELDS(FlightContract,
              (Text, orderNum),
              (Text, contactUsername),
              (Text, mobilePhone),
              (Text, email),
              (Text, gender),
              (Text, title))
};

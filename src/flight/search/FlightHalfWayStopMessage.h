#pragma once
// FlightHalfWayStopMessage: one point of a flight's journey: the city (shown for a stop), the
// airport, the city type and the times, carried as received.
#include "core/ZqvBaseModel.h"

class FlightHalfWayStopMessage : public ZqvBaseModel {
    QV_FIELDS(FlightHalfWayStopMessage,
              (Text, city),
              (Text, airPort),
              (Text, cityType),
              (Text, depTime),
              (Text, arriTime))
};

#pragma once
// FlightTktNums: one issued ticket of a flight order (elements of the order's `flightTktNums`).
// `passengerCode` is the certificate number of the passenger the ticket belongs to; the
// passenger rows show the ticket's `pnr` as the ticket number.
#include "core/ZqvBaseModel.h"

class FlightTktNums : public ZqvBaseModel {
    QV_FIELDS(FlightTktNums,
              (Text, orderNum),
              (Text, segmentCode),
              (Text, passengerCode),
              (Text, classCode),
              (Text, pnr),
              (Text, tktNumber),
              (Text, tktStatus),
              (Text, passengerName),
              (Text, flightType))
};

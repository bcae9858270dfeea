#pragma once
// FlightSegmentInfosModel: one flight segment of a created flight order, as the service sends it.
#include "core/ZqvBaseModel.h"

class FlightSegmentInfosModel : public ZqvBaseModel {
    QV_FIELDS(FlightSegmentInfosModel,
              (Text, flightNo),
              (Text, aircraftType),
              (Text, classCode),
              (Text, disparture),
              (Text, departureDate),
              (Text, departureTime),
              (Text, arrival),
              (Text, arrivalDate),
              (Text, arrivalTime),
              (Text, adultfprice),
              (Text, childprice),
              (Text, pid),
              (Text, segmentCode),
              (Text, fuelTax),
              (Text, airportTax),
              (Text, cabinText),
              (Text, discount),
              (Text, depTerm),
              (Text, arrTerm),
              (Text, backPrice),
              (Text, productCode))
};

#pragma once
// SegmentsListModel: a flight in the shape of the flight search reply, as the flight list views
// show it; paying an order again builds one from a flight order's segment.
#include "core/ZqvBaseModel.h"
#include "core/orders/CangWeiJiHeModel.h"

class SegmentsListModel : public ZqvBaseModel {
    QV_FIELDS(SegmentsListModel,
              (Text, carrier),
              (Text, flightNo),
              (Text, aircraftStyle),
              (Text, airportTax),
              (Text, arriveTime),
              (Text, baseFare),
              (Text, departureTime),
              (Text, destinationCity),
              (Text, fuelFee),
              (Text, mileage),
              (Text, originCity),
              (RecordList<CangWeiJiHeModel>, cabins),
              (Text, inventory),
              (Text, stops),
              (Int, priceingIndex))
};

#pragma once
// FlightLowestPriceModel: one day of the `lowestPriceList` of "flightEngine/getLowestPrice" (a
// list at the top level of the reply): the day ("yyyy-MM-dd") and the lowest ticket price on it,
// read as a whole number of yuan.
#include "core/ZqvBaseModel.h"

class FlightLowestPriceModel : public ZqvBaseModel {
    QV_FIELDS(FlightLowestPriceModel,
              (Text, depDate),
              (Int, ticketPrice))
};

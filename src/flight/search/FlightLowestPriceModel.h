#pragma once
// FlightLowestPriceModel: one day of the `lowestPriceList` of "flightEngine/getLowestPrice" (a
// list at the top level of the reply): the day ("yyyy-MM-dd") and the lowest ticket price on it,
// as the service sent it.
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class FlightLowestPriceModel : public ZqvBaseModel {
    QV_FIELDS(FlightLowestPriceModel,
              (Text, depDate),
              (AmountText, ticketPrice))
public:
    // The price in whole yuan, as the calendar and the date strip show it: its integer value
    // ("880.5" 880, "880元" 880), 0 below zero, without digits or past the ceiling ("-10", "").
    long price() const { return Amounts::integerValue(ticketPrice); }
};

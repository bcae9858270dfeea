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
    // The price in whole yuan as the date strip weighs it (a day without a fare is one below 1):
    // its integer value ("880.5" 880, "880元" 880), 0 below zero or without digits ("-10", ""), and
    // past the ceiling more than any price within it, never a day without a fare.
    long price() const { return Amounts::requiredValue(ticketPrice); }
    // The same as the calendar and the date strip show it: its integer value written out, however
    // long ("880", "100000000000000000000" of the number 1e20), "0" below zero or without digits.
    std::string priceText() const { return Amounts::shownIntegerValue(ticketPrice); }
};

#pragma once
// NewCabinModel: one bookable cabin of a flight.
//   cabinCode          booking-class code ("Y", "F1"), shown after cabinText
//   status             seats left: ">9" more than nine, else the number left
//   adultTicketPrice, childTicketprice    ticket prices in yuan
//   cabinText          cabin class name ("经济舱", "商务舱", "头等舱")
//   pid                fare product id
//   discount           fraction of the full fare as decimal text (1 is the full fare)
//   policymargin, finalPrice              sent by the order form
// airlineCode, cabinCodeDesc, cabinType, adultFarePrice and childFarePrice are carried as received.
#include "core/ZqvBaseModel.h"

class NewCabinModel : public ZqvBaseModel {
    QV_FIELDS(NewCabinModel,
              (Text, cabinCode),
              (Text, status),
              (Text, adultTicketPrice),
              (Text, childTicketprice),
              (Text, airlineCode),
              (Text, cabinCodeDesc),
              (Text, cabinType),
              (Text, cabinText),
              (Text, pid),
              (Text, adultFarePrice),
              (Text, childFarePrice),
              (Text, discount),
              (Text, policymargin),
              (Text, finalPrice))
public:
    // First or business class: cabinText "头等舱" or "商务舱".
    bool isFirstOrBusiness() const { return cabinText == "头等舱" || cabinText == "商务舱"; }
};

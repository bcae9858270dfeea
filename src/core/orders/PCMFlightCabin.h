#pragma once
// PCMFlightCabin: the fare of one passenger of a flight order (a passenger's `flightCabin`).
// Amounts are yuan as decimal text.
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class PCMFlightCabin : public ZqvBaseModel {
    QV_FIELDS(PCMFlightCabin,
              (Text, orderNum),
              (Text, segmentCode),
              (Text, passengerCode),
              (Text, apiOrderNum),
              (Text, policyId),
              (Text, classCode),
              (AmountText, fuelTax),
              (AmountText, airportTax),
              (AmountText, tktPrice),
              (Text, settlementPrice),
              (Text, finalPrice),
              (Text, pnr),
              (Text, promotionAmount),
              (Text, aipPayStatus),
              (Text, apiTktStatus),
              (Text, paymentPrice),
              (Text, productCode),
              (Text, productName),
              (Text, productDescription),
              (Text, apiPayType),
              (Text, otherPrice))
};

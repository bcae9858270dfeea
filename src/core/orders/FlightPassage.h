#pragma once
// FlightPassage: one passenger of the refund information reply ("flightEngine/createUnBookInfo",
// `data`.`passengerMap`.`passengers`). `certNo` names the passenger when a refund is submitted.
//
// `pStatus` is the refund state: sent as the empty text, the passenger can be refunded; "4" the
// refund is completed, "5" it failed, "3" and any other value (also a missing state) it is in
// progress. It is kept as sent, so that a missing state stays apart from an empty one.
#include <string>

#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class FlightPassage : public ZqvBaseModel {
    QV_FIELDS(FlightPassage,
              (Text, orderNum),
              (Text, passengerCode),
              (Text, passengerName),
              (Text, passengerPhone),
              (Text, certNo),
              (Text, certType),
              (Text, passagerType),
              (Text, gender),
              (Text, birthday),
              (Text, isInsure),
              (AmountText, insureAmount),
              (Text, remark),
              (Text, isGB),
              (Text, status),
              (Text, isRefunds),
              (Raw, flightCabin),
              (Raw, flightInsures),
              (Raw, pStatus),
              (Text, segmentprice),
              (Text, fueltax),
              (Text, airporttax),
              (Text, paymentPrice),
              (Text, otherPrice),
              (Text, countRefund),
              (AmountText, h1),
              (AmountText, h2))
public:
    // "CHILD" is a child; any other passenger type (or none) is an adult.
    bool isChild() const { return passagerType == "CHILD"; }
    // Refundable exactly when the refund state was sent as the empty text.
    bool isRefundable() const { return pStatus.isString() && pStatus.asString().empty(); }
};

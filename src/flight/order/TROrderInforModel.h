#pragma once
// TROrderInforModel: the flight order "flightEngine/createFlightOrder" created (the reply's
// `data`). The form reads `orderNum`, `orderTime` ("yyyy-MM-dd HH:mm:ss"), `totalAmount` and
// `waitPayAmount` (what is still to be paid, when the service says), each kept only when the
// service sent a text or a number; the rest is carried as sent.
#include <string>

#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"
#include "flight/order/FlightPnrsModel.h"
#include "flight/order/FlightSegmentInfosModel.h"

class TROrderInforModel : public ZqvBaseModel {
    QV_FIELDS(TROrderInforModel,
              (Text, orderNum),
              (Text, totalTicketPriceAdu),
              (Text, totalTicketPriceChd),
              (Text, totalTaxes),
              (AmountText, totalAmount),
              (Text, discountAmount),
              (Text, originalAmount),
              (Text, totalDelivery),
              (Text, memberID),
              (Text, payUrl),
              (Text, totalSettlementPrice),
              (Text, issueTimeLimit),
              (Text, orderTime),
              (RecordList<FlightPnrsModel>, flightPnrs),
              (RecordList<FlightSegmentInfosModel>, flightSegmentInfos),
              (AmountText, waitPayAmount))

public:
    // Whether the order's total is above 0, read as the number it is with every decimal, however
    // large ("0.5", "10.555" and "100000000000000000000" are; "0", "0.00", absent or no plain
    // decimal, "-10" and " 300" among them, are not).
    bool hasAmount() const;
};

#pragma once
// TROrderInforModel: the flight order "flightEngine/createFlightOrder" created (the reply's
// `data`). The form reads `orderNum`, `orderTime` ("yyyy-MM-dd HH:mm:ss"), `totalAmount` and
// `waitPayAmount` (what is still to be paid, when the service says); the rest is carried as sent.
#include <string>

#include "core/ZqvBaseModel.h"
#include "flight/order/FlightPnrsModel.h"
#include "flight/order/FlightSegmentInfosModel.h"

class TROrderInforModel : public ZqvBaseModel {
    QV_FIELDS(TROrderInforModel,
              (Text, orderNum),
              (Text, totalTicketPriceAdu),
              (Text, totalTicketPriceChd),
              (Text, totalTaxes),
              (Text, totalAmount),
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
              (Text, waitPayAmount))

public:
    // Whether the order's total, read as a number, is above 0 (absent or unreadable is not).
    bool hasAmount() const;
};

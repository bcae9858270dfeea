#pragma once
// FlightUnBookInfoModel: the `data` of the refund information reply
// ("flightEngine/createUnBookInfo"), which the refund application reads.
//
//   channelType       the ticket channel: "51BOOK" is the outside supplier, anything else the
//                     partner airline's own channel
//   passengerMap      holds `passengers`, one FlightPassage each, in display order
//   fseList           the order's segments, outbound first, as segment dictionaries (the fields of
//                     the order centre's flight segment record, which maps them)
//   totalAmout        fare total; refundTicketFare the refund fees; refundTotalPoint the value in
//                     yuan of the points part ("0" when none); couponAmount the voucher ("0.0"
//                     when none); refundTotalFare the amount refunded
//   payType           "wxpay" WeChat Pay, "qbzf" wallet, "asiapay", "无" no payment account;
//                     any other value Alipay
//   wayPayment        the service's payment-way figure (a number, not shown)
//   usePonits         points used (not shown)
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"
#include "core/orders/FlightPassage.h"

class FlightUnBookPassengerMap : public ZqvBaseModel {
    QV_FIELDS(FlightUnBookPassengerMap, (RecordList<FlightPassage>, passengers))
};

class FlightUnBookInfoModel : public ZqvBaseModel {
    QV_FIELDS(FlightUnBookInfoModel,
              (Text, channelType),
              (Record<FlightUnBookPassengerMap>, passengerMap),
              (Raw, fseList),
              (AmountText, totalAmout),
              (AmountText, refundTicketFare),
              (AmountText, refundTotalPoint),
              (AmountText, couponAmount),
              (AmountText, refundTotalFare),
              (Text, payType),
              (Real, wayPayment),
              (Text, usePonits))
public:
    // The passengers of `passengerMap` (none when it is missing).
    const RecordList<FlightPassage>& passengers() const;
};

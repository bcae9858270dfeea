#pragma once
// PCMOrderListModel: one item of the member's order list (the elements of the
// "commonOrder/orderList" reply's `data`). A flight item (`orderType` "1") carries its order in
// `flightorder`, a hotel item ("2") its hotel part in `hotelbean`; an item may carry neither.
//
//   orderNum     a hotel order's number carries the letters "TH"
//   orderStatus  "1" awaiting payment; hotel items use the hotel order status codes
//   createDate   creation time; its first 10 characters are the day the lists group by
//   prepayYN     "Y" prepaid hotel order, "N" otherwise (set by the screens that build items)
//   totalAmount, payAmount  amounts as the service sent them (AmountText: a flag is no "1")
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "core/orders/TroubleModel.h"

class PCMOrderListModel : public ZqvBaseModel {
    QV_FIELDS(PCMOrderListModel,
              (Text, orderNum),
              (Text, orderType),
              (Text, memberId),
              (Text, productName),
              (AmountText, totalAmount),
              (AmountText, payAmount),
              (Text, orderStatus),
              (Text, createDate),
              (Record<TroubleModel>, hotelbean),
              (Record<PCMFlightOrderModel>, flightorder),
              (Flag, joinIn),
              (Text, prepayYN))
};

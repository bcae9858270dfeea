#pragma once
// TuiPiaoDetailMessage: the refund amount detail of a refunded flight order, opened by the detail
// button of the order header on the refund progress screen. From the order's `refundTicketInfo`
// (texts of yuan, a number as the plain decimal it is), each sum by its float value in double
// precision (Amounts::realValue: " 680" and "680元" 680, "1e3" 1000, "-5" −5, "1350.05" 1350.0,
// past the ceiling every digit; 0 without a digit, as a missing one), under the heading "退款详情":
//   "票价总额:"  "¥%.1f" of totalAmout
//   "保险费用:"  "¥%.1f" of insuranceAmount, only when it is neither blank nor the text "0"
//   "退票费:"    "-¥%.1f" of refundTicketFare
//   "代金券:"    "-¥%.1f" of couponAmount, only when it is neither blank nor the text "0.0"
//   "积分抵现:"  "-¥%.1f" of refundTotalPoint, under the same rule
//   "退款金额:"  "¥%.1f" of refundTotalFare, its title beside its amount
// A value is blank when it is missing or the empty text. A tap anywhere closes the detail.
#include <memory>
#include <string>

#include "orders/AmountSheet.h"

class PCMFlightOrderModel;

class TuiPiaoDetailMessage : public AmountSheet {
public:
    static std::shared_ptr<TuiPiaoDetailMessage> create();
    TuiPiaoDetailMessage();

    // Keeps the order and lays out its lines.
    void setBigModel(std::shared_ptr<PCMFlightOrderModel> order);

    std::string typeName() const override { return "TuiPiaoDetailMessage"; }

private:
    std::shared_ptr<PCMFlightOrderModel> bigModel_;
};

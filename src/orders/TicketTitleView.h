#pragma once
// TicketTitleView: the header of a flight order's detail and of its refund progress: the status
// (red, "退票申请中" in place of "退票中") with, at the right end of its line, the caption, the
// amount and the detail button "明细"; below it "订单号:%@" (nothing after the colon when the number
// is missing) and "支付时间:%@" when the order has a payment time.
//
// On the order detail (comeform other than 1) the caption is "总额明细:" with the order's
// `totalAmount`, and the button lays the fare detail (MoneyDetailMessage) over the window; on
// the refund progress screen (comeform 1) the caption is "退款金额:" with `refundTotalFare` of the
// refund summary, and the button opens the refund amount detail (TuiPiaoDetailMessage). An
// unpaid order ("待支付") shows no caption, amount or button.
//
// The upper area (id "ticketTitleUpper") is 56 high, or 90 with the payment time; the whole
// header is returnTitlViewHeightWithPayBool high. Background RGB 230/230/230.
#include <memory>
#include <string>
#include <vector>

#include "orders/FlightTicketMessage.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class TicketTitleView : public pf::View {
public:
    static constexpr const char* kDetailTitle = "明细";

    static std::shared_ptr<TicketTitleView> ticketTitleView();
    TicketTitleView();

    // 1: the refund progress screen; any other value the order detail. Set before the order.
    void setComeform(unsigned comeform) { comeform_ = comeform; }
    // Keeps the order and fills the header.
    void setBigModel(std::shared_ptr<PCMFlightOrderModel> order);
    void setDataSource(const FlightTicketMessage& message);

    // The detail button: the fare detail or the refund amount detail on the key window.
    void showMoneyMessage();

    // Line height of 18 + s and of 13 + s, then + 40 without a payment time, or + the line height
    // of 14 + s + 50 with one.
    static double returnTitlViewHeightWithPayBool(bool pay);
    // Whether an order has a payment time (its payDate is not empty).
    static bool hasPayDate(const PCMFlightOrderModel& order);

    std::shared_ptr<pf::Label> ticketState, ticketNumber, TotalMoneyShuoming, ticketMoney, payDate;
    std::shared_ptr<pf::Button> showXiangqing;
    double viewHeight = 56;

    void layoutSubviews() override;
    std::string typeName() const override { return "TicketTitleView"; }

private:
    void wire();

    std::shared_ptr<pf::View> upper_;
    std::shared_ptr<PCMFlightOrderModel> bigModel_;
    FlightTicketMessage dataSource_;
    std::vector<std::string> arrayM_;
    std::string payDatetext_;
    unsigned comeform_ = 0;
};

#pragma once
// RoundTicketListViewCell: the row of a flight order with more than one segment in the list of
// orders awaiting payment: the outbound segment in full, the return segment's cities (from the
// stored airport list; empty for an unknown code), airports and dates, the status and the amount
// still to pay as it is paid, by its integer value ("￥1867" for "1867.60"; one that is no plain
// decimal, which nothing pays, as it came). By the status text:
//   "待支付"   "去支付", the cancel button and the small delete icon; right column 55
//   "已出票"   "申请退票" unless the first or the last segment's class is "T", "Z", "D" or "S";
//              the small delete icon; 55
//   "部分退票" "申请退票" unless the first segment's class is one of them; 55
//   "退票中"   no buttons or icons; 45
//   "已取消"   the large delete icon, the stamp, the card "hui_back_image", grey texts; 45
//   "已完成"   the same without the stamp; 45
//   other      as laid out: "查看" without icons; a tap on it sends nothing
// The main button tells the delegate: pay on "待支付", refund on "已出票" and "部分退票".
#include <memory>
#include <string>

#include "orders/FlightOrderRow.h"

class RoundTicketListViewCell;

class RoundTicketListViewCellDelegate {
public:
    virtual ~RoundTicketListViewCellDelegate() = default;
    virtual void roundTicketListViewCellBuy(RoundTicketListViewCell& cell,
                                            const std::shared_ptr<PCMFlightOrderModel>& order) {}
    virtual void roundTicketListViewCellCancle(RoundTicketListViewCell& cell,
                                               const std::shared_ptr<PCMFlightOrderModel>& order) {}
    virtual void roundTicketListViewCellReturnTicketBtnClick(RoundTicketListViewCell& cell,
                                                             const std::shared_ptr<PCMFlightOrderModel>& order) {}
};

class RoundTicketListViewCell : public FlightOrderRow {
public:
    static std::shared_ptr<RoundTicketListViewCell> roundTicketListViewCell();
    RoundTicketListViewCell() = default;

    void setOrderModel(std::shared_ptr<PCMFlightOrderModel> order) override;
    void setDelegate(std::weak_ptr<RoundTicketListViewCellDelegate> delegate) { delegate_ = std::move(delegate); }
    // Whether a segment of this class may not be refunded (no exception for "51BOOK").
    static bool isMayBackTicketAlreadayPay(const std::string& classCode) { return isUnrefundableClass(classCode); }

    void roundBuyClick();
    void roundCancleClick();

    std::shared_ptr<pf::Label> roundLeftCity, roundArriveCity, roundLeftAirport, roundArriveAirport, roundLeftDate,
        roundArriveDate, left_adress, right_adress;

    void layoutSubviews() override;
    std::string typeName() const override { return "RoundTicketListViewCell"; }

private:
    std::weak_ptr<RoundTicketListViewCellDelegate> delegate_;
};

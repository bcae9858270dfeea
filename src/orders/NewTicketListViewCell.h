#pragma once
// NewTicketListViewCell: the row of a one-way flight order in the order lists: departure day and
// time, flight number, cities, airports, departure and arrival dates and times, status and the
// order's total as it came ("￥<totalAmount>"; what is paid is its amount due, which this row does
// not show). By `orderStatus`:
//   "1"   "去支付" and the cancel button; right column 55
//   "3"   "申请退票" when the order may be refunded (couldBackTicketAlreadayPay), else "查看"; 55
//   "8"   no buttons, the stamp, the large delete icon "shanchuhui", the card "hui_back_image",
//         the texts grey but the day-and-time line and the arrival date; 45
//   "13"  no buttons, the large delete icon "shanchured"; 45
//   "22"  "查看" and the small delete icon; 50
//   other "查看"; 50
// The main button tells the delegate: pay on "1", refund on "3" when refundable, view otherwise.
#include <memory>
#include <string>

#include "orders/FlightOrderRow.h"

class NewTicketListViewCell;

class NewTicketListViewCellDelegate {
public:
    virtual ~NewTicketListViewCellDelegate() = default;
    virtual void newTicketListViewCellBuyBtnClick(NewTicketListViewCell& cell,
                                                  const std::shared_ptr<PCMFlightOrderModel>& order) {}
    virtual void newTicketListViewCellCancleBtnClick(NewTicketListViewCell& cell, pf::Button* cancleBtn,
                                                     const std::shared_ptr<PCMFlightOrderModel>& order) {}
    virtual void newTicketListViewCellReturnTicketBtnClick(NewTicketListViewCell& cell,
                                                           const std::shared_ptr<PCMFlightOrderModel>& order) {}
    virtual void newTicketListViewCellPushToNextCon(NewTicketListViewCell& cell,
                                                    const std::shared_ptr<PCMFlightOrderModel>& order) {}
};

class NewTicketListViewCell : public FlightOrderRow {
public:
    static std::shared_ptr<NewTicketListViewCell> newTicketListCell();
    NewTicketListViewCell();

    void setOrderModel(std::shared_ptr<PCMFlightOrderModel> order) override;
    void setDelegate(std::weak_ptr<NewTicketListViewCellDelegate> delegate) { delegate_ = std::move(delegate); }
    // "51BOOK" orders may always be refunded; others unless the class is "T", "Z", "D" or "S".
    bool couldBackTicketAlreadayPay(const std::string& classCode) const;

    void payTicket();
    void cancleTicket();

    std::shared_ptr<pf::Label> leftTime, arriveTime;

    void layoutSubviews() override;
    std::string typeName() const override { return "NewTicketListViewCell"; }

private:
    std::string firstClassCode() const;
    std::weak_ptr<NewTicketListViewCellDelegate> delegate_;
};

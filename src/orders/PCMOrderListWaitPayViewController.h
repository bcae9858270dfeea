#pragma once
// PCMOrderListWaitPayViewController: the member's orders of one status across flights and hotels
// ("我的订单" with `orderStatus` "1": those awaiting payment). One request ("commonOrder/orderList"
// with the status, `orderType` "ALL" and `toPage` "0") behind the loading view at opening, again
// on a pull and on every return to the screen. Items newest first by `createDate`: section 0 the
// flight items whose order is itself in status "1" (the one-way row for one segment, the
// round-trip row otherwise), section 1 the hotel items whatever their status. Only an accepted
// reply replaces the rows: a refused or failed reload keeps what is shown.
//
// Each section's header ("机票订单", "酒店订单") opens the full list of its kind. A section of two
// or more orders shows its first one and the control "更多待支付机票订单" / "更多待支付酒店订单",
// which opens and closes the rest. A tap on a row opens the order's detail. Pay goes through the
// pay-again flow; a flight cancel (confirmed on the row) posts "flightEngine/cancelFlightOrder";
// a hotel cancel asks "确认要取消此订单?" and posts "hotelOfHte/deleteOrder" (values missing are
// left out); a flight refund opens the refund application; a delete ("消息提示" / "删除订单" for a
// hotel order, the row's own confirmation for a flight) posts "commonOrder/deleteCommon" with the
// number as `commonid` and an empty `orderNo`. A success says so and reloads.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "core/ServiceReply.h"
#include "orders/NewTicketListViewCell.h"
#include "orders/RoundTicketListViewCell.h"
#include "platform/lists/TableView.h"
#include "widgets/PCMOrderTableViewCell1.h"

class PagedList;
class PCMOrderListModel;
class ReplyData;

class PCMOrderListWaitPayViewController : public BaseViewController,
                                          public pf::TableViewDataSource,
                                          public pf::TableViewDelegate,
                                          public NewTicketListViewCellDelegate,
                                          public RoundTicketListViewCellDelegate,
                                          public OrderDelegate {
public:
    using Items = std::vector<std::shared_ptr<PCMOrderListModel>>;
    static constexpr long kFlightFooterTag = 40010;
    static constexpr long kHotelFooterTag = 40011;

    PCMOrderListWaitPayViewController();
    ~PCMOrderListWaitPayViewController() override;

    void setOrderStatus(const std::string& status) { orderStatus_ = status; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The rows' reports.
    void newTicketListViewCellBuyBtnClick(NewTicketListViewCell& cell,
                                          const std::shared_ptr<PCMFlightOrderModel>& order) override;
    void newTicketListViewCellCancleBtnClick(NewTicketListViewCell& cell, pf::Button* cancleBtn,
                                             const std::shared_ptr<PCMFlightOrderModel>& order) override;
    void newTicketListViewCellReturnTicketBtnClick(NewTicketListViewCell& cell,
                                                   const std::shared_ptr<PCMFlightOrderModel>& order) override;
    void roundTicketListViewCellBuy(RoundTicketListViewCell& cell,
                                    const std::shared_ptr<PCMFlightOrderModel>& order) override;
    void roundTicketListViewCellCancle(RoundTicketListViewCell& cell,
                                       const std::shared_ptr<PCMFlightOrderModel>& order) override;
    void roundTicketListViewCellReturnTicketBtnClick(RoundTicketListViewCell& cell,
                                                     const std::shared_ptr<PCMFlightOrderModel>& order) override;
    void order(PCMOrderTableViewCell1& cell, bool isPay, const std::shared_ptr<PCMOrderListModel>& item) override;

    long numberOfSectionsInTableView(pf::TableView& tableView) override { return 2; }
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override { return 64; }
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForFooterInSection(pf::TableView& tableView, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "PCMOrderListWaitPayViewController"; }

private:
    // The items of a reply as the request's mapper sorts them off the main thread.
    struct Sections {
        Items flights, hotels;
    };
    static Sections sectionsOf(ReplyData& data);
    bool takePage(const ServiceReply& reply);
    void requestData();
    const Items& itemsOf(long section) const { return section == 0 ? flightArrayM_ : hotelArrayM_; }
    std::shared_ptr<PCMOrderListModel> itemAt(const pf::IndexPath& indexPath) const;
    std::shared_ptr<PCMOrderListModel> itemOfFlight(const std::shared_ptr<PCMFlightOrderModel>& order) const;
    void pay(const std::shared_ptr<PCMOrderListModel>& item);
    void alertCancelOrder(const std::string& orderNum);
    void cancelOrder(const std::shared_ptr<PCMOrderListModel>& item);
    void deleteOrderWithModel(const std::string& orderNum);
    void openRefund(const std::shared_ptr<PCMFlightOrderModel>& order);
    void expendOrClose(pf::Button& sender);

    std::string orderStatus_;
    Items flightArrayM_, hotelArrayM_;
    bool flightClosed_ = true, hotelClosed_ = true;
    bool isRefresh_ = true;
    std::shared_ptr<pf::View> headers_[2];
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PagedList> paged_;
};

#pragma once
// PCMFlightOrderViewController: "机票订单", all the member's flight orders ("commonOrder/orderList"
// with `orderStatus` "", `orderType` "1", `toPage` from "0"), newest first by `orderTime`, one
// section a day (the header shows the day), page after page: the load-more footer shows once a
// first page brings more than 14 orders, and says "已显示全部内容" after an empty page. A list
// without orders shows "暂无机票订单"; a first page that failed, the network error page with
// "重新加载". Every appearance after the first asks for the first page again.
//
// Rows are the one-way order row, also for round trips (scaled 140, or 150 with more segments,
// + 10). A tap opens the order's detail ("flight_order_info"); "查看" opens the refund progress
// for the statuses 4, 5, 21 and 22 ("flight_return_info") and the detail otherwise; "申请退票"
// the refund application with the order's channel; "去支付" pays the order again. A confirmed
// cancel posts "flightEngine/cancelFlightOrder" (`orderStatus` "8"; "订单取消成功" and a reload,
// the service's message otherwise); a confirmed delete "commonOrder/deleteCommon" with the order
// number as `commonid` and `orderNo` ("订单删除成功" and a reload, else "订单删除失败，请重试").
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "core/ServiceReply.h"
#include "orders/NewTicketListViewCell.h"
#include "platform/lists/TableView.h"

class PagedList;
class PCMFlightOrderModel;

class PCMFlightOrderViewController : public BaseViewController,
                                     public pf::TableViewDataSource,
                                     public pf::TableViewDelegate,
                                     public NewTicketListViewCellDelegate {
public:
    using Group = std::vector<std::shared_ptr<PCMFlightOrderModel>>;
    static constexpr const char* kTitle = "机票订单";
    static constexpr long kBlankPageKind = 5;
    // A first page of more orders than this shows the load-more footer.
    static constexpr size_t kFooterAfter = 14;

    PCMFlightOrderViewController();
    ~PCMFlightOrderViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // NewTicketListViewCellDelegate
    void newTicketListViewCellBuyBtnClick(NewTicketListViewCell& cell,
                                          const std::shared_ptr<PCMFlightOrderModel>& order) override;
    void newTicketListViewCellCancleBtnClick(NewTicketListViewCell& cell, pf::Button* cancleBtn,
                                             const std::shared_ptr<PCMFlightOrderModel>& order) override;
    void newTicketListViewCellReturnTicketBtnClick(NewTicketListViewCell& cell,
                                                   const std::shared_ptr<PCMFlightOrderModel>& order) override;
    void newTicketListViewCellPushToNextCon(NewTicketListViewCell& cell,
                                            const std::shared_ptr<PCMFlightOrderModel>& order) override;

    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return 0.000001; }
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "PCMFlightOrderViewController"; }

private:
    // A page of the list, mapped off the main thread (pageOf, the request's mapper): its flight
    // orders newest first (orders of one time in the reply's order), gathered by day, and how
    // many items the reply listed.
    struct Page {
        size_t items = 0;
        std::vector<Group> days;
    };
    static Page pageOf(ReplyData& data);
    // Puts a page's orders among the rows, in time order, and their days among the sections.
    void addPage(const Page& page);
    bool takePage(long page, const ServiceReply& reply);
    void pageRefused(const ServiceReply& reply);
    void resquestInitData();
    void openDetail(const PCMFlightOrderModel& order);
    void cancelOrder(const std::shared_ptr<PCMFlightOrderModel>& order);
    void deleteOrderWithModel(const std::shared_ptr<PCMFlightOrderModel>& order);

    bool isRefresh_ = true;
    Group infoArrM_;
    std::vector<Group> infoListArray_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PagedList> paged_;
};

#pragma once
// HotelOrderListViewController: the member's hotel orders ("commonOrder/orderList" with
// `orderType` "2", `toPage` from "0", and `orderStatus` when a filter is set), paged by the
// service's fifteen, newest first and grouped by booking day (the first 10 characters of
// `createDate`; a day spread over two pages shows as two sections). The footer offers more while
// the last page held fifteen orders and shows once fifteen have arrived; an empty list shows
// "暂无酒店订单".
//
// Rows are the order centre's hotel row. Its delete button shows for the statuses 1, 8, 13, 20
// and 22 ("删除订单" / "确定删除此订单？"; "commonOrder/deleteCommon" with `commonid` and `orderNo`
// both the order number; the order leaves the list once the service answers "1000", with the
// notice "订单删除成功", else "订单删除失败，请重试"). "取消订单" asks "确认要取消此订单?" and posts
// "hotelOfHte/deleteOrder" ("订单取消成功" and a refresh on "1000", the service's message
// otherwise). "去支付" opens the payment screen with the order's stay; a tap opens the detail.
// Nights or rooms below 1 count as 1.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "core/ServiceReply.h"
#include "platform/foundation/NotificationCenter.h"
#include "widgets/PCMOrderTableViewCell1.h"
#include "platform/lists/TableView.h"

class PCMOrderListModel;
class PagedList;

class HotelOrderListViewController : public BaseViewController,
                                     public pf::TableViewDataSource,
                                     public pf::TableViewDelegate,
                                     public OrderDelegate {
public:
    using Group = std::vector<std::shared_ptr<PCMOrderListModel>>;
    static constexpr const char* kDefaultTitle = "酒店订单";
    static constexpr long kPageSize = 15;
    static constexpr long kBlankPageKind = 6;

    HotelOrderListViewController();
    ~HotelOrderListViewController() override;

    void setOrderStatus(std::optional<std::string> status) { orderStatus_ = std::move(status); }
    void setIsRefresh(bool value) { isRefresh_ = value; }

    size_t orderCount() const;

    // Day groups of items sorted newest first, in the order of their first items.
    static std::vector<Group> siftArray(const Group& items);
    static bool isDeletable(const std::string& status);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void pay(const std::shared_ptr<PCMOrderListModel>& item);
    void cancelOrder(const std::shared_ptr<PCMOrderListModel>& item);
    void deleteOrder(const std::shared_ptr<PCMOrderListModel>& item);
    void deleteOrderWithModel(const std::shared_ptr<PCMOrderListModel>& item);
    void infoHotelOrder(const std::shared_ptr<PCMOrderListModel>& item);

    // OrderDelegate
    void order(PCMOrderTableViewCell1& cell, bool isPay, const std::shared_ptr<PCMOrderListModel>& item) override;
    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfSectionsInTableView(pf::TableView& tableView) override { return long(orderListArray_.size()); }
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override { return 44; }
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return 0.000001; }
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "HotelOrderListViewController"; }

private:
    bool takePage(long page, const ServiceReply& reply);
    void pageRefused(const ServiceReply& reply);
    std::shared_ptr<PCMOrderListModel> itemAt(const pf::IndexPath& indexPath) const;
    void refreshFromTop();
    void orderCancelled(const pf::Notification& notification);

    std::optional<std::string> orderStatus_;
    bool isRefresh_ = false;
    std::vector<Group> orderListArray_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PagedList> paged_;
};

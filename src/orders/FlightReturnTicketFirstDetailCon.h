#pragma once
// FlightReturnTicketFirstDetailCon: the screen "退票详情" showing how far the refund of a flight
// order has come. It loads the order ("flightEngine/queryOrderDetail" with `orderNo`) at opening
// and on the error page's "重新加载", and shows, top to bottom: the progress picture ("liucheng"
// for status 4 and 5, "thir" for 13, 15 and 22, "sec" otherwise; always the size of "liucheng"),
// the order header in its refund form (TicketTitleView, comeform 1), the block of the last
// segment (TicketView), one row per passenger (FlightReturnPassengerCell) with the contact row and,
// unless the first passenger is not insured, the insurance row, whose tap opens "航空意外险说明";
// and the note on refund times ending in the customer-service telephone.
//
// After each load of an order in status "4" outside the "51BOOK" channel the alert "提示" with the
// partner airline's notice and its web address, button "已知晓". A refusal or a failure shows the
// error page (what was shown stays below it); a reply emptied by the service client (a forced
// logout) leaves the screen as it was.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"

class PCMFlightOrderModel;

class FlightReturnTicketFirstDetailCon : public BaseViewController,
                                         public pf::TableViewDataSource,
                                         public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "退票详情";
    static constexpr const char* kAirlineNotice = "霁川航空退票申请需至霁川航空官网进行退票，官网地址：";
    static constexpr const char* kNoticeButton = "已知晓";

    void setOrderNum(const std::string& orderNum) { orderNum_ = orderNum; }

    void viewDidLoad() override;
    void requestData();
    // The progress picture of a status.
    static std::string progressImage(const std::string& orderStatus);
    // The note under the passengers, ending in the customer-service telephone.
    static std::string refundNote();

    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;

    std::string typeName() const override { return "FlightReturnTicketFirstDetailCon"; }

private:
    void noticeFlightPeople();
    void showInsuranceHtml5();
    void showError(bool hasError);
    double noteHeight() const;

    std::string orderNum_;
    std::shared_ptr<PCMFlightOrderModel> bigModel_;
    std::weak_ptr<pf::TableView> tableView_;
};

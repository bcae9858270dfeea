#pragma once
// PCMOrderDetailViewCon: "订单明细", one flight order in full. The order is read
// ("flightEngine/queryOrderDetail" with `orderNo`, behind the loading view) when the screen is
// built and again at every appearance, so what a refund, payment or booking pushed from here did
// shows on return. A refusal or a failure covers the view with the error page, whose
// "重新加载" reads again; a reply the service client emptied leaves the screen as it was.
//
// Sections: 0 the order header (OrderShowMessageView; its refund button opens the refund
// application); 1 one row per traveller (entries with a certificate number already listed are
// left out), the contact row and, unless the first passenger entry's `isInsure` is "0", the
// insurance row, whose tap opens "航空意外险说明"; 2 the reimbursement notice; 3 book the return
// (one-way orders) or the same trip again: the flight list for the arrival day + 7 days when that
// is still to come, else today, airports and terminals swapped for the return (an order without
// segments offers neither); 4 the hotels suggested in the arrival city ("hotel/hotelRecommon"
// after every read: "推荐您入住以下酒店" and "更多<city>酒店", which opens the hotel list of that
// city from now to 24 hours later; a refused or failed suggestion keeps what was shown).
//
// Below status 2 (the status by its integer value: " 1" and "1a" are 1, none 0) the bar at the
// bottom shows "￥" and the amount due as "去支付" pays it, by its
// integer value ("1867.60" shows 1867; one that is no plain decimal, which nothing pays, as it
// came), the toggle "明细" (or a tap on the amount) opens the price breakdown over a dimmed
// backdrop (a tap on the backdrop closes it at once), and "去支付" pays the order again. The
// breakdown shows each fare "%.0f" by its float value in single precision (Amounts::floatValue:
// " 680" and "680元" 680, "16777217" 16777216, past the ceiling what it is, never 0), the counts
// and the figures worked out from them (twice the adults of a round trip) by their whole integer
// value, however long, and the voucher ("-￥" and its text) and the points cut by their integer
// value from 1 (none past the ceiling). The
// breakdown's lines (the fares, the fund, the insurance, "代金券" and "积分抵现") add up to the amount
// the bar shows: what they leave out of it is named below them (widgets/FeeLines.h, the charges
// staying as they are), the order's staff cut (the staff coupon of its `couponList`) as "员工特权"
// when what is left out holds it, each whole yuan still left out as "其他优惠" ("其他费用" when
// more is paid), what is less than a yuan as "零头". Opened from the payment-success page it has the
// home button, which returns to the home pane.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "core/ServiceReply.h"
#include "orders/ConnectPeopleViewCell.h"
#include "orders/FlightTicketMessage.h"
#include "platform/lists/TableView.h"
#include "widgets/FeeLines.h"

namespace pf {
class Button;
class Label;
}  // namespace pf
class CSOneButton;
class HotelModel;
class NewFlightPriceDetail;
class PCMFlightOrderModel;
class PCMFlightPassengerModel;
class PCMFlightSegmentModel;

class PCMOrderDetailViewCon : public BaseViewController,
                              public pf::TableViewDataSource,
                              public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "订单明细";
    static constexpr const char* kHotelsTitle = "推荐您入住以下酒店";
    static constexpr const char* kPayTitle = "去支付";
    static constexpr const char* kDetailTitle = "明细";

    PCMOrderDetailViewCon();
    ~PCMOrderDetailViewCon() override;

    void setOrderNum(const std::string& orderNum) { orderNum_ = orderNum; }
    void setPayDateTime(const std::string& time) { payDateTime_ = time; }
    void setIsShowHome(bool value) { isShowHome_ = value; }

    // The price breakdown of an order: titles and amount texts, line by line, held to the amount
    // due as the bar shows it (widgets/FeeLines.h).
    static FeeLines priceDetailLines(const PCMFlightOrderModel& order,
                                       const std::vector<std::shared_ptr<PCMFlightPassengerModel>>& entries);
    // The day the book-again actions search: the arrival + 7 days when later than `now`, else
    // `now` ("yyyyMMdd").
    static std::string bookAgainDay(const std::string& arrivalDate, double now);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestData();
    void showPriceDetail();
    void removeDimBtn();

    long numberOfSectionsInTableView(pf::TableView& tableView) override { return sessionNum_; }
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return 0; }

    std::string typeName() const override { return "PCMOrderDetailViewCon"; }

private:
    void backCucceeData(const ServiceReply& reply);
    void showError(bool hasError);
    void initOrderButton();
    void layoutBar();
    void orderButton();
    void setToCityCode(const std::string& cityName);
    std::shared_ptr<pf::View> addHeadViewWithTuijian();
    void loadMoreHotelWithCity();
    void bookAgain(bool returnTrip);
    void backToHomeCon();
    bool insuranceRowShown() const;
    double barHeight() const;

    std::string orderNum_, payDateTime_;
    bool isShowHome_ = false;
    long sessionNum_ = 0;
    std::shared_ptr<PCMFlightOrderModel> bigModel_;
    std::vector<std::shared_ptr<PCMFlightPassengerModel>> flightPeopleGoAndBack_, flightPeopleArray_;
    std::string fromCity_, toCity_;
    FlightPersonMessage flightPersonMessage_;
    FlightTicketMessage flightTicketMessage_;
    std::vector<std::shared_ptr<HotelModel>> myHotelViewModelArray_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::View> orderButton_;
    std::shared_ptr<pf::Label> price_;
    std::shared_ptr<CSOneButton> displayPriceDetailBtn_;
    std::shared_ptr<pf::Button> dimBtn_;
    std::shared_ptr<NewFlightPriceDetail> myflightcell_;
    RequestScope hotelRequests_;
};

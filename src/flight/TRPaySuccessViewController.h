#pragma once
// TRPaySuccessViewController: the page an order ends on once it has gone through, shared by
// flight orders (orderSourceType 1) and hotel orders (2): a hotel order paid, booked at the
// hotel or guaranteed by credit card (reserveType 2, 0, 1). Openers fill it by route
// (Routes::kPaySuccess) and push it; texts are copied, every property may be left empty.
//
// What it shows, under the title "订单成功":
//   - the headline: for a hotel order "恭喜您，您的订单已支付成功!" (reserveType not 0) or
//     "恭喜您，您的订单已预订成功!" (0); for a flight order "预订成功，准备开始愉快的旅程吧!";
//   - the order line "订单号:%@    已付金额:%@元" (the amount `payAmount` as a number, Amounts::
//     realValue, rounded to whole yuan;
//     two lines when `orderNum` holds several numbers joined with ","), for a flight order and
//     for a prepaid hotel order (reserveType 2) only;
//   - the reward line "您的奖励积分%@将于%@充值到你的账户": the points are `cashbackPoints`, or
//     `totalPrice` when that is empty, as a number rounded (Amounts::realValue: " 300" and "300元"
//     300, 1e9 1000000000; one without digits reads 0); the date is two calendar days after `outDate`
//     for a hotel order ("%zd月%zd日"), the day after the flight search's departure for a flight
//     order. A flight order whose points read as 0 has no reward line, and so has a prepaid
//     hotel order whose paid amount is 0;
//   - for a flight order the button "查看订单详情"; for a hotel order, below a grey line, the row
//     "订单详情" / "申请返现/修改取消/路线导航", which opens the hotel order detail
//     (Routes::kHotelOrderDetail) of `orderNum`, handed an order-list item built from the page
//     (type "2", status "1", the member, the product, the amounts; its hotel part with the
//     hotel's `hotelId`, `roomTypeId` and the prepaid flag "Y" for reserveType 2, else "N").
// The lines that are not shown take no room. The system navigation bar is hidden while the page
// shows (its own red bar stands in), shown again before the page opens what it leads to, and
// given its background "navBg" again when the page disappears.
// The hotel order detail, when the member goes back from it to this page, hands the page its
// order number again (setOrderNum).
//
// On load the page asks "share/searchShareContent" (shareType "5" flight, "6" hotel) and builds
// its body once the answer (or the failure) is in. A "1000" answer adds the lucky red envelope
// ("分享红包"; for a hotel order in the list's footer): a tap asks for the content again and opens
// the share panel (微信, 朋友圈, QQ,
// QQ空间), whose targets post the content directly (the app must be installed). The link is the
// reply's `shareLink` followed by the order number, else "<main base>redpacket/queryRedPacket?
// orderNum=<number>". For a flight order "查看订单详情" opens the flight order (the flight order
// list when the page holds several numbers). The back arrow returns to the flight order form
// (orderPush), else to the lowest of the booking form or the order lists in the stack, else
// opens the order list of the kind.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"
#include "platform/foundation/Value.h"
#include "platform/vendor/SocialShare.h"

class CustomAlertView;
namespace Routes {
struct PaySuccess;
}
class ShareDataModel;

namespace pf {
class Label;
class Button;
}  // namespace pf

class TRPaySuccessViewController : public BaseViewController,
                                   public pf::TableViewDataSource,
                                   public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "订单成功";
    static constexpr const char* kPaidHeadline = "恭喜您，您的订单已支付成功!";
    static constexpr const char* kBookedHeadline = "恭喜您，您的订单已预订成功!";
    static constexpr const char* kFlightHeadline = "预订成功，准备开始愉快的旅程吧!";
    static constexpr const char* kDetailTitle = "查看订单详情";
    static constexpr const char* kHotelDetailTitle = "订单详情";
    static constexpr const char* kHotelDetailNote = "申请返现/修改取消/路线导航";

    TRPaySuccessViewController() { edgesForExtendedLayout = pf::RectEdge::None; }

    // Fills a page from the route's parameters.
    static std::shared_ptr<TRPaySuccessViewController> fromParameters(const Routes::PaySuccess& params);

    void setOrderNum(const std::string& value);
    void setCashbackPoints(const std::string& value) { cashbackPoints_ = value; }
    void setProductName(const std::string& value) { productName_ = value; }
    void setOrderSourceType(unsigned long value) { orderSourceType_ = value; }
    void setReserveType(unsigned long value) { reserveType_ = value; }
    void setCityName(const std::string& value) { cityName_ = value; }
    void setCityCode(const std::string& value) { cityCode_ = value; }
    void setTotalPrice(const std::string& value) { totalPrice_ = value; }
    void setPayAmount(const std::string& value) { payAmount_ = value; }
    void setOutDate(const std::string& value) { outDate_ = value; }
    void setRoomTypeId(const std::string& value) { roomTypeId_ = value; }
    // The booked hotel as its dictionary form (the hotel record lives with the hotel screens).
    void setHotelModel(const pf::Value& hotel) { hotelModel_ = hotel; }
    void setOrderPush(bool value) { orderPush_ = value; }

    static constexpr double kTitleBarHeight = 64;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void backHome() override;
    // The home icon: back to the menu, on the home pane.
    void backHomePage();
    // "查看订单详情".
    void orderDetail();
    void requestShareInfo();
    void disRedPaperTap();
    void shareToTarget(long index);
    void backListPage();
    std::string typeName() const override { return "TRPaySuccessViewController"; }

    // pf::TableViewDataSource / pf::TableViewDelegate: the one row under the header.
    long numberOfRowsInSection(pf::TableView& tableView, long section) override { return 1; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

private:
    // The texts the page shows (empty when a line is not shown).
    std::string headline() const;
    std::string orderLine() const;
    std::string rewardLine() const;
    void createInit();
    // The list's header: the picture, the headline, the order and reward lines, and for a flight
    // order the button and the red envelope, for a hotel order a closing line.
    std::shared_ptr<pf::View> headerView();
    std::shared_ptr<pf::TableViewCell> hotelDetailRow(pf::TableView& tableView);
    // The red title bar: the back arrow, "订单成功", the home icon (the system bar is hidden).
    void createNav();
    void exchangeModel(const ShareDataModel& model);
    std::shared_ptr<pf::View> redEnvelopeStrip(double y, const std::string& text);

    std::string orderNum_, cashbackPoints_, productName_, cityName_, cityCode_, totalPrice_, payAmount_, outDate_,
        roomTypeId_;
    unsigned long orderSourceType_ = 0;
    unsigned long reserveType_ = 0;
    pf::Value hotelModel_;
    bool orderPush_ = false;
    bool haveShareData_ = false;
    pf::ShareContent shareContent_;
    std::shared_ptr<CustomAlertView> sharePanel_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::View> titleBar_;
};

#pragma once
// RetreatTicketViewController: the screen "退票申请" on which a member asks for the refund of
// tickets of one flight order. Each appearance asks "flightEngine/createUnBookInfo" for the
// refund information (the amount reads "￥---" and the submit button is disabled until a reply
// with a refundable passenger) and shows:
//   - the route "<from>--<to>" (city names of the first segment's airports) and the fee row
//     "￥<h1>/人" / "￥<h2>/人" (fees of the last passenger who is not a child);
//   - "选择退票乘机人": every passenger; a refundable one (empty `pStatus`) with its check box
//     ("circleBoxSelected" / "circleBoxNormal"), which a tap turns; the others with "退票完成"
//     (4), "退票失败" (5) or "退票中";
//   - "退票费明细" with the link "积分抵用规则" to the points-payment refund explanation;
//   - "退款总计:￥<total>" folding out its breakdown (fare total, insurance × chosen passengers,
//     refund fee, points unless "0", voucher unless "0.0", total) and the refund notice ending in
//     the customer-service telephone;
//   - "退款至支付时使用的支付账户" with the way the order was paid, unless it was "无".
// Fees and sums show as the service wrote them, whatever they hold ("0088", "-88.5").
// Section headers do not stay at the top while the list scrolls, and the grey gap after a
// section stays between the sections (it never floats over a row at the list's bottom).
//
// The choice starts with every refundable passenger; only refundable passengers are ever chosen
// and sent. Submitting checks that no child would stay on the order without an adult
// ("不能让儿童单独乘机") and that someone is chosen ("请您选择乘机人"), then confirms
// ("确定提交申请退款?" on the "51BOOK" channel, else the partner airline's notice with its web
// address), posts "flightEngine/subimtUnBookInfo" under "申请中..." and, on "1000", opens the
// refund progress of the order.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "orders/RetreatViews.h"
#include "platform/lists/TableView.h"

class FlightPassage;
class NewFlightPriceDetail;
class PCMFlightOrderModel;
class PCMFlightSegmentModel;

class RetreatTicketViewController : public BaseViewController,
                                    public pf::TableViewDataSource,
                                    public pf::TableViewDelegate,
                                    public RetreatBottomViewDelegate {
public:
    static constexpr const char* kTitle = "退票申请";
    static constexpr const char* kAirlineNotice = "霁川航空退票申请需至霁川航空官网进行退票，官网地址：";

    void setOrderNum(const std::string& orderNum) { orderNum_ = orderNum; }
    void setChannelType(const std::string& channelType) { channelType_ = channelType; }
    void setBigOrderModel(std::shared_ptr<PCMFlightOrderModel> order) { bigOrderModel_ = std::move(order); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void returnMoneyBtnClick() override;

    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    // Section headers scroll away with the content: while the offset runs from 0 to 44 the top
    // inset is minus the offset, from 44 on -44; a pull past the top leaves it as it is.
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "RetreatTicketViewController"; }

private:
    void requestData();
    void buildBreakdown();
    void reloadTable();
    void submit();
    void showPointsRules();
    bool isSelected(const std::shared_ptr<FlightPassage>& passenger) const;
    std::string noticeText() const;
    std::shared_ptr<pf::View> sectionHeader(const std::string& icon, const std::string& title) const;

    std::string orderNum_, channelType_;
    std::shared_ptr<PCMFlightOrderModel> bigOrderModel_;
    std::vector<std::shared_ptr<FlightPassage>> passengers_, refundable_, selection_;
    std::string h1_, h2_, feeBefore_, feeWithin_;
    std::shared_ptr<PCMFlightSegmentModel> segment_;
    std::string totalAmout_, refundTicketFare_, refundTotalPoint_, couponAmount_, refundTotalFare_, payType_;
    bool isShowPriceDetail_ = false;
    std::vector<std::string> breakdownTitles_, breakdownAmounts_;
    std::shared_ptr<NewFlightPriceDetail> breakdown_;
    std::weak_ptr<pf::TableView> tableView_;
    std::shared_ptr<RetreatBottomView> bottom_;
    std::weak_ptr<pf::View> dimming_;
};

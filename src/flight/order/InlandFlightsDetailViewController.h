#pragma once
// InlandFlightsDetailViewController: the flight order form. The flight lists create it empty,
// set the chosen flight and cabin (one way: `oneFlightModel`, `oneCabinModel`, `oneCangWeiStr`;
// round trip also `towFlightModel`, `towCabinModel` and `isRoundTrip`) and their way back to the
// outbound list, and push it.
//
// Start-up: the staff benefit rules, (logged in) the passenger of the last order and the default
// contact, the points balance and the coupons are asked for; each reply that is accepted fills
// its part and reloads; anything else leaves the defaults and shows nothing.
//
// The table (8 sections one way, 9 round trip): the segment cards, the passengers with their
// header and the contact, the offers header "优惠权益" (folded at first) over the points and
// the coupon sections, the staff benefit, the accident insurance, and the reimbursement rows with
// the itinerary notice and the agreement. Below it the bar with the total, "明细" and "预订". The
// sections are rows of their own (FlightPassengerRows, FlightContactRow, FlightOffersRows,
// FlightInsuranceRow, FlightInvoiceRows, FlightOrderBar), which tell the form of their changes.
//
// Every change of passengers, insurance, coupon, points or staff benefit runs refreshPrice(), which
// hands the legs and the passengers to FlightOrderPricing (the fares, offers and their rules) and
// shows its total; "预订" sends what FlightOrderRequest builds from both.
//
// "预订" first takes points still being typed, as their entry ends; then it checks (first failure
// alerts and stops): only children; no passenger; no contact mobile;
// a passenger twice (same non-empty id, or same certificate); a negative total. Then by points
// applied: under 500 the order goes out; 500 and more need a payment password; a total of 0 shows
// the points sheet ("积分支付" asks the keypad); 100,500 and more ask the keypad; else it goes out.
//
// Leaving before an order asks "您的订单尚未完成,是否确定要离开当前页面". 600 s without the form
// being shown anew (a common-mode timer restarted at each appearance) bring "信息提示" and then a
// return to the one-way flight list, which reloads.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/BaseViewController.h"
#include "base/Contracts.h"
#include "flight/order/FlightContactRow.h"
#include "flight/order/FlightOffersRows.h"
#include "flight/order/FlightOrderBar.h"
#include "flight/order/FlightOrderPricing.h"
#include "flight/order/FlightPassengerRows.h"
#include "flight/order/NewWriteOrderCell.h"
#include "flight/order/PCMNWE+FlightOrder.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/lists/TableView.h"

namespace pf {
struct Touch;
class View;
}  // namespace pf
class FlightInsuranceRow;
class FlightInvoiceRows;
class InlandConfirmOrderViewController;
class NewCabinModel;
class NewFlightModel;
class TROrderInforModel;

class InlandFlightsDetailViewController : public BaseViewController,
                                          public pf::TableViewDataSource,
                                          public pf::TableViewDelegate,
                                          public NewWriteOrderCellDelegate,
                                          public FlightPassengerRowsDelegate,
                                          public FlightContactRowDelegate,
                                          public FlightOffersRowsDelegate,
                                          public FlightOrderBarDelegate {
public:
    static constexpr const char* kOrderNumKey = "orderNum";
    static constexpr double kIdleSeconds = 600;
    static constexpr long kPointsPerYuan = FlightOrderPricing::kPointsPerYuan;
    static constexpr long kKeypadPoints = 100500;
    static constexpr long kSetPasswordAlertTag = 1008;
    static constexpr long kOrderRefusedAlertTag = 1111;
    // Texts.
    static constexpr const char* kLeaveQuestion = "您的订单尚未完成,是否确定要离开当前页面";
    static constexpr const char* kStay = "澜享继续";
    static constexpr const char* kLeave = "残忍退出";
    static constexpr const char* kIdleTitle = "信息提示";
    static constexpr const char* kIdleMessage = "由于长时间未操作，航班可能发生变动，请重新查询";
    static constexpr const char* kChildAlone = "为了儿童的安全,我们不建议儿童独自乘机,请添加一名成人旅客";
    static constexpr const char* kNoPassenger = "请您选择乘机人";
    static constexpr const char* kNoContact = "联系人为空";
    static constexpr const char* kDuplicate = "乘机人有重复，请核实后再预订";
    static constexpr const char* kNegativePrice = "价格不能小于0";
    static constexpr const char* kSetPasswordQuestion =
        "您还未设置积分支付密码,未保障您的支付安全,请设置积分支付密码";
    static constexpr const char* kWrongPassword = "密码输入错误";
    static constexpr const char* kSubmitEvent = "submit_flight_other";
    static constexpr const char* kOrderBusy = "预订中...";
    static constexpr const char* kOrderFailed = "很遗憾您的订单生成失败了，请您稍后再试";

    InlandFlightsDetailViewController();
    ~InlandFlightsDetailViewController() override;

    // ---- Set by the opener ----
    void setOneCabinModel(std::shared_ptr<NewCabinModel> cabin) { oneCabinModel_ = std::move(cabin); }
    void setOneFlightModel(std::shared_ptr<NewFlightModel> flight) { oneFlightModel_ = std::move(flight); }
    void setOneCangWeiStr(const std::string& text) { oneCangWeiStr_ = text; }
    void setTowFlightModel(std::shared_ptr<NewFlightModel> flight) { towFlightModel_ = std::move(flight); }
    void setTowCabinModel(std::shared_ptr<NewCabinModel> cabin) { towCabinModel_ = std::move(cabin); }
    void setIsRoundTrip(bool value) { isRoundTrip_ = value; }
    // How the form goes back to the outbound flight list (which reloads) after 600 idle seconds
    // or a refused order: the list's hand-back, true when it went back; else the form pops itself.
    void setBackToList(std::function<bool()> back) { backToList_ = std::move(back); }

    // ---- Life cycle ----
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void backHome() override;

    // ---- Table ----
    long numberOfSectionsInTableView(pf::TableView& table) override;
    long numberOfRowsInSection(pf::TableView& table, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) override;
    double heightForRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) override;
    double heightForHeaderInSection(pf::TableView& table, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& table, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) override;
    void willDisplayCell(pf::TableView& table, pf::TableViewCell& cell, const pf::IndexPath& path) override;
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;

    // ---- What the rows, the bar and the alerts tell the form ----
    // A segment card's refund-and-change rules ("flightEngine/getModifyRefundStip").
    void newWriteOrderCell(NewWriteOrderCell& cell, pf::Button& button) override;
    void passengersChanged() override;
    bool passengerRowsChildrenBookable() const override;
    void contactChanged() override;
    // Hands the legs and the passengers to the pricing, runs it and shows the total.
    void refreshPrice() override;
    void reloadTable() override;
    void couponsSwitched() override;
    void orderBarBookTapped() override;
    void clickedButtonAtIndex(pf::AlertView& alert, long index) override;
    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;

    std::string typeName() const override { return "InlandFlightsDetailViewController"; }

private:
    // Section numbers of this order.
    long passengerSection() const { return isRoundTrip_ ? 2 : 1; }
    long offersSection() const { return passengerSection() + 1; }
    long pointsSection() const { return passengerSection() + 2; }
    long couponSection() const { return passengerSection() + 3; }
    long staffSection() const { return passengerSection() + 4; }
    long insuranceSection() const { return passengerSection() + 5; }
    long reimbursedSection() const { return passengerSection() + 6; }

    // ---- Start-up ----
    void makeRows();
    void showTitle();
    void emplayerMemberFullCut();
    void addDefaltLastFlightPeople();
    void addDefaltLinkMan();
    void searchAccountBalance();
    void requestFavorable();

    // ---- Table ----
    void initTableView();
    std::shared_ptr<NewWriteOrderCell> segmentCell(bool outbound);

    // ---- Checks and the order road ----
    bool checkValue();
    void showFormAlert(const std::string& message, const std::string& button = "确认");
    void pushToNextController();
    void goToPayMentControllerWithPayNext(bool payNext);
    void showKeypad();
    // The payment keypad's answer.
    void keypadAnswered(const Contracts::PayPasswordOutcome& outcome);
    // The sheet of an order the points pay whole ("积分支付").
    std::shared_ptr<pf::View> useScroceBuyTicketView();
    void removemessageFromSuperView();
    // The order parameters of the form as it stands.
    PCMNWE::FlightOrderParameters requestDictionary();
    void sendOrderRequest(const PCMNWE::FlightOrderParameters& parameters);
    void orderCreated(std::shared_ptr<TROrderInforModel> order);
    // A payment page set up from the form (not shown).
    std::shared_ptr<InlandConfirmOrderViewController> getInlandConfirmOrderViewControllerand();
    // After an order: the coupons used are gone and the balance is asked for again.
    void orderPlaced();
    void showErrorMessageAlert(const std::string& message);

    // ---- Keyboard, timer ----
    void keyboardWillShow(const pf::Notification& note);
    void keyboardWillHide(const pf::Notification& note);
    void viewTapped();
    void createTimer();
    void backToPreviousController();
    // Back to the outbound flight list (which reloads), past the return list on a round trip.
    void backToFlightList();
    // "yyyy-MM-dd HH:mm" in the en_US locale; none when it does not parse.
    static std::optional<double> dateWithString(const std::string& text);
    // "yyyy-MM-dd HH:mm:ss"; none when it does not parse.
    static std::optional<double> dateWithDateString2(const std::string& text);

    std::shared_ptr<NewCabinModel> oneCabinModel_, towCabinModel_;
    std::shared_ptr<NewFlightModel> oneFlightModel_, towFlightModel_;
    std::string oneCangWeiStr_, roundCangWeiStr_;
    bool isRoundTrip_ = false;
    std::function<bool()> backToList_;

    FlightOrderPricing pricing_;
    std::shared_ptr<FlightPassengerRows> passengers_;
    std::shared_ptr<FlightContactRow> contact_;
    std::shared_ptr<FlightOffersRows> offers_;
    std::shared_ptr<FlightInsuranceRow> insurance_;
    std::shared_ptr<FlightInvoiceRows> invoice_;
    std::shared_ptr<FlightOrderBar> bar_;
    long type_ = 0;

    std::shared_ptr<pf::TableView> myTableView_;
    std::shared_ptr<pf::View> titleView_;
    std::shared_ptr<pf::Timer> currentTime_;
    std::shared_ptr<pf::View> messageMonyTipView_;
    double keyboardShrink_ = 0;
    bool keyboardObserved_ = false;
};

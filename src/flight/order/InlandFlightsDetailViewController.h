#pragma once
// InlandFlightsDetailViewController: the flight order form. The flight lists create it empty,
// set the chosen flight and cabin (one way: `oneFlightModel`, `oneCabinModel`, `oneCangWeiStr`;
// round trip also `towFlightModel`, `towCabinModel` and `isRoundTrip`) and push it.
//
// Start-up: the staff benefit rules, (logged in) the passenger of the last order and the default
// contact, the points balance and the coupons are asked for; each reply that is accepted fills
// its part and reloads; anything else leaves the defaults and shows nothing.
//
// The table (8 sections one way, 9 round trip): the segment cards, the passengers with their
// header and the contact, the offers header "优惠权益" (folded at first) over the points and
// the coupon sections, the staff benefit, the accident insurance, and the reimbursement rows with
// the itinerary notice and the agreement. Below it the bar with the total ("¥%zd"), "明细" (the
// price lines over a dim layer) and "预订".
//
// Every change of passengers, insurance, coupon, points or staff benefit runs refreshPrice(), which
// hands the legs and the passengers to FlightOrderPricing (the fares, offers and their rules) and
// shows its total; "预订" sends what FlightOrderRequest builds from both.
//
// "预订" checks (first failure alerts and stops): only children; no passenger; no contact mobile;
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
#include <vector>

#include "base/BaseViewController.h"
#include "base/Contracts.h"
#include "flight/order/DeliveryModel.h"
#include "flight/order/FligtRedPacketCell.h"
#include "flight/order/FlightOrderPricing.h"
#include "flight/order/PCMNWE+FlightOrder.h"
#include "flight/order/NewWriteOrderCell.h"
#include "flight/order/TRAccidentInsuranceInfoCell.h"
#include "widgets/TRFlightPassengerCell.h"
#include "flight/order/TRUseAccountBalance.h"
#include "flight/pay/InlandConfirmOrderViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"

namespace pf {
class Button;
class Label;
class Switch;
struct Touch;
class View;
}  // namespace pf
class ContactModel;
class FlightCouponModel;
class FlightEmplayerFullCutModel;
class NewCabinModel;
class NewFlightModel;
class NewFlightPriceDetail;
class ProductOffersModel;
class ProductsModel;
class RedPacketOrderModel;
class TRGbsPlaneCouponBean;
class TRInsureProductModel;
class TravellerModel;
class TROrderInforModel;

class InlandFlightsDetailViewController : public BaseViewController,
                                          public pf::TableViewDataSource,
                                          public pf::TableViewDelegate,
                                          public pf::TextFieldDelegate,
                                          public TRFlightPassengerCellDelegate,
                                          public TRAccidentInsuranceInfoCellDelegate,
                                          public FligtRedPacketCellDelegate,
                                          public TRUseAccountBalanceDelegate,
                                          public NewWriteOrderCellDelegate,
                                          public InlandConfirmOrderViewControllerDelegate {
public:
    using Travellers = std::vector<std::shared_ptr<TravellerModel>>;

    static constexpr const char* kOrderNumKey = "orderNum";
    static constexpr double kIdleSeconds = 600;
    static constexpr long kPointsPerYuan = FlightOrderPricing::kPointsPerYuan;
    static constexpr long kKeypadPoints = 100500;
    static constexpr const char* kTotalId = "orderTotal";         // the bottom bar's total
    static constexpr const char* kPriceDetailId = "priceDetail";  // the price lines over the dim layer
    // Tags.
    static constexpr long kTotalLabelTag = 300;
    static constexpr long kOrderButtonTag = 400;
    static constexpr long kPassengerCountTag = 8888;
    static constexpr long kCouponCountTag = 1111;
    static constexpr long kCouponSwitchTag = 2005;
    static constexpr long kPointsSwitchTag = 2006;
    static constexpr long kPointsFieldTag = 2002;
    static constexpr long kPointsLabelTag = 4005;
    static constexpr long kStaffLeftTag = 17777;
    static constexpr long kStaffRightTag = 18888;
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
    static constexpr const char* kRemoveQuestion = "确认删除该乘机人吗?";
    static constexpr const char* kSetPasswordQuestion =
        "您还未设置积分支付密码,未保障您的支付安全,请设置积分支付密码";
    static constexpr const char* kWrongPassword = "密码输入错误";
    static constexpr const char* kNoCoupon = " 暂无优惠券,无法使用";
    static constexpr const char* kNoPoints = " 暂无余额,无法使用";
    static constexpr const char* kPointsPlaceholder = "500积分等于1元 系统自动取整";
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

    // ---- What the rows, the points field and the payment page answer ----
    void flightDetailTravelerCellWithIndex(long index, long type) override;
    void addidentInforBtnClick() override;
    void newWriteOrderCell(NewWriteOrderCell& cell, pf::Button& button) override;
    void accidentInsuranceInfoCellSelectedBtnClickWithProductsModel(const std::shared_ptr<ProductsModel>& m) override;
    void accidentInsuranceInfoCellUnfoldBtnClickWithProductsModel(const std::shared_ptr<ProductsModel>& m) override;
    void useRedPacketForPrice(long price, long type, long index) override;
    void deuseRedPacketForPrice(long price, long type, long index) override;
    void showUseInfoAboutType(int type) override;
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    bool shouldReturn(pf::TextField& field) override;
    bool shouldEndEditing(pf::TextField& field) override;
    void didEndEditing(pf::TextField& field) override;
    void inlandConfirmOrderViewControllerOrderSuccess() override;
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

    // ---- Start-up requests ----
    void emplayerMemberFullCut();
    void addDefaltLastFlightPeople();
    void addDefaltLinkMan();
    void searchAccountBalance();
    void requestFavorable();

    // ---- Table ----
    void initTableView();
    void reloadTable();
    void openOrCloseYouHuiQuanYi();
    std::shared_ptr<NewWriteOrderCell> segmentCell(bool outbound);
    std::shared_ptr<pf::TableViewCell> passengerHeaderCell(pf::TableView& table);
    std::shared_ptr<pf::TableViewCell> pointsCell(pf::TableView& table, long row);
    std::shared_ptr<pf::TableViewCell> couponCell(pf::TableView& table, long row);
    std::shared_ptr<pf::TableViewCell> staffCell(pf::TableView& table);
    std::shared_ptr<pf::TableViewCell> insuranceCell(pf::TableView& table, long row);
    std::shared_ptr<pf::TableViewCell> reimbursedCell(pf::TableView& table, long row);
    std::shared_ptr<pf::TableViewCell> noUseCell(pf::TableView& table, const std::string& text, bool coupon);
    std::shared_ptr<pf::View> offersHeader();

    // ---- Passengers, contact, checks, order road ----
    void addTraveler();
    void addLinkMan();
    void editButtonClick(long row);
    void removeTraveler(long row);
    // What the traveller picker, the traveller form (editing the passenger at `index`, or adding
    // with none) and the contact picker and form hand back.
    void travellersChosen(const Travellers& passengerArray);
    void travellerEdited(const Contracts::TravellerOutcome& outcome, std::optional<long> index);
    void contactChosen(const std::shared_ptr<ContactModel>& contact);
    void distinguishAdultAndChild();
    void orderButton();
    bool checkValue();
    void pushToNextController();
    void goToPayMentControllerWithPayNext(bool payNext);
    void personTipMessage();
    void showHtml5MethordWithTitle(const std::string& title, const std::string& html);
    void showInfoPage(const std::string& title, const std::string& file);
    void returnPreCon();
    void showFormAlert(const std::string& message, const std::string& button = "确认");
    void keyboardWillShow(const pf::Notification& note);
    void keyboardWillHide(const pf::Notification& note);
    void viewTapped();

    // ---- Price ----
    // Hands the legs and the passengers to the pricing, runs it and shows the total.
    void refreshPrice();
    void unfoldAccidentInsuranceInfo();
    void unfoldReimbursed(pf::Switch& sender);

    // ---- Coupons, points ----
    void iKnow();
    void unfoldRedPacketOrderList(pf::Switch& sender);
    void unfoldTravelCard(pf::Switch& sender);
    bool shouldReturnEditingWithTextField(pf::TextField& field);
    void setPointsLabelText(const std::string& text);
    std::shared_ptr<pf::View> useScroceBuyTicketView();
    void removemessageFromSuperView();

    // ---- Bottom bar and price detail ----
    void initOrderButton();
    void showPriceDetail();
    void moneyTableDetailShow();
    void creatDimBtn();
    void removeDimBtn();
    double barHeight() const;

    // ---- Order, keypad, timer, contact deletion ----
    // The order parameters of the form as it stands.
    PCMNWE::FlightOrderParameters requestDictionary();
    void sendOrderRequest(const PCMNWE::FlightOrderParameters& parameters);
    void orderCreated(std::shared_ptr<TROrderInforModel> order);
    // A payment page set up from the form (not shown).
    std::shared_ptr<InlandConfirmOrderViewController> getInlandConfirmOrderViewControllerand();
    void showErrorMessageAlert(const std::string& message);
    // Back to the outbound flight list (which reloads), past the return list on a round trip.
    void backToFlightList();
    void showKeypad();
    // The payment keypad's answer.
    void keypadAnswered(const Contracts::PayPasswordOutcome& outcome);
    void compareDelegateContract(const pf::Notification& note);
    void createTimer();
    void backToPreviousController();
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
    Travellers adultArray_, childrenArray_, passengerMutArray_;
    std::shared_ptr<ContactModel> contactModel_;
    std::weak_ptr<pf::Label> scoreToMoneyLabel_;
    std::shared_ptr<FlightEmplayerFullCutModel> emplayerCutModel_;
    std::vector<std::shared_ptr<FlightEmplayerFullCutModel>> emplayerBenefitsArray_;
    bool isEmployeeMember_ = false;
    bool isUnfoldReimbursed_ = false;
    long type_ = 0;
    std::shared_ptr<TRInsureProductModel> insureProductModel_;
    DeliveryModel deliveryModel_;

    bool isOpenYouHuiQuanYi_ = false;
    std::vector<std::string> moneyTitleArray_, moneyContentArray_;
    bool isCellRegist_ = false;
    bool hasShownInfo_ = false;
    int currentInfo_ = 0;

    std::shared_ptr<pf::TableView> myTableView_;
    std::shared_ptr<pf::View> orderBar_;
    std::shared_ptr<pf::Button> dimBtn_;
    std::shared_ptr<pf::Button> displayPriceDetailBtn_;
    std::weak_ptr<NewFlightPriceDetail> myflightcell_;
    std::shared_ptr<pf::View> titleView_;
    std::shared_ptr<pf::Timer> currentTime_;
    std::shared_ptr<pf::View> messageMonyTipView_;
    std::shared_ptr<pf::Label> shelterLabel_;
    std::shared_ptr<pf::TableView> infoTableView_;
    double keyboardShrink_ = 0;
    bool inPointsEntry_ = false;
    bool keyboardObserved_ = false;
};

#pragma once
// HotelDetailWriteViewController: the hotel booking form, titled "订单填写". The hotel detail
// opens it with the stay (check-in and check-out, "yyyy-MM-dd"), the room type as shown (in a
// filtered list the copy holding only the plans that pass), the chosen rate plan and the hotel.
//
// The booking kind follows the plan's `guaranteeType`: "1" a guarantee ("担保", 5 sections),
// "2" or "3" prepaid ("预付", 8 sections), anything else pay at the hotel ("预订", 5 sections).
// Sections: 0 the stay summary (its room line opens the room pop-up), 1 rooms and arrival time,
// 2 the guests (header row, then one row per guest), 3 the contact, then the invoice; a prepaid
// form has before its invoice the folding "优惠权益" block (4) with points (5) and coupons (6).
//
// The amount to pay, the points and the coupons are a HotelBookingPrice, and the order's fields a
// HotelOrderRequest; the form shows them and hands the member's choices to them.
//
// Booking (payBtn_click): points still being typed are taken as their entry ends; the checks ("请选择入住人", "该订单最多住%li人", "请选择联系人", and the
// points password prompt when points are used without one), then: cash left and points worth
// under 200 yuan → the order at once; 200 yuan or more → the payment keypad; nothing left to pay
// → the points sheet, then the keypad. A guarantee booking is handed unposted to the payment
// screen; the others post "hotelOfHte/saveOrder" under "预订中...": a prepaid order with cash to
// pay goes to the payment screen, any other created order to the payment-success page.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseViewController.h"
#include "base/Contracts.h"
#include "hotel/HotelBookingPrice.h"
#include "hotel/HotelOrderRequest.h"
#include "hotel/detail/HotelRoomDetailView.h"
#include "hotel/payment/CSTimerPickView.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"

namespace pf {
class Button;
}
class ContactModel;
class HotelDetailRoomModel;
class HotelDetailWriteSwitchTableViewCell;
class HotelModel;
class HotelPayWithPoints;
class HotelPolicyModel;
class MoneyViewCell;
class NewFlightPriceDetail;
struct ServiceReply;
class TravellerModel;

class HotelDetailWriteViewController : public BaseViewController,
                                       public pf::TableViewDataSource,
                                       public pf::TableViewDelegate,
                                       public HotelRoomDetailViewDelegate,
                                       public CSTimerPickViewDelegate,
                                       public pf::TextFieldDelegate {
public:
    using Travellers = std::vector<std::shared_ptr<TravellerModel>>;

    static constexpr const char* kTitle = "订单填写";
    static constexpr const char* kNoGuest = "请选择入住人";
    static constexpr const char* kTooManyGuests = "该订单最多住%ld人";
    static constexpr const char* kNoContact = "请选择联系人";
    static constexpr const char* kNoPayPassword = "您还未设置积分支付密码,未保障您的支付安全,请设置积分支付密码";
    static constexpr const char* kWrongPassword = "密码输入错误";
    static constexpr const char* kOrderFailed = "很遗憾您的订单生成失败了，请您稍后再试";
    static constexpr const char* kBooking = "预订中...";
    static constexpr const char* kLeaveQuestion = "您的订单尚未完成,是否确定要离开当前页面";
    static constexpr const char* kStay = "欢乐继续";
    static constexpr const char* kLeave = "残忍退出";
    static constexpr const char* kDeleteGuest = "确认删除该入住人吗?";
    static constexpr const char* kPointsTooMany = "你输入的积分超过了可用积分,请重新输入";
    static constexpr const char* kPointsPlaceholder = "500积分等于1元 系统自动取整";
    static constexpr const char* kMinimumSpend = "此代金券必须消费满%s元才能使用";
    static constexpr const char* kDiscountBlock = "优惠权益";
    static constexpr const char* kNoPoints = "暂无余额,无法使用";
    static constexpr const char* kNoCoupons = " 暂无代金券,无法使用";
    static constexpr const char* kDetailTitle = "明细";
    static constexpr const char* kSetPayPasswordTitle = "设置支付密码";
    static constexpr const char* kFindPasswordTitle = "找回密码";
    static constexpr long kSetPasswordTag = 1008;
    // Cancellation notes of the points sheet; the customer-service number follows.
    static constexpr const char* kRefundNote =
        "订单支付后距入住时间48小时内，订单不可取消，若未入住，全额收取房费。支付后距离入住时间48小时前可申请取消修改，"
        "取消后使用的优惠券将不予返还，同时根据您的支付渠道（现金支付或积分支付），退款将在1-5个工作日内返还至您的原支付账户。"
        "如有任何疑问，请拨打客服电话：";
    static constexpr const char* kShortRefundNote =
        "根据您的支付渠道（现金支付或积分支付），退款将在1-5个工作日内返还至您的原支付账户。如有任何疑问，请拨打客服电话：";

    HotelDetailWriteViewController();
    ~HotelDetailWriteViewController() override;

    // ---- Set by the opener before the screen loads ----
    void setIdate(const std::string& date) { idate_ = date; }
    void setOdate(const std::string& date) { odate_ = date; }
    void setRoomModel(std::shared_ptr<HotelDetailRoomModel> room) { roomModel_ = std::move(room); }
    // Read by the hotel detail's test only: the room type handed over is the filtered copy, and
    // nothing the form shows tells it from the whole room.
    void setHotelPolicyModel(std::shared_ptr<HotelPolicyModel> policy) { hotelPolicyModel_ = std::move(policy); }
    void setHotelModel(std::shared_ptr<HotelModel> hotel) { hotelModel_ = std::move(hotel); }

    // ---- Lifecycle ----
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void backHome() override;

    // A touch that reaches the form itself closes the price detail at once.
    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    // ---- Delegates ----
    void notificationRemoveCoverView() override;
    void sureBtnClickedCatchTime(const std::string& time) override;
    bool shouldEndEditing(pf::TextField& field) override;
    void didEndEditing(pf::TextField& field) override;

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForFooterInSection(pf::TableView& tableView, long section) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override { return 0; }
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "HotelDetailWriteViewController"; }

private:
    // ---- Rows and buttons ----
    void selectedRoomNum(long count);
    void restArriveTime(long hour);
    void hotelDetailTravelerCellWithIndex(long index);
    void showRoomDetail();
    void addTraveler();
    void addLinkMan();
    void openOrCloseYouHuiQuanYi();
    void showArrivalTimePicker();

    // ---- Price, points and coupons ----
    void requesAccount();
    void requestFavorable();
    void refreashPrice();
    void showMyfavorable(bool on);
    void unfoldRedPacketOrderList(bool on);
    void useRedPacketForPrice(long index, bool isUse);
    void textFieldDidChange(const pf::Notification& note);
    void showPriceDetail();
    void removeDimBtn();

    // ---- Booking ----
    void payBtn_click();
    // The order the form makes ("hotelOfHte/saveOrder"), with the amounts as they stand.
    HotelOrderRequest orderRequest() const;
    void requestCreatOrder();
    // The cancellation note of the points sheet.
    std::string payTips() const;

    // ---- What the pickers, forms and the keypad hand back ----
    void travellersChosen(const Travellers& passengerArray);
    // The traveller form's save or delete of the guest at `index` (one past the last: adding).
    void travellerEdited(const Contracts::TravellerOutcome& outcome, size_t index);
    void contactChosen(const std::shared_ptr<ContactModel>& contact);
    void keypadAnswered(const Contracts::PayPasswordOutcome& outcome);

    void editTraveller(const Contracts::EditTraveller& edit, size_t index);
    bool isPrepay() const { return reserveType_ == 2; }
    void buildBottomBar();
    void reloadTable();
    void keyboardWillShow();
    void keyboardWillHide();
    void showPayKeypad();
    void showPointsSheet();
    void placeOrder();
    void handleOrderReply(const ServiceReply& reply);
    // The payment screen for the order made (`serialId`), or for a guarantee booking the card
    // form's way to the order (`guarantee`, the order not made yet).
    void pushPaymentScreen(const std::string& serialId, const std::string& score,
                           const std::optional<HotelOrderRequest>& guarantee);
    void pushSuccessPage(const std::string& serialId, const std::string& score, long cash);
    void pushPayPasswordScreen(const std::string& title);
    void closePriceDetail(bool animated);
    std::shared_ptr<pf::TableViewCell> plainRow(pf::TableView& tableView, const std::string& text, bool bottomLine);
    // The rows, one kind each.
    std::shared_ptr<pf::TableViewCell> summaryRow(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> roomCountRow(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> arrivalRow(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> guestsHeaderRow(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> guestRow(pf::TableView& tableView, long row);
    std::shared_ptr<pf::TableViewCell> contactRow(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> discountsRow(pf::TableView& tableView);
    // A switch row of the discount block: its title, the switch's state and id, what a flip does.
    std::shared_ptr<HotelDetailWriteSwitchTableViewCell> switchRow(
        pf::TableView& tableView, const std::string& title, bool on, const char* switchId,
        void (HotelDetailWriteViewController::*flipped)(bool));
    std::shared_ptr<pf::TableViewCell> pointsSwitchRow(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> pointsRow(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> couponSwitchRow(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> couponRow(pf::TableView& tableView, long row);

    std::string idate_, odate_;
    std::shared_ptr<HotelDetailRoomModel> roomModel_;
    std::shared_ptr<HotelPolicyModel> hotelPolicyModel_;
    std::shared_ptr<HotelModel> hotelModel_;

    unsigned long reserveType_ = 0;
    Travellers passengerMutArray_;
    std::shared_ptr<ContactModel> contactModel_;
    std::vector<std::string> timerArr_;
    std::string arriveTime_;
    std::optional<std::string> orderNum_;
    bool isOpenYouHuiQuanYi_ = false;
    std::optional<pf::Point> offset_;

    HotelBookingPrice price_;

    std::shared_ptr<pf::TableView> myTableView_;
    std::shared_ptr<pf::View> bottomBar_;
    std::shared_ptr<pf::Button> priceBtn_, detailBtn_, payBtn_;
    std::weak_ptr<pf::Button> dimBtn_;
    std::weak_ptr<NewFlightPriceDetail> myflightcell_;
    std::weak_ptr<MoneyViewCell> moneyViewCell_;
    std::weak_ptr<HotelRoomDetailView> hotelRoomDetailView_;
    std::weak_ptr<pf::View> cover_;
    std::weak_ptr<HotelPayWithPoints> hotelPayWithPoints_;
    std::shared_ptr<CSTimerPickView> timePicker_;
    bool observing_ = false;
};

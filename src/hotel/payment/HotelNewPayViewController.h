#pragma once
// HotelNewPayViewController: "订单支付", where a hotel order is paid, or a guarantee booking is
// secured by credit card.
//
// Amounts, when the screen loads: totalPrice = the order's own total when the opener gives it (an
// order paid again: the integer value of its total as the service gave it, whatever its room
// price shows), else
// roomPrice × roomNum × nights (what the wallet debit sends as `totalMoney`); payAmount =
// totalPrice − travellCardPrice − redPacketPrice (the cash part: the price row "应付总额: ￥…",
// the balance check and the success page).
//
// An ordinary order: the room row and the price row open and close the breakdown ("费用明细":
// the room line, "积分抵扣" "-￥ %ld", "代金券抵扣" "-￥ %ld", which add up to the price row). The
// room line is "￥ %ld * %ld间 *%ld晚" (room price, rooms, nights) when the total is that product;
// an order's own total that does not divide into its rooms and nights reads "共￥ %ld (%ld间 *%ld晚)"
// (the total, rooms, nights) instead, as the room price shown is truncated. The payment
// list shows the chosen way with "更换" (Alipay at first) and opens on a tap; a tap in the open
// list makes that way the first and closes it. "支付" pays with the chosen way through the shared
// payment flow (base/PaymentFlow.h), with this screen's answers:
//   - Alipay ("pay/alipay/gopay" on the main host, {orderNum "TH…", prodType}): the signed order
//     string goes to the Alipay client (scheme "alipaySchemeQorvane"); "9000" paid, "6001"
//     "用户中途取消", any other result its memo;
//   - WeChat Pay ("pay/tenpay/gopay"): with `retcode` 0 the request goes to WeChat when it is
//     installed ("您还没有安装微信客户端" otherwise), any other `retcode` ends it silently; the
//     result comes back as `wxpay_type` ("WXTYPESuccess" paid), heard only while this screen
//     waits for its own WeChat payment (from the request to the first result);
//   - the wallet: a balance below the cash part "钱包余额不足此次支付"; no payment password: the
//     alert with "去设置" (the set-password screen); password asked: the keypad "请输入钱包交易密码"
//     ("密码输入错误" with the error icon after a wrong one, "找回密码" from its find-password key);
//     password-free: at once. The debit ("wallet/addConsume" {memberId, totalMoney, consumeOrder
//     "TH…", consumeWay}) goes behind "支付中...", and counts as paid only on "1000" (a
//     password-free one only with a `data` that reads 0).
// Alipay's "9000" and WeChat's "WXTYPESuccess" are confirmed by the order's own request
// ("hotelOfHte/searchOrder" for "TH" + the order number and the hotel code): paid only when the
// order is "已支付" (2), otherwise "支付结果确认中，请稍后在订单中查看".
// A failed or refused order request or debit: "您的支付好像出现了问题，请重新支付". Paid: "提示" /
// "支付成功" / "确定", then the payment-success page (reserve type 2, the order "TH…", the
// total, the cash part, the check-out date).
//
// A guarantee booking (isCreditOrder): "担保支付只能使用信用卡支付"; the room and price rows do
// nothing and show no "详情"; the card row takes the card type (the picker "选择发卡银行" over the
// types of "hotelOfHte/getCardTypeList") and the number (grouped by four after a leading space,
// 16 digits); "下一步" checks them ("请选择信用卡类型", "信用卡号有误请重新输入"), has the service
// check the number ("hotelOfHte/checkCardNo", behind "加载中...", the button disabled until
// any outcome) and opens the guarantee form.
//
// Back asks "您的支付尚未完成,是否取消支付?" ("继续支付" stays, "取消支付" leaves).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "base/PaymentFlow.h"
#include "base/Routes.h"
#include "base/screens/HotelScreens.h"
#include "hotel/HotelOrderRequest.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"

namespace pf {
class Button;
}
class CreditPayTableViewCell;
class HotelDetailRoomModel;
class HotelCardTypeModel;
class HotelInfoHeaderView;
class HotelModel;
class HotelPolicyModel;

class HotelNewPayViewController : public BaseViewController,
                                  public pf::TableViewDataSource,
                                  public pf::TableViewDelegate,
                                  public pf::TextFieldDelegate {
public:
    static constexpr const char* kTitle = "订单支付";
    static constexpr const char* kChange = "更换";
    static constexpr const char* kPayTitle = "支付";
    static constexpr const char* kNextTitle = "下一步";
    static constexpr const char* kGuaranteeNote = "担保支付只能使用信用卡支付";
    static constexpr const char* kPaymentProblem = Routes::kPayProblem;
    static constexpr const char* kPayButtonId = "hotelPayButton";  // the pay button's accessibility id

    HotelNewPayViewController();
    ~HotelNewPayViewController() override;

    // Fills a screen from the route's parameters (Routes::kHotelPay).
    static std::shared_ptr<HotelNewPayViewController> fromParameters(const Routes::HotelPay& params);

    // ---- Inputs (before the screen loads) ----
    void setOrderNum(const std::string& v) { orderNum_ = v; }
    void setProdType(const std::string& v) { prodType_ = v; }
    void setHotelName(const std::string& v) { hotelName_ = v; }
    // The hotel's code: the order's own request ("hotelOfHte/searchOrder") names it.
    void setHotelCode(const std::string& v) { hotelCode_ = v; }
    void setRoomName(const std::string& v) { roomName_ = v; }
    void setRoomType(const std::string& v) { roomType_ = v; }
    void setInDate(const std::string& v) { inDate_ = v; }
    void setOutDate(const std::string& v) { outDate_ = v; }
    void setRoomNum(long v) { roomNum_ = v; }
    void setNights(long v) { nights_ = v; }
    void setRoomPrice(long v) { roomPrice_ = v; }
    void setTravellCardPrice(long v) { travellCardPrice_ = v; }
    void setRedPacketPrice(long v) { redPacketPrice_ = v; }
    // The order's own total in whole yuan (an order paid again); none: priced by the room.
    void setTotal(std::optional<long> v) { total_ = v; }
    void setGetScore(const std::string& v) { getScore_ = v; }
    void setIsCreditOrder(bool v) { isCreditOrder_ = v; }
    // A guarantee booking: the order the card form sends.
    void setOrder(HotelOrderRequest order) { order_ = std::move(order); }
    void setHotelModel(std::shared_ptr<HotelModel> v) { hotelModel_ = std::move(v); }
    void setRoomModel(std::shared_ptr<HotelDetailRoomModel> v) { roomModel_ = std::move(v); }
    void setHotelPolicyModel(std::shared_ptr<HotelPolicyModel> v) { hotelPolicyModel_ = std::move(v); }


    // ---- Lifecycle ----
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void backHome() override;

    // ---- Operations ----
    void requestPayWay();
    void loadHeadTableView();
    std::string stayLine() const;
    // The one line of a stay whose total does not divide into its rooms and nights, so that the
    // lines under it add up to what is paid: "共￥ %@ (%ld间 *%ld晚)" of the total as shown, rooms,
    // nights.
    static std::string wholeStayLine(const std::string& total, long rooms, long nights);
    void recharge_pay();
    bool chickCreditNum();
    void requestCheckCardNo();
    void createPayWayPickView();
    void backClick();
    void hideKeyBoard();
    void changeContentViewPoint(const pf::Notification& notification);
    void recoveryTableViewFrame(const pf::Notification& notification);

    // pf::TextFieldDelegate (the card number)
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    bool shouldReturn(pf::TextField& field) override { return true; }
    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfSectionsInTableView(pf::TableView& tableView) override { return 4; }
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForFooterInSection(pf::TableView& tableView, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "HotelNewPayViewController"; }

private:
    void buildPayWays();
    void openSuccessPage();
    std::shared_ptr<pf::View> keyboardBar();
    std::shared_ptr<pf::TableViewCell> payButtonCell(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> payWayCell(pf::TableView& tableView, long row);
    std::shared_ptr<pf::TableViewCell> cardCell();
    double payButtonRowHeight() const;
    std::shared_ptr<pf::Button> payBtn() const { return payBtn_.lock(); }
    std::shared_ptr<pf::TextField> bankNumTextField() const { return bankNumTextField_.lock(); }
    std::weak_ptr<HotelNewPayViewController> weakSelf();

    std::string orderNum_, prodType_, hotelName_, hotelCode_, roomName_, roomType_, inDate_, outDate_, getScore_;
    long roomNum_ = 0, nights_ = 0, roomPrice_ = 0, travellCardPrice_ = 0, redPacketPrice_ = 0;
    std::optional<long> total_;
    bool isCreditOrder_ = false;
    HotelOrderRequest order_;
    std::shared_ptr<HotelModel> hotelModel_;
    std::shared_ptr<HotelDetailRoomModel> roomModel_;
    std::shared_ptr<HotelPolicyModel> hotelPolicyModel_;

    std::string totalPrice_, payAmount_;
    std::vector<pf::Value> payArrayM_;
    long selectPayType_ = 0;
    bool changePayStyle_ = false;
    bool showHeaderView_ = false;
    std::vector<std::shared_ptr<HotelCardTypeModel>> cardTypes_;
    long selectedRow_ = -1;
    std::string bankName_, bankNum_;
    std::shared_ptr<HotelCardTypeModel> cardType_;
    std::shared_ptr<PaymentFlow> payment_;

    std::shared_ptr<pf::TableView> tableView_;
    pf::Rect orginTableViewFrame_;
    std::shared_ptr<HotelInfoHeaderView> hotelInfoHeaderView_;
    std::shared_ptr<pf::View> kbToolbar_;
    std::shared_ptr<CreditPayTableViewCell> creditPayCell_;
    std::weak_ptr<pf::Button> payBtn_;
    std::weak_ptr<pf::TextField> bankNumTextField_;
};

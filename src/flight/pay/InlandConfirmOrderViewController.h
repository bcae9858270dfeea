#pragma once
// InlandConfirmOrderViewController: "订单支付", the page on which a created flight order is paid.
// The order form (or the order centre, with pushFromPCM and its own price lines) sets the order
// facts and pushes it.
//
// Table: the trip row with the payment deadline; the amount row "应付总额:  ￥N" whose header,
// while open, is the fee detail (InlandTickeInfoHeaderView; a tap on either row opens or closes
// it); the payment kinds (the chosen one first; a tap on the folded row unfolds the list, a tap
// on an entry of the unfolded list chooses it and folds it); the button "支付" and, when points or
// a coupon went into the order, the refund note.
//
// The fee detail's lines add up to N as they read (widgets/FeeLines.h, the rule every breakdown of
// a flight order keeps). When they do not (a fare shown rounded, points worth a fraction of a
// yuan, an amount due whose fen are not paid, an order centre's lines that leave a deduction out),
// what is charged is the order's own total (`orderTotal`; not known: the charges as they read);
// the charges stay when they make it, else give way to one line "票价总额" "共￥ 1890" above the
// deductions as they were, and what the lines leave out of N is named below them: a staff cut
// handed over (`emplayerMemberCutMoney`) that no line shows, "员工特权" "-￥20", when what is left
// out holds it; each whole yuan still left out as "其他优惠" "-￥20" (or "其他费用" "￥1" when N is
// more); what is less than a yuan as "零头" ("-￥0.60"). A deduction whose amount cannot be read
// counts nothing, there and in the sum alike. With a charge that cannot be read and no total, the
// line of what is charged is what is paid and the deductions shown.
//
// Each appearance refreshes the payment password details; the load asks for the wallet balance.
// Paying runs the shared payment flow (base/PaymentFlow.h) with this page's answers: Alipay and
// WeChat post their payment order ("prodType" "1") behind "支付中..."; a failed order request
// shows "请求失败,请稍后再试"; the wallet asks the service for the balance first when its answer
// has not come, reads a negative one as the saved cash balance, and debits `totalPrices`
// ("consumeWay" "1", "consumeOrder" the order number), paid when the integer value of the reply's
// code is 1000 (" 1000", "01000", "1000.0" too); any other debit reply shows nothing. The WeChat
// result is heard only while the page is on screen. A payment that succeeded reports
// "flight_pay_success" and shows "提示"/"支付成功"/"确定", whose button opens "订单成功". Back
// before a payment asks "您的支付尚未完成,是否取消支付?".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "base/PaymentFlow.h"
#include "platform/lists/TableView.h"
#include "widgets/FeeLines.h"

class FlightEmplayerFullCutModel;
class InlandTickeInfoHeaderView;
class NewFlightModel;
class ProductOffersModel;
class RedPacketOrderModel;
class TravellerModel;
struct ServiceReply;

class InlandConfirmOrderViewController : public BaseViewController,
                                         public pf::TableViewDataSource,
                                         public pf::TableViewDelegate {
public:
    using Travellers = std::vector<std::shared_ptr<TravellerModel>>;

    static constexpr const char* kTitle = "订单支付";
    static constexpr const char* kBackQuestion = "您的支付尚未完成,是否取消支付?";
    static constexpr const char* kRequestFailed = PaymentFlow::kRequestFailed;
    static constexpr const char* kLowBalance = PaymentFlow::kLowBalance;
    static constexpr const char* kNoPassword = PaymentFlow::kNoPassword;
    static constexpr const char* kRefundNote = "积分或代金券支付的订单，退款结算按照实际结算金额办理抵扣退款。";
    static constexpr long kSetPasswordAlertTag = PaymentFlow::kSetPasswordAlertTag;
    static constexpr long kBackAlertTag = 1000;

    InlandConfirmOrderViewController();
    ~InlandConfirmOrderViewController() override;

    // ---- Set by the opener ----
    std::string orderNum;
    long totalPrices = 0;
    bool isRoundTrip = false;
    Travellers adultArray, childrenArray;
    std::string contactPhoneNum;
    std::shared_ptr<NewFlightModel> oneSegmentModel, roundSegmentModel;
    std::shared_ptr<ProductOffersModel> oneProduct, roundProduct;
    std::optional<double> currentDate;
    std::string vipScreStr;
    std::string yiWaiXianStr;
    std::vector<std::shared_ptr<RedPacketOrderModel>> usedRedPackMutArr;
    long emplayerMemberCutMoney = 0;
    bool useCoupon = false;
    bool pushFromPCM = false;
    std::vector<std::string> headTitleArray, headContentArray;
    // The order's own total as the service gives it (its `totalAmount`), "" when not known.
    std::string orderTotal;
    std::shared_ptr<FlightEmplayerFullCutModel> emplayerFullCutModel;
    long type = 0;


    // ---- Life cycle ----
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;


    // ---- Table ----
    long numberOfSectionsInTableView(pf::TableView& table) override;
    long numberOfRowsInSection(pf::TableView& table, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) override;
    double heightForRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) override;
    double heightForHeaderInSection(pf::TableView& table, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& table, long section) override;
    double heightForFooterInSection(pf::TableView& table, long section) override;
    std::shared_ptr<pf::View> viewForFooterInSection(pf::TableView& table, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) override;

    std::string typeName() const override { return "InlandConfirmOrderViewController"; }

private:
    // The fee detail's lines: the page's own (ownFeeLines) or the caller's when pushFromPCM, held
    // to what the page pays (widgets/FeeLines.h: heldToWhatIsPaid).
    FeeLines feeLines() const;
    // The lines from the facts above, in order: the fares per passenger kind and leg, the fund, the
    // insurance (only on legs not sold by "51BOOK"), the coupon from 1 yuan, the points from 500,
    // the staff cut above 0.
    FeeLines ownFeeLines() const;
    void loadHeadTableView();
    void payClick();
    void backClick();
    std::weak_ptr<InlandConfirmOrderViewController> weakPage();
    void openSuccessPage(const std::string& points);
    double rowScale() const;

    std::shared_ptr<PaymentFlow> payment_;
    std::vector<PaymentFlow::Kind> payKinds_;
    long selectPayType_ = 0;
    bool changePayStyle_ = false;
    bool showHeaderView_ = false;
    bool paySuccess_ = false;
    std::shared_ptr<InlandTickeInfoHeaderView> ticketInfoHeaderView_;
    std::shared_ptr<pf::TableView> tableView_;
};

#pragma once
// PaymentFlow: paying an order that exists on the service by Alipay, WeChat Pay or the member's
// wallet. A payment screen owns one, configures it with what it sends and how it answers (its
// own texts), and calls pay() with the way the member chose; the flow runs the requests (in
// the screen's request scope), the vendor apps, the wallet checks, the payment-password keypad
// (by route) and the debit, and tells the screen once the order is paid.
//
//   - Alipay / WeChat Pay: "pay/alipay/gopay" / "pay/tenpay/gopay" {orderNum, prodType}. Alipay:
//     the signed order text goes to the Alipay client (scheme "alipaySchemeQorvane"); "9000" paid,
//     "6001" "用户中途取消", any other result its memo (custom alerts). WeChat Pay: with `retcode` 0
//     (or none) the request goes to WeChat when it is installed ("提示" / "您还没有安装微信客户端" /
//     "确定" otherwise); another `retcode` ends it silently. The result comes back as `wxpay_type`
//     ("WXTYPESuccess" paid), heard only while this flow's own WeChat payment waits (from the
//     request to the first result heard) and while the screen listens (setListening).
//   - The wallet: a balance (where the screen asks for it, one below zero read as the saved cash
//     balance) below `walletAmount` shows "钱包余额不足此次支付" (error notice); no
//     payment password: "提示" / "您还未设置钱包支付密码,未保障您的支付安全,请设置钱包支付密码"
//     with "取消" / "去设置" (the payment-password screen, "设置支付密码"); password asked: the
//     keypad with the wallet title, then the debit after the right digits ("密码输入错误" with the
//     error icon after wrong ones, the payment-password screen "找回密码" from its find key);
//     password-free: the debit at once. The debit "wallet/addConsume" {memberId, totalMoney,
//     consumeOrder, consumeWay} goes behind "支付中..." and pays only on "1000" (where the screen
//     asks for it, a code whose integer value is 1000: " 1000", "01000", "1000.0"; and, where the
//     screen asks for it, a `data` that reads 0).
//   - An app's "paid" (Alipay "9000", WeChat "WXTYPESuccess") is a claim, not a proof: anything can
//     open the return address. The flow asks the order's own request (`askPaid`, behind
//     "支付中...") and the order is paid only when the service reports it so; otherwise (unpaid, no
//     answer, or a screen without the request) "提示" / "支付结果确认中，请稍后在订单中查看" / "确定",
//     and the order lists show what the service says. A screen whose order has no such request
//     (the points top-up, which the service credits only once paid) may take the claim as it
//     comes (`takesAppPaid`).
//   - No payment of an amount below zero or above Amounts::kCeiling is asked for (`walletAmount`),
//     nor one whose debit (`totalMoney`) is not a whole amount above 0 (Amounts::debit: "0", "",
//     a fraction or anything but plain digits): refused with the screen's failure text
//     (`problemText`, else "提示" / "请求失败,请稍后再试" / "确定"), and nothing is posted.
//   - Paid: `paid` runs at once, then "提示" / "支付成功" / "确定", whose button runs `confirmed`.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Contracts.h"

class BaseViewController;
class ServiceRequest;
struct ServiceReply;

class PaymentFlow : public std::enable_shared_from_this<PaymentFlow> {
public:
    enum class Way { Alipay, WeChat, Wallet };
    struct Kind {
        Way way;
        const char* name;   // shown in the payment list
        const char* image;  // the list's icon
    };
    // The ways in the order the payment screens list them at first.
    static const std::vector<Kind>& kinds();
    static const Kind& kind(Way way);

    static constexpr const char* kAlipayScheme = "alipaySchemeQorvane";
    static constexpr const char* kWeChatSuccess = "WXTYPESuccess";
    static constexpr const char* kPaying = "支付中...";
    static constexpr const char* kPaid = "支付成功";
    static constexpr const char* kLowBalance = "钱包余额不足此次支付";
    static constexpr const char* kNoPassword = "您还未设置钱包支付密码,未保障您的支付安全,请设置钱包支付密码";
    static constexpr const char* kWrongPassword = "密码输入错误";
    static constexpr const char* kRequestFailed = "请求失败,请稍后再试";
    static constexpr const char* kConfirming = "支付结果确认中，请稍后在订单中查看";
    static constexpr long kSetPasswordAlertTag = 1008;

    struct Paid {
        std::string points;      // the reply's reward points (`result`.`totalCount`; "" without)
        bool viaKeypad = false;  // a wallet debit after the keypad
    };
    struct Config {
        // ---- What is sent ----
        std::string orderNum;    // the Alipay / WeChat Pay order's `orderNum`
        std::string prodType;    // its `prodType`, and the debit's `consumeWay` unless that is given
        std::string consumeWay;  // the debit's `consumeWay` when it is not the product type
        std::string totalMoney;  // the debit's `totalMoney`
        // The debit's `consumeOrder` (after the keypad or password-free).
        std::function<std::string(bool viaKeypad)> consumeOrder;
        // The wallet balance must reach this. The balance (`bamances`, and the saved cash balance)
        // counts its integer value with its sign (Amounts::signedIntegerValue: the digits after
        // blanks and a sign, whatever follows them dropped: "1080.555" counts 1080, "1e39" 1, "9 9"
        // 9); a balance without digits, past the ceiling, or `true` counts 0 (a debit of 0 is
        // refused anyway).
        long walletAmount = 0;
        // A debit after the keypad / a password-free debit is paid only when, beside "1000", the
        // reply's `data` has the integer value 0: a text by the digits it starts with (" 0", "0.9"),
        // a number as it is; absent reads 0, so does an object or a list.
        bool keypadDebitReadsData = false;
        bool freeDebitReadsData = false;
        // ---- How the screen answers ----
        // A busy overlay over the Alipay / WeChat Pay order request, reading `orderingText`.
        bool busyWhileOrdering = false;
        std::string orderingText = kPaying;
        // The keypad's title type (Contracts::PayPassword): 1 the wallet's, 0 the points'.
        unsigned long keypadTitleType = 1;
        // Set: a WeChat result other than paid shows it ("提示" / text / "确定").
        std::string appCancelledText;
        // An app's "paid" counts as paid without asking the order (for orders that have no
        // request of their own to ask; `askPaid` unset).
        bool takesAppPaid = false;
        // A wallet payment before the balance came asks for it first (behind "支付中...", "提示" /
        // "请求失败,请稍后再试" / "确定" when it still does not come); otherwise a balance not come
        // reads as 0.
        bool waitsForBalance = false;
        // A balance below zero (its whole yuan: "-1", "-1.5"; "-0.5" reads 0) reads as the saved
        // cash balance (GlobalUtils::getTotalAmount, its whole yuan, 0 when it is no amount).
        bool negativeBalanceReadsSaved = false;
        // Set: a failed or refused order request or debit shows it (custom alert). Empty: a failed
        // order request shows "提示" / "请求失败,请稍后再试" / "确定", a refused WeChat Pay order
        // "提示信息" / "服务器返回错误，未获取到json对象" / "OK", and other refusals and failures
        // nothing.
        std::string problemText;
        std::function<void(const Paid&)> paid;       // at once
        std::function<void(const Paid&)> confirmed;  // after the "支付成功" alert's button
        // ---- Confirming an app's "paid" ----
        // The order's own request: `answer` gets whether the service reports the order paid
        // (false for a refusal or a failure). The flow adds it to the screen's requests.
        std::function<std::shared_ptr<ServiceRequest>(std::function<void(bool paid)> answer)> askPaid;
    };

    // `screen` owns the flow: its requests and alerts are the screen's.
    PaymentFlow(BaseViewController& screen, Config config);
    ~PaymentFlow();
    PaymentFlow(const PaymentFlow&) = delete;
    PaymentFlow& operator=(const PaymentFlow&) = delete;

    Config& config() { return config_; }

    // "wallet/getWalletMoney": the balance (`bamances`) of an accepted reply.
    void loadBalance(std::function<void()> then = {});
    // "member/detailsSecurity": an accepted reply's payment half is stored, then `then` runs.
    void refreshSecurityDetails(std::function<void()> then = {});
    std::optional<long> balance() const { return balance_; }

    void pay(Way way);
    bool isWaitingForWeChat() const { return waitingForWeChat_; }
    // Whether a WeChat result is heard now (default true); a screen that hears it only while on
    // screen turns it off while covered.
    void setListening(bool listening) { listening_ = listening; }

private:
    std::shared_ptr<BaseViewController> screen() const;
    void requestPayment(bool alipay);
    void alipayAnswered(const ServiceReply& reply);
    void wechatAnswered(const ServiceReply& reply);
    void wechatResult(const std::optional<std::string>& type);
    void stopWaitingForWeChat();
    void walletPay();
    void walletPayWithBalance(long balance);
    void confirmAppPaid();
    void keypadAnswered(const Contracts::PayPasswordOutcome& outcome);
    void debit(bool viaKeypad);
    void showProblem();
    void showPaid(const Paid& paid);

    std::weak_ptr<BaseViewController> screen_;
    Config config_;
    std::optional<long> balance_;
    std::string rewardPoints_;
    bool waitingForWeChat_ = false;
    bool listening_ = true;
    uint64_t wxpayToken_ = 0;
};

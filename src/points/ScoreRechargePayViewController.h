#pragma once
// ScoreRechargePayViewController: "确认充值", the payment of a top-up order the top-up screen has
// just created: a points order (prodType "10", 500 points a yuan) or a cash-wallet order ("4").
// It shows the account and the amount ("价值%ld积分" under it for points) and offers WeChat Pay
// and Alipay, each through the service's payment web page opened in the browser, and the cash
// wallet (a tap on the pay-button row outside the button chooses it; the row's left margin is
// `kWalletChoice`), paid through the shared
// payment flow (base/PaymentFlow.h) after the balance and the payment password ("请输入积分支付密码");
// the debit after the password pays only on "1000" with a `data` that reads 0.
//
// The web page returns to the application with "qorvanefromhtml://…:<type>", which the
// application hands to this screen (the taker of OpenUrlHandling while it is shown) only while it
// is shown and waits for it (a pay tap opened a page and no return was taken since): 999 "用户中途取消支付"; 1000 "支付成功"; 2 the WeChat order
// ("pay/tenpay/gopay" behind "加载中...") and the WeChat request, whose result ("wxpay_type",
// heard while the screen is shown) reads "支付成功" or "用户中途取消".
//
// After "支付成功": back to the opener of the top-up when the top-up screen gave the way back (the
// draw that opened it, which hears it; the opener of a shortfall top-up paid in points), else to
// the wallet pane of the menu.
#include <functional>
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"

class PaymentFlow;

class ScoreRechargePayViewController : public BaseViewController,
                                       public pf::TableViewDataSource,
                                       public pf::TableViewDelegate {
public:
    static constexpr int kWebCancelled = 999;
    static constexpr int kWebPaid = 1000;
    static constexpr int kWebStartWeChatPay = 2;
    static constexpr const char* kTitle = "确认充值";
    static constexpr const char* kPayTitle = "立即支付";
    static constexpr const char* kWalletChoice = "walletPayWay";

    // The order the top-up screen created.
    struct Order {
        std::string orderNum;
        std::string prodType;  // "10" points, "4" cash wallet
        std::string money;     // whole yuan as typed
        bool ismoney = false;  // a cash-wallet top-up
        // Set when the payment goes back to the top-up's opener: run after a confirmed payment,
        // it returns the member there (the opener's completion, see Routes::kScoreRechargeForDraw).
        std::function<void()> returnToOpener{};
    };

    ScoreRechargePayViewController() = default;
    explicit ScoreRechargePayViewController(Order order);
    ~ScoreRechargePayViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // The payment web page's result; acts only while waiting, once.
    virtual void fromWebHtmlWithType(int type);

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfSectionsInTableView(pf::TableView&) override { return 2; }
    long numberOfRowsInSection(pf::TableView&, long section) override { return section == 0 ? 2 : 3; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView&, long section) override { return section == 1 ? 12 : 0; }
    double heightForFooterInSection(pf::TableView&, long) override { return 0; }
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView&, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "ScoreRechargePayViewController"; }

private:
    void recharge_pay();
    void toHtmlAlipayWithType(long type);
    void paidAlert();
    void returnAfterPayment();
    std::shared_ptr<pf::TableViewCell> amountCell(pf::TableView& tableView, long row);
    std::shared_ptr<pf::TableViewCell> methodCell(pf::TableView& tableView, long row);
    std::shared_ptr<pf::TableViewCell> payButtonCell(pf::TableView& tableView);

    Order order_;
    long selectPayType_ = -1;  // 0 WeChat Pay, 1 Alipay, 2 the cash wallet
    bool waitingForWebResult_ = false;
    std::shared_ptr<pf::TableView> payTableView_;
    std::shared_ptr<PaymentFlow> payment_;
};

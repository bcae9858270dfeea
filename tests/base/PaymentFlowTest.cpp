// The shared payment flow's wallet debit, on a plain screen whose "支付" pays by the wallet,
// password-free: which codes of the debit's reply make the payment. Every wallet debit reads the
// code by its integer value: " 1000" and the like pay, "10000" and "1001" do not.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "base/PaymentFlow.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/SharedSelf.h"
#include "core/StringCommon.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "support/FrontAlert.h"
#include "support/ScreenFixture.h"

namespace {

class WalletScreen : public BaseViewController {
public:
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        PaymentFlow::Config config;
        config.orderNum = "O1";
        config.prodType = "1";
        config.totalMoney = "100";
        config.walletAmount = 100;
        config.waitsForBalance = true;
        flow_ = std::make_shared<PaymentFlow>(*this, std::move(config));
        auto pay = pf::Button::create();
        pay->setFrame({20, 100, 200, 44});
        pay->setTitle("支付", pf::ControlState::Normal);
        pay->addTarget(sharedSelf(this), &WalletScreen::payTapped,
                       pf::ControlEvents::TouchUpInside);
        view()->addSubview(pay);
    }
    void payTapped() { flow_->pay(PaymentFlow::Way::Wallet); }

private:
    std::shared_ptr<PaymentFlow> flow_;
};

class PaymentFlowDebit : public harness::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        logIn();
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
        pf::UserDefaults::standard().setString("isOnoff", "1");  // password-free: the debit at once
        service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":"5000"})"));
    }
    // Whether the debit answered with `code` (JSON) pays.
    bool pays(const std::string& code) {
        service.reply("wallet/addConsume", harness::json(R"({"result":{"code":)" + code + R"(,"msg":""},"data":{}})"));
        push(std::make_shared<WalletScreen>());
        EXPECT_TRUE(d.tap("支付")) << d.lastError();
        d.pump(1);
        EXPECT_EQ(service.requestCount("wallet/addConsume"), 1u);
        service.clearRequests();
        const bool paid = harness::frontAlert().message == "支付成功";
        if (harness::frontAlert().shown) press(harness::frontAlert().buttons.front());
        nav->popToRootViewController(false);
        d.pump(1);
        return paid;
    }
};

TEST_F(PaymentFlowDebit, TheDebitIsPaidByTheIntegerValueOfItsCode) {
    struct Case {
        const char* code;
        bool paid;
    } cases[] = {
        {R"("1000")", true},   {"1000", true},        {"1000.0", true},      {R"(" 1000")", true},
        {R"("01000")", true},  {R"("1000.0")", true}, {R"("+1000")", true},  {R"("1000元")", true},
        {R"("1001")", false},  {R"("999")", false},   {R"("10000")", false}, {R"("")", false},
        {R"("abc")", false},   {R"(" 8000")", false}, {"null", false},       {R"("-1000")", false},
        // By its integer value, not its float value; a number by its own integer part.
        {R"("1e3")", false},   {R"("1000.5")", true}, {"1000.9999999999999", true}, {"999.9999999999999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(pays(c.code), c.paid);
    }
}

}  // namespace

#pragma once
// The points screens against the fake service: a logged-in member ("M1", mobile 13800138000),
// the real keypad and set-password screen (account), the top-up opened by its route over the
// opener, and a stand-in for the root that notes the pane a payment returns to.
//
// Payment web pages return as the phone hands them over: Application::handleOpenURL with the
// "qorvanefromhtml://" address, read by the application's rule (core/OpenUrlHandling) and given
// to the payment screen that waits for it, as the application delegate does.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountRoutes.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "base/screens/PointsScreens.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/OpenUrlHandling.h"
#include "core/StringCommon.h"
#include "platform/controllers/Application.h"
#include "platform/ui/TextField.h"
#include "points/PointsRoutes.h"
#include "points/ScoreRechargeCells.h"
#include "points/ScoreRechargePayViewController.h"
#include "points/ScoreRechargeViewController.h"
#include "support/FrontAlert.h"
#include "support/Json.h"
#include "support/Notices.h"
#include "support/PayKeypad.h"
#include "support/ScreenFixture.h"
#include "widgets/ProgressOverlayPCM.h"

namespace pointstest {

using harness::json;
using pf::Value;

// Hands "qorvanefromhtml://" returns to the payment screen that waits for them.
class ReturnsToPayment : public pf::ApplicationDelegate {
public:
    bool openURL(const std::string& url, const std::string&) override {
        OpenUrlHandling::Handlers handlers;
        handlers.pointsPaymentReturn = OpenUrlHandling::takePointsPaymentReturn;
        return OpenUrlHandling::handle(url, handlers);
    }
};

class PointsTest : public harness::ScreenTest {
protected:
    PointsTest() = default;
    explicit PointsTest(const pf::ScreenDriver::Options& options) : ScreenTest(options) {}

    void SetUp() override {
        ScreenTest::SetUp();
        PointsRoutes::registerRoutes();
        AccountRoutes::registerRoutes();
        Router::registerAction(Routes::kReturnToContainer,
                               [this](const Routes::ReturnToContainer& p, const std::shared_ptr<pf::ViewController>&,
                                      std::function<void(const NoParams&)>) {
                                   panes.push_back(p.state);
                                   nav->popToRootViewController(false);
                               });
        pf::Application::shared().setDelegate(std::make_shared<ReturnsToPayment>());
        logIn("M1");
        service.reply("score/giftScoreRule", harness::okReply("[]"));
        service.reply("cardCoupon/SupplierimgList", harness::okReply("[]"));
        service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":"100"})"));
    }
    void TearDown() override {
        pf::Application::shared().setDelegate(nullptr);
        ScreenTest::TearDown();
    }

    // The panes the payment returned to through the root.
    std::vector<RootMenu::Pane> panes;

    void openTopUp(const Routes::ScoreRecharge& params = {}) {
        ASSERT_TRUE(Router::push(*opener, Routes::kScoreRecharge, params, false));
        d.pump(1);
        ASSERT_TRUE(topAs<ScoreRechargeViewController>());
    }
    std::string amount() const {
        auto field = d.findAs<pf::TextField>(ScoreRechargeCell::kAmountId);
        return field ? field->text() : "(no amount row)";
    }
    // Opens "现金充值" on the points tab.
    void openCashMethod() { ASSERT_NO_FATAL_FAILURE(tapAndWait("现金充值")); }
    void openCardMethod() { ASSERT_NO_FATAL_FAILURE(tapAndWait("卡券充值")); }

    // A top-up of `yuan` paid on its payment screen: points (the method "现金充值") or the cash
    // wallet tab, the order numbered "N1".
    void toPayment(bool cashWallet = false, const Routes::ScoreRecharge& params = {}, const std::string& yuan = "10") {
        service.reply(cashWallet ? "wallet/addPayRecord" : "wallet/integralTopUp", harness::okReply(R"("N1")"));
        ASSERT_NO_FATAL_FAILURE(openTopUp(params));
        if (cashWallet) {
            ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kCashTab));
        } else {
            ASSERT_NO_FATAL_FAILURE(openCashMethod());
        }
        if (yuan != amount()) {
            ASSERT_TRUE(d.clear(ScoreRechargeCell::kAmountId));
            ASSERT_TRUE(d.type(yuan));
        }
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kRechargeTitle));
        ASSERT_TRUE(topAs<ScoreRechargePayViewController>()) << d.describe();
    }
    void choose(const std::string& method) { ASSERT_NO_FATAL_FAILURE(tapAndWait(method, 0.5)); }
    void pay(double seconds = 1) { ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargePayViewController::kPayTitle, seconds)); }
    bool webReturn(const std::string& type) {
        const bool taken = pf::Application::shared().handleOpenURL("qorvanefromhtml://payresult:" + type);
        d.pump(1);
        return taken;
    }

    static void setPassword(const std::string& password, const char* isOnoff = "0") {
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5(password));
        defaults().setString("isOnoff", isOnoff);
    }
    static std::string alertMessage() { return harness::frontAlert().message; }
    harness::PayKeypad keypad() { return harness::PayKeypad(d); }
    std::string noticeIcon(const std::string& text) const { return harness::noticeIcon(d, text); }
};

}  // namespace pointstest

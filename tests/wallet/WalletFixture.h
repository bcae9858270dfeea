#pragma once
// The wallet and the feedback centre against the fake service: the wallet's routes, the login
// sheet, and stand-ins for the screens the wallet opens that note what they were opened with.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountRoutes.h"
#include "account/LoginView.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/HomeScreens.h"
#include "base/screens/OrdersScreens.h"
#include "base/screens/PointsScreens.h"
#include "base/screens/RedEnvelopeScreens.h"
#include "base/screens/WalletScreens.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "support/FrontAlert.h"
#include "support/LoginSheet.h"
#include "support/ScreenFixture.h"
#include "wallet/WalletRoutes.h"
#include "wallet/WalletViewController.h"

namespace wallet_test {

using harness::json;

// A screen opened by route: the route it was opened under and what its opener gave it.
struct Opened {
    std::string route;
    pf::Value params;
};

class StandIn : public BaseViewController {
public:
    explicit StandIn(std::string route) : route_(std::move(route)) {}
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        view()->accessibilityIdentifier = route_;
    }
    std::string typeName() const override { return "StandIn"; }

private:
    std::string route_;
};

class WalletTest : public harness::ScreenTest {
protected:
    using ScreenTest::ScreenTest;

    std::vector<Opened> opened;

    void SetUp() override {
        ScreenTest::SetUp();
        AccountRoutes::registerRoutes();
        WalletRoutes::registerRoutes();
        standIn(Routes::kSelection);
        standIn(Routes::kGamesHome);
        standIn(Routes::kScoreRecord);
        standIn(Routes::kRedEnvelope);
        standIn(Routes::kScoreRecharge);
        standIn(Routes::kOrderListWaitPay);
        standIn(Routes::kScoreLockSettings);
        standIn(Routes::kTotalServe);
        // What the login sheet asks for after a login.
        service.notFound({"member/detailsMember", "member/detailsSecurity", "telephony/registerMachine"});
    }

    // The route opens a stand-in that notes what it was given.
    template <class Params>
    void standIn(const ScreenRoute<Params>& route) {
        Router::registerScreen(route, [this, name = std::string(route.name)](const Params& params) {
            opened.push_back({name, describe(params)});
            return std::make_shared<StandIn>(name);
        });
    }

    // Scripts the reply of `path`, or, without one, a connection that drops.
    void answerOrDrop(const std::string& path, const std::optional<pf::Value>& reply) {
        if (reply) {
            service.reply(path, *reply);
        } else {
            service.drop(path);
        }
    }

    // The points and cash replies of the member.
    void scriptBalances(const std::string& points = "1250", const std::string& cash = "36.5") {
        service.reply("score/queryScore", harness::okReply(R"({"usable_score":")" + points + R"("})"));
        service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":")" + cash + R"("})"));
    }

    // A wallet pushed as the openers push it (isPushView), its first replies arrived.
    std::shared_ptr<WalletViewController> openWallet() {
        auto wallet = std::dynamic_pointer_cast<WalletViewController>(Router::screen(Routes::kWallet, {.isPushView = true}));
        push(wallet);
        return wallet;
    }

    // Logs in on the login sheet that is up, as the member would.
    void logInOnTheSheet(const std::string& memberId = "M1") { harness::logInOnTheSheet(d, service, memberId); }
    bool loginSheetUp() const { return harness::loginSheetUp(d); }

    static std::vector<std::string> events() { return pf::Analytics::shared().events(); }
    // The front label showing `text`'s words, found by a part of them.
    std::shared_ptr<pf::Label> label(const std::string& part) const {
        return std::dynamic_pointer_cast<pf::Label>(d.findContaining(part));
    }
};

}  // namespace wallet_test

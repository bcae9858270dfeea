// The flight order form's checks before ordering and the order road by points.
#include "FlightOrderFixture.h"

#include "account/ZCTradeView.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "flight/order/FlightDetailMessageView.h"
#include "flight/order/FligtRedPacketCell.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Switch.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"
#include "support/PayKeypad.h"

namespace flightorder_test {
namespace {

class FlightOrderChecks : public FlightOrderTest {
protected:
    size_t submissions() const {
        const auto events = pf::Analytics::shared().events();
        return size_t(std::count(events.begin(), events.end(), Form::kSubmitEvent));
    }
    void order() {
        ASSERT_TRUE(d.tap("预订")) << d.lastError();
        d.pump(0.5);
    }
    // A form with one adult and a contact whose points (applied with the switch) leave `total`.
    void formWithPoints(long balance, const std::string& fare) {
        quietStartup();
        service.reply(kPointsPath, okReply(R"({"usable_score":")" + std::to_string(balance) + R"("})"));
        open(flight("", fare, "0", "0"));
        form->unfoldAccidentInsuranceInfo();
        form->setContactModel(contact());
        choose({traveller("A", "1")});
        ASSERT_TRUE(d.tap("offersFold"));
        d.pump(0);
        auto sw = labelIn<pf::Switch>(cell(form->pointsSection(), 0), Form::kPointsSwitchTag);
        ASSERT_TRUE(d.tapView(sw));
        d.pump(0);
    }
    static void setPassword() { GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456")); }
};

TEST_F(FlightOrderChecks, FirstFailingCheckAlertsAndNothingIsSubmitted) {
    struct Case {
        std::string name;
        std::vector<std::shared_ptr<TravellerModel>> people;
        bool withContact;
        std::string message, button;
    };
    const std::vector<Case> cases = {
        {"only children, no contact", {traveller("C", "2")}, false, Form::kChildAlone, "确认"},
        {"nobody", {}, true, Form::kNoPassenger, "确认"},
        {"no contact", {traveller("A", "1")}, false, Form::kNoContact, "确认"},
        {"same id twice", {traveller("A", "1", "T1"), traveller("B", "1", "T1")}, true, Form::kDuplicate, "确认"},
        {"one person twice", {traveller("A", "1", "", "110"), traveller("A2", "1", "", "110")}, true, Form::kDuplicate,
         "确认"},
        {"two children twice", {traveller("A", "1"), traveller("C", "2", "T2"), traveller("D", "2", "T2")}, true,
         Form::kDuplicate, "确认"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quietStartup();
        open();
        if (c.withContact) form->setContactModel(contact());
        choose(c.people);
        order();
        const Front alert = frontAlert();
        EXPECT_EQ(alert.title, "提示");
        EXPECT_EQ(alert.message, c.message);
        EXPECT_EQ(alert.buttons, std::vector<std::string>{c.button});
        press(c.button);
        EXPECT_EQ(submissions(), 0u);
        EXPECT_FALSE(form->lastOrderRequest());
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(FlightOrderChecks, TwoDifferentLoggedOutAdultsPassAndFewPointsGoStraightToTheSubmission) {
    harness::logOut();
    quietStartup();
    open();
    form->setContactModel(contact("13800138000", ""));
    choose({traveller("A", "1"), traveller("B", "1")});
    order();
    EXPECT_FALSE(frontAlert().shown) << frontAlert().message;
    EXPECT_EQ(submissions(), 1u);
    ASSERT_TRUE(form->lastOrderRequest());
    EXPECT_EQ((*form->lastOrderRequest())["couponAmount"].toString(), "0");
    EXPECT_EQ((*form->lastOrderRequest())["couponCode"].toString(), "");
    EXPECT_EQ((*form->lastOrderRequest())["waitPayAmount"].toString(), "2721");
}

TEST_F(FlightOrderChecks, ACouponAboveTheFareMakesTheTotalNegativeAndIsRefused) {
    quietStartup();
    service.reply("coupon/couponlist.json",
                  okReply(R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"discount":"5000"}}}])"));
    open();
    form->setContactModel(contact());
    choose({traveller("A", "1")});
    ASSERT_TRUE(d.tap("offersFold"));
    d.pump(0);
    auto sw = labelIn<pf::Switch>(cell(form->couponSection(), 0), Form::kCouponSwitchTag);
    ASSERT_TRUE(d.tapView(sw));
    d.pump(0);
    auto coupon = std::dynamic_pointer_cast<FligtRedPacketCell>(cell(form->couponSection(), 1));
    ASSERT_TRUE(coupon);
    ASSERT_TRUE(d.tapView(coupon->useBtn()));
    d.pump(0);
    EXPECT_EQ(total(), "¥-3640");
    order();
    EXPECT_EQ(frontAlert().message, Form::kNegativePrice);
    EXPECT_EQ(frontAlert().buttons, std::vector<std::string>{"确定"});
    EXPECT_EQ(submissions(), 0u);
}

TEST_F(FlightOrderChecks, FiveHundredPointsWithoutAPasswordAskToSetOne) {
    formWithPoints(500, "1000");
    ASSERT_EQ(form->vipScore(), "500");
    order();
    const Front alert = frontAlert();
    EXPECT_EQ(alert.message, Form::kSetPasswordQuestion);
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"取消", "去设置"}));
    press("去设置");
    d.pump(1);
    EXPECT_EQ(nav->topViewController()->title(), "设置支付密码");
    EXPECT_EQ(submissions(), 0u);
}

TEST_F(FlightOrderChecks, KeypadFromOneHundredThousandFiveHundredPoints) {
    for (const auto& [balance, keypad] : std::vector<std::pair<long, bool>>{{100499, false}, {100500, true}}) {
        SCOPED_TRACE(balance);
        setPassword();
        formWithPoints(balance, "1000");
        ASSERT_GT(form->totalPrices(), 0);
        order();
        EXPECT_FALSE(form->messageMonyTipView()) << "no points sheet";
        if (!keypad) {
            EXPECT_EQ(submissions(), 1u);
        } else {
            EXPECT_EQ(submissions(), 0u);
            // A wrong password: the error notice, the keypad stays.
            ASSERT_TRUE(harness::PayKeypad(d).type("111111", 0.5));
            auto notice = ProgressOverlayPCM::currentOverlay();
            EXPECT_TRUE(d.sees(Form::kWrongPassword));
            EXPECT_TRUE(d.sees(ProgressOverlayPCM::kErrorIcon));
            EXPECT_FALSE(d.sees(ProgressOverlayPCM::kSuccessIcon));
            EXPECT_EQ(submissions(), 0u);
            d.pump(2.5);
            ASSERT_TRUE(harness::PayKeypad(d).type("123456", 0.5));
            EXPECT_EQ(submissions(), 1u);
        }
        pf::Analytics::shared().reset();
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(FlightOrderChecks, KeypadFindPasswordOpensTheResetScreen) {
    setPassword();
    formWithPoints(100500, "1000");
    order();
    ASSERT_TRUE(harness::PayKeypad(d).type("111111", 0.5));  // the keypad offers to find the password after a wrong entry
    d.pump(2.5);
    ASSERT_TRUE(d.tap("找回密码")) << d.lastError() << d.describe();
    d.pump(1);
    EXPECT_EQ(nav->topViewController()->title(), "找回密码");
}

TEST_F(FlightOrderChecks, PointsPayingEverythingShowTheSheetWhosePayButtonAsksTheKeypadOnce) {
    setPassword();
    formWithPoints(600000, "100");
    ASSERT_EQ(form->totalPrices(), 0);
    order();
    ASSERT_TRUE(form->messageMonyTipView());
    EXPECT_TRUE(form->messageMonyTipView()->window());
    EXPECT_TRUE(d.seesContaining("应付积分:50000"));
    EXPECT_TRUE(d.seesContaining("(抵现金100元)"));
    EXPECT_EQ(submissions(), 0u);
    auto pay = d.findAs<pf::Button>(FlightDetailMessageView::kPayTitle);
    ASSERT_TRUE(pay);
    ASSERT_TRUE(d.tapView(pay));
    d.pump(0.5);
    EXPECT_FALSE(form->messageMonyTipView()->window()) << "the sheet is gone";
    EXPECT_FALSE(pay->isEnabled()) << "a second tap does nothing";
    ASSERT_TRUE(harness::PayKeypad(d).type("123456", 0.5));
    EXPECT_EQ(submissions(), 1u);
    EXPECT_EQ((*form->lastOrderRequest())["usePoint"].toString(), "50000");
}

}  // namespace
}  // namespace flightorder_test

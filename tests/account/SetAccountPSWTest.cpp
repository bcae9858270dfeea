// The payment-password setting screen: the three steps against the fake service, its checks,
// the resend countdown, and the stored state after a save.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AccountScreenTest.h"
#include "account/PCMSetAccountPSWViewController.h"
#include "app/AppRoutes.h"
#include "base/Contracts.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "platform/foundation/Strings.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "support/FrontAlert.h"
#include "support/PayKeypad.h"
#include "widgets/ProgressOverlay.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

using harness::json;

class SetAccountPSW : public account_test::AccountScreenTest {
protected:
    using Screen = PCMSetAccountPSWViewController;
    std::shared_ptr<BaseViewController>& below = opener;
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();

    void SetUp() override {
        AccountScreenTest::SetUp();
        AppRoutes::registerAll();  // the keypad, and the way back to the menu
        logIn();
        service.reply("member/sendValidaCode", harness::reply("1000", "", "成功"));
        service.reply("member/pdverification", harness::reply("1000", "", "成功"));
        service.reply("member/saveinformation", harness::reply("1000", "", "成功"));
        screen->setTitleName(Screen::kSetTitle);
        push(screen, 0);
    }

    static std::string text(const char* key) { return defaults().objectForKey(key).toString(); }

    // Whether a notice (of any kind) shows on the window.
    bool anyNotice() const {
        std::function<bool(const std::shared_ptr<pf::View>&)> walk = [&](const std::shared_ptr<pf::View>& v) {
            if (v->hidden) return false;
            if (std::dynamic_pointer_cast<ProgressOverlay>(v)) return true;
            for (const auto& sub : v->subviews()) {
                if (walk(sub)) return true;
            }
            return false;
        };
        return walk(d.window());
    }
    int step() const { return selectedTab({Screen::kStepOneTitle, Screen::kStepTwoTitle, Screen::kStepThreeTitle}); }
    // The resend button, whatever its title says now.
    std::shared_ptr<pf::Button> resendButton() const {
        return buttonIn(screen->view(), [](const std::string& t) {
            return pf::contains(t, Screen::kResendTitle) || t == Screen::kSendCodeTitle;
        });
    }
    std::string resendTitle() const { return titleOf(resendButton()); }
    bool resendEnabled() const { return enabled(resendButton()); }
    void next() {
        ASSERT_TRUE(d.tap(Screen::kNextTitle)) << d.lastError();
        d.pump(1);
    }
    // Steps 1 and 2 accepted; the screen waits for the password.
    void reachStepThree() {
        ASSERT_TRUE(d.typeInto(Screen::kMobilePlaceholder, "13800138000")) << d.lastError();
        next();
        ASSERT_EQ(step(), 2);
        ASSERT_TRUE(d.type("432100"));
        next();
        ASSERT_EQ(step(), 3);
    }
};

TEST_F(SetAccountPSW, ThreeStepsSaveThePasswordStoreItsDigestResetTheKeypadAndPop) {
    // A keypad lock and a remembered try are pending; password-free payment was on.
    defaults().setString("countdown", "2026-01-15 09:59:00");
    defaults().setInteger("frequency", 2);
    defaults().setString("time", "2026-01-15 09:58:00");
    defaults().setString("isOnoff", "1");
    GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("111111"));
    EXPECT_TRUE(d.sees(Screen::kSetTitle));

    // The mobile field has the keyboard from the start.
    ASSERT_NE(field(Screen::kMobilePlaceholder), nullptr);
    EXPECT_TRUE(field(Screen::kMobilePlaceholder)->isEditing());
    ASSERT_TRUE(d.type("13800138000"));
    next();
    auto send = service.lastRequest("member/sendValidaCode");
    ASSERT_TRUE(send);
    EXPECT_EQ(send->fields["mobile"].asString(), "13800138000");
    EXPECT_EQ(send->fields["memberId"].asString(), "M100");
    EXPECT_EQ(noticeIcon("发送成功"), ProgressOverlayPCM::kSuccessIcon) << d.describe();
    EXPECT_EQ(step(), 2);
    EXPECT_FALSE(enabled(Screen::kStepOneTitle));
    ASSERT_NE(field(Screen::kCodePlaceholder), nullptr);
    EXPECT_TRUE(field(Screen::kCodePlaceholder)->isEditing());
    EXPECT_FALSE(d.sees(Screen::kMobilePlaceholder));

    ASSERT_TRUE(d.type("432100"));
    next();
    auto verify = service.lastRequest("member/pdverification");
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->fields["mobile"].asString(), "13800138000");
    EXPECT_EQ(verify->fields["code"].asString(), "432100");
    EXPECT_EQ(verify->fields["memberId"].asString(), "M100");
    EXPECT_EQ(step(), 3);
    ASSERT_NE(field(Screen::kPasswordPlaceholder), nullptr);
    EXPECT_TRUE(field(Screen::kPasswordPlaceholder)->isEditing());

    ASSERT_TRUE(d.type("654321"));
    next();
    auto saves = service.requests("member/saveinformation");
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].fields["mobile"].asString(), "13800138000");
    EXPECT_EQ(saves[0].fields["paymentCode"].asString(), "654321");
    EXPECT_EQ(saves[0].fields["memberId"].asString(), "M100");
    EXPECT_FALSE(saves[0].fields.has("isOnoff"));
    EXPECT_EQ(saves[1].fields["isOnoff"].asString(), "0");
    EXPECT_EQ(saves[1].fields["mobile"].asString(), "13800138000");
    EXPECT_EQ(saves[1].fields["memberId"].asString(), "M100");
    EXPECT_FALSE(saves[1].fields.has("paymentCode"));

    EXPECT_EQ(GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey), StringCommon::md5("654321"));
    EXPECT_FALSE(defaults().objectForKey("zhifuPwd").isString()) << "the digest stays out of the defaults file";
    EXPECT_EQ(text("isOnoff"), "0");
    EXPECT_EQ(text("time"), "");
    EXPECT_EQ(text("countdown"), "");
    EXPECT_EQ(defaults().integerForKey("frequency"), 0);
    EXPECT_EQ(top(), below);

    // The next keypad is fresh and accepts the new password.
    std::optional<Contracts::PayPasswordOutcome> heard;
    ASSERT_TRUE(Router::perform(Contracts::kPayPasswordKeypad, {}, below,
                                [&heard](const Contracts::PayPasswordOutcome& outcome) { heard = outcome; }));
    d.pump(0.3);
    harness::PayKeypad keypad(d);
    ASSERT_TRUE(keypad.up());
    EXPECT_TRUE(d.sees(ZCTradeInputView::kPointsTitle)) << "no lock or tries left shown";
    ASSERT_TRUE(keypad.type("654321"));
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->kind, Contracts::PayPasswordOutcome::Kind::Accepted);
}

TEST_F(SetAccountPSW, RefusedOrFailedSaveTellsTheMemberAndChangesNothing) {
    struct Case {
        const char* name;
        bool drop;
        const char* msg;    // the refusal's text
        const char* shown;  // nullptr: no notice
    };
    for (const Case& c : {Case{"refused", false, "支付密码格式错误", "支付密码格式错误"},
                          Case{"refused without a text", false, "", nullptr},
                          Case{"failed", true, "", Screen::kTransportError}}) {
        SCOPED_TRACE(c.name);
        if (c.drop) {
            service.drop("member/saveinformation");
        } else {
            service.reply("member/saveinformation", harness::refusedReply(c.msg));
        }
        if (step() != 3) reachStepThree();
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("111111"));
        defaults().setInteger("frequency", 2);
        defaults().setString("isOnoff", "1");
        retype(Screen::kPasswordPlaceholder, "654321");
        service.clearRequests();
        next();
        EXPECT_EQ(service.requestCount("member/saveinformation"), 1u) << "no switch-off after a failed save";
        if (c.shown) {
            EXPECT_EQ(noticeIcon(c.shown), ProgressOverlayPCM::kErrorIcon) << d.describe();
        } else {
            EXPECT_FALSE(anyNotice()) << d.describe();
        }
        EXPECT_EQ(GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey), StringCommon::md5("111111"));
        EXPECT_EQ(defaults().integerForKey("frequency"), 2);
        EXPECT_EQ(text("isOnoff"), "1");
        EXPECT_EQ(step(), 3);
        EXPECT_EQ(top(), screen);
        d.pump(3);
    }
}

TEST_F(SetAccountPSW, FieldChecksShowTheirTextAndSendNothing) {
    struct Case {
        int step;
        const char* typed;
        const char* message;
    };
    for (const Case& c : {Case{1, "", "手机号码不能为空"}, Case{1, "12345678901", "请输入有效的手机号"},
                          Case{2, "", "验证码不能为空"}, Case{3, "", "密码不能为空"}}) {
        SCOPED_TRACE(c.message);
        if (c.step == 2 && step() == 1) {
            retype(Screen::kMobilePlaceholder, "13800138000");
            next();
        }
        if (c.step == 3 && step() == 2) {
            retype(Screen::kCodePlaceholder, "432100");
            next();
        }
        ASSERT_EQ(step(), c.step);
        retype(c.step == 1   ? Screen::kMobilePlaceholder
               : c.step == 2 ? Screen::kCodePlaceholder
                             : Screen::kPasswordPlaceholder,
               c.typed);
        size_t before = service.requestCount();
        next();
        ASSERT_EQ(pf::ShownAlert::visible().size(), 1u);
        EXPECT_EQ(pf::ShownAlert::visible()[0]->alertTitle(), "提示");
        EXPECT_EQ(pf::ShownAlert::visible()[0]->alertMessage(), c.message);
        EXPECT_EQ(service.requestCount(), before);
        EXPECT_EQ(step(), c.step);
        ASSERT_TRUE(d.pressAlertButton("确认"));
        d.pump(1);
    }
}

TEST_F(SetAccountPSW, RefusedCodeRequestAndRefusedVerification) {
    service.reply("member/sendValidaCode", harness::refusedReply("x"));
    ASSERT_TRUE(d.typeInto(Screen::kMobilePlaceholder, "13800138000"));
    next();
    EXPECT_EQ(noticeIcon("发送失败"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(step(), 1);

    service.reply("member/sendValidaCode", harness::reply("1000", "", "成功"));
    service.reply("member/pdverification", harness::refusedReply("验证码错误"));
    d.pump(3);
    next();
    ASSERT_TRUE(d.type("432100"));
    next();
    ASSERT_EQ(pf::ShownAlert::visible().size(), 1u);
    EXPECT_EQ(pf::ShownAlert::visible()[0]->alertMessage(), "验证码错误");
    EXPECT_EQ(step(), 2);
}

// A reply without a usable code is a refusal on this screen: each request shows its refusal.
TEST_F(SetAccountPSW, RepliesWithoutACodeShowTheRefusals) {
    const pf::Value codeless = json(R"({"result":{"code":"","msg":"无结果"}})");
    service.reply("member/sendValidaCode", codeless);
    ASSERT_TRUE(d.type("13800138000"));
    next();
    EXPECT_EQ(noticeIcon("发送失败"), ProgressOverlayPCM::kErrorIcon) << d.describe();
    EXPECT_EQ(step(), 1);
    d.pump(3);

    service.reply("member/sendValidaCode", harness::reply("1000", "", "成功"));
    next();
    ASSERT_EQ(step(), 2);
    service.reply("member/pdverification", codeless);
    ASSERT_TRUE(d.type("432100"));
    next();
    ASSERT_EQ(pf::ShownAlert::visible().size(), 1u) << d.describe();
    EXPECT_EQ(pf::ShownAlert::visible()[0]->alertMessage(), "无结果");
    EXPECT_EQ(step(), 2);
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(60);

    service.reply("member/sendValidaCode", codeless);
    ASSERT_TRUE(d.tap(Screen::kResendTitle)) << d.lastError();
    d.pump(0.5);
    ASSERT_EQ(pf::ShownAlert::visible().size(), 1u) << d.describe();
    EXPECT_EQ(pf::ShownAlert::visible()[0]->alertMessage(), "获取验证码失败");
}

TEST_F(SetAccountPSW, ResendCountsDownFiftyNineSecondsAndStopsWhenTheScreenLeaves) {
    ASSERT_TRUE(d.typeInto(Screen::kMobilePlaceholder, "13800138000"));
    ASSERT_TRUE(d.tap(Screen::kNextTitle));
    d.pump(0);
    d.pump(0.5);  // the reply
    EXPECT_EQ(resendTitle(), "(59)重新获取");
    EXPECT_FALSE(resendEnabled());
    d.pump(58);
    EXPECT_EQ(resendTitle(), "(01)重新获取");
    d.pump(1);
    EXPECT_EQ(resendTitle(), "重新获取");
    EXPECT_TRUE(resendEnabled());
    d.pump(5);
    EXPECT_EQ(resendTitle(), "重新获取") << "the countdown ended";

    // A resend starts it again; a refused resend shows the alert.
    ASSERT_TRUE(d.tap(Screen::kResendTitle));
    d.pump(0.5);
    EXPECT_EQ(service.requestCount("member/sendValidaCode"), 2u);
    EXPECT_EQ(resendTitle(), "(59)重新获取");
    // Clearing the code field disables the button even during the wait.
    ASSERT_TRUE(d.typeInto(Screen::kCodePlaceholder, "12"));
    ASSERT_NE(field(Screen::kCodePlaceholder), nullptr);
    EXPECT_TRUE(field(Screen::kCodePlaceholder)->tapClearButton());
    EXPECT_FALSE(resendEnabled());

    nav->popViewController(false);
    d.pump(1);
    const std::string left = resendTitle();
    d.pump(5);
    EXPECT_EQ(resendTitle(), left) << "the countdown stopped with the screen";
}

TEST_F(SetAccountPSW, RefusedResendShowsTheAlert) {
    ASSERT_TRUE(d.typeInto(Screen::kMobilePlaceholder, "13800138000"));
    next();
    d.pump(59);
    service.reply("member/sendValidaCode", harness::refusedReply("x"));
    ASSERT_TRUE(d.tap(Screen::kResendTitle));
    d.pump(0.5);
    ASSERT_EQ(pf::ShownAlert::visible().size(), 1u);
    EXPECT_EQ(pf::ShownAlert::visible()[0]->alertMessage(), "获取验证码失败");
    EXPECT_EQ(pf::ShownAlert::visible()[0]->buttonTitles(), std::vector<std::string>{"确定"});
}

TEST_F(SetAccountPSW, InputRulesLimitTheFieldsAndLightTheNextButton) {
    ASSERT_TRUE(d.typeInto(Screen::kMobilePlaceholder, "1380013800"));
    EXPECT_FALSE(enabled(Screen::kNextTitle));
    ASSERT_TRUE(d.type("09"));
    EXPECT_EQ(fieldText(Screen::kMobilePlaceholder), "13800138000");
    EXPECT_TRUE(enabled(Screen::kNextTitle));
    ASSERT_TRUE(d.deleteBackward());
    EXPECT_FALSE(enabled(Screen::kNextTitle));
    ASSERT_NE(field(Screen::kMobilePlaceholder), nullptr);
    EXPECT_TRUE(field(Screen::kMobilePlaceholder)->pasteText("9"));
    EXPECT_FALSE(field(Screen::kMobilePlaceholder)->pasteText("12"));
    EXPECT_EQ(fieldText(Screen::kMobilePlaceholder), "13800138009");
    next();
    ASSERT_TRUE(d.type("1234567"));
    EXPECT_EQ(fieldText(Screen::kCodePlaceholder), "123456");
    EXPECT_TRUE(enabled(Screen::kNextTitle));
    ASSERT_NE(field(Screen::kCodePlaceholder), nullptr);
    EXPECT_TRUE(field(Screen::kCodePlaceholder)->tapClearButton());
    EXPECT_FALSE(enabled(Screen::kNextTitle));
}

}  // namespace

TEST_F(SetAccountPSW, AScreenLeftWhileItsSaveIsPendingNeitherShowsNorStoresTheReply) {
    reachStepThree();
    service.delay("member/saveinformation", 3);
    ASSERT_TRUE(d.type("654321"));
    ASSERT_TRUE(d.tap(Screen::kNextTitle)) << d.lastError();
    d.pump(0.5);
    ASSERT_EQ(service.requests("member/saveinformation").size(), 1u) << "the save is on its way";

    // The member leaves the screen; nothing else holds it.
    std::weak_ptr<Screen> gone = screen;
    nav->popViewController(false);
    screen.reset();
    d.pump(0.5);
    ASSERT_TRUE(gone.expired());
    EXPECT_EQ(pf::HttpClient::activeRequestCount(), 0) << "the screen's request went with it";

    d.pump(5);  // the accepted reply would have come back by now
    EXPECT_FALSE(d.sees("设置成功")) << d.describe();
    EXPECT_FALSE(GlobalUtils::hasSetZhiFuPwd());
    EXPECT_NE(text("isOnoff"), "0");
    EXPECT_EQ(service.requests("member/saveinformation").size(), 1u) << "no follow-up request";
}

// The set-login-password screen: the SMS road through its three steps, the resend countdown, the
// next-button rules and the failures of each step.
#include "account/PCMNewPSWViewController.h"
#include "LoginPwdFixture.h"

using namespace loginpwd_test;

namespace {

using Screen = PCMNewPSWViewController;

class SetLoginPassword : public LoginPwdTest {
protected:
    std::shared_ptr<Screen> screen;

    void SetUp() override {
        LoginPwdTest::SetUp();
        pf::UserDefaults::standard().setBool(Screen::kIsLoginPasswordKey, true);
        screen = std::make_shared<Screen>();
        screen->setTitleName("设置密码");
        push(screen);
    }

    void next() {
        ASSERT_TRUE(screen->loginBtn()->isEnabled());
        ASSERT_TRUE(d.tap(Screen::kNextTitle)) << d.lastError();
        d.pump(0.5);
    }
    std::string resendTitle() const { return screen->resendBtn()->currentTitle(); }

    // Step 1 accepted: the code is sent to the member's number.
    void toStepTwo() {
        service.reply("member/sendValidaMsg", harness::reply("1000", "null", ""));
        ASSERT_EQ(screen->mobileTF()->typeText(kMobile), 11u);
        next();
        ASSERT_EQ(screen->currentStep(), 2);
    }
    void toStepThree() {
        toStepTwo();
        service.reply("member/login", harness::reply("1000", R"({"memberId":"2002","mobile":"13800138000"})", ""));
        ASSERT_EQ(screen->codeTF()->typeText("123456"), 6u);
        next();
        ASSERT_EQ(screen->currentStep(), 3);
    }
};

TEST_F(SetLoginPassword, SmsRoadSetsThePasswordOfTheLoggedInMember) {
    EXPECT_EQ(screen->title(), "设置密码");
    EXPECT_TRUE(screen->mobileTF()->isEditing());
    EXPECT_FALSE(screen->loginBtn()->isEnabled());

    // Step 1: the code goes to the member's own number, purpose "back".
    toStepTwo();
    auto send = service.lastRequest("member/sendValidaMsg");
    ASSERT_TRUE(send);
    EXPECT_EQ(send->fields["mobile"].asString(), kMobile);
    EXPECT_EQ(send->fields["type"].asString(), "back");
    EXPECT_TRUE(seesSuccess(Screen::kCodeSent));
    EXPECT_TRUE(screen->twoBtn()->isSelected());
    EXPECT_FALSE(screen->oneBtn()->isSelected());
    EXPECT_TRUE(screen->mobileTF()->hidden);
    EXPECT_FALSE(screen->inputView()->hidden);
    EXPECT_TRUE(screen->codeTF()->isEditing());
    EXPECT_FALSE(screen->loginBtn()->isEnabled());
    EXPECT_EQ(resendTitle(), "(59)重新获取");
    EXPECT_FALSE(screen->resendBtn()->isEnabled());
    d.pump(50);
    EXPECT_EQ(resendTitle(), "(09)重新获取");

    // Step 2: the code is checked by an SMS login; its reply names another member.
    service.reply("member/login", harness::reply("1000", R"({"memberId":"2002","mobile":"13800138000"})", ""));
    ASSERT_EQ(screen->codeTF()->typeText("1234567"), 6u);
    next();
    auto login = service.lastRequest("member/login");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->fields["mobile"].asString(), kMobile);
    EXPECT_EQ(login->fields["type"].asString(), "1");
    EXPECT_EQ(login->fields["code"].asString(), "123456");
    EXPECT_FALSE(login->fields.has("pwd"));
    EXPECT_TRUE(screen->threeBtn()->isSelected());
    EXPECT_FALSE(screen->pswView()->hidden);
    EXPECT_TRUE(screen->inputView()->hidden);
    EXPECT_EQ(screen->loginBtn()->frame().origin.y, 134);
    EXPECT_FALSE(screen->countdownRunning());
    d.pump(20);
    EXPECT_EQ(resendTitle(), "(09)重新获取");
    EXPECT_EQ(GlobalUtils::getMemberId(), kMemberId);

    // Step 3: the new password, with the logged-in member's id.
    service.reply("member/member_password_update", harness::reply("1000", R"({"memberId":"2002"})", ""));
    screen->pswTF()->typeText("newpwd1");
    screen->cPswTF()->typeText("newpwd1");
    next();
    auto update = service.lastRequest("member/member_password_update");
    ASSERT_TRUE(update);
    EXPECT_EQ(update->fields["memberId"].asString(), kMemberId);
    EXPECT_EQ(update->fields["mobile"].asString(), kMobile);
    EXPECT_EQ(update->fields["pwd"].asString(), "newpwd1");
    EXPECT_EQ(update->fields["code"].asString(), "123456");

    EXPECT_TRUE(seesSuccess(Screen::kPasswordSet));
    EXPECT_EQ(stack(), std::vector<std::string>{"MenuViewController"});
    EXPECT_EQ(GlobalUtils::getMemberId(), kMemberId);
    EXPECT_EQ(pf::UserDefaults::standard().stringForKey("usermemberid").value_or(""), kMemberId);
    EXPECT_EQ(GlobalUtils::getPwd(), StringCommon::md5("newpwd1"));
    EXPECT_FALSE(pf::UserDefaults::standard().boolForKey(Screen::kIsLoginPasswordKey));
}

// The number need not be the saved one: the SMS code proves it, and the password call sends it
// with the logged-in member's id. Only a number the validator refuses stops step 1.
TEST_F(SetLoginPassword, AnyValidNumberMaySetThePassword) {
    screen->mobileTF()->typeText("11111111111");
    next();
    EXPECT_EQ(alertMessage(), Screen::kInvalidMobile);
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);
    EXPECT_EQ(screen->currentStep(), 1);
    EXPECT_EQ(requestCount("member/sendValidaMsg"), 0u);

    const char* other = "13900139000";
    service.reply("member/sendValidaMsg", harness::reply("1000", "null", ""));
    service.reply("member/login", harness::reply("1000", R"({"memberId":"2002"})", ""));
    service.reply("member/member_password_update", harness::reply("1000", R"({"memberId":"2002"})", ""));
    screen->mobileTF()->setText("");
    screen->mobileTF()->typeText(other);
    next();
    ASSERT_EQ(screen->currentStep(), 2) << alertMessage();
    EXPECT_EQ(service.lastRequest("member/sendValidaMsg")->fields["mobile"].asString(), other);
    screen->codeTF()->typeText("123456");
    next();
    ASSERT_EQ(screen->currentStep(), 3);
    screen->pswTF()->typeText("newpwd1");
    screen->cPswTF()->typeText("newpwd1");
    next();
    auto update = service.lastRequest("member/member_password_update");
    ASSERT_TRUE(update);
    EXPECT_EQ(update->fields["mobile"].asString(), other);
    EXPECT_EQ(update->fields["memberId"].asString(), kMemberId);
    EXPECT_EQ(stack(), std::vector<std::string>{"MenuViewController"});
    EXPECT_EQ(GlobalUtils::getMemberId(), kMemberId);
}

// Step 3 sends only after the code check answered with a member: an accepted check whose `data`
// is missing, empty or null reaches step 3, but "下一步" sends nothing there.
TEST_F(SetLoginPassword, StepThreeSendsNothingWithoutAnAcceptedCode) {
    for (const char* data : {"null", R"("")", "{}"}) {
        SCOPED_TRACE(data);
        auto fresh = std::make_shared<Screen>();
        fresh->setTitleName("设置密码");
        nav->popToRootViewController(false);
        push(fresh);
        screen = fresh;
        service.reply("member/sendValidaMsg", harness::reply("1000", "null", ""));
        screen->mobileTF()->typeText(kMobile);
        next();
        service.reply("member/login", harness::reply("1000", data, ""));
        screen->codeTF()->typeText("123456");
        next();
        ASSERT_EQ(screen->currentStep(), 3);
        screen->pswTF()->typeText("newpwd1");
        screen->cPswTF()->typeText("newpwd1");
        next();
        EXPECT_EQ(requestCount("member/member_password_update"), 0u);
        EXPECT_EQ(screen->currentStep(), 3);
        EXPECT_FALSE(d.sees("努力加载中..."));
        d.pump(3);
    }
}

TEST_F(SetLoginPassword, StepOneReplyFailuresKeepTheStep) {
    struct Case {
        pf::Value reply;  // nil: the connection drops
        const char* shown;
    };
    const Case cases[] = {
        {harness::reply("1002", "null", "x"), Screen::kNotRegistered},
        {harness::reply("2001", "null", "发送太频繁"), "发送太频繁"},
        {pf::Value(), Screen::kConnectionError},
    };
    screen->mobileTF()->typeText(kMobile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        if (c.reply.isNil()) {
            service.drop("member/sendValidaMsg");
        } else {
            service.reply("member/sendValidaMsg", c.reply);
        }
        next();
        EXPECT_TRUE(seesError(c.shown)) << d.describe();
        EXPECT_EQ(screen->currentStep(), 1);
        EXPECT_FALSE(d.sees("努力加载中..."));
        d.pump(3);
    }
    // a reply without a code shows nothing
    service.reply("member/sendValidaMsg", json(R"({"result":{"code":"","msg":"静默"}})"));
    next();
    EXPECT_FALSE(d.sees("静默"));
    EXPECT_EQ(screen->currentStep(), 1);
}

TEST_F(SetLoginPassword, CountdownEndsAtZeroAndAResendSendsQuickLogin) {
    toStepTwo();
    d.pump(58);
    EXPECT_EQ(resendTitle(), "(01)重新获取");
    d.pump(1);
    EXPECT_EQ(resendTitle(), "重新获取");
    EXPECT_TRUE(screen->resendBtn()->isEnabled());
    EXPECT_FALSE(screen->countdownRunning());

    // A refused resend changes nothing; an accepted one restarts the countdown.
    service.reply("member/sendValidaMsg", harness::reply("2001", "null", "太频繁"));
    ASSERT_TRUE(d.tap("重新获取")) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(resendTitle(), "重新获取");
    EXPECT_FALSE(d.sees("太频繁"));
    service.reply("member/sendValidaMsg", harness::reply("1000", "null", ""));
    ASSERT_TRUE(d.tap("重新获取")) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(resendTitle(), "(59)重新获取");
    auto requests = service.requests("member/sendValidaMsg");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].fields["type"].asString(), "quickLogin");
    EXPECT_EQ(requests[2].fields["mobile"].asString(), kMobile);

    // Clearing the code field disables the resend button.
    d.pump(60);
    EXPECT_TRUE(screen->resendBtn()->isEnabled());
    screen->codeTF()->typeText("12");
    EXPECT_TRUE(screen->codeTF()->tapClearButton());
    EXPECT_FALSE(screen->resendBtn()->isEnabled());
    EXPECT_FALSE(screen->loginBtn()->isEnabled());
}

TEST_F(SetLoginPassword, LeavingTheScreenStopsTheCountdown) {
    toStepTwo();
    d.pump(10);
    EXPECT_EQ(resendTitle(), "(49)重新获取");
    nav->popViewController(false);
    d.pump(5);
    EXPECT_FALSE(screen->countdownRunning());
    EXPECT_EQ(resendTitle(), "(49)重新获取");
}

TEST_F(SetLoginPassword, NextButtonFollowsTheFieldLengths) {
    auto mobile = screen->mobileTF();
    // pasting a whole number leaves the button as it was until the next edit
    EXPECT_TRUE(mobile->pasteText(kMobile));
    EXPECT_FALSE(screen->loginBtn()->isEnabled());
    mobile->setText("");
    EXPECT_EQ(mobile->typeText("1380013800"), 10u);
    EXPECT_FALSE(screen->loginBtn()->isEnabled());
    EXPECT_EQ(mobile->typeText("0"), 1u);
    EXPECT_TRUE(screen->loginBtn()->isEnabled());
    EXPECT_EQ(mobile->typeText("9"), 0u);  // a 12th digit is refused
    EXPECT_EQ(mobile->text(), kMobile);
    EXPECT_TRUE(mobile->deleteBackward());
    EXPECT_FALSE(screen->loginBtn()->isEnabled());

    mobile->setText("");
    toStepThree();
    // a wrong repeat is refused before anything is sent
    EXPECT_EQ(screen->pswTF()->typeText("abcdef"), 6u);
    EXPECT_EQ(screen->cPswTF()->typeText("abcde"), 5u);
    EXPECT_FALSE(screen->loginBtn()->isEnabled());
    EXPECT_EQ(screen->cPswTF()->typeText("g"), 1u);
    EXPECT_TRUE(screen->loginBtn()->isEnabled());
    EXPECT_EQ(screen->pswTF()->typeText(std::string(20, 'x')), 14u);  // at most 20 characters
    next();
    EXPECT_EQ(alertMessage(), Screen::kPasswordsDiffer);
    EXPECT_EQ(requestCount("member/member_password_update"), 0u);
    EXPECT_EQ(screen->currentStep(), 3);
}

TEST_F(SetLoginPassword, RefusedPasswordLeavesTheDigestAndTheStack) {
    toStepThree();
    service.reply("member/member_password_update", harness::reply("2003", "null", "验证码已失效"));
    screen->pswTF()->typeText("newpwd1");
    screen->cPswTF()->typeText("newpwd1");
    next();
    EXPECT_TRUE(seesError("验证码已失效"));
    EXPECT_EQ(screen->currentStep(), 3);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "PCMNewPSWViewController"}));
    EXPECT_EQ(GlobalUtils::getPwd(), StringCommon::md5(kOldPassword));
    EXPECT_TRUE(pf::UserDefaults::standard().boolForKey(Screen::kIsLoginPasswordKey));
}

}  // namespace

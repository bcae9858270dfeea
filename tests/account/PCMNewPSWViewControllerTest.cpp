// The set-login-password screen: the SMS road through its three steps, the resend countdown, the
// next-button rules and the failures of each step.
#include "account/PCMNewPSWViewController.h"
#include "LoginPwdFixture.h"
#include "platform/foundation/Strings.h"

using namespace loginpwd_test;

namespace {

using Screen = PCMNewPSWViewController;

class SetLoginPassword : public LoginPwdTest {
protected:
    std::shared_ptr<Screen> screen;

    void SetUp() override {
        LoginPwdTest::SetUp();
        pf::UserDefaults::standard().setBool(Screen::kIsLoginPasswordKey, true);
        open();
    }
    void open() {
        nav->popToRootViewController(false);
        screen = std::make_shared<Screen>();
        screen->setTitleName("设置密码");
        push(screen, 0);
    }

    void next() {
        ASSERT_TRUE(enabled(Screen::kNextTitle));
        ASSERT_TRUE(d.tap(Screen::kNextTitle)) << d.lastError();
        d.pump(0.5);
    }
    int step() const { return selectedTab({Screen::kStepOneTitle, Screen::kStepTwoTitle, Screen::kStepThreeTitle}); }
    // The resend button of step 2, whatever its title says now.
    std::shared_ptr<pf::Button> resendButton() const {
        return buttonIn(screen->view(), [](const std::string& t) { return pf::contains(t, Screen::kResendTitle); });
    }
    std::string resendTitle() const { return titleOf(resendButton()); }
    bool resendEnabled() const { return enabled(resendButton()); }

    // Step 1 accepted: the code is sent to the member's number.
    void toStepTwo() {
        service.reply("member/sendValidaMsg", harness::reply("1000", "null", ""));
        ASSERT_TRUE(d.typeInto(Screen::kMobilePlaceholder, kMobile)) << d.lastError();
        next();
        ASSERT_EQ(step(), 2);
    }
    void toStepThree() {
        toStepTwo();
        service.reply("member/login", harness::reply("1000", R"({"memberId":"2002","mobile":"13800138000"})", ""));
        ASSERT_TRUE(d.typeInto(Screen::kCodePlaceholder, "123456")) << d.lastError();
        next();
        ASSERT_EQ(step(), 3);
    }
    void typePasswords(const std::string& password, const std::string& confirmation) {
        ASSERT_TRUE(d.typeInto(Screen::kPasswordPlaceholder, password)) << d.lastError();
        ASSERT_TRUE(d.typeInto(Screen::kConfirmPlaceholder, confirmation)) << d.lastError();
    }
};

TEST_F(SetLoginPassword, SmsRoadSetsThePasswordOfTheLoggedInMember) {
    EXPECT_TRUE(d.sees("设置密码"));
    EXPECT_EQ(step(), 1);
    ASSERT_NE(field(Screen::kMobilePlaceholder), nullptr);
    EXPECT_TRUE(field(Screen::kMobilePlaceholder)->isEditing());
    EXPECT_FALSE(enabled(Screen::kNextTitle));
    EXPECT_FALSE(d.sees(Screen::kCodePlaceholder));

    // Step 1: the code goes to the member's own number, purpose "back".
    toStepTwo();
    auto send = service.lastRequest("member/sendValidaMsg");
    ASSERT_TRUE(send);
    EXPECT_EQ(send->fields["mobile"].asString(), kMobile);
    EXPECT_EQ(send->fields["type"].asString(), "back");
    EXPECT_TRUE(seesSuccess(Screen::kCodeSent));
    EXPECT_FALSE(d.sees(Screen::kMobilePlaceholder));
    EXPECT_TRUE(d.sees(Screen::kCodePlaceholder));
    ASSERT_NE(field(Screen::kCodePlaceholder), nullptr);
    EXPECT_TRUE(field(Screen::kCodePlaceholder)->isEditing());
    EXPECT_FALSE(enabled(Screen::kNextTitle));
    EXPECT_EQ(resendTitle(), "(59)重新获取");
    EXPECT_FALSE(resendEnabled());
    d.pump(50);
    EXPECT_EQ(resendTitle(), "(09)重新获取");

    // Step 2: the code is checked by an SMS login; its reply names another member.
    service.reply("member/login", harness::reply("1000", R"({"memberId":"2002","mobile":"13800138000"})", ""));
    ASSERT_TRUE(d.typeInto(Screen::kCodePlaceholder, "1234567"));
    EXPECT_EQ(fieldText(Screen::kCodePlaceholder), "123456") << "six digits at most";
    ASSERT_NE(button(Screen::kNextTitle), nullptr);
    const double nextTop = button(Screen::kNextTitle)->frame().y();
    next();
    auto login = service.lastRequest("member/login");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->fields["mobile"].asString(), kMobile);
    EXPECT_EQ(login->fields["type"].asString(), "1");
    EXPECT_EQ(login->fields["code"].asString(), "123456");
    EXPECT_FALSE(login->fields.has("pwd"));
    EXPECT_EQ(step(), 3);
    EXPECT_TRUE(d.sees(Screen::kPasswordPlaceholder));
    EXPECT_TRUE(d.sees(Screen::kConfirmPlaceholder));
    EXPECT_FALSE(d.sees(Screen::kCodePlaceholder));
    ASSERT_NE(button(Screen::kNextTitle), nullptr);
    EXPECT_EQ(button(Screen::kNextTitle)->frame().y(), nextTop + 44) << "the button moves under the second field";
    d.pump(20);
    EXPECT_EQ(resendTitle(), "(09)重新获取") << "the accepted code stopped the countdown";
    EXPECT_EQ(GlobalUtils::getMemberId(), kMemberId);

    // Step 3: the new password, with the logged-in member's id.
    service.reply("member/member_password_update", harness::reply("1000", R"({"memberId":"2002"})", ""));
    typePasswords("newpwd1", "newpwd1");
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
    ASSERT_TRUE(d.typeInto(Screen::kMobilePlaceholder, "11111111111"));
    next();
    EXPECT_EQ(alertMessage(), "请输入正确的手机号");
    press("确认", 1);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(requestCount("member/sendValidaMsg"), 0u);

    const char* other = "13900139000";
    service.reply("member/sendValidaMsg", harness::reply("1000", "null", ""));
    service.reply("member/login", harness::reply("1000", R"({"memberId":"2002"})", ""));
    service.reply("member/member_password_update", harness::reply("1000", R"({"memberId":"2002"})", ""));
    retype(Screen::kMobilePlaceholder, other);
    next();
    ASSERT_EQ(step(), 2) << alertMessage();
    EXPECT_EQ(service.lastRequest("member/sendValidaMsg")->fields["mobile"].asString(), other);
    ASSERT_TRUE(d.typeInto(Screen::kCodePlaceholder, "123456"));
    next();
    ASSERT_EQ(step(), 3);
    typePasswords("newpwd1", "newpwd1");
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
        open();
        service.reply("member/sendValidaMsg", harness::reply("1000", "null", ""));
        ASSERT_TRUE(d.typeInto(Screen::kMobilePlaceholder, kMobile));
        next();
        service.reply("member/login", harness::reply("1000", data, ""));
        ASSERT_TRUE(d.typeInto(Screen::kCodePlaceholder, "123456"));
        next();
        ASSERT_EQ(step(), 3);
        typePasswords("newpwd1", "newpwd1");
        next();
        EXPECT_EQ(requestCount("member/member_password_update"), 0u);
        EXPECT_EQ(step(), 3);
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
    ASSERT_TRUE(d.typeInto(Screen::kMobilePlaceholder, kMobile));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        if (c.reply.isNil()) {
            service.drop("member/sendValidaMsg");
        } else {
            service.reply("member/sendValidaMsg", c.reply);
        }
        next();
        EXPECT_TRUE(seesError(c.shown)) << d.describe();
        EXPECT_EQ(step(), 1);
        EXPECT_FALSE(d.sees("努力加载中..."));
        d.pump(3);
    }
    // a reply without a code shows nothing
    service.reply("member/sendValidaMsg", json(R"({"result":{"code":"","msg":"静默"}})"));
    next();
    EXPECT_FALSE(d.sees("静默"));
    EXPECT_EQ(step(), 1);
}

TEST_F(SetLoginPassword, CountdownEndsAtZeroAndAResendSendsQuickLogin) {
    toStepTwo();
    d.pump(58);
    EXPECT_EQ(resendTitle(), "(01)重新获取");
    d.pump(1);
    EXPECT_EQ(resendTitle(), "重新获取");
    EXPECT_TRUE(resendEnabled());
    d.pump(5);
    EXPECT_EQ(resendTitle(), "重新获取") << "the countdown ended";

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
    EXPECT_TRUE(resendEnabled());
    ASSERT_TRUE(d.typeInto(Screen::kCodePlaceholder, "12"));
    ASSERT_NE(field(Screen::kCodePlaceholder), nullptr);
    EXPECT_TRUE(field(Screen::kCodePlaceholder)->tapClearButton());
    EXPECT_FALSE(resendEnabled());
    EXPECT_FALSE(enabled(Screen::kNextTitle));
}

TEST_F(SetLoginPassword, LeavingTheScreenStopsTheCountdown) {
    toStepTwo();
    d.pump(10);
    EXPECT_EQ(resendTitle(), "(49)重新获取");
    nav->popViewController(false);
    d.pump(5);
    EXPECT_EQ(resendTitle(), "(49)重新获取");
}

TEST_F(SetLoginPassword, NextButtonFollowsTheFieldLengths) {
    // pasting a whole number leaves the button as it was until the next edit
    ASSERT_NE(field(Screen::kMobilePlaceholder), nullptr);
    EXPECT_TRUE(field(Screen::kMobilePlaceholder)->pasteText(kMobile));
    EXPECT_FALSE(enabled(Screen::kNextTitle));
    retype(Screen::kMobilePlaceholder, "1380013800");
    EXPECT_FALSE(enabled(Screen::kNextTitle));
    ASSERT_TRUE(d.type("0"));
    EXPECT_TRUE(enabled(Screen::kNextTitle));
    ASSERT_TRUE(d.type("9"));  // a 12th digit is refused
    EXPECT_EQ(fieldText(Screen::kMobilePlaceholder), kMobile);
    ASSERT_TRUE(d.deleteBackward());
    EXPECT_FALSE(enabled(Screen::kNextTitle));

    retype(Screen::kMobilePlaceholder, "");
    toStepThree();
    // a wrong repeat is refused before anything is sent
    typePasswords("abcdef", "abcde");
    EXPECT_FALSE(enabled(Screen::kNextTitle));
    ASSERT_TRUE(d.type("g"));
    EXPECT_EQ(fieldText(Screen::kConfirmPlaceholder), "abcdeg");
    EXPECT_TRUE(enabled(Screen::kNextTitle));
    ASSERT_TRUE(d.typeInto(Screen::kPasswordPlaceholder, std::string(20, 'x')));
    EXPECT_EQ(fieldText(Screen::kPasswordPlaceholder), "abcdef" + std::string(14, 'x')) << "at most 20 characters";
    next();
    EXPECT_EQ(alertMessage(), "两次密码输入的不一样，请重新输入");
    EXPECT_EQ(requestCount("member/member_password_update"), 0u);
    EXPECT_EQ(step(), 3);
}

TEST_F(SetLoginPassword, RefusedPasswordLeavesTheDigestAndTheStack) {
    toStepThree();
    service.reply("member/member_password_update", harness::reply("2003", "null", "验证码已失效"));
    typePasswords("newpwd1", "newpwd1");
    next();
    EXPECT_TRUE(seesError("验证码已失效"));
    EXPECT_EQ(step(), 3);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "PCMNewPSWViewController"}));
    EXPECT_EQ(GlobalUtils::getPwd(), StringCommon::md5(kOldPassword));
    EXPECT_TRUE(pf::UserDefaults::standard().boolForKey(Screen::kIsLoginPasswordKey));
}

}  // namespace

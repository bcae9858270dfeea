// The registration and find-password sheet, and the registration-success card, raised by their
// routes as the screens raise them.
#include "LoginSheetFixture.h"

#include "account/CSRegisterView.h"
#include "account/LoginRecord.h"
#include "base/Router.h"
#include "core/GlobalUtils+Member.h"
#include "platform/foundation/NotificationCenter.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

constexpr const char* kOk = R"({"result":{"code":"1000","msg":"ok"}})";
constexpr const char* kFinalReply = R"({"result":{"code":"1000","msg":"ok"},"data":{
    "memberId":"M7","mobile":"13800138000","mrgrade":"1","regisNum":"88","lognum":"1","isAdmin":"0"}})";

}  // namespace

class RegisterSheet : public LoginSheetTest {
protected:
    using LoginSheetTest::LoginSheetTest;

    int successes = 0;
    std::shared_ptr<PCMAccountModel> member;

    // Asks for the sheet as a screen does; the sheet up, held weakly.
    std::weak_ptr<pf::View> raise(const std::string& status) {
        Router::perform(Contracts::kRegisterSheet, {.status = status}, screen, [this](const Contracts::LoggedIn& login) {
            ++successes;
            member = login.member;
        });
        d.pump(0);
        return holder(CSRegisterView::kMobilePlaceholder, "CSRegisterView");
    }
    // Closes the sheet as a person does: a tap on the dimmed background beside the card.
    void closeSheet() {
        ASSERT_TRUE(d.tapAt(pf::Point(3, 3)));
        d.pump(0);
    }
    // The main button under the pages, whichever title it shows.
    std::shared_ptr<pf::Button> mainButton() const {
        for (const char* title : {"获取验证码", "找回密码", "确定"}) {
            if (auto b = d.findAs<pf::Button>(title)) return b;
        }
        return nullptr;
    }
    std::string mainTitle() const { return titleOf(mainButton()); }
    bool mainEnabled() const { return enabled(mainButton()); }
    // The resend countdown beside the number ("" when none shows).
    std::string countdown() const {
        auto label = d.findContaining("秒后重新获取");
        return label ? label->displayText() : "";
    }
    // Which page of the card shows: 1 the number and the code, 2 the new password.
    int page() const {
        const bool first = d.sees(CSRegisterView::kCodePlaceholder);
        const bool second = d.sees(CSRegisterView::kPwdPlaceholder);
        return first && !second ? 1 : second && !first ? 2 : 0;
    }

    // Number typed and the code requested.
    void requestCode(const std::string& title = "获取验证码") {
        ASSERT_TRUE(d.typeInto(CSRegisterView::kMobilePlaceholder, "13800138000")) << d.lastError();
        ASSERT_TRUE(d.tap(title)) << d.lastError() << d.describe();
        d.pump(0.1);
    }
};

TEST_F(RegisterSheet, RegistrationRoadEndsLoggedIn) {
    service.reply("member/sendMobile", json(kOk));
    service.reply("member/sendValidaMsg", json(kOk));
    service.reply("member/validMsgCode", json(kOk));
    service.reply("member/member_password_update", json(kFinalReply));
    std::weak_ptr<pf::View> weak = raise("0");
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(page(), 1);
    requestCode();
    EXPECT_EQ(service.lastRequest("member/sendMobile")->fields["mobile"].toString(), "13800138000");
    auto sms = service.lastRequest("member/sendValidaMsg");
    ASSERT_TRUE(sms);
    EXPECT_EQ(sms->fields["type"].toString(), "regist");
    EXPECT_EQ(sms->fields["mobile"].toString(), "13800138000");
    EXPECT_TRUE(d.sees("短信发送成功"));
    EXPECT_EQ(noticeIcon("短信发送成功"), ProgressOverlayPCM::kSuccessIcon);
    EXPECT_EQ(countdown(), "59秒后重新获取");
    EXPECT_FALSE(mainEnabled());
    ASSERT_NE(field(CSRegisterView::kCodePlaceholder), nullptr);
    EXPECT_TRUE(field(CSRegisterView::kCodePlaceholder)->isFirstResponder());

    d.pump(10);
    EXPECT_EQ(countdown(), "49秒后重新获取");
    auto countdownLabel = d.findContaining("秒后重新获取");  // read again once its page has gone
    ASSERT_TRUE(countdownLabel);
    ASSERT_TRUE(d.type("12345"));
    EXPECT_EQ(service.requestCount("member/validMsgCode"), 0u);
    ASSERT_TRUE(d.type("67"));
    EXPECT_EQ(fieldText(CSRegisterView::kCodePlaceholder), "123456") << "six digits at most";
    d.pump(0.5);
    auto check = service.lastRequest("member/validMsgCode");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->fields["code"].toString(), "123456");
    EXPECT_EQ(check->fields["mobile"].toString(), "13800138000");
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(mainTitle(), "确定");
    const std::string frozen = countdownLabel->displayText();
    d.pump(5);
    EXPECT_EQ(countdownLabel->displayText(), frozen) << "the countdown stopped";

    ASSERT_TRUE(d.typeInto(CSRegisterView::kPwdPlaceholder, "abc12")) << d.lastError();
    EXPECT_FALSE(mainEnabled());
    ASSERT_TRUE(d.type("3"));
    EXPECT_TRUE(mainEnabled());
    ASSERT_TRUE(d.tap("确定")) << d.lastError();
    d.pump(0.5);

    auto update = service.lastRequest("member/member_password_update");
    ASSERT_TRUE(update);
    EXPECT_EQ(update->fields["mobile"].toString(), "13800138000");
    EXPECT_EQ(update->fields["pwd"].toString(), "abc123");
    EXPECT_EQ(update->fields["code"].toString(), "123456");
    EXPECT_EQ(update->fields["memberId"].toString(), "");
    EXPECT_TRUE(d.sees("注册成功"));
    EXPECT_FALSE(d.sees(CSRegisterView::kMobilePlaceholder));
    d.pump(1);
    EXPECT_TRUE(weak.expired()) << "closed and released";
    EXPECT_EQ(successes, 1);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->memberId, "M7");
    EXPECT_EQ(text("usermemberid"), "M7");
    EXPECT_EQ(text("regisNumber"), "88");
    EXPECT_EQ(text("tempMobile"), "13800138000");
    EXPECT_TRUE(defaults().boolForKey("singalPoint"));
    EXPECT_TRUE(GlobalUtils::isUserLogin());
    EXPECT_TRUE(service.waitForRequest("member/detailsMember"));
    EXPECT_EQ(service.requestCount("member/detailsSecurity"), 0u);
    EXPECT_EQ(service.requestCount("telephony/registerMachine"), 0u);

    // The next request raises a new sheet.
    raise("0");
    EXPECT_EQ(mainTitle(), "获取验证码");
    EXPECT_EQ(fieldText(CSRegisterView::kMobilePlaceholder), "");
}

TEST_F(RegisterSheet, FindPasswordRoadUsesTheBackCodeAndLogsInSilently) {
    service.reply("member/sendValidaMsg", json(kOk));
    service.reply("member/validMsgCode", json(kOk));
    service.reply("member/member_password_update", json(kFinalReply));
    raise("1");
    requestCode();
    EXPECT_EQ(service.requestCount("member/sendMobile"), 0u);
    EXPECT_EQ(service.lastRequest("member/sendValidaMsg")->fields["type"].toString(), "back");
    EXPECT_TRUE(d.sees("短信已发送"));
    EXPECT_EQ(mainTitle(), "找回密码");
    ASSERT_TRUE(d.type("654321"));
    d.pump(0.5);
    ASSERT_EQ(page(), 2);
    ASSERT_TRUE(d.typeInto(CSRegisterView::kPwdPlaceholder, "newpass1"));
    ASSERT_TRUE(d.tap("确定"));
    d.pump(0.5);
    EXPECT_EQ(service.lastRequest("member/member_password_update")->fields["pwd"].toString(), "newpass1");
    EXPECT_FALSE(d.sees("注册成功"));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(text("usermemberid"), "M7");
}

TEST_F(RegisterSheet, ResendCountdownRunsFiftyNineSecondsAndKeepsTheButtonDisabled) {
    service.reply("member/sendValidaMsg", json(kOk));
    raise("1");
    requestCode();
    d.pump(30);
    EXPECT_EQ(countdown(), "29秒后重新获取");
    // An edit of the number enables the button; the next tick disables it again.
    ASSERT_TRUE(d.typeInto("13800138000", ""));
    ASSERT_TRUE(d.deleteBackward());
    ASSERT_TRUE(d.type("0"));
    EXPECT_TRUE(mainEnabled());
    d.pump(1);
    EXPECT_FALSE(mainEnabled());
    d.pump(27);  // 58 s after the start
    EXPECT_EQ(countdown(), "01秒后重新获取");
    EXPECT_FALSE(mainEnabled());
    d.pump(1);  // 59 s
    EXPECT_EQ(countdown(), "");
    EXPECT_TRUE(mainEnabled());
    EXPECT_EQ(mainTitle(), "获取验证码");
    d.pump(5);
    EXPECT_EQ(countdown(), "") << "the countdown ended";
    EXPECT_EQ(page(), 1);
}

TEST_F(RegisterSheet, RegisteredNumberTurnsTheSheetIntoFindPassword) {
    service.reply("member/sendMobile", json(R"({"result":{"code":"1001","msg":"该手机号已注册"}})"));
    service.reply("member/sendValidaMsg", json(kOk));
    raise("0");
    requestCode();
    EXPECT_TRUE(d.sees("该手机号已注册"));
    EXPECT_EQ(noticeIcon("该手机号已注册"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(mainTitle(), "找回密码");
    EXPECT_EQ(service.requestCount("member/sendValidaMsg"), 0u);
    EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
    d.pump(3);
    ASSERT_TRUE(d.tap("找回密码"));
    d.pump(0.1);
    EXPECT_EQ(service.lastRequest("member/sendValidaMsg")->fields["type"].toString(), "back");
    EXPECT_EQ(service.requestCount("member/sendMobile"), 1u);
}

TEST_F(RegisterSheet, CodeRefusalsShowTheirTextsWithoutCountdown) {
    struct Case {
        const char* status;
        const char* reply;
        const char* text;
    };
    const Case cases[] = {
        {"0", R"({"result":{"code":"1002","msg":"x"}})", "该手机号已经被注册过"},
        {"1", R"({"result":{"code":"1002","msg":"x"}})", "必须先注册才能找回密码"},
        {"1", R"({"result":{"code":"3001","msg":"发送过于频繁"}})", "发送过于频繁"},
    };
    service.reply("member/sendMobile", json(kOk));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        service.reply("member/sendValidaMsg", json(c.reply));
        raise(c.status);
        requestCode();
        EXPECT_TRUE(d.sees(c.text)) << d.describe();
        EXPECT_EQ(noticeIcon(c.text), ProgressOverlayPCM::kErrorIcon);
        EXPECT_EQ(countdown(), "");
        EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
        EXPECT_EQ(page(), 1);
        closeSheet();
        d.pump(4);
    }
}

TEST_F(RegisterSheet, WrongCodeIsClearedAndTransportFailuresShowTheConnectionError) {
    service.reply("member/sendValidaMsg", json(kOk));
    service.reply("member/validMsgCode", json(R"({"result":{"code":"2002","msg":"验证码错误"}})"));
    raise("1");
    requestCode();
    ASSERT_TRUE(d.typeInto(CSRegisterView::kCodePlaceholder, "111111"));
    d.pump(0.5);
    EXPECT_TRUE(d.sees("验证码错误"));
    EXPECT_EQ(noticeIcon("验证码错误"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(fieldText(CSRegisterView::kCodePlaceholder), "");
    EXPECT_EQ(page(), 1);

    service.drop("member/validMsgCode");
    ASSERT_TRUE(d.typeInto(CSRegisterView::kCodePlaceholder, "222222"));
    d.pump(0.5);
    EXPECT_TRUE(d.sees("连接异常，请检查您的网络或稍后再试"));
    EXPECT_EQ(page(), 1);
    d.pump(3);
    ASSERT_FALSE(d.sees("连接异常，请检查您的网络或稍后再试")) << "the notice has gone, so the next one is the step's own";

    // Another sheet, once the countdown of this one has ended and it is closed.
    d.pump(60);
    closeSheet();
    raise("0");
    service.drop("member/sendMobile");
    ASSERT_TRUE(d.typeInto(CSRegisterView::kMobilePlaceholder, "13900000000"));
    ASSERT_TRUE(d.tapView(mainButton()));
    d.pump(0.5);
    EXPECT_EQ(service.requestCount("member/sendMobile"), 1u);
    EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
    EXPECT_EQ(noticeIcon("连接异常，请检查您的网络或稍后再试"), ProgressOverlayPCM::kErrorIcon);
}

TEST_F(RegisterSheet, NumberChecksStopStepOne) {
    raise("0");
    // The main button takes a tap before the first edit.
    ASSERT_TRUE(d.tapView(mainButton()));
    d.pump(0);
    EXPECT_EQ(alertMessage(), "请输入手机号");
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);
    ASSERT_TRUE(d.typeInto(CSRegisterView::kMobilePlaceholder, "12345678901"));
    ASSERT_TRUE(mainEnabled());
    ASSERT_TRUE(d.tapView(mainButton()));
    d.pump(0);
    EXPECT_EQ(alertMessage(), "请输入有效的手机号");
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(), 0u);
}

// The main button asks for a code only with a number of exactly 11 digits; the code field takes six.
TEST_F(RegisterSheet, TheCodeButtonWaitsForElevenDigits) {
    raise("0");
    auto button = mainButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(d.typeInto(CSRegisterView::kMobilePlaceholder, "1380013800"));
    EXPECT_FALSE(button->isEnabled());
    d.tap("获取验证码");  // a disabled button takes no tap
    d.pump(0.5);
    EXPECT_EQ(service.requestCount(), 0u);
    ASSERT_TRUE(d.type("0"));
    EXPECT_TRUE(button->isEnabled());
    ASSERT_TRUE(d.deleteBackward());
    EXPECT_FALSE(button->isEnabled());

    ASSERT_TRUE(d.typeInto(CSRegisterView::kCodePlaceholder, "1234567"));
    EXPECT_EQ(fieldText(CSRegisterView::kCodePlaceholder), "123456");
}

TEST_F(RegisterSheet, ClosingDuringTheCountdownKeepsTheSheetForTheNextRaise) {
    service.reply("member/sendValidaMsg", json(kOk));
    std::weak_ptr<pf::View> first = raise("1");
    requestCode();
    closeSheet();
    EXPECT_FALSE(d.sees(CSRegisterView::kCodePlaceholder));
    EXPECT_FALSE(first.expired()) << "kept while the countdown runs";
    d.pump(20);
    // Asked for again (even for another purpose), the same sheet shows as it was left.
    auto again = raise("0");
    EXPECT_EQ(again.lock(), first.lock());
    EXPECT_TRUE(d.sees("13800138000"));
    EXPECT_EQ(countdown(), "39秒后重新获取");
    EXPECT_EQ(mainTitle(), "找回密码");
    d.pump(40);
    closeSheet();
    d.pump(1);
    EXPECT_TRUE(first.expired()) << "a closing after the countdown lets it go";
}

TEST_F(RegisterSheet, LoginLinkClosesAndAsksForTheLoginSheet) {
    std::weak_ptr<pf::View> sheet = raise("0");
    int posts = 0;
    int token = 0;
    pf::NotificationCenter::defaultCenter().addObserver(&token, CSRegisterView::kLoginNotification,
                                                        [&](const pf::Notification&) { ++posts; });
    ASSERT_TRUE(d.tap(CSRegisterView::kLoginLink));
    pf::NotificationCenter::defaultCenter().removeObserver(&token);
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(d.sees(CSRegisterView::kMobilePlaceholder));
    d.pump(1);
    EXPECT_TRUE(sheet.expired());
}

TEST_F(LoginSheetTest, RegistrationCardCountsFiveSecondsAndCloses) {
    ASSERT_TRUE(Router::perform(Contracts::kRegistrationCard, {.number = "1024"}, screen));
    d.pump(0);
    EXPECT_TRUE(d.sees("注册成功"));
    EXPECT_TRUE(d.sees("您是第 1024 位注册用户"));
    std::vector<std::string> shown;
    for (const char* seconds : {"5s", "4s", "3s", "2s", "1s"}) {
        if (d.sees(seconds)) shown.push_back(seconds);
        d.pump(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5s", "4s", "3s", "2s", "1s"}));
    EXPECT_FALSE(d.sees("注册成功"));
    for (const auto& v : d.visibleViews()) EXPECT_NE(v->typeName(), "PCMRegisterView") << "the card let go";
}

// The card rises to a quarter of the screen when the keyboard would cover its main button
// (on 320 × 480), and stays where it is when there is room (414 × 736).
class RegisterSheetOnDevice : public RegisterSheet, public ::testing::WithParamInterface<pf::DeviceProfile> {
protected:
    RegisterSheetOnDevice() : RegisterSheet(device(GetParam())) {}
    // The card: the view of the sheet holding the number field.
    std::shared_ptr<pf::View> card() const {
        for (auto v = d.find(CSRegisterView::kMobilePlaceholder); v; v = v->superview()) {
            if (v->superview() && v->superview()->typeName() == "CSRegisterView") return v;
        }
        return nullptr;
    }
};

TEST_P(RegisterSheetOnDevice, TheCardRisesOnlyWhenTheKeyboardWouldCoverTheButton) {
    const double height = d.window()->bounds().height();
    const bool rises = height < 500;
    raise("0");
    auto card = this->card();
    ASSERT_TRUE(card);
    const double rest = card->center().y;
    ASSERT_TRUE(d.typeInto(CSRegisterView::kMobilePlaceholder, "1")) << d.lastError();
    d.pump(1);
    EXPECT_DOUBLE_EQ(card->center().y, rises ? height * 0.25 : rest);
}

INSTANTIATE_TEST_SUITE_P(Screens, RegisterSheetOnDevice,
                         ::testing::Values(pf::DeviceProfile::Screen320x480, pf::DeviceProfile::Screen414x736));

// The registration and find-password sheet, and the registration-success card.
#include "LoginSheetFixture.h"

#include "account/CSRegisterView.h"
#include "account/LoginRecord.h"
#include "account/PCMRegisterView.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMAccountModel.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "widgets/DKTextField.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

constexpr const char* kOk = R"({"result":{"code":"1000","msg":"ok"}})";
constexpr const char* kFinalReply = R"({"result":{"code":"1000","msg":"ok"},"data":{
    "memberId":"M7","mobile":"13800138000","mrgrade":"1","regisNum":"88","lognum":"1","isAdmin":"0"}})";

}  // namespace

class RegisterSheet : public LoginSheetTest {
protected:
    int removals = 0;
    int successes = 0;
    pf::Value successData;

    std::shared_ptr<CSRegisterView> raise(const std::string& status) {
        auto sheet = CSRegisterView::initWithMaskViewWithVc(screen, status);
        sheet->setRemoveFromeSuperAndSetNullBlock([this](CSRegisterView&) { ++removals; });
        sheet->showView();
        sheet->setLoginSuccessBlock([this](const std::shared_ptr<PCMAccountModel>& member) {
            ++successes;
            successData = member->toDictionary();
        });
        d.pump(0);
        return sheet;
    }
    std::string mainTitle(const CSRegisterView& sheet) const { return sheet.loginAndCheckBtn()->currentTitle(); }
    std::string countdown(const CSRegisterView& sheet) const { return sheet.timeLabel()->text(); }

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
    std::weak_ptr<CSRegisterView> weak;
    {
        auto sheet = raise("0");
        weak = sheet;
        requestCode();
        EXPECT_EQ(service.lastRequest("member/sendMobile")->fields["mobile"].toString(), "13800138000");
        auto sms = service.lastRequest("member/sendValidaMsg");
        ASSERT_TRUE(sms);
        EXPECT_EQ(sms->fields["type"].toString(), "regist");
        EXPECT_EQ(sms->fields["mobile"].toString(), "13800138000");
        EXPECT_TRUE(d.sees("短信发送成功"));
        EXPECT_EQ(noticeIcon("短信发送成功"), ProgressOverlayPCM::kSuccessIcon);
        EXPECT_EQ(countdown(*sheet), "59秒后重新获取");
        EXPECT_FALSE(sheet->loginAndCheckBtn()->isEnabled());
        EXPECT_TRUE(sheet->checkTF()->isFirstResponder());

        d.pump(10);
        EXPECT_EQ(countdown(*sheet), "49秒后重新获取");
        ASSERT_TRUE(d.type("12345"));
        EXPECT_EQ(service.requestCount("member/validMsgCode"), 0u);
        ASSERT_TRUE(d.type("67"));
        EXPECT_EQ(sheet->checkTF()->text(), "123456") << "six digits at most";
        d.pump(0.5);
        auto check = service.lastRequest("member/validMsgCode");
        ASSERT_TRUE(check);
        EXPECT_EQ(check->fields["code"].toString(), "123456");
        EXPECT_EQ(check->fields["mobile"].toString(), "13800138000");
        EXPECT_EQ(sheet->index(), 2);
        EXPECT_EQ(mainTitle(*sheet), "确定");
        EXPECT_EQ(sheet->runTimerNum(), 0);
        EXPECT_DOUBLE_EQ(sheet->scrollView()->contentOffset().x, sheet->scrollView()->frame().width());
        std::string frozen = countdown(*sheet);
        d.pump(5);
        EXPECT_EQ(countdown(*sheet), frozen) << "the countdown stopped";

        ASSERT_TRUE(d.typeInto(CSRegisterView::kPwdPlaceholder, "abc12")) << d.lastError();
        EXPECT_FALSE(sheet->loginAndCheckBtn()->isEnabled());
        ASSERT_TRUE(d.type("3"));
        EXPECT_TRUE(sheet->loginAndCheckBtn()->isEnabled());
        ASSERT_TRUE(d.tap("确定")) << d.lastError();
        d.pump(0.5);
    }
    auto update = service.lastRequest("member/member_password_update");
    ASSERT_TRUE(update);
    EXPECT_EQ(update->fields["mobile"].toString(), "13800138000");
    EXPECT_EQ(update->fields["pwd"].toString(), "abc123");
    EXPECT_EQ(update->fields["code"].toString(), "123456");
    EXPECT_EQ(update->fields["memberId"].toString(), "");
    EXPECT_TRUE(d.sees("注册成功"));
    EXPECT_TRUE(weak.expired()) << "closed and released";
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(successData["memberId"].toString(), "M7");
    EXPECT_EQ(text("usermemberid"), "M7");
    EXPECT_EQ(text("regisNumber"), "88");
    EXPECT_EQ(text("tempMobile"), "13800138000");
    EXPECT_TRUE(defaults().boolForKey("singalPoint"));
    EXPECT_TRUE(GlobalUtils::isUserLogin());
    EXPECT_TRUE(service.waitForRequest("member/detailsMember"));
    EXPECT_EQ(service.requestCount("member/detailsSecurity"), 0u);
    EXPECT_EQ(service.requestCount("telephony/registerMachine"), 0u);
}

TEST_F(RegisterSheet, FindPasswordRoadUsesTheBackCodeAndLogsInSilently) {
    service.reply("member/sendValidaMsg", json(kOk));
    service.reply("member/validMsgCode", json(kOk));
    service.reply("member/member_password_update", json(kFinalReply));
    auto sheet = raise("1");
    requestCode();
    EXPECT_EQ(service.requestCount("member/sendMobile"), 0u);
    EXPECT_EQ(service.lastRequest("member/sendValidaMsg")->fields["type"].toString(), "back");
    EXPECT_TRUE(d.sees("短信已发送"));
    EXPECT_EQ(mainTitle(*sheet), "找回密码");
    ASSERT_TRUE(d.type("654321"));
    d.pump(0.5);
    ASSERT_EQ(sheet->index(), 2);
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
    auto sheet = raise("1");
    requestCode();
    d.pump(30);
    EXPECT_EQ(countdown(*sheet), "29秒后重新获取");
    // An edit of the number enables the button; the next tick disables it again.
    ASSERT_TRUE(d.typeInto("13800138000", ""));
    ASSERT_TRUE(d.deleteBackward());
    ASSERT_TRUE(d.type("0"));
    EXPECT_TRUE(sheet->loginAndCheckBtn()->isEnabled());
    d.pump(1);
    EXPECT_FALSE(sheet->loginAndCheckBtn()->isEnabled());
    d.pump(27);  // 58 s after the start
    EXPECT_EQ(countdown(*sheet), "01秒后重新获取");
    EXPECT_FALSE(sheet->loginAndCheckBtn()->isEnabled());
    d.pump(1);  // 59 s
    EXPECT_EQ(countdown(*sheet), "");
    EXPECT_TRUE(sheet->loginAndCheckBtn()->isEnabled());
    EXPECT_EQ(mainTitle(*sheet), "获取验证码");
    EXPECT_EQ(sheet->runTimerNum(), 0);
}

TEST_F(RegisterSheet, RegisteredNumberTurnsTheSheetIntoFindPassword) {
    service.reply("member/sendMobile", json(R"({"result":{"code":"1001","msg":"该手机号已注册"}})"));
    service.reply("member/sendValidaMsg", json(kOk));
    auto sheet = raise("0");
    requestCode();
    EXPECT_TRUE(d.sees("该手机号已注册"));
    EXPECT_EQ(noticeIcon("该手机号已注册"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(sheet->status(), "1");
    EXPECT_EQ(mainTitle(*sheet), "找回密码");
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
        auto sheet = raise(c.status);
        requestCode();
        EXPECT_TRUE(d.sees(c.text)) << d.describe();
        EXPECT_EQ(noticeIcon(c.text), ProgressOverlayPCM::kErrorIcon);
        EXPECT_EQ(countdown(*sheet), "");
        EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
        EXPECT_EQ(sheet->index(), 1);
        sheet->dismissView();
        d.pump(4);
    }
}

TEST_F(RegisterSheet, WrongCodeIsClearedAndTransportFailuresShowTheConnectionError) {
    service.reply("member/sendValidaMsg", json(kOk));
    service.reply("member/validMsgCode", json(R"({"result":{"code":"2002","msg":"验证码错误"}})"));
    auto sheet = raise("1");
    requestCode();
    ASSERT_TRUE(d.typeInto(CSRegisterView::kCodePlaceholder, "111111"));
    d.pump(0.5);
    EXPECT_TRUE(d.sees("验证码错误"));
    EXPECT_EQ(noticeIcon("验证码错误"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(sheet->checkTF()->text(), "");
    EXPECT_EQ(sheet->index(), 1);

    service.drop("member/validMsgCode");
    ASSERT_TRUE(d.typeInto(CSRegisterView::kCodePlaceholder, "222222"));
    d.pump(0.5);
    EXPECT_TRUE(d.sees(LoginRecord::kConnectionError));
    EXPECT_EQ(sheet->index(), 1);
    d.pump(3);
    ASSERT_FALSE(d.sees(LoginRecord::kConnectionError)) << "the notice has gone, so the next one is the step's own";

    auto other = raise("0");
    service.drop("member/sendMobile");
    ASSERT_TRUE(d.typeInto(CSRegisterView::kMobilePlaceholder, "13900000000"));
    ASSERT_TRUE(d.tapView(other->loginAndCheckBtn()));
    d.pump(0.5);
    EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
    EXPECT_EQ(noticeIcon(LoginRecord::kConnectionError), ProgressOverlayPCM::kErrorIcon);
}

TEST_F(RegisterSheet, NumberChecksStopStepOne) {
    auto sheet = raise("0");
    for (auto [number, message] : {std::pair{"", "请输入手机号"}, std::pair{"12345678901", "请输入有效的手机号"}}) {
        SCOPED_TRACE(message);
        sheet->phoneNumberTF()->setText(number);
        sheet->loginBtnClick();
        d.pump(0);
        EXPECT_EQ(alertMessage(), message);
        ASSERT_TRUE(d.pressAlertButton("确认"));
        d.pump(1);
    }
    EXPECT_EQ(service.requestCount(), 0u);
}

// The main button asks for a code only with a number of exactly 11 digits; the code field takes six.
TEST_F(RegisterSheet, TheCodeButtonWaitsForElevenDigits) {
    auto sheet = raise("0");
    auto button = sheet->loginAndCheckBtn();
    ASSERT_TRUE(d.typeInto(CSRegisterView::kMobilePlaceholder, "1380013800"));
    EXPECT_FALSE(button->isEnabled());
    d.tap("获取验证码");  // a disabled button takes no tap
    d.pump(0.5);
    EXPECT_EQ(service.requestCount(), 0u);
    ASSERT_TRUE(d.type("0"));
    EXPECT_TRUE(button->isEnabled());
    ASSERT_TRUE(d.deleteBackward());
    EXPECT_FALSE(button->isEnabled());

    EXPECT_EQ(sheet->checkTF()->typeText("1234567"), 6u);
    EXPECT_EQ(sheet->checkTF()->text(), "123456");
}

TEST_F(RegisterSheet, ClosingDuringTheCountdownKeepsTheSheetForTheNextRaise) {
    service.reply("member/sendValidaMsg", json(kOk));
    auto sheet = raise("1");
    requestCode();
    ASSERT_TRUE(d.tapAt(pf::Point(3, 3)));
    d.pump(0);
    EXPECT_FALSE(d.sees(CSRegisterView::kCodePlaceholder));
    EXPECT_EQ(removals, 0) << "the raiser keeps the sheet while the countdown runs";
    d.pump(20);
    sheet->showView();
    d.pump(0);
    EXPECT_TRUE(d.sees("13800138000"));
    EXPECT_EQ(countdown(*sheet), "39秒后重新获取");
    EXPECT_EQ(mainTitle(*sheet), "找回密码");
    d.pump(40);
    sheet->dismissView();
    EXPECT_EQ(removals, 1);
}

TEST_F(RegisterSheet, LoginLinkClosesAndAsksForTheLoginSheet) {
    auto sheet = raise("0");
    int posts = 0;
    int token = 0;
    pf::NotificationCenter::defaultCenter().addObserver(&token, CSRegisterView::kLoginNotification,
                                                        [&](const pf::Notification&) { ++posts; });
    ASSERT_TRUE(d.tap(CSRegisterView::kLoginLink));
    pf::NotificationCenter::defaultCenter().removeObserver(&token);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(d.sees(CSRegisterView::kMobilePlaceholder));
}

TEST_F(LoginSheetTest, RegistrationCardCountsFiveSecondsAndCloses) {
    auto card = PCMRegisterView::initWithNSString("1024");
    card->showInView();
    std::weak_ptr<PCMRegisterView> weak = card;
    card.reset();
    d.pump(0);
    EXPECT_TRUE(d.sees("注册成功"));
    EXPECT_TRUE(d.sees("您是第 1024 位注册用户"));
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        auto c = weak.lock();
        ASSERT_TRUE(c);
        shown.push_back(c->countdownLabel()->text());
        c.reset();
        d.pump(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5s", "4s", "3s", "2s", "1s"}));
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(d.sees("注册成功"));
}

// The card rises to a quarter of the screen when the keyboard would cover its main button
// (on 320 × 480), and stays where it is when there is room (414 × 736).
TEST(RegisterSheetKeyboard, TheCardRisesOnlyWhenTheKeyboardWouldCoverTheButton) {
    struct Case {
        pf::DeviceProfile device;
        double height;
        bool rises;
    };
    for (const Case& c : {Case{pf::DeviceProfile::Screen320x480, 480, true},
                          Case{pf::DeviceProfile::Screen414x736, 736, false}}) {
        SCOPED_TRACE(c.height);
        pf::ScreenDriver::Options options;
        options.device = c.device;
        pf::ScreenDriver d(options);
        auto host = std::make_shared<BaseViewController>();
        d.showScreen(host);
        d.pump(1);
        auto sheet = CSRegisterView::initWithMaskViewWithVc(host, "0");
        sheet->showView();
        d.pump(0);
        auto card = sheet->registerView();
        const double rest = card->center().y;
        ASSERT_TRUE(d.typeInto(CSRegisterView::kMobilePlaceholder, "1")) << d.lastError();
        d.pump(1);
        EXPECT_DOUBLE_EQ(card->center().y, c.rises ? c.height * 0.25 : rest);
        sheet->dismissView();
        d.pump(1);
    }
}

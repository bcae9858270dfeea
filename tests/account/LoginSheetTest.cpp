// The login sheet: field rules and checks, the login road, refusals and failures, the security
// details, and the register / find-password links.
#include "LoginSheetFixture.h"

#include <algorithm>
#include <optional>

#include "account/CSMaskView.h"
#include "base/Router.h"
#include "account/LoginRecord.h"
#include "account/LoginView.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/GlobalUtils+Device.h"
#include "core/NotificationManager.h"
#include "core/PCMAccountModel.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/vendor/Analytics.h"
#include "widgets/DKTextField.h"
#include "widgets/ProgressOverlayPCM.h"
#include "support/HostileInput.h"

namespace {

constexpr const char* kLoginReply = R"({"result":{"code":"1000","msg":"登录成功"},"data":{
    "memberId":"M100","mobile":"13800138000","mrgrade":"3","regisNum":1024,"createtime":"2025-03-01",
    "isAdmin":0,"lognum":1,"totalScore":1200,"totalAmount":5.5,"pwd":"e99a18c428cb38d5f260853678922e03"}})";

}  // namespace

class LoginSheet : public LoginSheetTest {
protected:
    using LoginSheetTest::LoginSheetTest;

    // Raises the sheet as a screen does (its route); the sheet on screen, held weakly.
    std::weak_ptr<pf::View> raise(int* successes = nullptr, std::shared_ptr<PCMAccountModel>* member = nullptr) {
        Router::perform(Contracts::kLogin, {}, screen, [successes, member](const Contracts::LoggedIn& login) {
            if (successes) ++*successes;
            if (member) *member = login.member;
        });
        d.pump(0);
        return sheet();
    }
    std::shared_ptr<pf::View> sheet() const { return holder(LoginView::kPhonePlaceholder, "CSMaskView"); }
    std::shared_ptr<pf::View> card() const { return holder(LoginView::kPhonePlaceholder, "LoginView"); }
    std::shared_ptr<pf::Button> loginButton() const { return d.findAs<pf::Button>("登录"); }
    // Closes the sheet as a person does: a tap on the dimmed background beside the card.
    void closeSheet() {
        ASSERT_TRUE(d.tapAt(pf::Point(5, 5)));
        d.pump(0);
    }
    void typeCredentials(const std::string& mobile, const std::string& pwd) {
        ASSERT_TRUE(d.typeInto(LoginView::kPhonePlaceholder, mobile)) << d.lastError();
        ASSERT_TRUE(d.typeInto(LoginView::kPwdPlaceholder, pwd)) << d.lastError();
    }
};

TEST_F(LoginSheet, SuccessfulLoginStoresTheMemberRunsTheContinuationOnceAndRegistersTheDevice) {
    service.reply("member/login", json(kLoginReply));
    service.reply("member/detailsSecurity",
                  json(R"({"result":{"code":"1000"},"data":{"paymentCode":"abc","isOnoff":"1",
                           "gesturesPassword":null,"isGesture":"0"}})"));
    service.reply("telephony/registerMachine", json(R"({"result":{"code":"1000"}})"));
    int successes = 0;
    std::shared_ptr<PCMAccountModel> member;
    std::weak_ptr<pf::View> weakSheet = raise(&successes, &member);
    ASSERT_FALSE(weakSheet.expired());
    typeCredentials("13800138000", "abc123");
    ASSERT_TRUE(d.tap("登录")) << d.lastError();
    d.pump(1);

    auto login = service.lastRequest("member/login");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->fields["mobile"].toString(), "13800138000");
    EXPECT_EQ(login->fields["type"].toString(), "0");
    EXPECT_EQ(login->fields["pwd"].toString(), "abc123");
    EXPECT_FALSE(login->fields.has("code"));

    EXPECT_EQ(successes, 1);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->memberId, "M100");
    EXPECT_EQ(member->mobile, "13800138000");
    EXPECT_TRUE(weakSheet.expired()) << "the sheet is removed and released";
    EXPECT_FALSE(d.sees(LoginView::kPhonePlaceholder));

    EXPECT_TRUE(defaults().boolForKey("logintype"));
    EXPECT_EQ(text("rank"), "3");
    EXPECT_EQ(text("regisNumber"), "1024");
    EXPECT_EQ(text("createTime"), "2025-03-01");
    EXPECT_EQ(text("isAdmin"), "0");
    EXPECT_EQ(text("loginNumber"), "1");
    EXPECT_TRUE(defaults().boolForKey("singalPoint"));
    EXPECT_EQ(text("usermemberid"), "M100");
    EXPECT_EQ(text("usertotalscore"), "1200");
    EXPECT_EQ(text("usertotalamount"), "5.5");
    EXPECT_FALSE(defaults().boolForKey("isLoginPassword"));
    EXPECT_TRUE(defaults().objectForKey("isLoginPassword").isBool());
    EXPECT_EQ(text("tempMobile"), "13800138000");
    EXPECT_EQ(NotificationManager::shareManager()->isTask().value_or("nil"), "");
    EXPECT_EQ(GlobalUtils::getMobile(), "13800138000");
    EXPECT_EQ(GlobalUtils::getPwd(), "E99A18C428CB38D5F260853678922E03");

    ASSERT_TRUE(service.waitForRequest("member/detailsSecurity"));
    EXPECT_EQ(service.lastRequest("member/detailsSecurity")->fields["memberId"].toString(), "M100");
    ASSERT_TRUE(service.waitForRequest("telephony/registerMachine"));
    auto machine = service.lastRequest("telephony/registerMachine");
    EXPECT_EQ(machine->fields["memberId"].toString(), "M100");
    EXPECT_EQ(machine->fields["machineId"].toString(), GlobalUtils::deviceIdentifier());
    d.pump(1);
    EXPECT_EQ(GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey).value_or(""), "ABC");
    EXPECT_EQ(text("isGesture"), "1");
    auto events = pf::Analytics::shared().events();
    EXPECT_NE(std::find(events.begin(), events.end(), "menu_login"), events.end());
    EXPECT_EQ(service.requestCount("member/login"), 1u);
}

TEST_F(LoginSheet, LoginWithoutSuccessBlockStillCompletes) {
    service.reply("member/login", json(kLoginReply));
    ASSERT_TRUE(Router::perform(Contracts::kLogin, {}, screen));
    d.pump(0);
    typeCredentials("13800138000", "abc123");
    ASSERT_TRUE(d.tap("登录")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(text("usermemberid"), "M100");
    EXPECT_FALSE(d.sees(LoginView::kPhonePlaceholder));
    EXPECT_TRUE(service.waitForRequest("telephony/registerMachine"));
}

// The button is enabled before the first edit, so a sheet untouched (empty, or showing the number
// kept after a forced logout) can be tapped as well as one with both fields typed.
TEST_F(LoginSheet, FieldChecksStopTheLoginWithTheirTexts) {
    struct Case {
        const char* kept;  // the number offered after a forced logout ("": none)
        const char* mobile;
        const char* pwd;
        const char* message;
    };
    const Case cases[] = {
        {"", "", "", "请输入澜享汇/澜宾会注册手机号"},
        {"", "12345678901", "abc123", "请输入有效的手机号"},
        {"13800138000", "", "", "请输入密码"},
        {"", "13800138000", "abc12", "请输入6-20位密码！"},
    };
    service.notFound({"member/detailsMember"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        NotificationManager::shareManager()->setIsTask(std::string(*c.kept ? "8000" : ""));
        defaults().setString("tempMobile", c.kept);
        raise();
        if (*c.mobile) typeCredentials(c.mobile, c.pwd);
        ASSERT_TRUE(d.tapView(loginButton())) << d.lastError();
        d.pump(0);
        EXPECT_EQ(alertMessage(), c.message);
        auto alerts = pf::AlertView::visibleAlerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0]->title(), "提示");
        EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "确认");
        ASSERT_TRUE(d.pressAlertButton("确认"));
        d.pump(1);
        closeSheet();
    }
    EXPECT_EQ(service.requestCount("member/login"), 0u);
}

TEST_F(LoginSheet, TypingRulesLimitTheFieldsAndDriveTheLoginButton) {
    raise();
    auto button = loginButton();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled()) << "enabled before the first edit";
    ASSERT_TRUE(d.typeInto(LoginView::kPhonePlaceholder, "1380013800"));
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(d.type("0999"));
    EXPECT_EQ(fieldText(LoginView::kPhonePlaceholder), "13800138000") << "11 characters at most";
    EXPECT_FALSE(button->isEnabled()) << "no password yet";
    ASSERT_TRUE(d.typeInto(LoginView::kPwdPlaceholder, std::string(25, 'a')));
    EXPECT_EQ(fieldText(LoginView::kPwdPlaceholder), std::string(20, 'a')) << "20 characters at most";
    EXPECT_TRUE(button->isEnabled());
    ASSERT_TRUE(d.typeInto("13800138000", ""));
    ASSERT_TRUE(d.deleteBackward());
    EXPECT_FALSE(button->isEnabled());
    // Each arrival at 11 digits looks the avatar up.
    ASSERT_TRUE(d.type("0"));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(service.waitForRequest("member/detailsMember", 2));
    EXPECT_EQ(service.lastRequest("member/detailsMember")->fields["mobile"].toString(), "13800138000");

    // An edit of the password lights the button only beside a number of exactly 11 digits.
    for (const char* mobile : {"1380013800", "", "13800138000"}) {
        SCOPED_TRACE(mobile);
        ASSERT_TRUE(d.clear(LoginView::kPhonePlaceholder));
        if (*mobile) {
            ASSERT_TRUE(d.typeInto(LoginView::kPhonePlaceholder, mobile));
        }
        ASSERT_TRUE(d.typeInto(LoginView::kPwdPlaceholder, ""));
        ASSERT_TRUE(d.deleteBackward());
        EXPECT_EQ(button->isEnabled(), std::string(mobile).size() == 11);
        ASSERT_TRUE(d.type("b"));
        EXPECT_EQ(button->isEnabled(), std::string(mobile).size() == 11);
    }
}

TEST_F(LoginSheet, RefusalShowsTheServerMessageWithTheErrorIconAndKeepsTheSheet) {
    service.reply("member/login", json(R"({"result":{"code":"2001","msg":"密码错误"}})"));
    int successes = 0;
    raise(&successes);
    typeCredentials("13800138000", "abc123");
    ASSERT_TRUE(d.tap("登录"));
    d.pump(0.5);
    EXPECT_TRUE(d.sees("密码错误")) << d.describe();
    EXPECT_EQ(noticeIcon("密码错误"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_TRUE(d.sees("13800138000"));
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(text("usermemberid").empty());
    EXPECT_TRUE(defaults().boolForKey("logintype"));
    d.pump(3);
    EXPECT_FALSE(d.sees("密码错误"));
    EXPECT_TRUE(d.sees(LoginView::kPwdPlaceholder) || d.sees("••••••"));
}

TEST_F(LoginSheet, TransportFailureShowsTheConnectionError) {
    service.drop("member/login");
    raise();
    typeCredentials("13800138000", "abc123");
    ASSERT_TRUE(d.tap("登录"));
    d.pump(0.5);
    EXPECT_TRUE(d.sees("连接异常，请检查您的网络或稍后再试")) << d.describe();
    EXPECT_EQ(noticeIcon("连接异常，请检查您的网络或稍后再试"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
    EXPECT_TRUE(d.sees("13800138000"));
}

TEST_F(LoginSheet, ReplyWithoutCodeOnlyHidesTheBusyOverlay) {
    service.reply("member/login", json(R"({"result":{"code":"","msg":"x"}})"));
    raise();
    typeCredentials("13800138000", "abc123");
    ASSERT_TRUE(d.tap("登录"));
    d.pump(0.5);
    EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
    EXPECT_FALSE(d.sees("x"));
    EXPECT_TRUE(d.sees("13800138000"));
}

TEST_F(LoginSheet, MaskTapClosesWithoutContinuation) {
    int successes = 0;
    std::weak_ptr<pf::View> weak = raise(&successes);
    ASSERT_FALSE(weak.expired());
    closeSheet();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(d.sees(LoginView::kPhonePlaceholder));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(service.requestCount(), 0u);
}

TEST_F(LoginSheet, RegisterAndFindLinksCloseTheSheetAndAskForTheRegistrationSheet) {
    for (auto [title, status] : {std::pair{"注册", "0"}, std::pair{"忘记密码?", "1"}}) {
        SCOPED_TRACE(title);
        std::weak_ptr<pf::View> weak = raise();
        std::vector<std::string> statuses;
        bool sheetGoneWhenPosted = false;
        int token = 0;
        pf::NotificationCenter::defaultCenter().addObserver(&token, CSMaskView::kRegisterNotification,
                                                            [&](const pf::Notification& n) {
                                                                statuses.push_back(n.userInfo["status"].toString());
                                                                sheetGoneWhenPosted = !d.sees("登录");
                                                            });
        ASSERT_TRUE(d.tap(title)) << d.lastError();
        d.pump(0);
        pf::NotificationCenter::defaultCenter().removeObserver(&token);
        EXPECT_EQ(statuses, std::vector<std::string>{status});
        EXPECT_TRUE(sheetGoneWhenPosted);
        EXPECT_TRUE(weak.expired());
    }
    auto events = pf::Analytics::shared().events();
    EXPECT_NE(std::find(events.begin(), events.end(), "menu_register"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "center_forget_password"), events.end());
}

TEST_F(LoginSheet, EyeStateCarriesOverToTheNextSheet) {
    raise();
    ASSERT_TRUE(d.tap("显示密码")) << d.lastError();
    ASSERT_NE(field(LoginView::kPwdPlaceholder), nullptr);
    EXPECT_FALSE(field(LoginView::kPwdPlaceholder)->isSecureTextEntry());
    closeSheet();
    raise();
    auto second = field(LoginView::kPwdPlaceholder);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isSecureTextEntry());
    ASSERT_TRUE(d.tap("显示密码"));
    EXPECT_TRUE(second->isSecureTextEntry()) << "the first tap hides, as the shared flag was on";
    ASSERT_TRUE(d.tap("显示密码"));
    EXPECT_FALSE(second->isSecureTextEntry());
}

TEST_F(LoginSheet, AfterAForcedLogoutTheLastNumberAndAvatarAreOffered) {
    defaults().setString("tempMobile", "13912345678");
    NotificationManager::shareManager()->setIsTask(std::string("8000"));
    service.reply("member/detailsMember", json(R"({"result":{"code":"1000"},"data":"http://127.0.0.1:1/a.png"})"));
    raise();
    d.pump(1);
    EXPECT_EQ(fieldText(LoginView::kPhonePlaceholder), "13912345678");
    EXPECT_EQ(service.lastRequest("member/detailsMember")->fields["mobile"].toString(), "13912345678");
    EXPECT_EQ(text("avatarUrl"), "http://127.0.0.1:1/a.png");
    ASSERT_NE(field(LoginView::kPwdPlaceholder), nullptr);
    EXPECT_TRUE(field(LoginView::kPwdPlaceholder)->isFirstResponder());
}

class LoginSheetShortScreen : public LoginSheet {
protected:
    LoginSheetShortScreen() : LoginSheet(device(pf::DeviceProfile::Screen320x480)) {}
};

TEST_F(LoginSheetShortScreen, ShortScreensMoveTheCardWhileEditing) {
    raise();
    auto card = this->card();
    ASSERT_TRUE(card);
    double rest = card->center().y;
    EXPECT_DOUBLE_EQ(rest, 480 * 0.5 - 20);
    ASSERT_TRUE(d.typeInto(LoginView::kPhonePlaceholder, "1")) << d.lastError();
    EXPECT_DOUBLE_EQ(card->center().y, 480 * 0.25);
    ASSERT_TRUE(d.pressReturn());
    EXPECT_DOUBLE_EQ(card->center().y, rest);
}

// Security details: what each reply leaves on the device.
struct SecurityCase {
    const char* data;
    const char* isOnoff;    // "" = absent
    const char* zhifuPwd;   // "" = absent
    const char* isGesture;  // "" = absent
    const char* lockKey;    // "" = absent
    const char* keptPwd = "";  // the payment-password digest kept before the reply ("" none)
};

class SecurityDetails : public LoginSheetTest, public ::testing::WithParamInterface<SecurityCase> {};

TEST_P(SecurityDetails, StoreTheReportedState) {
    const auto& c = GetParam();
    defaults().setString(GlobalUtils::kMemberIdKey, "M100");
    if (*c.keptPwd) GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, c.keptPwd);
    service.reply("member/detailsSecurity", json(std::string(R"({"result":{"code":"1000"},"data":)") + c.data + "}"));
    LoginRecord::fetchSecurityDetails();
    ASSERT_TRUE(service.waitForRequest("member/detailsSecurity"));
    d.pump(1);
    EXPECT_EQ(text("isOnoff"), c.isOnoff);
    EXPECT_EQ(GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey).value_or(""), c.zhifuPwd);
    EXPECT_EQ(text("isGesture"), c.isGesture);
    EXPECT_EQ(GlobalUtils::secretForKey(GlobalUtils::kGesturePwdKey).value_or(""), c.lockKey);
    EXPECT_TRUE(defaults().objectForKey("zhifuPwd").isNil()) << "digests stay out of the defaults file";
}

INSTANTIATE_TEST_SUITE_P(
    LoginSheet, SecurityDetails,
    ::testing::Values(
        SecurityCase{R"({"paymentCode":null,"isOnoff":"1","gesturesPassword":null,"isGesture":"0"})", "0", "", "1", ""},
        SecurityCase{R"({"paymentCode":"abc","isOnoff":"1","gesturesPassword":"","isGesture":"0"})", "1", "ABC", "", ""},
        SecurityCase{R"({"paymentCode":"","isOnoff":"1","gesturesPassword":"F1E2","isGesture":"0"})", "", "", "0",
                     "F1E2"},
        // A password the service no longer has does not go on paying on the device.
        SecurityCase{R"({"paymentCode":null,"isOnoff":"1"})", "0", "", "", "", "E10ADC3949BA59ABBE56E057F20F883E"},
        SecurityCase{R"({"paymentCode":"","isOnoff":"1"})", "", "E10ADC3949BA59ABBE56E057F20F883E", "", "",
                     "E10ADC3949BA59ABBE56E057F20F883E"}));

TEST_F(LoginSheetTest, SecurityDetailsOfAnotherMemberOrARefusalAreIgnored) {
    defaults().setString(GlobalUtils::kMemberIdKey, "M100");
    service.reply("member/detailsSecurity", json(R"({"result":{"code":"2000"},"data":{"paymentCode":null}})"));
    LoginRecord::fetchSecurityDetails();
    ASSERT_TRUE(service.waitForRequest("member/detailsSecurity"));
    d.pump(1);
    EXPECT_TRUE(defaults().objectForKey("isOnoff").isNil());

    service.reply("member/detailsSecurity", json(R"({"result":{"code":"1000"},"data":{"paymentCode":null}})"));
    service.delay("member/detailsSecurity", 2);
    LoginRecord::fetchSecurityDetails();
    defaults().setString(GlobalUtils::kMemberIdKey, "M200");
    d.pump(3);
    EXPECT_TRUE(defaults().objectForKey("isOnoff").isNil());
}

TEST_F(LoginSheet, LoginValuesAreKeptAsTextsAndNeverAsTheStructuresSent) {
    const std::string nested = harness::nestedArrays(60);
    struct Case {
        const char* key;  // in the reply
        std::string sent;
        const char* stored;  // user default
        std::optional<std::string> kept;
    } cases[] = {
        {"createtime", nested, "createTime", std::nullopt},
        {"mrgrade", R"({"level":{"code":3}})", "rank", std::nullopt},
        {"createtime", "1740787200000", "createTime", "1740787200000"},
        {"mrgrade", "true", "rank", "1"},
        {"regisNum", "[1024]", "regisNumber", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.sent.substr(0, 30));
        LoginRecord::storeLoginData(json(R"({"memberId":"M100",")" + std::string(c.key) + "\":" + c.sent + "}"));
        EXPECT_EQ(defaults().stringForKey(c.stored), c.kept);
        if (!c.kept) {
            EXPECT_TRUE(defaults().objectForKey(c.stored).isNil());
        }
        ASSERT_TRUE(defaults().synchronize());
        EXPECT_LT(pf::FileManager::fileSize(defaults().filePath()).value_or(0), 1024u);
    }
}

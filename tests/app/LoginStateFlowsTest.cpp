// Login-state flows: the logout sweep and the forced logout through the home pane.
#include "PanesFixture.h"

#include "account/LoginView.h"

#include "base/BaseViewController.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/GlobalUtils+Device.h"
#include "core/LoginStateFlows.h"
#include "core/NotificationManager.h"
#include "core/QorvaneDatabase.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Sandbox.h"
#include "support/Member.h"

namespace {

const char* const kLogoutKeys[] = {"systemNickName", "oneselfNickName", "messageTitle", "portraitUrl", "iconImage",
                                   "_isAppear", "isGesture", "isOnoff", "rank", "regisNumber", "createTime",
                                   "isNewConsumer", "modifyTouchPWD", "forgetTouchLock", "arrayCount", "isAdmin",
                                   "loginNumber", "consumers_limit", "singalPoint"};
const char* const kKeypadKeys[] = {"time", "frequency", "countdown"};

class LoginStateTest : public PanesTest {
protected:
    int bgPosts = 0;

    void SetUp() override {
        PanesTest::SetUp();
        pf::NotificationCenter::defaultCenter().addObserver(
            this, LoginStateFlows::kChangeHomeBgNotification, [this](const pf::Notification&) { ++bgPosts; });
    }
    void TearDown() override {
        pf::NotificationCenter::defaultCenter().removeObserver(this);
        PanesTest::TearDown();
    }

    // A logged-in member with everything a login and the screens store.
    void logInWithEverythingStored() {
        harness::logIn("M100", json(R"({"name":"张三","pwd":"E10ADC3949BA59ABBE56E057F20F883E"})"));
        harness::storeTotalScore("1200");
        auto& d = defaults();
        for (const char* key : kLogoutKeys) d.setString(key, "v");
        for (const char* key : kKeypadKeys) d.setString(key, "3");
        d.setBool("singalPoint", true);
        d.setBool("logintype", true);
        d.setBool("albumLoded", true);
        d.synchronize();
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, "PAYDIGEST");
        GlobalUtils::setSecret(GlobalUtils::kGesturePwdKey, "GESTUREDIGEST");
        QorvaneDatabase::sharedInstance()->addAlbums({AlbumModel::make("bg1", "1")});
        ASSERT_TRUE(GlobalUtils::isUserLogin());
    }

    // Everything the logout sweep must leave behind.
    void expectLoggedOut() {
        EXPECT_FALSE(GlobalUtils::isUserLogin());
        for (const char* key : kLogoutKeys) EXPECT_TRUE(defaults().objectForKey(key).isNil()) << key;
        for (const char* key : {GlobalUtils::kMemberInfoKey, GlobalUtils::kAccountInfoKey, GlobalUtils::kTotalScoreKey}) {
            EXPECT_TRUE(defaults().objectForKey(key).isNil()) << key;
        }
        for (const char* key : kKeypadKeys) EXPECT_EQ(defaults().stringForKey(key), "3") << key;
        EXPECT_FALSE(GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey).has_value());
        EXPECT_FALSE(GlobalUtils::secretForKey(GlobalUtils::kGesturePwdKey).has_value());
        EXPECT_EQ(GlobalUtils::getPwd(), "");
        EXPECT_FALSE(defaults().boolForKey("logintype"));
        EXPECT_FALSE(defaults().boolForKey("albumLoded"));
        EXPECT_TRUE(QorvaneDatabase::sharedInstance()->getAlbums().empty());
        EXPECT_EQ(bgPosts, 1);
        auto ev = events();
        EXPECT_EQ(std::count(ev.begin(), ev.end(), std::string("login_setting_loginOut")), 1);
    }

    void expectOnTheHomePane() {
        EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController"}));
        EXPECT_EQ(circle()->state(), 1);
        EXPECT_TRUE(d.sees("HomeViewController")) << d.describe();
    }

    void pushScreens() {
        auto a = std::make_shared<BaseViewController>();
        auto b = std::make_shared<BaseViewController>();
        nav()->pushViewController(a, true);
        nav()->pushViewController(b, true);
        d.pump(1);
        ASSERT_EQ(stack().size(), 4u);
    }

    // Any service call answered with `code`.
    void callAnsweredWith(const std::string& code) {
        service.reply("member/info", json(R"({"result":{"code":")" + code + R"(","msg":"x"}})"));
        ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "member/info", {}, nullptr);
        d.pump(1);
    }
};

}  // namespace

TEST_F(LoginStateTest, ReplyEightThousandWithSinglePointEndsLoggedOutOnTheHomePane) {
    logInWithEverythingStored();
    service.reply("member/loginout", json(R"({"result":{"code":"1000","msg":"ok"}})"));
    service.delay("member/loginout", 5);
    start();
    auto oldHome = circle()->centerViewController();

    callAnsweredWith("8000");
    EXPECT_EQ(root->builds, 2);
    // The member moves on in the new root while the logout request is on its way.
    circle()->setState(4, false);
    pushScreens();
    d.pump(5);
    EXPECT_NE(circle()->centerViewController(), oldHome);
    EXPECT_EQ(NotificationManager::shareManager()->isTask(), "8000");
    ASSERT_EQ(service.requestCount("member/loginout"), 1u);
    auto req = *service.lastRequest("member/loginout");
    EXPECT_EQ(req.fields["membe_no"].asString(), "M100");  // kept before the notification removed it
    EXPECT_EQ(req.fields["mobile"].asString(), "13800138000");
    EXPECT_EQ(req.fields["dvId"].asString(), GlobalUtils::deviceIdentifier());

    expectLoggedOut();
    expectOnTheHomePane();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0]->title(), "提示");
    EXPECT_EQ(alerts()[0]->message(),
              "你的账号在另一台移动设备上登录。若非本人操作，你的登录密码可能已经泄漏，请及时修改密码");
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);
    EXPECT_EQ(d.findAll(LoginView::kPhonePlaceholder).size(), 1u) << "the login sheet, raised once";

    // The client ends a login once: singalPoint is gone, so another "8000" changes nothing.
    callAnsweredWith("8000");
    EXPECT_EQ(root->builds, 2);
}

// The member goes when the logout begins: a program ended while the logout request is still
// on its way starts the next time with nobody logged in and no digest kept.
TEST_F(LoginStateTest, AForcedLogoutWhoseReplyNeverComesLeavesNoMemberForTheNextStart) {
    const std::string home = pf::Sandbox::home(), keys = pf::Keychain::directory();
    const std::string left = home + "-left", leftKeys = keys + "-left";
    for (const char* code : {"8000", "9998"}) {
        SCOPED_TRACE(code);
        logInWithEverythingStored();
        service.reply("member/loginout", json(R"({"result":{"code":"1000","msg":"ok"}})"));
        service.delay("member/loginout", 3600);
        if (root->builds == 0) start();
        callAnsweredWith(code);
        // The program is ended here: what it leaves on disk is what the next start reads.
        ASSERT_TRUE(pf::FileManager::removeItem(left) && pf::FileManager::removeItem(leftKeys));
        ASSERT_TRUE(pf::FileManager::copyItem(home, left) && pf::FileManager::copyItem(keys, leftKeys));
        pf::Sandbox::setHome(left);
        pf::Keychain::setDirectory(leftKeys);

        GlobalUtils::readMemberInformation();
        EXPECT_FALSE(GlobalUtils::isUserLogin());
        for (const char* key : {GlobalUtils::kMemberInfoKey, GlobalUtils::kAccountInfoKey}) {
            EXPECT_TRUE(defaults().objectForKey(key).isNil()) << key;
        }
        for (const char* secret : {GlobalUtils::kZhiFuPwdKey, GlobalUtils::kGesturePwdKey, GlobalUtils::kLoginPwdKey}) {
            EXPECT_FALSE(GlobalUtils::secretForKey(secret).has_value()) << secret;
        }
        pf::Sandbox::setHome(home);
        pf::Keychain::setDirectory(keys);
        NotificationManager::shareManager()->setIsTask(std::string());
    }
    pf::FileManager::removeItem(left);
    pf::FileManager::removeItem(leftKeys);
}

TEST_F(LoginStateTest, PushWithSingleLoginTakesTheSamePath) {
    logInWithEverythingStored();
    service.reply("member/loginout", json(R"({"result":{"code":"1000","msg":"ok"}})"));
    start();
    pushScreens();

    pf::NotificationCenter::defaultCenter().post(LoginStateFlows::kAuroraNews);
    d.pump(1);
    EXPECT_EQ(root->builds, 2);
    EXPECT_EQ(NotificationManager::shareManager()->isTask(), "9000");
    EXPECT_EQ(service.requestCount("member/loginout"), 1u);
    expectLoggedOut();
    expectOnTheHomePane();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0]->message(),
              "你的账号在另一台移动设备上登录。若非本人操作，你的登录密码可能已经泄漏，请及时修改密码");
}

// Wherever the member was (another pane, screens pushed), the wipe keeps the keypad's counts and
// ends on the home pane.
TEST_F(LoginStateTest, ExpiredLoginWipesAtOnceWithoutRequestOrAlert) {
    logInWithEverythingStored();
    start();
    circle()->setState(KLCircleViewController::kWallet, false);
    pushScreens();
    callAnsweredWith("9998");
    EXPECT_EQ(root->builds, 2);
    EXPECT_EQ(NotificationManager::shareManager()->isTask(), "9998");
    EXPECT_EQ(service.requestCount("member/loginout"), 0u);
    expectLoggedOut();
    expectOnTheHomePane();
    EXPECT_TRUE(alerts().empty());
}

// A refused or failed logout request still wipes the member's data: the member is logged out.
TEST_F(LoginStateTest, RefusedOrFailedLogoutStillWipes) {
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failed" : "refused");
        logInWithEverythingStored();
        bgPosts = 0;
        pf::Analytics::shared().reset();
        if (fail) {
            service.drop("member/loginout");
        } else {
            service.reply("member/loginout", json(R"({"result":{"code":"2001","msg":"no"}})"));
        }
        if (root->builds == 0) start();
        callAnsweredWith("8000");
        d.pump(1);
        expectLoggedOut();
        expectOnTheHomePane();
        EXPECT_EQ(alerts().size(), 1u);
        if (!alerts().empty()) {
            ASSERT_TRUE(d.pressAlertButton("确认"));
        }
        d.pump(1);
        NotificationManager::shareManager()->setIsTask(std::string());
    }
}

TEST_F(LoginStateTest, WithoutSinglePointTheReplyChangesNothing) {
    logInWithEverythingStored();
    defaults().setBool("singalPoint", false);
    start();
    callAnsweredWith("8000");
    EXPECT_EQ(root->builds, 1);
    EXPECT_TRUE(GlobalUtils::isUserLogin());
    EXPECT_FALSE(NotificationManager::shareManager()->isTask().has_value());
}

// The settings: the security details on every appearance, the rows and their login gate, the
// cache clearing and the logout.
#include "PersonalFixture.h"

#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "personal/PCMSetViewController.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Sandbox.h"
#include "platform/vendor/ImageLoader.h"

namespace personal_test {
namespace {

constexpr const char* kSecurity = "member/detailsSecurity";
constexpr const char* kLogout = "member/loginout";

class Settings : public PersonalTest {
protected:
    void SetUp() override {
        PersonalTest::SetUp();
        service.reply(kSecurity, harness::okReply(R"({"paymentCode":null,"isOnoff":"0"})"));
    }
    void open() { push(std::make_shared<PCMSetViewController>()); }
};

TEST_F(Settings, SecurityDetailsOnEveryAppearance) {
    const struct {
        const char* name;
        const char* data;
        const char* isOnoff;  // nullptr: none stored
        const char* digest;   // nullptr: none kept
        const char* shown;
    } cases[] = {
        {"no payment password", R"({"paymentCode":null,"isOnoff":"1"})", "0", nullptr, "开启"},
        {"password, free payment on", R"({"paymentCode":"abc","isOnoff":"1"})", "1", "ABC", "关闭"},
        {"password, free payment off", R"({"paymentCode":"abc","isOnoff":"0"})", "0", "ABC", "开启"},
        {"nothing said", R"({"isOnoff":"1"})", nullptr, nullptr, "开启"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logIn("M1");
        defaults().removeObjectForKey("isOnoff");
        GlobalUtils::removeSecret(GlobalUtils::kZhiFuPwdKey);
        service.reply(kSecurity, harness::okReply(c.data));
        const size_t before = service.requestCount(kSecurity);
        open();
        EXPECT_EQ(service.requestCount(kSecurity), before + 1);
        EXPECT_EQ(callerFields(*service.lastRequest(kSecurity)), json(R"({"memberId":"M1"})"));
        EXPECT_EQ(defaults().stringForKey("isOnoff"), c.isOnoff ? std::optional<std::string>(c.isOnoff) : std::nullopt);
        EXPECT_EQ(GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey),
                  c.digest ? std::optional<std::string>(c.digest) : std::nullopt);
        EXPECT_FALSE(defaults().stringForKey("zhifuPwd")) << "the digest never goes to the user defaults";
        EXPECT_TRUE(d.within("settingsTable").sees(c.shown)) << d.describe();
        // Back from a screen above: asked again.
        nav->pushViewController(std::make_shared<BaseViewController>(), false);
        d.pump(0);
        nav->popViewController(false);
        d.pump(1);
        EXPECT_EQ(service.requestCount(kSecurity), before + 2);
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(Settings, LoggedOutTheLoginRowsRaiseTheSheetAndNoLogoutShows) {
    for (const char* row : {"管理登录密码", "积分支付设置", "手势密码设置", "常用旅客/联系人"}) {
        SCOPED_TRACE(row);
        harness::logOut();
        open();
        EXPECT_EQ(callerFields(*service.lastRequest(kSecurity)), json(R"({"memberId":""})"));
        EXPECT_FALSE(d.sees(PCMSetViewController::kLogoutTitle));
        tapAndWait(row);
        ASSERT_TRUE(loginSheetUp()) << d.describe();
        logInOnTheSheet();
        EXPECT_EQ(stack(), std::vector<std::string>{"BaseViewController"});
    }
}

TEST_F(Settings, RowsOpenTheirScreens) {
    logIn("M1");
    const struct {
        const char* row;
        bool smsLogin;
        std::string opened;
        const char* event;
    } rows[] = {
        {"管理登录密码", true, R"(account/setLoginPassword {"titleName":"设置密码"})", "login_setting_managerPwd"},
        {"管理登录密码", false, R"(account/changeLoginPassword {"titleName":"修改密码"})", "login_setting_managerPwd"},
        {"积分支付设置", false, "points/scoreLockSettings {}", "login_setting_walletPaySetting"},
        {"手势密码设置", false, "account/gestureSettings {}", "login_setting_gesturePwdSetting"},
        {"常用旅客/联系人", false, R"(common_info/passengers {"isBack":true,"isContact":false})", "login_setting_commonContact"},
        {"关于我们", false, "PCMAboutUSViewController", "login_setting_aboutUs"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.opened);
        defaults().setBool("isLoginPassword", r.smsLogin);
        pf::Analytics::shared().reset();
        open();
        tapAndWait(r.row);
        EXPECT_EQ(topName(), r.opened);
        EXPECT_EQ(events(), std::vector<std::string>{r.event});
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(Settings, ClearingTheCacheEmptiesThePicturesAndTheStartPicture) {
    auto& loader = pf::ImageLoader::shared();
    pf::FileManager::createDirectories(loader.cacheFolder());
    pf::FileManager::writeFile(loader.cachePath("http://h/a.png"), std::string(3 * 1048576, 'x'));
    const std::string starts = pf::FileManager::join(pf::Sandbox::documentsPath(), PCMSetViewController::kStartImagesFolder);
    pf::FileManager::createDirectories(starts);
    pf::FileManager::writeFile(pf::FileManager::join(starts, "start.png"), "picture");
    defaults().setString(PCMSetViewController::kStartImageNameKey, "start.png");
    open();
    EXPECT_TRUE(d.sees("3.00M")) << d.describe();
    tapAndWait("清除缓存", 0.5);
    EXPECT_EQ(harness::frontAlert().message, "系统将清除缓存图片和预填内容");
    press("取消", 1);
    EXPECT_TRUE(d.sees("3.00M"));
    tapAndWait("清除缓存", 0.5);
    press("确定", 2);
    EXPECT_TRUE(d.sees("0.00M")) << d.describe();
    EXPECT_EQ(loader.diskCacheCount(), 0u);
    EXPECT_FALSE(defaults().stringForKey(PCMSetViewController::kStartImageNameKey));
    EXPECT_TRUE(pf::FileManager::isDirectory(starts)) << "the folder stays";
    EXPECT_TRUE(pf::FileManager::listDirectory(starts).empty());
    EXPECT_EQ(events(), (std::vector<std::string>{"login_setting_clearCache", "login_setting_clearCache"}));
}

class SettingsLogout : public Settings {
protected:
    int backgroundPosts = 0;
    void SetUp() override {
        Settings::SetUp();
        logIn("M1");
        harness::storeTotalScore("1200");
        service.reply(kSecurity, harness::okReply(R"({"paymentCode":"abc","isOnoff":"0"})"));
        defaults().setBool("M1admin", true);
        defaults().setString("rank", "23");
        defaults().setBool("logintype", true);
        pf::NotificationCenter::defaultCenter().addObserver(this, "changeHomeBgFromLocal",
                                                            [this](const pf::Notification&) { ++backgroundPosts; });
    }
    void TearDown() override {
        pf::NotificationCenter::defaultCenter().removeObserver(this);
        Settings::TearDown();
    }
    void confirmLogout() {
        open();
        tapAndWait(PCMSetViewController::kLogoutTitle, 0.5);
        EXPECT_EQ(events(), std::vector<std::string>{"login_setting_loginOut"}) << "before the question";
        EXPECT_EQ(harness::frontAlert().message, "确定要退出登录么?");
        press("确定", 0.5);
    }
};

TEST_F(SettingsLogout, AcceptedLogoutWipesTheMemberAndReturnsToTheRoot) {
    service.reply(kLogout, harness::okReply("{}"));
    service.delay(kLogout, 1);
    confirmLogout();
    EXPECT_TRUE(d.sees("正在退出..."));
    EXPECT_FALSE(defaults().boolForKey("M1admin"));
    const auto sent = callerFields(*service.lastRequest(kLogout));
    EXPECT_EQ(sent["membe_no"].asString(), "M1");
    EXPECT_EQ(sent["mobile"].asString(), "13800138000");
    EXPECT_FALSE(sent["dvId"].asString().empty());
    d.pump(1.5);
    EXPECT_FALSE(GlobalUtils::isUserLogin());
    EXPECT_FALSE(defaults().stringForKey(GlobalUtils::kTotalScoreKey));
    EXPECT_FALSE(defaults().stringForKey("rank"));
    EXPECT_FALSE(GlobalUtils::hasSetZhiFuPwd());
    EXPECT_FALSE(defaults().boolForKey("logintype"));
    EXPECT_EQ(defaults().objectForKey("albumLoded"), pf::Value(false));
    EXPECT_EQ(backgroundPosts, 1);
    EXPECT_EQ(events(), std::vector<std::string>{"login_setting_loginOut"}) << "reported once";
    EXPECT_EQ(stack(), std::vector<std::string>{"BaseViewController"});
}

TEST_F(SettingsLogout, RefusedOrFailedLogoutKeepsTheMember) {
    const struct {
        const char* name;
        bool drop;
        const char* shown;
    } cases[] = {{"refused", false, "退出失败"}, {"failed", true, "网络连接链接异常，请检查网络设置"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::Analytics::shared().reset();
        if (c.drop) {
            service.drop(kLogout);
        } else {
            service.reply(kLogout, json(R"({"result":{"code":"2001","msg":"退出失败"}})"));
        }
        confirmLogout();
        d.pump(0.5);
        EXPECT_EQ(noticeIcon(c.shown), ProgressOverlayPCM::kErrorIcon) << d.describe();
        EXPECT_TRUE(GlobalUtils::isUserLogin());
        EXPECT_TRUE(GlobalUtils::hasSetZhiFuPwd());
        EXPECT_EQ(backgroundPosts, 0);
        EXPECT_EQ(topName(), "PCMSetViewController");
        d.pump(3);
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

}  // namespace
}  // namespace personal_test

// The application delegate: start-up and the start advert's race, the root, push payloads,
// WeChat and Alipay results, the addresses other applications return with, termination and
// the device registration.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ShellFixture.h"
#include "app/AdvertView.h"
#include "app/AppRoutes.h"
#include "base/BaseNavigationController.h"
#include "app/LaunchGuideView.h"
#include "app/MenuViewController.h"
#include "base/PaymentFlow.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "hotel/payment/HotelNewPayViewController.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/GlobalUtils+Device.h"
#include "core/NotificationDataManager.h"
#include "core/QorvaneDatabase.h"
#include "core/UserSingleton.h"
#include "core/ResponseCache.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/Reachability.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/Sandbox.h"
#include "platform/lists/ScrollView.h"
#include "platform/net/HttpClient.h"
#include "platform/draw/Snapshot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Window.h"
#include "platform/vendor/AlipayClient.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/ImageLoader.h"
#include "platform/vendor/LocationService.h"
#include "platform/vendor/PushService.h"
#include "platform/vendor/SocialShare.h"
#include "support/HostileInput.h"
#include "platform/vendor/StandIn.h"
#include "platform/vendor/WeChatClient.h"
#include "points/ScoreRechargePayViewController.h"
#include "platform/foundation/Strings.h"

namespace {

std::shared_ptr<pf::NavigationController> rootNav(const AppDelegate& app) {
    return std::dynamic_pointer_cast<pf::NavigationController>(app.window()->rootViewController());
}

bool rootIsMenu(const AppDelegate& app) {
    auto nav = std::dynamic_pointer_cast<BaseNavigationController>(app.window()->rootViewController());
    return nav && !nav->viewControllers().empty() &&
           std::dynamic_pointer_cast<MenuViewController>(nav->viewControllers().front()) != nullptr;
}


}  // namespace

// ---- Start-up

TEST_F(ShellTest, LaunchSetsUpTheServicesAndEndsWithTheAirportHook) {
    bool hookRan = false;
    std::string tokenWhenHookRan;
    AppDelegate::setAirportListLoader([&] {
        hookRan = true;
        tokenWhenHookRan = UserSingleton::sharedInstance()->deviceToken();
    });
    launch();

    auto& application = pf::Application::shared();
    EXPECT_FALSE(application.idleTimerDisabled);
    auto requests = pf::LocationService::shared().authorizationRequests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "whenInUse"), requests.end());
    EXPECT_TRUE(pf::Analytics::shared().isStarted());
    ASSERT_TRUE(pf::SocialShare::shared().config(pf::SharePlatform::WechatSession));
    EXPECT_EQ(pf::SocialShare::shared().config(pf::SharePlatform::WechatSession)->appId,
              "wx9b2d4f6a8c0e1357");
    EXPECT_TRUE(pf::SocialShare::shared().config(pf::SharePlatform::QQ));
    EXPECT_TRUE(pf::SocialShare::shared().config(pf::SharePlatform::Sina));
    auto& push = pf::PushService::shared();
    ASSERT_TRUE(push.registration());
    EXPECT_TRUE(push.registration()->badge && push.registration()->sound && push.registration()->alert);
    EXPECT_EQ(pf::WeChatClient::shared().appId(), "wx3f1e9a7c5d2b8046");
    EXPECT_EQ(pf::WeChatClient::shared().appDescription(), "demo 1.0.0");
    EXPECT_TRUE(pf::Reachability::shared()->isNotifying());
    EXPECT_EQ(pf::ImageLoader::shared().acceptHeader(),
              "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,*/*;q=0.8");
    auto& look = pf::NavigationBar::appearance();
    EXPECT_EQ(look.tintColor, pf::Color::white());
    EXPECT_EQ(look.titleFont, pf::Font::boldSystem(19));
    EXPECT_EQ(look.titleColor, pf::Color::black());
    ASSERT_TRUE(look.backgroundImage);
    EXPECT_EQ(look.backgroundImage->color(), pf::Color::hex(0xFFFFFF));
    EXPECT_TRUE(pf::FileManager::exists(QorvaneDatabase::databasePath()));

    ASSERT_TRUE(app->window());
    EXPECT_TRUE(app->window()->isKeyWindow());
    EXPECT_EQ(app->window()->backgroundColor, pf::Color::white());
    EXPECT_TRUE(d.sees("LaunchScreen")) << d.describe();
    EXPECT_TRUE(hookRan);
    EXPECT_EQ(tokenWhenHookRan, " ") << "the kept token is a space until the registration returns one";
    EXPECT_EQ(push.deviceToken(), "") << "nothing handed to the push library before the system's token";
}

// After a relaunch the member saved by the last login is the in-memory member, and the device
// token the push registration returns is the one kept, whenever it comes back.
TEST_F(ShellTest, RelaunchReadsTheSavedMemberAndKeepsTheRegisteredToken) {
    GlobalUtils::saveMemberInformation(json(R"({"memberId":"M100","mobile":"13800138000","name":"小王"})"));
    defaults().setString("usermemberid", "M100");
    ASSERT_EQ(UserSingleton::sharedInstance()->member()->memberId, "");  // a fresh process
    // This system returns the token while the application registers.
    struct AnsweringPush : pf::PushService {
        void registerForRemoteNotifications(bool badge, bool sound, bool alert, const pf::Value& options) override {
            pf::PushService::registerForRemoteNotifications(badge, sound, alert, options);
            deliverDeviceToken("token-at-registration");
        }
    };
    pf::StandIn<pf::PushService>::replace(std::make_shared<AnsweringPush>());
    service.reply("common/startup", startupReply("{}"));
    launch();
    auto member = UserSingleton::sharedInstance()->member();
    EXPECT_EQ(member->memberId, "M100");
    EXPECT_EQ(member->name, "小王");
    EXPECT_EQ(UserSingleton::sharedInstance()->deviceToken(), "token-at-registration");
    EXPECT_EQ(pf::PushService::shared().deviceToken(), "token-at-registration");

    // A token that comes later replaces it.
    pf::PushService::shared().deliverDeviceToken("a1b2c3");
    EXPECT_EQ(UserSingleton::sharedInstance()->deviceToken(), "a1b2c3");
    EXPECT_EQ(pf::PushService::shared().deviceToken(), "a1b2c3");
}

struct StartupCase {
    const char* name;
    bool firstLaunch;
    enum { Before, After, Fails } reply;
    double rootAt;  // clock seconds after launch at which the root exists (-1: not before the guide ends)
};

class StartupRace : public ShellTest, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(StartupRace, BuildsTheRootExactlyOnceAndKeepsTheCampaign) {
    const auto& c = GetParam();
    const char* item =
        R"({"gotoUrl":"https://m.example/hb","activityTheme":"猴子红包","newyearImg":"https://m.example/hb.png"})";
    if (c.reply == StartupCase::Fails) {
        service.drop("common/startup");
    } else {
        service.reply("common/startup", startupReply(item));
        if (c.reply == StartupCase::After) service.delay("common/startup", 3.0);
    }
    double t0 = pf::Clock::now();
    launch(c.firstLaunch);
    // Posted, and answered on the loop: nothing is built before the loop turns (the request itself
    // may already have reached the service from the I/O thread).
    EXPECT_FALSE(rootIsMenu(*app));
    d.pump(0);
    ASSERT_EQ(service.requestCount("common/startup"), 1u);
    EXPECT_TRUE(service.lastRequest("common/startup")->fields.has("sign"));

    if (c.firstLaunch) {
        EXPECT_FALSE(d.sees("AdvertView"));
        ASSERT_TRUE(d.sees("LaunchGuideView")) << d.describe();
        d.pump(5);
        EXPECT_FALSE(rootIsMenu(*app));
        // Through the guide's pages as a person does, to the button on the last one.
        for (int page = 1; page < LaunchGuideView::kPageCount; ++page) ASSERT_TRUE(d.swipe(pf::SwipeDirection::Left));
        d.pump(0);
        ASSERT_TRUE(d.tap("LaunchGuideEnter")) << d.lastError() << d.describe();
        d.pump(0);
        EXPECT_FALSE(d.sees("LaunchGuideView"));
        EXPECT_TRUE(defaults().boolForKey(AppDelegate::kFirstLaunchKey));
    } else {
        EXPECT_TRUE(d.sees("AdvertView"));
        if (c.rootAt > 0) {
            d.pump(c.rootAt - 0.1 - (pf::Clock::now() - t0));
            EXPECT_FALSE(rootIsMenu(*app));
        }
        d.pump(0.1);
        if (c.reply == StartupCase::After) {
            EXPECT_TRUE(defaults().objectForKey("HouZiHongBao").isNil());  // built by the deadline
        }
    }
    EXPECT_TRUE(rootIsMenu(*app));
    auto root = app->window()->rootViewController();

    // The advert goes away after 4.0 s, whatever happened in between.
    if (!c.firstLaunch) {
        d.pump(3.8 - (pf::Clock::now() - t0));
        EXPECT_TRUE(d.sees("AdvertView"));
        d.pump(4.0 - (pf::Clock::now() - t0));
        EXPECT_FALSE(d.sees("AdvertView"));
    }
    // Built once: the root stays the one built.
    d.pump(10);
    EXPECT_EQ(app->window()->rootViewController(), root);
    EXPECT_EQ(service.requestCount("common/startup"), 1u);

    pf::Value campaign = defaults().objectForKey("HouZiHongBao");
    if (c.reply == StartupCase::Fails) {
        EXPECT_TRUE(campaign.isNil());
    } else {
        EXPECT_EQ(campaign, pf::Value::makeArray({"猴子红包", "https://m.example/hb", "https://m.example/hb.png"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartupRace,
    ::testing::Values(StartupCase{"AnswerBeforeDeadline", false, StartupCase::Before, 0},
                      StartupCase{"AnswerAfterDeadline", false, StartupCase::After, 2.0},
                      StartupCase{"StartupFails", false, StartupCase::Fails, 0},
                      StartupCase{"FirstLaunchAnswerBefore", true, StartupCase::Before, -1},
                      StartupCase{"FirstLaunchAnswerAfter", true, StartupCase::After, -1},
                      StartupCase{"FirstLaunchFails", true, StartupCase::Fails, -1}),
    [](const ::testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.name); });

TEST_F(ShellTest, RebuiltRootReleasesTheOldOneAndTakesThePendingPushScreen) {
    service.reply("common/startup", startupReply("{}"));
    launch();
    d.pump(0);
    std::weak_ptr<pf::ViewController> oldRoot = app->window()->rootViewController();
    std::weak_ptr<pf::ViewController> oldMenu = rootNav(*app)->viewControllers().front();
    ASSERT_FALSE(oldRoot.expired());

    auto opened = std::make_shared<pf::ViewController>();
    app->setPendingPushViewController(opened);
    app->showRootViewController();
    d.pump(1);
    EXPECT_TRUE(oldRoot.expired());
    EXPECT_TRUE(oldMenu.expired());
    EXPECT_TRUE(rootIsMenu(*app));
    EXPECT_TRUE(app->window()->isKeyWindow());
    EXPECT_EQ(rootNav(*app)->topViewController(), opened);
}

TEST_F(ShellTest, CampaignRecordFollowsTheFirstItem) {
    struct Case {
        const char* item;
        pf::Value expected;
    };
    const Case cases[] = {
        {R"({"gotoUrl":"","activityTheme":"t","newyearImg":"i"})", pf::Value::makeArray()},
        {R"({"activityTheme":"t"})", pf::Value::makeArray()},
        {R"({"gotoUrl":"u","activityTheme":"t"})", pf::Value::makeArray({"t", "u", "noImage"})},
        {R"({"gotoUrl":"u","activityTheme":"t","newyearImg":null})", pf::Value::makeArray({"t", "u", "noImage"})},
        {R"({"gotoUrl":"u","activityTheme":"t","newyearImg":"i"})", pf::Value::makeArray({"t", "u", "i"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        defaults().setObject("HouZiHongBao", pf::Value::makeArray({"old"}));
        service.reply("common/startup", startupReply(c.item));
        app = AppDelegate::create();
        app->downloadAdAndBGImage();
        d.pump(0);
        EXPECT_EQ(defaults().objectForKey("HouZiHongBao"), c.expected);
        EXPECT_FALSE(app->window());  // the background fetch builds nothing
    }
    // A refused reply leaves the record alone.
    defaults().setObject("HouZiHongBao", pf::Value::makeArray({"old"}));
    service.reply("common/startup", json(R"({"result":{"code":"2001","msg":"x"}})"));
    app->downloadAdAndBGImage();
    d.pump(0);
    EXPECT_EQ(defaults().objectForKey("HouZiHongBao"), pf::Value::makeArray({"old"}));
}

TEST_F(ShellTest, StartPictureIsDownloadedForTheNextAdvert) {
    // A picture of one colour (230, 20, 30), so that the advert showing it reads from the screen.
    const uint32_t redPixel = 0xE6141EFF;
    const auto picture = pf::Image::fromPixels(4, 4, [] {
        std::vector<unsigned char> rgba;
        for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), {230, 20, 30, 255});
        return rgba;
    }());
    const auto bytes = picture->pngData();
    const std::string png(bytes.begin(), bytes.end());
    service.replyRaw("/pic/start_2026.png", 200, png, "image/png");
    std::vector<std::string> backgrounds;
    AppDelegate::setHomeBackgroundHandler([&](const std::string& url) { backgrounds.push_back(url); });
    service.reply("common/startup",
                  startupReply(R"({"startImg":")" + service.url("/pic/start_2026.png?v=3") +
                               R"(","bgImgUrl":"https://m.example/bg.jpg"})"));
    const auto middle = [] {
        const pf::Bitmap screen = pf::drawScreen();
        return screen.pixel(screen.width / 2, screen.height / 2);
    };
    launch();
    d.pump(1);

    std::string folder = pf::FileManager::join(pf::Sandbox::documentsPath(), "Zqv_StartImages");
    std::string path = pf::FileManager::join(folder, "start_2026.png");
    EXPECT_EQ(pf::FileManager::readFile(path).value_or(""), png);
    EXPECT_EQ(defaults().stringForKey("start_image_name").value_or(""), "start_2026.png");
    EXPECT_TRUE(ResponseCache::isExcludedFromBackup(folder));
    EXPECT_EQ(defaults().stringForKey("bgImgUrl").value_or(""), "https://m.example/bg.jpg");
    EXPECT_EQ(backgrounds, std::vector<std::string>{"https://m.example/bg.jpg"});
    ASSERT_TRUE(d.sees("AdvertView"));
    EXPECT_NE(middle(), redPixel) << "this start had no picture yet";

    // The next start shows it and does not fetch the same picture again.
    d.pump(5);
    launch();
    d.pump(0);
    ASSERT_TRUE(d.sees("AdvertView"));
    EXPECT_EQ(middle(), redPixel);
    EXPECT_EQ(service.requestCount("/pic/start_2026.png"), 1u);
}

// A start picture of another address replaces the one kept: the old file goes, by its name, from
// the start pictures' own folder. A link at that folder leads to a folder of the member's, which is
// used as that folder (the new picture is written there), but nothing is removed through the link:
// the member's file of the old picture's name stays.
TEST_F(ShellTest, AReplacedStartPictureGoesOnlyFromItsOwnFolder) {
    const std::string png = "a picture of 2027";
    service.replyRaw("/pic/start_2027.png", 200, png, "image/png");
    service.reply("common/startup", startupReply(R"({"startImg":")" + service.url("/pic/start_2027.png") + R"("})"));
    const std::string folder = pf::FileManager::join(pf::Sandbox::documentsPath(), "Zqv_StartImages");
    const std::string members = pf::FileManager::join(pf::Sandbox::home(), "member");
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "the folder a link to the member's" : "the folder itself");
        ASSERT_TRUE(pf::FileManager::removeItem(folder));
        if (linked) {
            ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(members, "start_2026.png"), "the member's"));
            ASSERT_EQ(::symlink(members.c_str(), folder.c_str()), 0);
        } else {
            ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(folder, "start_2026.png"), "the picture of 2026"));
        }
        defaults().setString("start_image_name", "start_2026.png");
        launch();
        d.pump(1);
        EXPECT_EQ(defaults().stringForKey("start_image_name").value_or(""), "start_2027.png");
        EXPECT_EQ(pf::FileManager::readFile(pf::FileManager::join(folder, "start_2027.png")), png);
        if (linked) {
            EXPECT_EQ(pf::FileManager::readFile(pf::FileManager::join(members, "start_2026.png")), "the member's");
        } else {
            EXPECT_FALSE(pf::FileManager::exists(pf::FileManager::join(folder, "start_2026.png")));
        }
    }
}

// A start clears what an earlier run left: temporary files of writes it never finished, in each
// folder of the home where the application writes, and picture files past their age. Each folder
// is judged by the exact names the application keeps there: one that also holds the member's note
// is not the application's own, and nothing goes from it, neither the application's stale
// temporary nor the member's file named like one.
TEST_F(ShellTest, AStartRemovesStaleTemporariesAndOldPictures) {
    pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string tag = ".tmp-" + std::to_string(ended) + "-4";
    auto& loader = pf::ImageLoader::shared();
    const std::string old = loader.cachePath("https://pictures.example.com/old.png"),
                      recent = loader.cachePath("https://pictures.example.com/recent.png");
    const auto in = [](const std::string& folder, const std::string& name) { return pf::FileManager::join(folder, name); };
    const std::string caches = pf::Sandbox::cachesPath();
    const struct {
        std::string folder;
        std::string stale;  // a temporary of a write of the application's there, its process ended
    } folders[] = {
        {pf::Sandbox::documentsPath(), "notificationarray.plist" + tag},
        {pf::Sandbox::libraryPath(), "BackupExclusions.json" + tag},
        {caches, "BgSystemArrayAtLocal.data" + tag},
        {in(caches, "ResponseCache"), pf::md5Hex("a") + ".txt" + tag},
        {in(caches, "small"), pf::md5Hex("b") + ".jpg" + tag},
        {in(caches, "big"), pf::md5Hex("c") + ".jpg" + tag},
        {in(caches, "ImageCache"), pf::FileManager::lastPathComponent(recent) + tag},
    };
    for (const auto& f : folders) ASSERT_TRUE(pf::FileManager::writeFile(in(f.folder, f.stale), "x"));
    for (const auto& file : {old, recent}) ASSERT_TRUE(pf::FileManager::writeFile(file, "x"));
    const double weekAndADay = pf::Clock::now() - 8 * 24 * 3600.0;
    const timespec times[2] = {{time_t(weekAndADay), 0}, {time_t(weekAndADay), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, old.c_str(), times, 0), 0);
    service.reply("common/startup", startupReply("{}"));
    launch();
    pf::waitBackgroundIdle();
    for (const auto& f : folders) EXPECT_FALSE(pf::FileManager::exists(in(f.folder, f.stale))) << f.folder;
    EXPECT_FALSE(pf::FileManager::exists(old));
    EXPECT_TRUE(pf::FileManager::exists(recent));

    // The same stale temporaries beside the member's note and a file of theirs named like one.
    const std::string members = "thesis.tmp-" + std::to_string(ended) + "-7";
    for (const auto& f : folders) {
        for (const auto& name : {f.stale, std::string("notes.txt"), members}) {
            ASSERT_TRUE(pf::FileManager::writeFile(in(f.folder, name), "the member's"));
        }
    }
    launch();
    pf::waitBackgroundIdle();
    for (const auto& f : folders) {
        for (const auto& name : {f.stale, std::string("notes.txt"), members}) {
            EXPECT_EQ(pf::FileManager::readFile(in(f.folder, name)), "the member's") << f.folder << " lost " << name;
        }
    }
}

TEST_F(ShellTest, SecurityDetailsAreFetchedOncePerRootForTheLoggedInMember) {
    defaults().setString("usermemberid", "M100");
    service.reply("common/startup", startupReply("{}"));
    service.reply("member/detailsSecurity",
                  json(R"({"result":{"code":"1000"},"data":{"paymentCode":"ab12cd","isOnoff":"1",)"
                       R"("gesturesPassword":"0a1b2c","isGesture":"0"}})"));
    launch();
    d.pump(10);
    ASSERT_EQ(service.requestCount("member/detailsSecurity"), 1u);
    EXPECT_EQ(service.lastRequest("member/detailsSecurity")->fields["memberId"].asString(), "M100");
    EXPECT_EQ(GlobalUtils::secretForKey("zhifuPwd").value_or(""), "AB12CD");
    EXPECT_EQ(GlobalUtils::secretForKey("CoreLockPWDKey").value_or(""), "0a1b2c");
    EXPECT_EQ(defaults().stringForKey("isOnoff").value_or(""), "1");
    EXPECT_EQ(defaults().stringForKey("isGesture").value_or(""), "0");
    EXPECT_TRUE(defaults().objectForKey("zhifuPwd").isNil());  // digests stay out of the defaults file

    // Null digests switch the features off: the member has none, so no digest of an earlier
    // member (the keychain outlives logins and homes) is left to check against.
    service.reply("member/detailsSecurity",
                  json(R"({"result":{"code":"1000"},"data":{"paymentCode":null,"gesturesPassword":null}})"));
    app->showRootViewController();
    d.pump(1);
    EXPECT_EQ(service.requestCount("member/detailsSecurity"), 2u);
    EXPECT_EQ(defaults().stringForKey("isOnoff").value_or(""), "0");
    EXPECT_EQ(defaults().stringForKey("isGesture").value_or(""), "1");
    EXPECT_FALSE(GlobalUtils::secretForKey("zhifuPwd"));
    EXPECT_FALSE(GlobalUtils::secretForKey("CoreLockPWDKey"));
    EXPECT_FALSE(pf::Keychain::stringForKey("zhifuPwd"));

    // Empty texts and other codes change nothing.
    for (const char* reply : {R"({"result":{"code":"1000"},"data":{"paymentCode":"","gesturesPassword":""}})",
                              R"({"result":{"code":"2001"},"data":{"paymentCode":null,"gesturesPassword":"zz"}})"}) {
        defaults().setString("isOnoff", "7");
        defaults().setString("isGesture", "7");
        service.reply("member/detailsSecurity", json(reply));
        app->getInForMation();
        d.pump(1);
        EXPECT_EQ(defaults().stringForKey("isOnoff").value_or(""), "7") << reply;
        EXPECT_EQ(defaults().stringForKey("isGesture").value_or(""), "7") << reply;
    }
}

TEST_F(ShellTest, SecurityDetailsOfAnotherMemberAreDropped) {
    app = AppDelegate::create();
    app->getInForMation();  // logged out: nothing to ask
    d.pump(1);
    EXPECT_EQ(service.requestCount("member/detailsSecurity"), 0u);

    defaults().setString("usermemberid", "M100");
    service.reply("member/detailsSecurity",
                  json(R"({"result":{"code":"1000"},"data":{"paymentCode":"ab","isOnoff":"1",)"
                       R"("gesturesPassword":null}})"));
    service.delay("member/detailsSecurity", 1.0);
    app->getInForMation();
    d.pump(0.5);
    defaults().removeObjectForKey("usermemberid");  // logged out meanwhile
    d.pump(1);
    EXPECT_EQ(service.requestCount("member/detailsSecurity"), 1u);
    EXPECT_FALSE(GlobalUtils::secretForKey("zhifuPwd"));
    EXPECT_TRUE(defaults().objectForKey("isOnoff").isNil());
    EXPECT_TRUE(defaults().objectForKey("isGesture").isNil());
}

// ---- Push and device registration

TEST_F(ShellTest, RemoteNotificationsByApplicationState) {
    app = AppDelegate::create();
    pf::Application::shared().setDelegate(app);
    auto messages = NotificationDataManager::sharedDataManager();
    auto& push = pf::PushService::shared();
    PostCounter posts({"auroraNews"});

    pf::Application::shared().applicationIconBadgeNumber = 5;
    push.setBadge(5);
    push.deliver(json(R"({"aps":{"badge":3},"singleLogin":"1"})"));
    EXPECT_EQ(posts["auroraNews"], 1);
    EXPECT_EQ(messages->numberValue.get(), std::optional<std::string>("3"));
    EXPECT_FALSE(messages->string_message.get());
    EXPECT_EQ(pf::Application::shared().applicationIconBadgeNumber, 0);
    EXPECT_EQ(push.badge(), 0);
    EXPECT_EQ(push.handledPayloads().size(), 1u);

    push.deliver(json(R"({"aps":{"badge":0},"singleLogin":""})"));
    EXPECT_EQ(posts["auroraNews"], 1);
    EXPECT_FALSE(messages->numberValue.get());

    pf::Application::shared().enterBackground();
    messages->numberValue.set(std::string("9"));
    push.deliver(json(R"({"aps":{"badge":2}})"));
    EXPECT_EQ(messages->string_message.get(), std::optional<std::string>("newMessage"));
    EXPECT_FALSE(messages->numberValue.get());
    EXPECT_EQ(posts["auroraNews"], 1);
}

TEST_F(ShellTest, DeviceIsRegisteredAfterPushRegistrationAndOnRequest) {
    app = AppDelegate::create();
    pf::Application::shared().setDelegate(app);
    pf::PushService::shared().deliverDeviceToken("a1b2c3");
    d.pump(0);
    EXPECT_EQ(pf::PushService::shared().deviceToken(), "a1b2c3");
    EXPECT_EQ(pf::PushService::shared().aliases(), std::vector<std::string>{GlobalUtils::deviceIdentifier()});
    ASSERT_EQ(service.requestCount("telephony/registerMachine"), 1u);
    auto first = service.lastRequest("telephony/registerMachine")->fields;
    EXPECT_EQ(first["machineId"].asString(), GlobalUtils::deviceIdentifier());
    EXPECT_EQ(first["memberId"].asString(), "");

    // A login asks for it by route.
    defaults().setString("usermemberid", "M42");  // what a login leaves
    AppRoutes::registerAll();
    ASSERT_TRUE(Router::perform(Routes::kRegisterMachine, {}, nullptr));
    d.pump(0);
    ASSERT_EQ(service.requestCount("telephony/registerMachine"), 2u);
    EXPECT_EQ(service.lastRequest("telephony/registerMachine")->fields["memberId"].asString(), "M42");
}

TEST_F(ShellTest, TerminationClearsTheAdministratorFlagOfTheMember) {
    app = AppDelegate::create();
    pf::Application::shared().setDelegate(app);
    defaults().setString("usermemberid", "M7");
    defaults().setBool("M7admin", true);
    pf::Application::shared().terminate();
    EXPECT_EQ(defaults().objectForKey("M7admin"), pf::Value(false));

    defaults().removeObjectForKey("usermemberid");
    pf::Application::shared().terminate();
    EXPECT_TRUE(defaults().objectForKey("admin").isNil());
}

// ---- WeChat results

TEST_F(ShellTest, WeChatPayResultsBecomeLabelsWithoutAlert) {
    app = AppDelegate::create();
    pf::Application::shared().setDelegate(app);
    pf::WeChatClient::shared().registerApp(AppDelegate::kWeChatAppId, "demo 1.0.0");
    auto messages = NotificationDataManager::sharedDataManager();
    const std::pair<int, const char*> table[] = {
        {0, "WXTYPESuccess"},          {-1, "WXTYPEErrCodeCommon"},   {-2, "WXTYPEErrCodeUserCancel"},
        {-3, "WXTYPEErrCodeSentFail"}, {-4, "WXTYPEErrCodeAuthDeny"}, {-5, "WXTYPEErrCodeUnsupport"},
        {-6, "WXTYPEErrCodeSentFail"}, {1, "WXTYPEErrCodeSentFail"},
    };
    int notified = 0;
    auto token = messages->wxpay_type.observe([&](const auto&, const auto&) { ++notified; });
    for (auto [code, label] : table) {
        EXPECT_TRUE(pf::WeChatClient::shared().deliverPayResult(code)) << code;
        EXPECT_EQ(messages->wxpay_type.get(), std::optional<std::string>(label)) << code;
    }
    EXPECT_TRUE(pf::WeChatClient::shared().deliverPayResult(0));
    EXPECT_EQ(notified, 9);  // the same label twice is reported twice
    messages->wxpay_type.removeObserver(token);
    EXPECT_TRUE(pf::ShownAlert::visible().empty());
}

// A share result is a claim anyone can open the application with: it acts only while a share
// waits for it, once.
TEST_F(ShellTest, WeChatShareResultsShowAnAlertOnlyWhileAShareWaits) {
    app = AppDelegate::create();
    pf::Application::shared().setDelegate(app);
    pf::WeChatClient::shared().registerApp(AppDelegate::kWeChatAppId, "demo 1.0.0");
    auto manager = NotificationDataManager::sharedDataManager();
    EXPECT_TRUE(pf::WeChatClient::shared().deliverShareResult(0));
    d.pump(0);
    EXPECT_FALSE(d.sees("分享成功！")) << "no share waits";
    for (auto [code, text] : {std::pair<int, const char*>{0, "分享成功！"}, {-2, "分享失败！"}}) {
        manager->weChatShareWaiting = true;
        EXPECT_TRUE(pf::WeChatClient::shared().deliverShareResult(code));
        EXPECT_FALSE(manager->weChatShareWaiting);
        d.pump(0);
        EXPECT_TRUE(d.sees("消息提示")) << d.describe();
        EXPECT_TRUE(d.sees(text)) << d.describe();
        ASSERT_TRUE(d.pressAlertButton("确定")) << d.lastError();
        d.pump(1);
    }
    EXPECT_TRUE(pf::WeChatClient::shared().deliverShareResult(0));
    d.pump(0);
    EXPECT_FALSE(d.sees("分享成功！")) << "the result came: a second one is not waited for";
    EXPECT_FALSE(manager->wxpay_type.get());
}

// ---- Addresses from other applications

class OpenURLTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        service.reply("common/startup", startupReply("{}"));
        launch();
        d.pump(0);
        ASSERT_TRUE(rootIsMenu(*app));
    }
    bool open(const std::string& url, const std::string& source = "") {
        return pf::Application::shared().handleOpenURL(url, source);
    }
    // A points-payment screen on top of the main stack; waiting for the payment page's return
    // when the member has paid on it.
    void pushPaymentScreen(bool waiting) {
        // What the screen asks for itself: the wallet balance, and the WeChat order of a return "2".
        service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":"0"})"));
        service.reply("/pay/tenpay/gopay", harness::refusedReply());
        auto screen = std::make_shared<ScoreRechargePayViewController>(
            ScoreRechargePayViewController::Order{.orderNum = "N1", .prodType = "10", .money = "10"});
        rootNav(*app)->pushViewController(screen, false);
        d.pump(5);  // the start advert goes
        if (waiting) payOnTheWebPage();
    }
    // The member pays with Alipay: the pay tap opens the service's payment page in the browser,
    // and the screen waits for the page's return.
    void payOnTheWebPage() {
        const size_t opened = pf::Application::shared().openedURLs().size();
        ASSERT_TRUE(d.tap("支付宝")) << d.lastError();
        ASSERT_TRUE(d.tap(ScoreRechargePayViewController::kPayTitle)) << d.lastError();
        d.pump(0);
        ASSERT_EQ(pf::Application::shared().openedURLs().size(), opened + 1);
        EXPECT_TRUE(pf::hasSuffix(pf::Application::shared().openedURLs().back(), "pay/alipay/goWapPay?orderNum=N1"));
    }
};

TEST_F(OpenURLTest, AlipayResultReachesThePayingScreensCallback) {
    auto& alipay = pf::AlipayClient::shared();
    alipay.setAppInstalled(true);
    std::vector<pf::Value> results;
    alipay.payOrder("order-1", AppDelegate::kAlipayScheme, [&](const pf::Value& r) { results.push_back(r); });
    pf::Value result = json(R"({"resultStatus":"9000","memo":"","result":"ok"})");
    std::string url = pf::AlipayClient::returnURL(AppDelegate::kAlipayScheme, result);

    // The same result under a scheme that is not the application's own is refused (the client
    // would have taken it: the answer is the client's).
    std::string foreign = "otherapp" + url.substr(url.find("://"));
    EXPECT_FALSE(open(foreign, pf::AlipayClient::kSourceApplication));
    EXPECT_TRUE(results.empty());

    // Alipay returns through the application's scheme.
    ASSERT_TRUE(alipay.completeNext(result));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["resultStatus"].asString(), "9000");
}

TEST_F(OpenURLTest, PointsPaymentReturnIsTakenOnlyByAWaitingScreen) {
    // No payment screen: handled, nothing happens.
    EXPECT_TRUE(open("qorvanefromhtml://payresult:1000"));

    pushPaymentScreen(false);
    EXPECT_TRUE(open("qorvanefromhtml://payresult:1000"));
    d.pump(0);
    EXPECT_FALSE(d.sees(PaymentFlow::kPaid)) << "not waiting";

    payOnTheWebPage();
    struct Case {
        const char* url;
        bool taken;
    };
    const Case malformed[] = {
        {"qorvanefromhtml://payresult:10x0", false}, {"qorvanefromhtml://payresult:", false},
        {"qorvanefromhtml://payresult:+2", false},   {"qorvanefromhtml://payresult:99999999999", false},
        {"qorvanefromhtml://payresult:-2", false},
        {"qorvanefromhtml://payresult", false},
    };
    for (const auto& c : malformed) EXPECT_TRUE(open(c.url)) << c.url;
    d.pump(0);
    EXPECT_TRUE(pf::ShownAlert::visible().empty()) << "no return was taken";
    // 999: the member cancelled on the page; the screen still waited for it.
    EXPECT_TRUE(open("QorvaneFromHtml://h5/pay/result:999?from=web"));
    d.pump(0);
    EXPECT_TRUE(d.sees("用户中途取消支付")) << d.describe();
    EXPECT_TRUE(open("qorvanefromhtml://payresult:1000"));  // a second return is ignored
    d.pump(0);
    EXPECT_FALSE(d.sees(PaymentFlow::kPaid));
    ASSERT_TRUE(d.pressAlertButton("确认")) << d.lastError();
    d.pump(1);

    // A waiting screen below the top is not asked; on top, a return "2" starts the WeChat payment.
    payOnTheWebPage();
    rootNav(*app)->pushViewController(std::make_shared<pf::ViewController>(), false);
    d.pump(0);
    EXPECT_TRUE(open("qorvanefromhtml://payresult:2"));
    d.pump(1);
    EXPECT_EQ(service.requestCount("/pay/tenpay/gopay"), 0u);
    rootNav(*app)->popViewController(false);
    d.pump(0);
    EXPECT_TRUE(open("qorvanefromhtml://payresult:2"));
    d.pump(1);
    EXPECT_EQ(service.requestCount("/pay/tenpay/gopay"), 1u);
    EXPECT_TRUE(open("qorvanefromhtml://payresult:2"));  // taken once
    d.pump(1);
    EXPECT_EQ(service.requestCount("/pay/tenpay/gopay"), 1u);
}

TEST_F(OpenURLTest, UnknownAddressesAreRefusedAndChangeNothing) {
    pushPaymentScreen(true);
    auto& alipay = pf::AlipayClient::shared();
    alipay.setAppInstalled(true);
    int alipayCalls = 0;
    alipay.payOrder("order-2", AppDelegate::kAlipayScheme, [&](const pf::Value&) { ++alipayCalls; });
    auto root = app->window()->rootViewController();
    auto defaultsBefore = defaults().dictionaryRepresentation();

    for (const char* url : {"evil://safepay/?%7B%22resultStatus%22%3A%229000%22%7D", "alipaySchemeQorvane://evil/?x=1",
                            "wx0000000000000000://pay/?errCode=0", "https://example.com/qorvanefromhtml://x:1000",
                            "qorvanefromhtml", "", "://safepay"}) {
        EXPECT_FALSE(open(url)) << url;
    }
    EXPECT_EQ(alipayCalls, 0);
    EXPECT_FALSE(NotificationDataManager::sharedDataManager()->wxpay_type.get());
    EXPECT_TRUE(pf::ShownAlert::visible().empty());
    EXPECT_EQ(app->window()->rootViewController(), root);
    EXPECT_EQ(defaults().dictionaryRepresentation(), defaultsBefore);
    EXPECT_TRUE(pf::SocialShare::shared().handledURLs().empty());

    // The sharing library's returns are its own.
    EXPECT_TRUE(open(std::string("wb") + AppDelegate::kWeiboAppKey + "://response?x=1"));
    EXPECT_TRUE(open(std::string(AppDelegate::kShareWeChatAppId) + "://platformId=wechat"));
    EXPECT_EQ(pf::SocialShare::shared().handledURLs().size(), 2u);

    // The payment screen still waits for its page's return.
    EXPECT_TRUE(open("qorvanefromhtml://payresult:999"));
    d.pump(0);
    EXPECT_TRUE(d.sees("用户中途取消支付")) << d.describe();
}

// A payment return is a claim anyone can make while a payment waits: forged WeChat and Alipay
// returns, from no source, show no success while the service still reports the order unpaid.
TEST_F(OpenURLTest, ForgedPaymentReturnsWhileAPaymentWaitsShowNoSuccess) {
    service.reply("hotelOfHte/searchOrder",
                  json(R"({"result":{"code":"1000","msg":""},"data":{"stayInfoEntity":{"cityOrder":{"orderStatus":"1"}}}})"));
    service.reply("/pay/tenpay/gopay", json(R"({"result":{"code":"1000","msg":""},"retcode":0,"data":{"prepayid":"P1"}})"));
    service.reply("/pay/alipay/gopay", json(R"({"result":{"code":"1000","msg":""},"data":"signed-order"})"));
    service.notFound({"hotelOfHte/getCardTypeList", "wallet/getWalletMoney"});  // the payment screen's own
    pf::AlipayClient::shared().setAppInstalled(true);
    auto screen = std::make_shared<HotelNewPayViewController>();
    screen->setOrderNum("123");
    screen->setHotelCode("H1");
    screen->setProdType("2");
    screen->setRoomPrice(300);
    screen->setRoomNum(1);
    screen->setNights(1);
    rootNav(*app)->pushViewController(screen, false);
    d.pump(5);  // the start advert goes
    auto payWith = [&](const char* way) {
        ASSERT_TRUE(d.tap(d.sees("支付宝支付") ? "支付宝支付" : "微信支付")) << d.lastError();
        d.pump(0);
        ASSERT_TRUE(d.tap(way)) << d.lastError();
        d.pump(0);
        ASSERT_TRUE(d.tap("支付")) << d.lastError();
        d.pump(1);
    };
    // The order is asked about, the service still says "awaiting payment": no success.
    const size_t asked = service.requestCount("hotelOfHte/searchOrder");
    auto expectConfirmingOnly = [&](size_t times) {
        d.pump(1);
        EXPECT_EQ(service.requestCount("hotelOfHte/searchOrder"), asked + times);
        EXPECT_TRUE(d.sees("支付结果确认中，请稍后在订单中查看")) << d.describe();
        EXPECT_FALSE(d.sees("支付成功"));
        EXPECT_FALSE(d.sees("订单成功"));
        EXPECT_EQ(rootNav(*app)->topViewController(), screen);
        ASSERT_TRUE(d.pressAlertButton("确定"));
        d.pump(1);
    };
    const std::string wechat = std::string(AppDelegate::kWeChatAppId) + "://";

    payWith("微信支付");
    ASSERT_EQ(pf::WeChatClient::shared().payRequests().size(), 1u) << "the screen waits for WeChat's answer";
    // errCode elsewhere than its own parameter, or past the int range (which would wrap to 0).
    for (const std::string& url : {wechat + "pay/?x=errCode=0", wechat + "pay/?errCode=4294967296",
                                   wechat + "pay/?errCode=0x0", wechat + "pay/?errcode=0"}) {
        EXPECT_FALSE(open(url)) << url;
        d.pump(1);
        EXPECT_TRUE(pf::ShownAlert::visible().empty()) << url;
    }
    EXPECT_TRUE(open(wechat + "pay/?errCode=0"));
    expectConfirmingOnly(1);

    payWith("支付宝支付");
    ASSERT_EQ(pf::AlipayClient::shared().payments().size(), 1u);
    EXPECT_TRUE(open(pf::AlipayClient::returnURL(AppDelegate::kAlipayScheme,
                                                 json(R"({"resultStatus":"9000","memo":""})"))));
    expectConfirmingOnly(2);

    // A share return with no share waiting raises nothing.
    EXPECT_TRUE(open(wechat + "share/?errCode=0"));
    d.pump(1);
    EXPECT_FALSE(d.sees("分享成功！"));
}

TEST_F(OpenURLTest, PaymentReturnsNestedPastTheDepthBudgetAreRefusedWithoutACrash) {
    const size_t limit = pf::InputLimits::current().jsonDepth;
    auto payReturn = [](const std::string& json) {
        return std::string(AppDelegate::kAlipayScheme) + "://safepay/?" + pf::HttpClient::percentEncode(json);
    };
    struct Case {
        const char* name;
        std::string url;
        bool handled;
    } cases[] = {
        {"within the budget", payReturn(R"({"memo":)" + harness::nestedArrays(limit - 1) + "}"), true},
        {"one level past it", payReturn(R"({"memo":)" + harness::nestedArrays(limit) + "}"), false},
        {"30,000 levels", payReturn(harness::nestedArrays(30000)), false},
        {"200,000 levels in a dictionary", payReturn(R"({"memo":)" + harness::nestedArrays(200000) + "}"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(open(c.url, "com.alipay.iphoneclient"), c.handled);
        d.pump(0);
    }
}

// A login that the service ends ("9998" on any reply) is wiped on the root the delegate builds
// again, which goes back to the home pane from wherever the member was.
TEST_F(ShellTest, AnExpiredLoginRebuildsTheRootLoggedOutOnTheHomePane) {
    service.reply("common/startup", startupReply("{}"));
    service.reply("member/info", harness::reply("9998", "{}", "登录已过期"));
    launch();
    d.pump(3);  // past the advert's deadline: the root is up
    harness::logIn("M5");
    defaults().setBool("logintype", true);
    defaults().setBool("singalPoint", true);
    rootNav(*app)->pushViewController(std::make_shared<pf::ViewController>(), false);
    d.pump(0);
    std::weak_ptr<pf::ViewController> before = app->window()->rootViewController();
    ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "member/info", {}, nullptr);
    d.pump(1);
    EXPECT_TRUE(before.expired()) << "a new root";
    EXPECT_FALSE(GlobalUtils::isUserLogin());
    EXPECT_FALSE(defaults().boolForKey("logintype"));
    auto events = pf::Analytics::shared().events();
    EXPECT_NE(std::find(events.begin(), events.end(), "login_setting_loginOut"), events.end());
    auto nav = rootNav(*app);
    ASSERT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_EQ(nav->viewControllers()[1]->typeName(), "KLCircleViewController");
    EXPECT_TRUE(d.sees("HomeViewController")) << d.describe();
}

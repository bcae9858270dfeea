#include <regex>

#include "ControllerFixture.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/Reachability.h"
#include "platform/foundation/NotificationCenter.h"

namespace pf::testing {
namespace {

const char* stateName(ApplicationState s) {
    switch (s) {
        case ApplicationState::Active: return "active";
        case ApplicationState::Inactive: return "inactive";
        case ApplicationState::Background: return "background";
    }
    return "?";
}

// Records each callback with the application state seen inside it.
class RecordingAppDelegate : public ApplicationDelegate {
public:
    static void note(const std::string& what) {
        record(what + "/" + stateName(Application::shared().state()));
    }
    bool didFinishLaunching(const Value& options) override {
        note("launch");
        return true;
    }
    bool openURL(const std::string& url, const std::string& source) override {
        note("open(" + url + "," + source + ")");
        return true;
    }
    void didReceiveRemoteNotification(const Value& payload) override { note("push(" + payload["id"].toString() + ")"); }
    void didReceiveLocalNotification(const Value& info) override { note("local(" + info["CustomTripID"].toString() + ")"); }
    void willEnterForeground() override { note("willEnterForeground"); }
    void didEnterBackground() override { note("didEnterBackground"); }
    void didBecomeActive() override { note("didBecomeActive"); }
    void willTerminate() override { note("willTerminate"); }
};

class ApplicationTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        app().setDelegate(std::make_shared<RecordingAppDelegate>());
        for (const char* n : {kApplicationWillResignActiveNotification, kApplicationWillEnterForegroundNotification}) {
            NotificationCenter::defaultCenter().addObserver(this, n, [](const Notification& note) {
                record(note.name.substr(13));  // without "UIApplication"
            });
        }
    }
    static Application& app() { return Application::shared(); }
};

TEST_F(ApplicationTest, LifecycleCallbacksInOrderWithTheirStates) {
    app().launch(Value::makeDict({{"k", "v"}}));
    EXPECT_EQ(takeLog(), "launch/inactive didBecomeActive/active");
    app().enterBackground();
    app().enterBackground();  // already there: nothing
    EXPECT_EQ(takeLog(), "WillResignActiveNotification didEnterBackground/background");
    app().receiveRemoteNotification(Value::makeDict({{"id", 7}}));
    EXPECT_EQ(takeLog(), "push(7)/background");
    app().enterForeground();
    EXPECT_EQ(takeLog(), "willEnterForeground/inactive WillEnterForegroundNotification didBecomeActive/active");
    EXPECT_TRUE(app().handleOpenURL("alipaySchemeQorvane://safepay/?x=1", "com.alipay.iphoneclient"));
    EXPECT_EQ(takeLog(), "open(alipaySchemeQorvane://safepay/?x=1,com.alipay.iphoneclient)/active");
    // A push the member opens: to the background, then forward with the push received while inactive.
    app().openRemoteNotification(Value::makeDict({{"id", 8}}));
    EXPECT_EQ(takeLog(), "WillResignActiveNotification didEnterBackground/background willEnterForeground/inactive "
                         "WillEnterForegroundNotification push(8)/inactive didBecomeActive/active");
    app().terminate();
    EXPECT_EQ(takeLog(), "willTerminate/active");
}

TEST_F(ApplicationTest, OutgoingURLsAreRecordedAndAnsweredFromInstalledSchemes) {
    app().setInstalledSchemes({"weixin", "alipay://"});
    struct Case {
        const char* url;
        bool can;
    } cases[] = {{"weixin://app/pay", true}, {"WEIXIN://x", true},  {"alipay:", true},
                 {"mqq://share", false},     {"https://m.example.com", true}, {"", false}};
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(app().canOpenURL(c.url), c.can) << c.url;
        EXPECT_EQ(app().openURL(c.url), c.can) << c.url;
        expected.push_back(c.url);
    }
    EXPECT_EQ(app().openedURLs(), expected);
    resetAll();
    EXPECT_TRUE(app().openedURLs().empty());
    EXPECT_FALSE(app().canOpenURL("weixin://"));
    EXPECT_FALSE(app().delegate());
}

TEST_F(ApplicationTest, LocalNotificationFiresWhenTheClockPassesItsDate) {
    double now = Clock::now();
    LocalNotification hold;
    hold.fireDate = now + 1800;
    hold.alertBody = "您的订单即将超时";
    hold.userInfo = Value::makeDict({{"CustomTripID", "F1001"}});
    app().scheduleLocalNotification(hold);
    LocalNotification other = hold;
    other.userInfo = Value::makeDict({{"CustomTripID", "F1002"}});
    app().scheduleLocalNotification(other);
    ASSERT_EQ(app().scheduledLocalNotifications().size(), 2u);

    // Cancelled by the order number kept in its user info.
    for (auto& n : app().scheduledLocalNotifications()) {
        if (n.userInfo["CustomTripID"].asString() == "F1002") app().cancelLocalNotification(n);
    }
    RunLoop::main().pump(1799);
    EXPECT_EQ(takeLog(), "");
    EXPECT_EQ(app().scheduledLocalNotifications().size(), 1u);
    RunLoop::main().pump(2);
    EXPECT_EQ(takeLog(), "local(F1001)/active");
    EXPECT_TRUE(app().scheduledLocalNotifications().empty());

    // In the background the system shows it; the application hears nothing.
    hold.fireDate = Clock::now() + 10;
    app().scheduleLocalNotification(hold);
    app().enterBackground();
    takeLog();
    RunLoop::main().pump(11);
    EXPECT_EQ(takeLog(), "");
    ASSERT_EQ(app().deliveredLocalNotifications().size(), 1u);
    EXPECT_EQ(app().deliveredLocalNotifications()[0].alertBody, "您的订单即将超时");

    app().scheduleLocalNotification(hold);
    app().cancelAllLocalNotifications();
    RunLoop::main().pump(20);
    EXPECT_EQ(app().deliveredLocalNotifications().size(), 1u);
}

TEST_F(ControllerTest, DeviceProfiles) {
    struct Case {
        DeviceProfile profile;
        Rect bounds;
        double scale;
        Size mode;
        const char* machine;
    } cases[] = {
        {DeviceProfile::Screen320x480, Rect(0, 0, 320, 480), 2, {640, 960}, "iPhone4,1"},
        {DeviceProfile::Screen320x568, Rect(0, 0, 320, 568), 2, {640, 1136}, "iPhone6,2"},
        {DeviceProfile::Screen375x667, Rect(0, 0, 375, 667), 2, {750, 1334}, "iPhone7,2"},
        {DeviceProfile::Screen414x736, Rect(0, 0, 414, 736), 3, {1242, 2208}, "iPhone7,1"},
    };
    for (const auto& c : cases) {
        Device::use(c.profile);
        EXPECT_EQ(Device::current().screenBounds(), c.bounds);
        EXPECT_EQ(Screen::main().bounds(), c.bounds);
        EXPECT_EQ(Screen::main().scale(), c.scale);
        EXPECT_EQ(Screen::main().currentModeSize(), c.mode);
        EXPECT_EQ(Device::current().machineModel(), c.machine);
        EXPECT_EQ(ViewController().view()->frame(), c.bounds);  // screens start at the screen's size
    }
    auto& d = Device::current();
    EXPECT_EQ(d.model, "iPhone");
    EXPECT_EQ(d.majorSystemVersion(), 9);
    d.systemVersion = "10.3.1";
    EXPECT_EQ(d.majorSystemVersion(), 10);
    std::string id = d.identifierForVendor();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
        << id;
    EXPECT_EQ(d.identifierForVendor(), id);
    resetAll();
    EXPECT_EQ(Screen::main().bounds(), Rect(0, 0, 375, 667));
    EXPECT_EQ(d.systemVersion, "9.3");
    EXPECT_NE(d.identifierForVendor(), id);
}

TEST_F(ControllerTest, ReachabilityPostsChangesWhileItsNotifierRuns) {
    int posts = 0;
    NotificationCenter::defaultCenter().addObserver(this, kReachabilityChangedNotification,
                                                    [&](const Notification& n) {
                                                        EXPECT_EQ(n.object, Reachability::shared());
                                                        ++posts;
                                                    });
    auto& r = *Reachability::shared();
    EXPECT_TRUE(r.isReachable());
    r.setReachable(false);  // not notifying yet
    EXPECT_EQ(posts, 0);
    EXPECT_FALSE(r.isReachable());
    r.startNotifier();
    r.setReachable(false);  // no change
    r.setReachable(true);
    r.setStatus(NetworkStatus::ReachableViaWWAN);
    EXPECT_EQ(posts, 2);
    EXPECT_TRUE(r.isReachableViaWWAN());
    resetAll();
    EXPECT_TRUE(Reachability::shared()->isReachableViaWiFi());
    EXPECT_FALSE(Reachability::shared()->isNotifying());
}

}  // namespace
}  // namespace pf::testing

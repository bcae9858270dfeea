#pragma once
// AppDelegate: the application delegate. It starts the application, builds the root screen,
// and takes what reaches the application from outside: push payloads, the device token, and
// the addresses that payment and social applications return with.
//
// Start-up (didFinishLaunching), in this order: the idle timer stays in force; the location
// helper (system 8 or later); analytics and the sharing library (WeChat, QQ, Weibo); the push
// library (badge, sound, alert); WeChat registration ("demo 1.0.0"); the white window;
// reachability monitoring; the image loader's Accept header; on the background executor, the
// temporary files of writes an earlier run left unfinished anywhere in the home, and the
// picture cache trimmed to its age and size; the navigation bar look; the local
// database copied to Documents when missing; the "LaunchScreen" view over a placeholder root;
// then the start advert when `isFirstLaunch` is set, else the four-page guide with the advert
// fetched in the background; the kept push device token " " (UserSingleton) until the push
// registration returns the device's; last the airport-list hook. The member saved by the last
// login is read into memory (readMemberInformation) before the launch screen shows.
//
// The start advert arms a 2.0 s timer and posts "common/startup"; the first of the timer, the
// reply and the failure builds the root, once. Every reply (also one that comes late) stores
// the campaign record `HouZiHongBao`, the home background address `bgImgUrl` and downloads the
// start picture for the next start (Documents/Zqv_StartImages, excluded from backup, name under
// `start_image_name`). On the first launch the root is built when the guide is left.
//
// Reply fields read from the first item of "common/startup" `data`: `gotoUrl`, `activityTheme`,
// `newyearImg` (campaign), `startImg` (start picture address), `bgImgUrl` (home background).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/RootFlows.h"
#include "core/OpenUrlHandling.h"
#include "platform/controllers/Application.h"

namespace pf {
class Timer;
class ViewController;
class Window;
struct WeChatResponse;
}  // namespace pf
struct ServiceReply;

class AppDelegate : public pf::ApplicationDelegate,
                    public RootPresenter,
                    public std::enable_shared_from_this<AppDelegate> {
public:
    // Deployment identities of the vendor libraries.
    static constexpr const char* kWeChatAppId = "wx3f1e9a7c5d2b8046";
    static constexpr const char* kWeChatDescription = "demo 1.0.0";
    static constexpr const char* kShareWeChatAppId = "wx9b2d4f6a8c0e1357";  // the sharing library's own
    static constexpr const char* kShareWeChatSecret = "qorvane-share-wechat";
    static constexpr const char* kQQAppId = "1104831276";
    static constexpr const char* kQQAppKey = "qorvane-share-qq";
    static constexpr const char* kWeiboAppKey = "2718093645";
    static constexpr const char* kWeiboSecret = "qorvane-share-weibo";
    static constexpr const char* kWeiboRedirect = "https://api.weibo.com/oauth2/default.html";
    static constexpr const char* kAnalyticsAppKey = "qorvane-ios";
    static constexpr const char* kAnalyticsChannel = "App Store";
    static constexpr const char* kShareAppKey = "qorvane-share";
    static constexpr const char* kPushAppKey = "qorvane-push";
    static constexpr const char* kPushChannel = "App Store";
    static constexpr const char* kAlipayScheme = OpenUrlHandling::kAlipayScheme;
    static constexpr const char* kPointsPayScheme = OpenUrlHandling::kPointsPayScheme;
    static constexpr const char* kImageAccept =
        "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,*/*;q=0.8";

    // User-default keys and the advert's deadline.
    static constexpr const char* kFirstLaunchKey = "isFirstLaunch";
    static constexpr const char* kHomeBackgroundKey = "bgImgUrl";
    static constexpr double kAdvertDeadline = 2.0;

    static std::shared_ptr<AppDelegate> create();
    // The application's delegate when it is an AppDelegate.
    static std::shared_ptr<AppDelegate> shared();
    ~AppDelegate() override;

    // ---- pf::ApplicationDelegate
    bool didFinishLaunching(const pf::Value& launchOptions) override;
    // The addresses the application takes: "qorvanefromhtml://" (the points-payment web page, for
    // the payment screen that waits for it: OpenUrlHandling::takePointsPaymentReturn),
    // Alipay results (scheme "alipaySchemeQorvane", hosts "safepay" and "platformapi"), WeChat
    // returns (pay and share responses, see onResp) and the sharing library's returns. Anything
    // else is refused (false) and changes nothing.
    bool openURL(const std::string& url, const std::string& sourceApplication) override;
    // `singleLogin` non-empty → "auroraNews"; while not active `string_message` := "newMessage"
    // (and no badge value), while active `numberValue` := "aps"."badge" (nil for 0); then the
    // icon badge and the push library's badge go to 0.
    void didReceiveRemoteNotification(const pf::Value& payload) override;
    // A push the member opened (received while inactive) is routed: its screen goes to the next root
    // menu, which pushes it; a root already built is built again for it.
    //
    // The push router: the screen a push's detail key opens with its content id, marked as opened
    // from a push (nullptr for any other key). "newFocus" the follows and fans screen (its fans
    // list); "bestAnswer", "answerQt", "reportQAQ" the asker's question detail; "reportQAA" the
    // asker's detail when the id is qtId "," the member's own id, else the other member's detail;
    // "answerAs" the other member's detail (the question id is the part before ","); "matePl",
    // "mateBm", "mateBmNo", "mateBmYes" the companion post; "lkDt", "plDt" the photo post; "medal"
    // the medal wall; "level" the member's own home page; "chat" the private chat.
    static std::shared_ptr<pf::ViewController> notificationDetailVCWithNotificationType(const std::string& type,
                                                                                       const std::string& contentId);
    // The payload's detail key (the first of newFocus, bestAnswer, answerQt, answerAs, matePl,
    // mateBmNo, mateBmYes, mateBm, lkDt, plDt, medal, level, reportQAQ, reportQAA, chat that it
    // holds) and its value, the content id; nullopt when it holds none.
    static std::optional<std::pair<std::string, std::string>> pushDetail(const pf::Value& payload);
    // Keeps the token (UserSingleton), hands it to the push library, sets the push alias (the
    // device identifier) and registers the device with the service (RootFlows::registerMachine).
    void didRegisterForRemoteNotifications(const std::string& deviceToken) override;
    // `<memberId>admin` := NO for the logged-in member.
    void willTerminate() override;

    // ---- Root
    std::shared_ptr<pf::Window> window() const override { return window_; }
    // A new BaseNavigationController over a new MenuViewController (with the pending push
    // screen) as the window's root, key and visible; the old root is released. The new menu
    // fetches the member's security details once (MenuViewController).
    void showRootViewController() override;
    // A screen a push opened, handed to the next menu.
    void setPendingPushViewController(std::shared_ptr<pf::ViewController> vc) { pendingPush_ = std::move(vc); }

    // ---- Start advert
    // Shows the advert and runs the 2.0 s race that builds the root.
    void showAdvertImageAndCon();
    // "common/startup" without building the root (after the first-launch guide).
    void downloadAdAndBGImage();

    // ---- Member
    // "member/detailsSecurity" (`memberId`) for the logged-in member; on "1000" the payment and
    // gesture digests go to the keychain (GlobalUtils::setSecret) with their switches. A reply
    // that arrives after the member changed is dropped. Nothing is posted while logged out.
    void getInForMation();

    // ---- WeChat
    // Pay response → `wxpay_type` (no alert; the paying screen has the service confirm it); share
    // response, only while a share waits for it (`weChatShareWaiting`, cleared) → "消息提示" /
    // "分享成功！" or "分享失败！".
    void onResp(const pf::WeChatResponse& response);

    // ---- Hooks for subsystems that are built later (process-wide, cleared on reset)
    // Last step of start-up: the flight feature's airport list load (it checks its archive).
    static void setAirportListLoader(std::function<void()> loader);
    // The home background address of the start-up reply (the background picker keeps the
    // start-up picture record up to date with it).
    static void setHomeBackgroundHandler(std::function<void(const std::string& url)> handler);

private:
    AppDelegate() = default;
    void setUpVendors(const pf::Value& launchOptions);
    void styleNavigationBar();
    void showLaunchScreen();
    void showLaunchGuide();
    void postStartup(bool buildsRoot);
    void handleStartupReply(const ServiceReply& reply);
    void downloadStartImage(const std::string& url);
    void buildRootOnce();

    std::shared_ptr<pf::Window> window_;
    std::shared_ptr<pf::ViewController> pendingPush_;
    std::shared_ptr<pf::Timer> deadline_;
    bool rootDone_ = false;
};

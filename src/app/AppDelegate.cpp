#include "app/AppDelegate.h"

#include <cctype>
#include <optional>

#include "app/AdvertView.h"
#include "base/BaseNavigationController.h"
#include "base/BaseViewController.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/CommunityScreens.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/MessagesScreens.h"
#include "base/screens/PersonalScreens.h"
#include "base/screens/PointsScreens.h"
#include "app/LaunchGuideView.h"
#include "app/MenuViewController.h"
#include "app/AppRoutes.h"
#include "app/PCMNWE+App.h"
#include "app/SandboxContents.h"
#include "core/ProcessValue.h"
#include "core/LoginStateFlows.h"
#include "core/OpenUrlHandling.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Device.h"
#include "core/NotificationDataManager.h"
#include "core/QorvaneDatabase.h"
#include "core/ResponseCache.h"
#include "core/ZQVMapHelper.h"
#include "core/SecurityDetails.h"
#include "core/UserSingleton.h"
#include "widgets/ScreenServicePresenter.h"
#include "home/AlbumSandBoxTool.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Reachability.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Timer.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "platform/vendor/AlipayClient.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/ImageLoader.h"
#include "platform/vendor/PushService.h"
#include "platform/vendor/SocialShare.h"
#include "platform/vendor/WeChatClient.h"

namespace {

struct Hooks {
    std::function<void()> airportListLoader;
    std::function<void(const std::string&)> homeBackground;
};

ProcessValue<Hooks> installedHooks;

Hooks& hooks() { return *installedHooks; }

// A reply field as text: strings as they are, numbers in their text form, "" otherwise.
std::string textOf(const pf::Value& v) {
    if (v.isString()) return v.asString();
    if (v.isNumber()) return v.toString();
    return {};
}

}  // namespace

// ---- Creation

std::shared_ptr<AppDelegate> AppDelegate::create() { return std::shared_ptr<AppDelegate>(new AppDelegate()); }

std::shared_ptr<AppDelegate> AppDelegate::shared() {
    return std::dynamic_pointer_cast<AppDelegate>(pf::Application::shared().delegate());
}

AppDelegate::~AppDelegate() {
    if (deadline_) deadline_->invalidate();
}

void AppDelegate::setAirportListLoader(std::function<void()> loader) { hooks().airportListLoader = std::move(loader); }

void AppDelegate::setHomeBackgroundHandler(std::function<void(const std::string&)> handler) {
    hooks().homeBackground = std::move(handler);
}

// ---- Start-up

bool AppDelegate::didFinishLaunching(const pf::Value& launchOptions) {
    auto& app = pf::Application::shared();
    app.idleTimerDisabled = false;
    // The service client's alerts and busy text go to the application's screen.
    ScreenServicePresenter::install();
    // Screens open each other, and act on the root, by route.
    AppRoutes::registerAll();
    if (pf::Device::current().majorSystemVersion() >= 8) ZQVMapHelper::sharedInstance();
    setUpVendors(launchOptions);

    window_ = std::make_shared<pf::Window>(pf::Device::current().screenBounds());
    window_->backgroundColor = pf::Color::white();
    pf::Reachability::shared()->startNotifier();
    pf::ImageLoader::shared().setAcceptHeader(kImageAccept);
    // Off the main thread: the temporary files of writes a previous run did not finish, and
    // picture files past their age or the cache's budget. Each folder of the application's home is
    // swept only where it is reached without a link and holds nothing but what the application
    // keeps there: a folder that is a link (to a folder of the member's, perhaps) is not.
    pf::dispatchBackground([stale = SandboxContents::staleTemporaries()] {
        for (const auto& removal : stale) pf::FileManager::remove(removal);
    });
    pf::ImageLoader::shared().trimDiskCache();
    styleNavigationBar();
    QorvaneDatabase::installIfNeeded();
    // Logout empties the album of home background pictures.
    AlbumSandBoxTool::installLogoutHook();
    // The member saved by the last login is the in-memory member from the start.
    GlobalUtils::readMemberInformation();
    showLaunchScreen();

    if (pf::UserDefaults::standard().boolForKey(kFirstLaunchKey)) {
        showAdvertImageAndCon();
    } else {
        showLaunchGuide();
        downloadAdAndBGImage();
    }
    // Until the push registration returns the device's token (didRegisterForRemoteNotifications),
    // the kept token is a single space; a token that came back already is kept.
    auto user = UserSingleton::sharedInstance();
    if (user->deviceToken().empty()) user->setDeviceToken(" ");
    if (auto loader = hooks().airportListLoader) loader();
    return true;
}

void AppDelegate::setUpVendors(const pf::Value& launchOptions) {
    pf::Analytics::shared().start(kAnalyticsAppKey, pf::ReportPolicy::Batch, kAnalyticsChannel);

    auto& share = pf::SocialShare::shared();
    share.setAppKey(kShareAppKey);
    share.configurePlatform(pf::SharePlatform::WechatSession, {kShareWeChatAppId, kShareWeChatSecret, ""});
    share.configurePlatform(pf::SharePlatform::WechatTimeline, {kShareWeChatAppId, kShareWeChatSecret, ""});
    share.configurePlatform(pf::SharePlatform::QQ, {kQQAppId, kQQAppKey, ""});
    share.configurePlatform(pf::SharePlatform::QZone, {kQQAppId, kQQAppKey, ""});
    share.configurePlatform(pf::SharePlatform::Sina, {kWeiboAppKey, kWeiboSecret, kWeiboRedirect});
    NotificationDataManager::sharedDataManager()->setIsQQInstalled(pf::Application::shared().canOpenURL("mqq://"));

    auto& push = pf::PushService::shared();
    push.setup(kPushAppKey, kPushChannel, true);
    push.registerForRemoteNotifications(true, true, true, launchOptions);

    pf::WeChatClient::shared().registerApp(kWeChatAppId, kWeChatDescription);
}

void AppDelegate::styleNavigationBar() {
    auto& look = pf::NavigationBar::appearance();
    look.tintColor = pf::Color::white();
    look.titleFont = pf::Font::boldSystem(19);
    look.titleColor = pf::Color::black();
    look.backgroundImage = pf::Image::withColor(pf::Color::hex(0xFFFFFF));
}

void AppDelegate::showLaunchScreen() {
    auto placeholder = std::make_shared<pf::ViewController>();
    auto root = placeholder->view();
    auto launch = std::make_shared<pf::ImageView>(root->bounds());
    launch->setImage(pf::Image::named("LaunchScreen"));
    launch->accessibilityIdentifier = "LaunchScreen";
    root->addSubview(launch);
    window_->setRootViewController(placeholder);
    window_->makeKeyAndVisible();
}

void AppDelegate::showLaunchGuide() {
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    auto guide = LaunchGuideView::create(window_->bounds(), [weak] {
        pf::UserDefaults::standard().setBool(kFirstLaunchKey, true);
        if (auto self = weak.lock()) self->buildRootOnce();
    });
    window_->addSubview(guide);
}

// ---- Start advert

void AppDelegate::showAdvertImageAndCon() {
    if (!window_) return;
    auto advert = AdvertView::create(window_->bounds());
    window_->addSubview(advert);
    postStartup(true);
}

void AppDelegate::downloadAdAndBGImage() { postStartup(false); }

void AppDelegate::postStartup(bool buildsRoot) {
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    if (buildsRoot) {
        if (deadline_) deadline_->invalidate();
        deadline_ = pf::Timer::scheduled(
            kAdvertDeadline, false,
            [weak](pf::Timer&) {
                if (auto self = weak.lock()) self->buildRootOnce();
            },
            pf::RunLoopMode::Common);
    }
    // The application's own request: its reply is stored whatever screen is up.
    PCMNWE::startup([weak, buildsRoot](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        if (!reply.failed()) self->handleStartupReply(reply);
        if (buildsRoot) self->buildRootOnce();
    });
}

void AppDelegate::handleStartupReply(const ServiceReply& reply) {
    if (!reply.accepted()) return;
    const auto item = PCMNWE::startupItem(reply);

    pf::Value campaign = pf::Value::makeArray();
    if (!item->gotoUrl.empty()) {
        campaign.push(item->activityTheme);
        campaign.push(item->gotoUrl);
        campaign.push(item->newyearImg.empty() ? std::string("noImage") : item->newyearImg);
    }
    auto& defaults = pf::UserDefaults::standard();
    defaults.setObject(AdvertView::kCampaignKey, campaign);

    if (!item->bgImgUrl.empty()) {
        defaults.setString(kHomeBackgroundKey, item->bgImgUrl);
        if (auto handler = hooks().homeBackground) handler(item->bgImgUrl);
    }
    if (!item->startImg.empty()) downloadStartImage(item->startImg);
}

void AppDelegate::downloadStartImage(const std::string& url) {
    std::string name = OpenUrlHandling::lastComponent(url);
    if (name.empty() || name == "." || name == ".." || name.find(':') != std::string::npos) return;
    std::string folder = pf::FileManager::join(pf::Sandbox::documentsPath(), AdvertView::kStartImagesFolder);
    if (!pf::FileManager::createDirectories(folder)) return;
    ResponseCache::addSkipBackupAttributeToItemAtURL(folder);
    std::string path = pf::FileManager::join(folder, name);
    auto& defaults = pf::UserDefaults::standard();
    if (defaults.stringForKey(AdvertView::kStartImageNameKey).value_or("") == name && pf::FileManager::exists(path)) {
        return;  // the picture of this address is already here
    }
    auto previous = pf::Sandbox::removalIn(pf::FileManager::join("Documents", AdvertView::kStartImagesFolder));
    PCMNWE::downloadStartImage(url, path, [name, previous](const pf::HttpResponse& response) mutable {
        if (!response.succeeded()) return;
        auto& store = pf::UserDefaults::standard();
        std::string old = store.stringForKey(AdvertView::kStartImageNameKey).value_or("");
        store.setString(AdvertView::kStartImageNameKey, name);
        if (!old.empty() && old != name) {
            previous.name = old;  // one name of the folder, or nothing goes
            pf::FileManager::remove(previous);
        }
    });
}

void AppDelegate::buildRootOnce() {
    if (rootDone_) return;
    rootDone_ = true;
    if (deadline_) {
        deadline_->invalidate();
        deadline_.reset();
    }
    showRootViewController();
}

// ---- Root

void AppDelegate::showRootViewController() {
    if (!window_) {
        window_ = std::make_shared<pf::Window>(pf::Device::current().screenBounds());
        window_->backgroundColor = pf::Color::white();
    }
    auto menu = std::make_shared<MenuViewController>();
    if (pendingPush_) menu->setPendingViewController(std::move(pendingPush_));
    pendingPush_.reset();
    auto nav = std::make_shared<BaseNavigationController>(menu);
    window_->setRootViewController(nav);
    window_->makeKeyAndVisible();
    // The new menu fetches the member's security details when it loads (once per root).
}

// ---- Member

void AppDelegate::getInForMation() { SecurityDetails::fetchForLoggedInMember(); }

// ---- Push

void AppDelegate::didRegisterForRemoteNotifications(const std::string& deviceToken) {
    UserSingleton::sharedInstance()->setDeviceToken(deviceToken);
    auto& push = pf::PushService::shared();
    push.registerDeviceToken(deviceToken);
    push.setAlias(GlobalUtils::deviceIdentifier(), {});
    RootFlows::registerMachine();
}

void AppDelegate::didReceiveRemoteNotification(const pf::Value& payload) {
    auto& app = pf::Application::shared();
    auto& push = pf::PushService::shared();
    push.handleRemoteNotification(payload);
    if (!textOf(payload["singleLogin"]).empty()) {
        pf::NotificationCenter::defaultCenter().post(LoginStateFlows::kAuroraNews);
    }
    auto messages = NotificationDataManager::sharedDataManager();
    if (app.state() != pf::ApplicationState::Active) {
        messages->numberValue.set(std::nullopt);
        messages->string_message.set(std::string("newMessage"));
    } else {
        messages->numberValue.set(NotificationDataManager::badgeValueForPush(payload));
    }
    app.applicationIconBadgeNumber = 0;
    push.resetBadge();
    if (app.state() != pf::ApplicationState::Inactive) return;
    // The member opened the push.
    auto detail = pushDetail(payload);
    auto screen = detail ? notificationDetailVCWithNotificationType(detail->first, detail->second) : nullptr;
    if (!screen) return;
    setPendingPushViewController(std::move(screen));
    if (rootDone_) showRootViewController();
}

std::optional<std::pair<std::string, std::string>> AppDelegate::pushDetail(const pf::Value& payload) {
    static const char* const kDetailKeys[] = {"newFocus", "bestAnswer", "answerQt", "answerAs", "matePl",
                                              "mateBmNo", "mateBmYes", "mateBm",   "lkDt",     "plDt",
                                              "medal",    "level",     "reportQAQ", "reportQAA", "chat"};
    for (const char* key : kDetailKeys) {
        if (!payload[key].isAbsent()) return std::pair{std::string(key), textOf(payload[key])};
    }
    return std::nullopt;
}

std::shared_ptr<pf::ViewController> AppDelegate::notificationDetailVCWithNotificationType(const std::string& type,
                                                                                         const std::string& contentId) {
    const auto pieces = pf::components(contentId, ",");
    const std::string questionId = pieces.front();
    std::shared_ptr<pf::ViewController> screen;
    if (type == "newFocus") {
        screen = Router::screen(Routes::kFollowsAndFans);
    } else if (type == "bestAnswer" || type == "answerQt" || type == "reportQAQ" || type == "answerAs" ||
               type == "reportQAA") {
        const bool own = type != "answerAs" &&
                         (type != "reportQAA" || (pieces.size() > 1 && pieces[1] == GlobalUtils::getMemberId()));
        screen = Router::screen(own ? Routes::kQuestionDetailMy : Routes::kQuestionDetail, {.qtId = questionId});
    } else if (type == "matePl" || type == "mateBm" || type == "mateBmNo" || type == "mateBmYes") {
        screen = Router::screen(Routes::kMateDetail, {.mateId = contentId});
    } else if (type == "lkDt" || type == "plDt") {
        screen = Router::screen(Routes::kTrendsDetail, {.ctId = contentId, .hiddenBottomYes = true});
    } else if (type == "medal") {
        screen = Router::screen(Routes::kMedalWall);
    } else if (type == "level") {
        screen = Router::screen(Routes::kMemberHomePage, {.isSelfHomePage = true, .isFromPCM = true});
    } else if (type == "chat") {
        screen = Router::screen(Routes::kPrivateChat, {.otherPersonId = contentId});
    } else {
        return nullptr;
    }
    if (auto base = std::dynamic_pointer_cast<BaseViewController>(screen)) base->setIsFromNotification(true);
    return screen;
}

void AppDelegate::willTerminate() {
    std::string memberId = GlobalUtils::getMemberId();
    if (!memberId.empty()) pf::UserDefaults::standard().setBool(memberId + "admin", false);
}

// ---- Addresses from other applications

bool AppDelegate::openURL(const std::string& url, const std::string& sourceApplication) {
    (void)sourceApplication;  // not every system names the source; the address decides
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    OpenUrlHandling::Handlers handlers;
    handlers.pointsPaymentReturn = OpenUrlHandling::takePointsPaymentReturn;
    handlers.weChatResponse = [weak](const pf::WeChatResponse& response) {
        if (auto self = weak.lock()) self->onResp(response);
    };
    return OpenUrlHandling::handle(url, handlers);
}

// ---- WeChat

void AppDelegate::onResp(const pf::WeChatResponse& response) {
    if (response.type == pf::WeChatResponse::Type::Pay) {
        NotificationDataManager::sharedDataManager()->wxpay_type.set(
            NotificationDataManager::wxpayTypeForCode(response.errCode));
        return;
    }
    // A share result is only a claim: it acts while a share sent from here waits for it, once.
    auto manager = NotificationDataManager::sharedDataManager();
    if (!manager->weChatShareWaiting) return;
    manager->weChatShareWaiting = false;
    auto alert = pf::AlertView::create("消息提示", response.errCode == 0 ? "分享成功！" : "分享失败！", {}, "确定");
    alert->show();
}

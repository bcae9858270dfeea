#include "home/HomeViewController.h"

#include "core/ProcessValue.h"
#include "core/SharedSelf.h"
#include "core/UrlCommon.h"
#include "base/RootMenu.h"
#include "base/Contracts.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "base/BannerPushManager.h"
#include "base/Routes.h"
#include "base/screens/HomeScreens.h"
#include "base/screens/MessagesScreens.h"
#include "base/screens/PersonalScreens.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Device.h"
#include "core/LoginStateFlows.h"
#include "core/NotificationDataManager.h"
#include "core/NotificationManager.h"
#include "core/PCMAccountScoreModel.h"
#include "core/PCMNWE+Payment.h"
#include "core/PointsBalance.h"
#include "core/ZqvNetAPIClient.h"
#include "home/AlbumContentViewCon.h"
#include "core/MessageSettingModel.h"
#include "core/PCMNWE+Messenger.h"
#include "home/PCMNWE+Home.h"
#include "home/TaskStateModel.h"
#include "home/RYArchive.h"
#include "home/updateVersionView.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/vendor/ImageLoader.h"
#include "platform/vendor/Analytics.h"

namespace {

// Process-wide hooks and the member a forced logout was for (kept until the wipe).
struct HomeState {
    std::optional<std::string> logoutMemberId;
    std::optional<std::string> logoutMobile;
};

ProcessValue<HomeState> homeState;

HomeState& state() { return *homeState; }

bool isOtherDeviceReason(const std::optional<std::string>& task) {
    return task && (*task == LoginStateFlows::kReasonOtherDevice || *task == LoginStateFlows::kReasonPush);
}

std::shared_ptr<pf::ImageView> tile(const std::string& image, const std::string& id) {
    auto v = std::make_shared<pf::ImageView>(pf::Image::named(image));
    v->accessibilityIdentifier = id;
    v->contentMode = pf::ContentMode::ScaleAspectFit;
    return v;
}

}  // namespace

HomeViewController::HomeViewController() = default;

HomeViewController::~HomeViewController() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (observingMessages_) NotificationDataManager::sharedDataManager()->string_message.removeObserver(messageToken_);
}

std::shared_ptr<HomeViewController> HomeViewController::self() {
    return sharedSelf(this);
}

// ---- Set-up ----

void HomeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    auto me = self();
    auto& center = pf::NotificationCenter::defaultCenter();
    buildViews();
    sizeLayout();
    wireTiles();
    showBackground(false);
    center.addObserver(me, LoginStateFlows::kChangeHomeBgNotification, &HomeViewController::performChangeFromLocal);
    center.addObserver(me, kRegisterNotification, &HomeViewController::performRegisterView);
    center.addObserver(me, kLoginNotification, &HomeViewController::performLoginView);
    center.addObserver(me, ZqvNetAPIClient::kOutOfLogin, &HomeViewController::performOutOfLogin);
    center.addObserver(me, ZqvNetAPIClient::kSinglePointOfLogin, &HomeViewController::performSinglePointOfLogin);
    center.addObserver(me, LoginStateFlows::kAuroraNews, &HomeViewController::performAuroraNews);
    center.addObserver(me, kCampaignNotification, &HomeViewController::tiaoZhuanHouziqianbao);
    finishPendingLogout();
    std::weak_ptr<HomeViewController> weak = me;
    center.addObserver(this, RootMenu::kVersionCheckNotification, [weak](const pf::Notification&) {
        if (auto s = weak.lock()) s->getUserAppVersion();
    });
}

void HomeViewController::buildViews() {
    auto root = view();
    const double w = root->bounds().size.width, h = root->bounds().size.height;
    homeBackground_ = std::make_shared<pf::ImageView>(pf::Rect{0, 0, w, h});
    homeBackground_->contentMode = pf::ContentMode::ScaleAspectFill;
    homeBackground_->accessibilityIdentifier = "homeBackground";
    root->addSubview(homeBackground_);

    imgaeView_ = std::make_shared<pf::ImageView>();
    imgaeView_->accessibilityIdentifier = "imgae_view";
    root->addSubview(imgaeView_);

    messageImage_ = tile("home_message", "message_image");
    messageImage_->setFrame({w - 44, 28, 26, 22});
    root->addSubview(messageImage_);

    messageButton_ = pf::Button::create();
    messageButton_->setFrame({w - 120, 24, 70, 30});
    messageButton_->setTitle(kImportantMessagesTitle, pf::ControlState::Normal);
    messageButton_->hidden = true;
    root->addSubview(messageButton_);

    scoreLabel_ = std::make_shared<pf::Label>();
    scoreLabel_->accessibilityIdentifier = "scoreLabel";
    // White on the home picture, as the invitation: the points keep it whether or not the member
    // was logged in at launch.
    scoreLabel_->setTextColor(pf::Color::white());
    root->addSubview(scoreLabel_);

    scoreAccess_ = tile("home_score", "scoreAccess");
    root->addSubview(scoreAccess_);

    loginBtn_ = pf::Button::create();
    loginBtn_->setTitle("登录", pf::ControlState::Normal);
    loginBtn_->accessibilityIdentifier = "loginBtn";
    root->addSubview(loginBtn_);

    // The member's own button, left of the points.
    userButton_ = pf::Button::create();
    userButton_->setImage(pf::Image::named("home_user"), pf::ControlState::Normal);
    userButton_->accessibilityIdentifier = "userButton";
    root->addSubview(userButton_);

    amusementAccess_ = tile("home_game", "amusementAccess");
    selectionAccess_ = tile("home_selection", "selectionAccess");
    searchAccess_ = tile("home_discover", "searchAccess");
    walletAccess_ = tile("home_wallet", "walletAccess");
    communityAccess_ = tile("home_community", "communityAccess");
    meAccess_ = tile("home_me", "meAccess");
    skinAccess_ = tile("home_skin", "skinAccess");
    for (auto& t : {amusementAccess_, selectionAccess_, searchAccess_, walletAccess_, communityAccess_, meAccess_,
                    skinAccess_}) {
        root->addSubview(t);
    }

    auto me = self();
    loginBtn_->addTarget(me, &HomeViewController::loginBtn, pf::ControlEvents::TouchUpInside);
    messageButton_->addTarget(me, &HomeViewController::messageButtonClick, pf::ControlEvents::TouchUpInside);
    userButton_->addTarget(me, &HomeViewController::useButtonClick, pf::ControlEvents::TouchUpInside);
}

std::string HomeViewController::artworkNameForModeSize(double width, double height) {
    if (width == 640 && height == 1136) return "5s";
    if (width == 750 && height == 1334) return "6_home";
    if (width == 1242 && height == 2208) return "6p";
    return "4s";
}

std::pair<std::string, std::string> HomeViewController::guideNamesForModeSize(double width, double height) {
    if (width == 640 && height == 1136) return {"15", "25new"};
    if (width == 750 && height == 1334) return {"16", "26new"};
    if (width == 1242 && height == 2208) return {"16p", "26pnew"};
    return {"14", "24new"};
}

// The layout by screen size, once. The constants follow the screen; what they leave open is
// the layout's own: the points row under the artwork, the community tile (pane 2) left under it,
// the games tile (pane 4) on the right below the points, the wallet tile (pane 3) on the left and
// the selection tile on the right lower down, the discover tile (pane 5) centred at the bottom
// and the background picker in the bottom left corner. No tile covers another on any screen.
void HomeViewController::sizeLayout() {
    auto mode = pf::Screen::main().currentModeSize();
    imgaeView_->setImage(pf::Image::named(artworkNameForModeSize(mode.width, mode.height)));
    const auto screen = pf::Screen::main().bounds().size;
    const double W = screen.width, H = screen.height;
    const double userTop = W / 320 * 20, userLeft = W / 320 * 10, logoTop = W / 3;
    const double gameRight = W / 400 * 50, gameW = W / 400 * 120;
    const double leftLabelW = W / 320 * 40;
    const double selectBottom = H / 5, selectH = W / 400 * 110, selectW = W / 400 * 100;
    const double walletBottom = H / 3 + 10, walletH = W / 400 * 120, walletW = W / 400 * 100;
    const double discoverH = W / 400 * 120, discoverW = W / 400 * 150;

    imgaeView_->setFrame({0, 0, W, logoTop});
    meAccess_->setFrame({userLeft, userTop, 40, 40});
    scoreLabel_->setFrame({10, logoTop, W - 20, 50});
    userButton_->setFrame({userLeft, logoTop, leftLabelW, 40});
    scoreAccess_->setFrame({W - 60, logoTop + 50, 50, 20});
    loginBtn_->setFrame({(W - 120) / 2, logoTop + 55, 120, 36});
    communityAccess_->setFrame({userLeft, logoTop + 55, W / 400 * 80, 40});
    amusementAccess_->setFrame({W - gameRight - gameW, logoTop + 100, gameW, kGameTileHeight});
    walletAccess_->setFrame({userLeft, H - walletBottom - walletH, walletW, walletH});
    selectionAccess_->setFrame({W - userLeft - selectW, H - selectBottom - selectH, selectW, selectH});
    searchAccess_->setFrame({(W - discoverW) / 2, H - discoverH - 10, discoverW, discoverH});
    const double skin = 30;
    skinAccess_->setFrame({userLeft, H - skin - 10, skin, skin});  // square: its width is its height
}

void HomeViewController::wireTiles() {
    std::weak_ptr<HomeViewController> weak = self();
    auto wire = [&](const std::shared_ptr<pf::ImageView>& v, void (HomeViewController::*action)()) {
        v->userInteractionEnabled = true;
        auto tap = std::make_shared<pf::TapGestureRecognizer>([weak, action](pf::GestureRecognizer&) {
            if (auto s = weak.lock()) ((*s).*action)();
        });
        tap->numberOfTapsRequired = 1;
        v->addGestureRecognizer(tap);
    };
    wire(amusementAccess_, &HomeViewController::enterAmusement);
    wire(selectionAccess_, &HomeViewController::enterSelection);
    wire(searchAccess_, &HomeViewController::enterSearch);
    wire(walletAccess_, &HomeViewController::enterWallet);
    wire(meAccess_, &HomeViewController::enterMe);
    wire(skinAccess_, &HomeViewController::enterSkin);
    wire(scoreAccess_, &HomeViewController::enterScore);        // the points tile carries enterScore
    wire(communityAccess_, &HomeViewController::enterSelect);   // the community tile, pane 2
    // Dragging the artwork pulls it like a rubber band.
    imgaeView_->userInteractionEnabled = true;
    imgaeView_->addGestureRecognizer(std::make_shared<pf::PanGestureRecognizer>([weak](pf::GestureRecognizer& g) {
        if (auto s = weak.lock()) s->handleSpringAnimation(g);
    }));
}

void HomeViewController::showBackground(bool fromNotification) {
    auto image = RYArchive::getCurrentImageFromArchive();
    if (image) {
        homeBackground_->setImage(image);
        if (fromNotification) homeBackground_->clipsToBounds = true;
    } else {
        homeBackground_->setImage(pf::Image::named(kDefaultBackground));
    }
}

void HomeViewController::performChangeFromLocal(const pf::Notification&) { showBackground(true); }

// ---- Appearance ----

void HomeViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
    observeMessages(true);
    view()->clipsToBounds = true;
    if (!appeared_) {
        appeared_ = true;
        createBadge();
        numberlabel_->hidden = true;
    }
    loginTotalScore();
    setupPanGestureView();
    if (auto entry = gestureView_.lock()) entry->hidden = gestureViewShowOrNot();
    HomeGuide();
}

void HomeViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    observeMessages(false);
}

void HomeViewController::observeMessages(bool on) {
    auto manager = NotificationDataManager::sharedDataManager();
    if (on == observingMessages_) return;
    observingMessages_ = on;
    if (!on) {
        manager->string_message.removeObserver(messageToken_);
        return;
    }
    std::weak_ptr<HomeViewController> weak = self();
    messageToken_ = manager->string_message.observe(weak, [weak](const auto&, const auto&) {
        auto s = weak.lock();
        if (!s) return;
        Router::push(*s, Routes::kNotificationCenter, {.isRefresh = true});
    });
}

void HomeViewController::createBadge() {
    numberlabel_ = std::make_shared<pf::Label>(pf::Rect{0, 0, 18, 18});
    numberlabel_->backgroundColor = pf::Color::red();
    numberlabel_->setTextColor(pf::Color::white());
    numberlabel_->setTextAlignment(pf::TextAlignment::Center);
    numberlabel_->setFont(pf::Font::system(10 + DisplayHelpers::fontStepForScreen()));
    numberlabel_->setCenter({22, 0});
    numberlabel_->layer().cornerRadius = 9;
    numberlabel_->clipsToBounds = true;
    numberlabel_->accessibilityIdentifier = "numberlabel";
    messageImage_->addSubview(numberlabel_);
}

std::string HomeViewController::cleanedScore(const pf::Value& value) { return DisplayHelpers::zeroIfNullText(value); }

// ---- Login state and requests ----

// The points area: the points when a member is present, the invitation otherwise. True when present.
bool HomeViewController::showPointsArea(int presentFontSize, const std::string& points, const char* invite) {
    const int step = DisplayHelpers::fontStepForScreen();
    const bool present = !GlobalUtils::getMemberId().empty();
    loginBtn_->hidden = present;
    scoreAccess_->hidden = !present;
    if (present) {
        scoreLabel_->setFont(pf::Font::system(presentFontSize + step));
        scoreLabel_->setTextAlignment(pf::TextAlignment::Right);
        scoreLabel_->setText(points);
    } else {
        scoreLabel_->setText(invite);
        scoreLabel_->setFont(pf::Font::system(15 + step));
        scoreLabel_->setTextAlignment(pf::TextAlignment::Center);
        scoreLabel_->setTextColor(pf::Color::white());
    }
    return present;
}

void HomeViewController::loginTotalScore() {
    if (showPointsArea(36, cleanedScore(pf::Value(GlobalUtils::getTotalScore())), kInviteText)) getTotalScore();
    if (GlobalUtils::isUserLogin()) {
        getNewsPoint();
        getMessage();
    } else if (numberlabel_) {
        numberlabel_->hidden = true;
    }
}

void HomeViewController::walletLogin() {
    if (!isViewLoaded()) return;
    // Here only "(null)" reads as 0.
    std::string stored = pf::replaceAll(GlobalUtils::getTotalScore(), "(null)", "0");
    if (showPointsArea(40, stored.empty() ? "0" : stored, kWalletInviteText)) getTotalScore();
}

void HomeViewController::getTotalScore() {
    std::weak_ptr<HomeViewController> weak = self();
    requests().add(PCMNWE::queryScore(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.failed()) {
            s->scoreLabel_->setText(cleanedScore(pf::Value(GlobalUtils::getTotalScore())));
            return;
        }
        // A refused or empty reply (also the empty one after "8000" / "9998" / "3005") keeps
        // the stored and shown balance, and so does a balance that is no amount
        // (PointsBalance::isBalance).
        auto model = reply.accepted() ? reply.record<PCMAccountScoreModel>() : nullptr;
        if (!model || !PointsBalance::isBalance(model->usable_score)) return;
        s->scoreModel_ = model;
        auto& defaults = pf::UserDefaults::standard();
        defaults.setString("consumers_limit", model->consumers_limit);  // the balance: kept by the query
        defaults.synchronize();
        s->scoreLabel_->setText(cleanedScore(pf::Value(model->usable_score)));
    }));
}

void HomeViewController::getNewsPoint() {
    std::weak_ptr<HomeViewController> weak = self();
    requests().add(PCMNWE::taskState([weak](const ServiceReply& reply) {
        auto s = weak.lock();
        auto task = reply.accepted() ? reply.record<TaskStateModel>() : nullptr;
        if (!s || !task) return;
        auto& defaults = pf::UserDefaults::standard();
        defaults.setString("arrayCount", task->readPushCount);
        defaults.synchronize();
        if (s->numberlabel_) {
            s->numberlabel_->hidden = task->total == "0";
            if (task->total != "0") s->numberlabel_->setText(task->total);
        }
        s->messageButton_->hidden = task->isPushed != "T";
    }));
}

void HomeViewController::getMessage() {
    requests().add(PCMNWE::settingMessage([](const ServiceReply& reply) {
        if (auto settings = reply.accepted() ? reply.record<MessageSettingModel>() : nullptr) settings->storeInDefaults();
    }));
}

// ---- Tiles and buttons ----

void HomeViewController::switchToPane(int target) {
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString(RootMenu::kFirstLoadKey, "NO");
    defaults.synchronize();
    if (!navigationController()) return;
    Router::perform(Routes::kPane, {.state = RootMenu::Pane(target), .reload = true}, self());
}

void HomeViewController::enterAmusement() { switchToPane(RootMenu::kGames); }
void HomeViewController::enterSearch() { switchToPane(RootMenu::kDiscover); }
void HomeViewController::enterWallet() { switchToPane(RootMenu::kWallet); }
void HomeViewController::enterSelect() { switchToPane(RootMenu::kCommunity); }
// What the selection tile should open is not settled: it does nothing.
void HomeViewController::enterSelection() {}

void HomeViewController::pushPersonalCentre(bool animated) {
    Router::push(*this, Routes::kPersonalCentre, {}, animated);
}

void HomeViewController::enterMe() { pushPersonalCentre(false); }
void HomeViewController::useButtonClick() { pushPersonalCentre(false); }

void HomeViewController::enterSkin() {
    pf::Analytics::shared().event("home_background");
    if (auto nav = navigationController()) nav->pushViewController(std::make_shared<AlbumContentViewCon>(), false);
}

void HomeViewController::enterScore() {
    pf::Analytics::shared().event("my_home");
    if (GlobalUtils::isUserLogin()) {
        pushPersonalCentre(false);
    } else {
        showLoginView();
    }
}

void HomeViewController::loginBtn() {
    if (GlobalUtils::isUserLogin()) {
        pushPersonalCentre(true);
    } else {
        showLoginView();
    }
}

void HomeViewController::messageButtonClick() {
    if (!GlobalUtils::isUserLogin()) {
        showLoginView();
        return;
    }
    pf::Application::shared().applicationIconBadgeNumber = 0;
    Router::push(*this, Routes::kNotificationCenterNew, {.isRefresh = true});
}

void HomeViewController::handleSpringAnimation(pf::GestureRecognizer& g) {
    auto pan = dynamic_cast<pf::PanGestureRecognizer*>(&g);
    auto target = g.view() ? g.view()->self() : nullptr;
    if (!pan || !target) return;
    if (g.state() == pf::GestureState::Began || g.state() == pf::GestureState::Changed) {
        const double dy = pan->translationInView(target->superview().get()).y;
        target->setTransform(pf::AffineTransform::translation(0, 0.8 * dy));
    } else if (g.state() == pf::GestureState::Ended || g.state() == pf::GestureState::Cancelled) {
        std::weak_ptr<pf::View> weak = target;
        pf::animate(0.25, [weak] {
            if (auto v = weak.lock()) v->setTransform(pf::AffineTransform::identity());
        });
    }
}

// ---- First-use guide ----

void HomeViewController::HomeGuide() {
    auto& defaults = pf::UserDefaults::standard();
    if (defaults.boolForKey(kGuideLoadedKey)) return;
    auto mode = pf::Screen::main().currentModeSize();
    auto [firstName, secondName] = guideNamesForModeSize(mode.width, mode.height);
    const auto bounds = pf::Screen::main().bounds();
    auto first = std::make_shared<pf::ImageView>(pf::Image::named(firstName));
    auto second = std::make_shared<pf::ImageView>(pf::Image::named(secondName));
    for (auto& [v, tag] : {std::pair{first, kGuideFirstTag}, std::pair{second, kGuideSecondTag}}) {
        v->setFrame(bounds);
        v->userInteractionEnabled = true;
        v->tag = tag;
    }
    second->hidden = true;
    view()->addSubview(second);
    view()->addSubview(first);
    defaults.setBool(kGuideLoadedKey, true);
    defaults.synchronize();

    std::weak_ptr<pf::ImageView> weakFirst = first, weakSecond = second;
    auto firstDone = [weakFirst, weakSecond] {
        if (auto f = weakFirst.lock()) f->removeFromSuperview();
        if (auto s = weakSecond.lock()) s->hidden = false;
    };
    first->addGestureRecognizer(std::make_shared<pf::PanGestureRecognizer>([weakSecond, firstDone](pf::GestureRecognizer& g) {
        if (auto s = weakSecond.lock()) s->hidden = false;
        if (g.state() == pf::GestureState::Ended || g.state() == pf::GestureState::Cancelled) firstDone();
    }));
    first->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([firstDone](pf::GestureRecognizer&) { firstDone(); }));

    auto secondDone = [weakSecond] {
        auto s = weakSecond.lock();
        if (!s || !s->superview()) return;
        s->removeFromSuperview();
        pf::NotificationCenter::defaultCenter().post(RootMenu::kVersionCheckNotification);
    };
    second->addGestureRecognizer(std::make_shared<pf::PanGestureRecognizer>([secondDone](pf::GestureRecognizer& g) {
        if (g.state() == pf::GestureState::Ended || g.state() == pf::GestureState::Cancelled) secondDone();
    }));
    second->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([secondDone](pf::GestureRecognizer&) { secondDone(); }));
}

void HomeViewController::getUserAppVersion() { requests().add(updateVersionView::getUserAppVersion(weak_from_this())); }

// ---- Sheets ----

void HomeViewController::showLoginView() {
    std::weak_ptr<HomeViewController> weak = self();
    Router::perform(Contracts::kLogin, {}, self(), [weak](const Contracts::LoggedIn&) {
        auto s = weak.lock();
        if (!s) return;
        if (auto nav = s->navigationController()) nav->popToRootViewController(false);
    });
}

void HomeViewController::performLoginView(const pf::Notification&) { showLoginView(); }

void HomeViewController::performRegisterView(const pf::Notification& n) {
    // The account feature keeps the one sheet that is up and shows it again on a second notice.
    std::weak_ptr<HomeViewController> weak = self();
    Router::perform(Contracts::kRegisterSheet, {.status = n.userInfo["status"].toString()}, self(),
                    [weak](const Contracts::LoggedIn&) {
                        auto s = weak.lock();
                        if (!s) return;
                        if (auto nav = s->navigationController()) nav->popToRootViewController(false);
                    });
}

// ---- Forced logout ----

void HomeViewController::performOutOfLogin(const pf::Notification&) {
    forcedLogout(LoginStateFlows::kReasonExpired);
}

void HomeViewController::performSinglePointOfLogin(const pf::Notification&) {
    forcedLogout(LoginStateFlows::kReasonOtherDevice);
}

void HomeViewController::performAuroraNews(const pf::Notification&) {
    forcedLogout(LoginStateFlows::kReasonPush);
}

void HomeViewController::forcedLogout(const char* reason) {
    // The logout request names the member: keep who it was before the member goes.
    auto& kept = state();
    if (GlobalUtils::isUserLogin()) {
        kept.logoutMemberId = GlobalUtils::getMemberId();
        kept.logoutMobile = GlobalUtils::getMobile();
    }
    // The stored member, its records and digests go now, not when the logout request returns:
    // a program ended meanwhile must not start with the member logged in again.
    GlobalUtils::removeMemberScopedState();
    NotificationManager::shareManager()->setIsTask(std::string(reason));
    Router::perform(Routes::kRebuildRoot, {}, nullptr);
}

void HomeViewController::finishPendingLogout() {
    const auto& task = NotificationManager::shareManager()->isTask();
    if (!task) return;
    if (*task == LoginStateFlows::kReasonExpired) {
        onExitAction();
    } else if (isOtherDeviceReason(task)) {
        singlePointOfLogin();
    }
}

void HomeViewController::singlePointOfLogin() {
    const auto& kept = state();
    std::string memberId = kept.logoutMemberId.value_or(GlobalUtils::getMemberId());
    if (memberId.empty()) memberId = GlobalUtils::readAccountInformation()["memberId"].toString();
    std::string mobile = kept.logoutMobile.value_or(GlobalUtils::getMobile());
    std::weak_ptr<HomeViewController> weak = self();
    // The member is logged out whatever the service answers: the wipe always follows.
    requests().add(PCMNWE::logoutMember(memberId, mobile, GlobalUtils::deviceIdentifier(), [weak](const ServiceReply&) {
        if (auto s = weak.lock()) s->onExitAction();
    }));
}

void HomeViewController::onExitAction() {
    state().logoutMemberId.reset();
    state().logoutMobile.reset();
    LoginStateFlows::clearLoginState(shared_from_this());
    // While the pane is being set up it is not in a stack yet: nothing to return to.
    if (auto nav = navigationController()) {
        Router::perform(Routes::kReturnToContainer, {.state = RootMenu::kHome}, self());
    }
    if (isOtherDeviceReason(NotificationManager::shareManager()->isTask())) {
        auto alert = pf::AlertView::create("提示", LoginStateFlows::kOtherDeviceMessage, weakAlertDelegate(), "确认");
        alert->tag = kOtherDeviceAlertTag;
        alert->show();
    }
}

void HomeViewController::clickedButtonAtIndex(pf::AlertView& alert, long index) {
    if (alert.tag == kOtherDeviceAlertTag) {
        // After the alert's window has closed, so that the sheet goes over the application's root.
        if (index == 0) {
            std::weak_ptr<HomeViewController> weak = self();
            pf::dispatchMain([weak] {
                if (auto s = weak.lock()) s->showLoginView();
            });
        }
        return;
    }
    BaseViewController::clickedButtonAtIndex(alert, index);
}

// ---- The floating campaign entry ----

void HomeViewController::setupPanGestureView() {
    if (gestureView_.lock()) return;
    const auto screen = pf::Screen::main().bounds().size;
    const double W = screen.width, H = screen.height, side = W * 65 / 320;
    auto entry = std::make_shared<pf::ImageView>(pf::Rect{W - side, H * 2 / 3, side, side});
    entry->accessibilityIdentifier = "campaignEntry";
    entry->contentMode = pf::ContentMode::ScaleAspectFit;
    entry->userInteractionEnabled = true;
    const pf::Value record = pf::UserDefaults::standard().objectForKey(kCampaignKey);
    const std::string picture = record.empty() ? std::string() : record[record.size() - 1].toString();
    if (picture == "noImage") {
        entry->setImage(pf::Image::named(kCampaignImage));
    } else {
        pf::ImageLoader::shared().setImage(entry, picture, kCampaignImage);
    }
    view()->addSubview(entry);
    view()->bringSubviewToFront(entry);
    std::weak_ptr<HomeViewController> weak = self();
    entry->addGestureRecognizer(std::make_shared<pf::PanGestureRecognizer>([weak](pf::GestureRecognizer& g) {
        if (auto s = weak.lock()) s->handlePan(g);
    }));
    entry->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->handleSingleTap();
    }));
    gestureView_ = entry;
}

bool HomeViewController::gestureViewShowOrNot() const {
    return pf::UserDefaults::standard().objectForKey(kCampaignKey).empty();
}

void HomeViewController::handlePan(pf::GestureRecognizer& g) {
    auto entry = gestureView_.lock();
    if (!entry) return;
    const auto screen = pf::Screen::main().bounds().size;
    const pf::Point p = g.locationIn(view().get());
    const double w = entry->frame().width(), h = entry->frame().height();
    pf::Point c;
    c.x = p.x <= w / 2 ? w / 2 : p.x >= screen.width - w / 2 ? screen.width - w / 2 : p.x;
    c.y = p.y <= h / 2 + kCampaignTopMargin ? h / 2 + kCampaignTopMargin
          : p.y >= screen.height - h / 2     ? screen.height - h / 2
                                             : p.y;
    entry->setCenter(c);
    entry->alpha = 1;
}

void HomeViewController::handleSingleTap() {
    if (GlobalUtils::isUserLogin()) {
        pushCampaignPage();
        return;
    }
    std::weak_ptr<HomeViewController> weak = self();
    Router::perform(Contracts::kLogin, {}, self(), [weak](const Contracts::LoggedIn&) {
        if (auto s = weak.lock()) s->pushCampaignPage();
    });
}

void HomeViewController::tiaoZhuanHouziqianbao(const pf::Notification&) { handleSingleTap(); }

void HomeViewController::pushCampaignPage() {
    const pf::Value record = pf::UserDefaults::standard().objectForKey(kCampaignKey);
    if (record.size() < 2) return;  // no campaign (any more): nothing to open
    const std::string address = record[1].toString();
    Routes::BannerWeb page{.title = record[0].toString(), .url = BannerPushManager::appendDeviceType(address)};
    if (pf::contains(address, "?")) page.shareType = UrlCommon::queryParams(address)["shareType"].toString();
    Router::push(*this, Routes::kBannerWeb, page, true);
}

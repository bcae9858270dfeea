#include "personal/PCMSetViewController.h"

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/AccountScreens.h"
#include "base/screens/CommonInfoScreens.h"
#include "base/screens/PointsScreens.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Device.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/LoginStateFlows.h"
#include "core/PCMNWE+MemberInfo.h"
#include "core/PCMNWE+Payment.h"
#include "core/SecurityDetails.h"
#include "core/SharedSelf.h"
#include "personal/LogoutQuestion.h"
#include "personal/PCMAboutUSViewController.h"
#include "personal/PersonalLook.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

constexpr const char* kSetCell = "PCMSetViewController";
constexpr const char* kLeavingText = "正在退出...";
const char* const kTitles[2][3] = {{"管理登录密码", "积分支付设置", "手势密码设置"}, {"常用旅客/联系人", "关于我们", "清除缓存"}};

using PersonalLook::step;

}  // namespace

void PCMSetViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    // The gesture-lock settings come back here.
    Router::markReturnPoint(*this, Routes::kReturnSettings);
    const pf::Size screen = pf::Screen::main().bounds().size;
    tableView_ = std::make_shared<pf::TableView>(view()->bounds(), pf::TableViewStyle::Grouped);
    tableView_->accessibilityIdentifier = "settingsTable";
    tableView_->registerClass(kSetCell, [] { return std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Value1, kSetCell); });
    if (GlobalUtils::isUserLogin()) {
        const double unit = screen.width / 320;
        auto footer = std::make_shared<pf::View>(pf::Rect(0, 0, screen.width, unit * 40 + 20));
        footer->backgroundColor = pf::Color::clear();
        auto logout = pf::Button::create();
        logout->setFrame(pf::Rect(15, 10, screen.width - 30, unit * 40));
        logout->backgroundColor = pf::Color::rgb255(235, 55, 96);
        logout->layer().cornerRadius = 5;
        logout->setTitle(kLogoutTitle, pf::ControlState::Normal);
        logout->titleLabel()->setFont(pf::Font::system(18 + step()));
        logout->addTarget(sharedSelf(this), &PCMSetViewController::onExitAction, pf::ControlEvents::TouchUpInside);
        footer->addSubview(logout);
        tableView_->setTableFooterView(footer);
    }
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
    reportCacheSize();
}

void PCMSetViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    tableView_->reloadData();
    getInForMation();
}

void PCMSetViewController::getInForMation() {
    std::weak_ptr<PCMSetViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::detailsSecurity(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        SecurityDetails::savePayment(reply.data);
        self->tableView_->reloadData();
    }));
}

void PCMSetViewController::reportCacheSize() {
    imageCache_ = double(pf::ImageLoader::shared().diskCacheSize()) / 1048576.0;
    if (tableView_) tableView_->reloadData();
}

// ---- Table

double PCMSetViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return DisplayHelpers::screenWidth() / 320 * 44;
}

std::shared_ptr<pf::TableViewCell> PCMSetViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                            const pf::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCell(kSetCell, indexPath);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->textLabel()->setText(kTitles[indexPath.section][indexPath.row]);
    cell->textLabel()->setFont(pf::Font::system(15 + step()));
    auto detail = cell->detailTextLabel();
    detail->setFont(pf::Font::system(15 + step()));
    detail->setText("");
    if (indexPath.section == 0 && indexPath.row == 1) {
        detail->setText(GlobalUtils::openOrClose() ? "开启" : "关闭");
        detail->setTextColor(PersonalLook::red());
    } else if (indexPath.section == 1 && indexPath.row == 2) {
        detail->setText(pf::format("%.2fM", imageCache_));
        detail->setTextColor(pf::Color::rgb255(128, 128, 128));
    }
    cell->setAccessoryView(std::make_shared<pf::ImageView>(pf::Image::named(PersonalLook::kArrow)));
    return cell;
}

void PCMSetViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    auto& analytics = pf::Analytics::shared();
    switch (indexPath.section * 3 + indexPath.row) {
    case 0:
        analytics.event("login_setting_managerPwd");
        whenLoggedIn([](PCMSetViewController& self) { self.didSelectPMPSW(); });
        break;
    case 1:
        analytics.event("login_setting_walletPaySetting");
        whenLoggedIn([](PCMSetViewController& self) { Router::push(self, Routes::kScoreLockSettings, {}); });
        break;
    case 2:
        analytics.event("login_setting_gesturePwdSetting");
        whenLoggedIn([](PCMSetViewController& self) { Router::push(self, Routes::kGestureSettings, {}); });
        break;
    case 3:
        analytics.event("login_setting_commonContact");
        whenLoggedIn([](PCMSetViewController& self) { Router::push(self, Routes::kPassengers, {.isBack = true}); });
        break;
    case 4:
        analytics.event("login_setting_aboutUs");
        if (auto nav = navigationController()) nav->pushViewController(std::make_shared<PCMAboutUSViewController>(), true);
        break;
    case 5:
        analytics.event("login_setting_clearCache");
        cleanCache();
        break;
    default: break;
    }
}

void PCMSetViewController::whenLoggedIn(void (*open)(PCMSetViewController&)) {
    if (!GlobalUtils::getMemberId().empty()) return open(*this);
    std::weak_ptr<PCMSetViewController> weak = sharedSelf(this);
    // After a login the member starts again from the root, the tapped row left unopened.
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak](const Contracts::LoggedIn&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto nav = self->navigationController()) nav->popToRootViewController(false);
    });
}

void PCMSetViewController::didSelectPMPSW() {
    // A member who logged in by SMS code may have no login password yet.
    if (pf::UserDefaults::standard().boolForKey("isLoginPassword")) {
        Router::push(*this, Routes::kSetLoginPassword, {.titleName = "设置密码"});
    } else {
        Router::push(*this, Routes::kChangeLoginPassword, {.titleName = "修改密码"});
    }
}

// ---- Cache

void PCMSetViewController::cleanCache() {
    std::weak_ptr<PCMSetViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("", "系统将清除缓存图片和预填内容", {"确定"}, "取消", [weak](long index) {
        auto self = weak.lock();
        if (!self || index != 1) return;
        auto& loader = pf::ImageLoader::shared();
        loader.clearDisk([weak] {
            if (auto s = weak.lock()) s->reportCacheSize();
        });
        loader.clearMemory();
        self->clearStartAnimationImage();
    });
}

void PCMSetViewController::clearStartAnimationImage() {
    pf::UserDefaults::standard().removeObjectForKey(kStartImageNameKey);
    auto pictures = pf::Sandbox::removalIn(pf::FileManager::join("Documents", kStartImagesFolder));
    pictures.keeps = pf::FileManager::anyName;  // named after their addresses
    pf::FileManager::remove(pictures);
}

// ---- Logout

void PCMSetViewController::onExitAction() {
    pf::Analytics::shared().event(LoginStateFlows::kLogoutEvent);
    std::weak_ptr<PCMSetViewController> weak = sharedSelf(this);
    LogoutQuestion::ask(*this, [weak] {
        if (auto self = weak.lock()) self->singlePointOfLogin();
    });
}

void PCMSetViewController::singlePointOfLogin() {
    ProgressOverlayPCM::showMessagePCM(kLeavingText);
    std::weak_ptr<PCMSetViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::logoutMember(GlobalUtils::getMemberId(), GlobalUtils::getMobile(),
                                        GlobalUtils::deviceIdentifier(), [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        ProgressOverlayPCM::hideHUDPCM();
        if (reply.failed()) {
            ProgressOverlayPCM::showError(kNoNetworkMessage);
        } else if (reply.accepted()) {
            auto& defaults = pf::UserDefaults::standard();
            defaults.removeObjectForKey(GlobalUtils::kMemberIdKey);
            defaults.removeObjectForKey(GlobalUtils::kTotalScoreKey);
            self->loginOut();
        } else if (!reply.message.empty()) {
            // A refusal is no success: its message goes with the error icon.
            ProgressOverlayPCM::showError(reply.message);
        }
    }));
}

void PCMSetViewController::loginOut() {
    LoginStateFlows::sweepLoginState(shared_from_this());
    // Back to the root menu; the container keeps the pane it showed.
    if (auto nav = navigationController()) nav->popToRootViewController(false);
}

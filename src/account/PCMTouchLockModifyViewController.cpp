#include "account/PCMTouchLockModifyViewController.h"

#include "account/CLLockVC.h"
#include "account/LoginRecord.h"
#include "account/PCMTouchLockSetViewController.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "core/PCMNWE+MemberSettings.h"
#include "core/SharedSelf.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/PCMNWE+Payment.h"
#include "account/PCMNWE+Account.h"
#include "core/SecurityDetails.h"
#include "core/StringCommon.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

using LoginRecord::kConnectionError;
constexpr const char* kSetUpTitle = "设置手势密码";

}  // namespace

std::weak_ptr<PCMTouchLockModifyViewController> PCMTouchLockModifyViewController::weakSelf() {
    return sharedSelf(this);
}

std::shared_ptr<pf::TableView> PCMTouchLockModifyViewController::tableView() {
    if (!table_) {
        table_ = std::make_shared<pf::TableView>(pf::Screen::main().bounds(), pf::TableViewStyle::Grouped);
        auto self = sharedSelf(this);
        table_->setDataSource(self);
        table_->setDelegate(self);
    }
    return table_;
}

void PCMTouchLockModifyViewController::viewDidLoad() {
    // The list starts under the navigation bar.
    edgesForExtendedLayout = pf::RectEdge::None;
    setTitle("设置");
    view()->backgroundColor = pf::Color::white();
    view()->accessibilityIdentifier = typeName();
    Router::markReturnPoint(*this, PCMTouchLockSetViewController::kListReturnPoint);
    auto& defaults = pf::UserDefaults::standard();
    defaults.setBool(CLLockVC::kLoginForgetPwdKey, false);
    defaults.synchronize();
    view()->addSubview(tableView());
    auto back = pf::BarButtonItem::withImage(pf::Image::named("special_navbar_back"));
    back->setTarget(sharedSelf(this),
                    &PCMTouchLockModifyViewController::disView);
    navigationItem()->setLeftBarButtonItem(back);
}

void PCMTouchLockModifyViewController::viewWillLayoutSubviews() { tableView()->setFrame(view()->bounds()); }

void PCMTouchLockModifyViewController::viewWillAppear(bool animated) {
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
    // A change of pattern ends where it began: back on this list.
    auto& defaults = pf::UserDefaults::standard();
    if (defaults.boolForKey(CLLockVC::kModifyTouchPwdKey)) {
        defaults.setBool(CLLockVC::kModifyTouchPwdKey, false);
        defaults.synchronize();
    }
    getInForMation();
}

void PCMTouchLockModifyViewController::getInForMation() {
    auto weak = weakSelf();
    // The gesture state is stored whatever becomes of the screen (as at every root built).
    PCMNWE::detailsSecurity(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        if (!reply.accepted()) return;
        SecurityDetails::saveGesture(reply.data);
        if (auto self = weak.lock()) self->tableView()->reloadData();
    });
}

long PCMTouchLockModifyViewController::numberOfRowsInSection(pf::TableView&, long) { return long(titles_.size()); }

std::shared_ptr<pf::TableViewCell> PCMTouchLockModifyViewController::cellForRowAtIndexPath(
    pf::TableView& tableView, const pf::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCell(kCellId);
    if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Value1, kCellId);
    cell->textLabel()->setText(titles_[size_t(indexPath.row)]);
    cell->textLabel()->setFont(pf::Font::system(16));
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->setAccessoryType(pf::TableViewCellAccessoryType::DisclosureIndicator);
    if (indexPath.row == 0) {
        auto sw = std::make_shared<pf::Switch>();
        sw->setOn(GlobalUtils::gestureOpenOrClose());
        sw->accessibilityIdentifier = "gestureSwitch";
        sw->addTarget(sharedSelf(this),
                      &PCMTouchLockModifyViewController::dealSwitch, pf::ControlEvents::ValueChanged);
        cell->setAccessoryView(sw);
    } else {
        cell->setAccessoryView(nullptr);
    }
    return cell;
}

double PCMTouchLockModifyViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return pf::Screen::main().bounds().size.width / 320 * 44;
}

void PCMTouchLockModifyViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.row == 1) modifyGesturesPWD();
}

void PCMTouchLockModifyViewController::dealSwitch(pf::Switch& sender) {
    bool turnedOn = sender.isOn();
    if (!turnedOn || GlobalUtils::hasSetShouShiPwd()) {
        std::string value = GlobalUtils::gestureOpenOrClose() ? "1" : "0";
        auto weak = weakSelf();
        // The switch the service keeps is stored whatever becomes of the screen.
        PCMNWE::saveGestureSwitch(value, [weak, value](const ServiceReply& reply) {
            if (reply.failed()) {
                ProgressOverlayPCM::showError(kConnectionError);
                return;
            }
            if (reply.code.empty()) return;
            if (reply.accepted()) {
                auto& defaults = pf::UserDefaults::standard();
                defaults.setString("isGesture", value);
                defaults.synchronize();
            } else {
                ProgressOverlayPCM::showError(reply.message);
            }
            if (auto self = weak.lock()) self->tableView()->reloadData();
        });
    } else if (auto nav = navigationController()) {
        auto setUp = std::make_shared<PCMTouchLockSetViewController>();
        setUp->setTitleName(kSetUpTitle);
        nav->pushViewController(setUp, true);
    }
    // The switch shows the stored state until the service has taken the change.
    tableView()->reloadData();
}

void PCMTouchLockModifyViewController::modifyGesturesPWD() {
    if (!GlobalUtils::hasSetShouShiPwd()) {
        pf::AlertView::create("提示", kNoPatternMessage, {}, "确定")->show();
        return;
    }
    auto nav = navigationController();
    if (!nav) return;
    nav->setNavigationBarHidden(true, false);
    auto& defaults = pf::UserDefaults::standard();
    defaults.setBool(CLLockVC::kModifyTouchPwdKey, true);
    defaults.synchronize();
    auto weak = weakSelf();
    CLLockVC::showModifyLockVCInVC(shared_from_this(), [weak](CLLockVC& lock, const std::string& pattern) {
        if (auto self = weak.lock()) {
            self->saveNewPattern(std::static_pointer_cast<CLLockVC>(lock.shared_from_this()), pattern);
        }
    });
}

void PCMTouchLockModifyViewController::saveNewPattern(const std::weak_ptr<CLLockVC>& lock,
                                                      const std::string& pattern) {
    // The pattern the service keeps is stored whatever becomes of the screen.
    PCMNWE::saveGesturesPassword(pattern, [lock, pattern](const ServiceReply& reply) {
        if (reply.failed()) {
            ProgressOverlayPCM::showError(kConnectionError);
            return;
        }
        if (reply.code.empty()) return;
        if (!reply.accepted()) {
            ProgressOverlayPCM::showError(reply.message);
            return;
        }
        GlobalUtils::setSecret(GlobalUtils::kGesturePwdKey, StringCommon::md5(pattern));
        if (auto l = lock.lock()) l->dismiss(1.0);
    });
}

void PCMTouchLockModifyViewController::disView() {
    auto nav = navigationController();
    if (!nav) return;
    if (!Router::popToReturnPoint(*this, {Routes::kReturnSettings})) nav->popViewController(true);
}

#include "points/PCMSetScoreLockViewController.h"

#include "base/Router.h"
#include "base/screens/AccountScreens.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/PCMNWE+MemberSettings.h"
#include "core/PCMNWE+Payment.h"
#include "core/SecurityDetails.h"
#include "core/SharedSelf.h"
#include "core/StringCommon.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "points/PCMFreeScoreViewController.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

double lockScale() { return pf::Screen::main().bounds().size.width / 320; }

void plainAlert(const std::string& message) { pf::AlertView::create("", message, {}, "确定")->show(); }

}  // namespace

void PCMSetScoreLockViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    setTitle(kTitle);
    tableview_ = std::make_shared<pf::TableView>(pf::Screen::main().bounds(), pf::TableViewStyle::Plain);
    auto self = sharedSelf(this);
    tableview_->setDataSource(self);
    tableview_->setDelegate(self);
    tableview_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    auto footer = std::make_shared<pf::View>(pf::Rect(0, 0, pf::Screen::main().bounds().size.width, 0.5));
    footer->backgroundColor = pf::Color::rgb255(202, 202, 202);
    tableview_->setTableFooterView(footer);
    view()->addSubview(tableview_);
    mySwitch_ = std::make_shared<pf::Switch>();
    mySwitch_->accessibilityIdentifier = kSwitchId;
    mySwitch_->addTarget(self, &PCMSetScoreLockViewController::scoreLock, pf::ControlEvents::ValueChanged);
}

void PCMSetScoreLockViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    tableview_->reloadData();
    getInForMation();
}

void PCMSetScoreLockViewController::getInForMation() {
    std::weak_ptr<PCMSetScoreLockViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::detailsSecurity(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        SecurityDetails::savePayment(reply.data);
        s->tableview_->reloadData();
    }));
}

// ---- The rows ----

double PCMSetScoreLockViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return (indexPath.row == 0 ? 100 : 44) * lockScale();
}

std::shared_ptr<pf::TableViewCell> PCMSetScoreLockViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                       const pf::IndexPath& indexPath) {
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "scoreLock");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const double w = pf::Screen::main().bounds().size.width;
    const double height = (indexPath.row == 0 ? 100 : 44) * lockScale();
    const int step = DisplayHelpers::fontStepForScreen();
    if (indexPath.row == 0) {
        auto title = std::make_shared<pf::Label>(pf::Rect(15, 15, 160, 22));
        title->setText("积分支付密码");
        title->setFont(pf::Font::system(16 + step));
        cell->contentView()->addSubview(title);
        const bool on = GlobalUtils::openOrClose();
        mySwitch_->setOn(on);
        mySwitch_->setFrame(pf::Rect(w - 66, 12, 51, 31));
        cell->contentView()->addSubview(mySwitch_);
        auto note = std::make_shared<pf::Label>(pf::Rect(15, 45, w - 30, height - 50));
        note->numberOfLines = 0;
        note->setFont(pf::Font::system(14 + step));
        note->setTextColor(pf::Color::gray());
        note->setText(on ? "积分支付密码已开启，正在保障您的交易安全" : "积分支付密码已关闭，为了您的交易安全，建议开启");
        cell->contentView()->addSubview(note);
    } else {
        cell->textLabel()->setText(indexPath.row == 1 ? "积分支付密码修改" : "找回密码");
        cell->textLabel()->setFont(pf::Font::system(16 + step));
        cell->setAccessoryType(pf::TableViewCellAccessoryType::DisclosureIndicator);
    }
    auto line = std::make_shared<pf::View>(pf::Rect(0, height - 0.5, w, 0.5));
    line->backgroundColor = pf::Color::rgb255(202, 202, 202);
    cell->contentView()->addSubview(line);
    return cell;
}

void PCMSetScoreLockViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const bool hasPassword = GlobalUtils::hasSetZhiFuPwd();
    if (indexPath.row == 1) {
        if (!hasPassword) return plainAlert("您还未设置支付密码不能修改支付密码");
        if (auto nav = navigationController()) nav->pushViewController(std::make_shared<PCMFreeScoreViewController>(), true);
    } else if (indexPath.row == 2) {
        if (!hasPassword) return plainAlert("您还未设置支付密码不能找回密码");
        Router::push(*this, Routes::kSetPayPassword, {.titleName = "找回密码"});
    }
}

// ---- The switch ----

void PCMSetScoreLockViewController::scoreLock(pf::Switch&) {
    if (!GlobalUtils::hasSetZhiFuPwd()) {
        tableview_->reloadData();
        Router::push(*this, Routes::kSetPayPassword, {.titleName = "设置支付密码"});
        return;
    }
    if (!GlobalUtils::openOrClose()) {
        correctStatue("0");  // the password is asked again
    } else {
        askPasswordToSwitchOff();
    }
    tableview_->reloadData();
}

void PCMSetScoreLockViewController::askPasswordToSwitchOff() {
    auto alert = pf::AlertView::create("", kOffPrompt, {}, "取消", {"确认"});
    alert->alertViewStyle = pf::AlertViewStyle::SecureTextInput;
    if (auto field = alert->textFieldAtIndex(0)) {
        field->keyboardType = pf::KeyboardType::NumberPad;
        field->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(sharedSelf(this)));
    }
    std::weak_ptr<PCMSetScoreLockViewController> weak = sharedSelf(this);
    // Acted on once the prompt has gone, so that a notice shows over the screen.
    alert->onDismiss = [weak](pf::AlertView& a, long index) {
        auto s = weak.lock();
        if (!s) return;
        if (index != a.cancelButtonIndex) {
            auto field = a.textFieldAtIndex(0);
            const std::string typed = field ? field->text() : std::string();
            const auto kept = GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey);
            if (kept && !kept->empty() && pf::toUpper(*kept) == StringCommon::md5(typed)) {
                s->correctStatue("1");
            } else {
                ProgressOverlayPCM::showError("密码错误，请重新输入");
            }
        }
        s->tableview_->reloadData();
    };
    alert->show();
}

bool PCMSetScoreLockViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range,
                                                                  const std::string& replacement) {
    return replacement.empty() || pf::utf16Length(field.text()) < 6;
}

void PCMSetScoreLockViewController::correctStatue(const std::string& isOnoff) {
    std::weak_ptr<PCMSetScoreLockViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::savePasswordFreeSwitch(isOnoff, [weak, isOnoff](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        // The flag changes only once the service keeps it; otherwise the switch shows the kept one.
        if (reply.accepted()) {
            auto& defaults = pf::UserDefaults::standard();
            defaults.setString("isOnoff", isOnoff);
            defaults.synchronize();
            ProgressOverlayPCM::showSuccess(isOnoff == "1" ? "积分支付免密使用打开" : "积分支付免密使用关闭");
        } else if (reply.failed()) {
            ProgressOverlayPCM::showError("请求失败,请稍后再试");
        } else if (!reply.message.empty()) {
            ProgressOverlayPCM::showError(reply.message);
        }
        s->tableview_->reloadData();
    }));
}

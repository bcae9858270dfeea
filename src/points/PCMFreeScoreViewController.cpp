#include "points/PCMFreeScoreViewController.h"

#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/PCMNWE+MemberSettings.h"
#include "core/SharedSelf.h"
#include "core/StringCommon.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

double formScale() { return pf::Screen::main().bounds().size.width / 320; }

}  // namespace

void PCMFreeScoreViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    view()->backgroundColor = pf::Color::white();
    setTitle(kTitle);
    const double w = pf::Screen::main().bounds().size.width;
    const double scale = formScale();
    tableView_ = std::make_shared<pf::TableView>(pf::Screen::main().bounds(), pf::TableViewStyle::Plain);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    auto footer = std::make_shared<pf::View>(pf::Rect(0, 0, w, 230 * scale));
    const double row = 44 * scale;
    oldPswField_ = passwordField(0, 10, "当前密码", "输入当前密码");
    newField_ = passwordField(row + 0.5, 11, "设置密码", "请设置新密码");
    reNewField_ = passwordField(2 * (row + 0.5), 12, "确认密码", "重新输入新密码");
    for (const auto& field : {oldPswField_, newField_, reNewField_}) {
        footer->addSubview(field);
        auto line = std::make_shared<pf::View>(pf::Rect(0, field->frame().maxY(), w, 0.5));
        line->backgroundColor = pf::Color::rgb255(202, 202, 202);
        footer->addSubview(line);
    }
    auto submit = std::make_shared<pf::Button>(pf::Rect(10, 230 * scale - 54, w - 20, 44));
    submit->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    submit->setTitle(kSubmit, pf::ControlState::Normal);
    submit->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    submit->titleLabel()->setFont(pf::Font::boldSystem(18));
    submit->addTarget(sharedSelf(this), &PCMFreeScoreViewController::btnCick, pf::ControlEvents::TouchUpInside);
    footer->addSubview(submit);
    tableView_->setTableFooterView(footer);
    view()->addSubview(tableView_);
}

std::shared_ptr<pf::TextField> PCMFreeScoreViewController::passwordField(double y, long tag, const char* label,
                                                                         const char* placeholder) {
    const double scale = formScale();
    const int step = DisplayHelpers::fontStepForScreen();
    auto field = std::make_shared<pf::TextField>(pf::Rect(0, y, pf::Screen::main().bounds().size.width, 44 * scale));
    field->tag = tag;
    field->setPlaceholder(placeholder);
    field->setFont(pf::Font::system(15 + step));
    field->keyboardType = pf::KeyboardType::NumberPad;
    field->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    field->setSecureTextEntry(true);
    field->accessibilityIdentifier = label;
    auto title = std::make_shared<pf::Label>(pf::Rect(0, 0, 80 * scale, 44 * scale));
    title->setText(std::string("  ") + label);
    title->setFont(pf::Font::system(14 + step));
    field->setLeftView(title);
    field->leftViewMode = pf::TextFieldViewMode::Always;
    field->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(sharedSelf(this)));
    return field;
}

bool PCMFreeScoreViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range,
                                                               const std::string& replacement) {
    return replacement.empty() || pf::utf16Length(field.text()) < 6;
}

bool PCMFreeScoreViewController::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    return true;
}

void PCMFreeScoreViewController::btnCick() {
    view()->endEditing(true);
    const std::string old = oldPswField_->text();
    const std::string fresh = newField_->text();
    const std::string again = reNewField_->text();
    if (pf::utf16Length(old) < 6) return customAlert("请输入6位当前密码");
    if (pf::utf16Length(fresh) < 6) return customAlert("请输入6位设置密码");
    if (pf::utf16Length(again) < 6) return customAlert("请输入6位确认密码");
    auto problem = [this](const char* message) { showAlertViewWithTitle("提示", message, {}, "确认", nullptr); };
    const auto kept = GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey);
    if (!kept || kept->empty() || pf::toUpper(*kept) != StringCommon::md5(old)) return problem("请输入正确的支付密码");
    if (fresh == old) return problem("新密码和旧密码一致");
    if (fresh != again) return problem("两次输入的新密码不一样,请重新输入");
    std::weak_ptr<PCMFreeScoreViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::changePaymentCode(GlobalUtils::getMemberId(), again, [weak, again](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || reply.failed()) return;
        if (!reply.accepted()) {
            ProgressOverlayPCM::showError("支付密码修改失败");
            return;
        }
        ProgressOverlayPCM::showSuccess("支付密码修改成功");
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5(again));
        if (auto nav = s->navigationController()) nav->popViewController(true);
    }));
}

#include "account/PCMPSWCMViewController.h"

#include "core/SharedSelf.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "account/PCMNWE+Account.h"
#include "core/StringCommon.h"
#include "core/UserSingleton.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"

namespace {

using DisplayHelpers::screenWidth;
// Sizes are designed for a 320-point wide screen.
double scaled(double points) { return points * screenWidth() / 320; }
double rowHeight() { return scaled(44); }

}  // namespace

PCMPSWCMViewController::PCMPSWCMViewController() { edgesForExtendedLayout = pf::RectEdge::None; }

void PCMPSWCMViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    pf::Analytics::shared().event(kAnalyticsEvent);
    setTitle(titleName_);
    initUI();
}

// ---- Building ----

void PCMPSWCMViewController::initUI() {
    sectionZero();
    sectionTF();
    comitBtn();
}

void PCMPSWCMViewController::sectionZero() {
    const double w = screenWidth();
    const double h = rowHeight();
    for (int i = 1; i <= 3; ++i) {
        auto line = std::make_shared<pf::View>(pf::Rect(0, i * h + 0.5, w, 0.5));
        line->backgroundColor = pf::Color::rgb255(202, 202, 202);
        view()->addSubview(line);
    }
}

void PCMPSWCMViewController::setPplaceholder(const std::string& placeholder, const std::string& text,
                                             const std::shared_ptr<pf::TextField>& field) {
    auto self = sharedSelf(this);
    field->setDelegate(std::weak_ptr<pf::TextFieldDelegate>(self));
    field->setPlaceholder(placeholder);
    field->keyboardType = pf::KeyboardType::ASCIICapable;
    field->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    field->setSecureTextEntry(true);
    field->setFont(pf::Font::system(15 + DisplayHelpers::fontStepForScreen()));
    auto label = std::make_shared<pf::Label>(pf::Rect(0, 0, scaled(80), rowHeight()));
    label->setText(text);
    label->setFont(pf::Font::system(14 + DisplayHelpers::fontStepForScreen()));
    field->setLeftView(label);
    field->leftViewMode = pf::TextFieldViewMode::Always;
}

void PCMPSWCMViewController::sectionTF() {
    const double w = screenWidth();
    const double h = rowHeight();
    currentPswTF_ = std::make_shared<pf::TextField>(pf::Rect(10, 0, w - 10, h));
    setPplaceholder(kCurrentPlaceholder, kCurrentLabel, currentPswTF_);
    pswTF_ = std::make_shared<pf::TextField>(pf::Rect(10, h, w - 10, h));
    setPplaceholder(kNewPlaceholder, kNewLabel, pswTF_);
    comPswTF_ = std::make_shared<pf::TextField>(pf::Rect(10, 2 * h, w - 10, h));
    setPplaceholder(kConfirmPlaceholder, kConfirmLabel, comPswTF_);
    view()->addSubview(currentPswTF_);
    view()->addSubview(pswTF_);
    view()->addSubview(comPswTF_);
}

void PCMPSWCMViewController::comitBtn() {
    const double w = screenWidth();
    auto self = sharedSelf(this);
    loginBtn_ = std::make_shared<pf::Button>(pf::Rect(15, scaled(180), w - 30, scaled(40)));
    loginBtn_->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    loginBtn_->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Highlighted);
    loginBtn_->addTarget(self, &PCMPSWCMViewController::dealAction, pf::ControlEvents::TouchUpInside);
    auto title = std::make_shared<pf::Label>(pf::Rect(0, 0, w - 30, scaled(40)));
    title->setText(kSubmitTitle);
    title->setFont(pf::Font::boldSystem(18));
    title->setTextColor(pf::Color::white());
    title->setTextAlignment(pf::TextAlignment::Center);
    title->backgroundColor = pf::Color::clear();
    title->userInteractionEnabled = false;
    loginBtn_->addSubview(title);
    view()->addSubview(loginBtn_);
}

// ---- Submit ----

std::string PCMPSWCMViewController::checkFields() const {
    const std::string& current = currentPswTF_->text();
    const std::string& fresh = pswTF_->text();
    const std::string& confirm = comPswTF_->text();
    if (pf::utf16Length(current) < kMinLength) return kCurrentTooShort;
    if (pf::utf16Length(fresh) < kMinLength) return kNewTooShort;
    if (pf::utf16Length(confirm) < kMinLength) return kConfirmTooShort;
    const std::string saved = GlobalUtils::getPwd();
    if (StringCommon::md5(current) != saved) return kCurrentWrong;
    if (fresh != confirm) return kNewDiffer;
    if (StringCommon::md5(fresh) == saved) return kSameAsOld;
    return "";
}

void PCMPSWCMViewController::dealAction(pf::Button&) {
    view()->endEditing(true);
    ViewLoading::beginLoading(view());
    if (std::string failure = checkFields(); !failure.empty()) {
        ViewLoading::endLoading(view());
        customAlert(failure);
        return;
    }
    const std::string fresh = pswTF_->text();
    std::weak_ptr<PCMPSWCMViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::memberPasswordUpdateWithMemberid(
        GlobalUtils::getMemberId(), currentPswTF_->text(), fresh, comPswTF_->text(), "", "",
        [weak, fresh](const ServiceReply& reply) {
            auto self = weak.lock();
            if (!self) return;
            ViewLoading::endLoading(self->view());
            if (reply.failed()) {
                ProgressOverlayPCM::showError(kConnectionError);
                return;
            }
            if (reply.code.empty()) return;
            if (!reply.accepted()) {
                self->customAlert(reply.message);
                return;
            }
            // The saved digest follows the service: the old password no longer passes the local
            // checks of this screen and of the gesture-lock reset, the new one does.
            const std::string digest = StringCommon::md5(fresh);
            GlobalUtils::setSecret(GlobalUtils::kLoginPwdKey, digest);
            if (auto member = UserSingleton::sharedInstance()->member()) member->pwd = digest;
            ProgressOverlayPCM::showSuccess(kChanged);
            if (auto nav = self->navigationController()) nav->popToRootViewController(false);
        }));
}

// ---- Text fields ----

bool PCMPSWCMViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range,
                                                           const std::string& replacement) {
    return replacement.empty() || pf::utf16Length(field.text()) < kMaxLength;
}

bool PCMPSWCMViewController::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    return true;
}

void PCMPSWCMViewController::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>&) {
    view()->endEditing(true);
}

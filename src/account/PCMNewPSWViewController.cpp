#include "account/PCMNewPSWViewController.h"

#include "core/SharedSelf.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "account/PCMNWE+Account.h"
#include "core/StringCommon.h"
#include "core/UserSingleton.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ImageView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"

namespace {

const pf::Color kLineColor = pf::Color::rgb255(202, 202, 202);
const pf::Color kSelectedTabColor = pf::Color::rgb255(246, 60, 70);
const pf::Color kTabColor = pf::Color::rgb255(128, 128, 128);
const pf::Color kRed = pf::Color::rgb255(246, 60, 70);

using DisplayHelpers::screenWidth;

std::shared_ptr<pf::View> iconView(const char* image) {
    auto box = std::make_shared<pf::View>(pf::Rect(0, 0, 55, 45));
    auto icon = std::make_shared<pf::ImageView>(pf::Image::named(image));
    icon->setFrame(pf::Rect(0, 0, 55, 45));
    icon->contentMode = pf::ContentMode::Center;
    box->addSubview(icon);
    return box;
}

std::shared_ptr<pf::View> line(const pf::Rect& frame) {
    auto v = std::make_shared<pf::View>(frame);
    v->backgroundColor = kLineColor;
    return v;
}

}  // namespace

PCMNewPSWViewController::PCMNewPSWViewController() { edgesForExtendedLayout = pf::RectEdge::None; }

std::weak_ptr<PCMNewPSWViewController> PCMNewPSWViewController::weakSelf() {
    return sharedSelf(this);
}

// ---- Lifecycle ----

void PCMNewPSWViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(titleName_);
    initUI();
    view()->backgroundColor = pf::Color::white();
}

void PCMNewPSWViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

// Editing needs a window: the mobile field takes the keyboard once the screen is on screen.
void PCMNewPSWViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    if (focused_) return;
    focused_ = true;
    if (currentStep() == 1) mobileTF_->becomeFirstResponder();
}

void PCMNewPSWViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    cancelTimer();
    view()->endEditing(true);
}

// ---- Building ----

std::shared_ptr<pf::Button> PCMNewPSWViewController::makeRedButton(const pf::Rect& frame, const std::string& title) {
    auto button = std::make_shared<pf::Button>(frame);
    button->setTitle(title, pf::ControlState::Normal);
    button->backgroundColor = kRed;
    button->setBackgroundImage(pf::Image::named("PCMM066"), pf::ControlState::Normal);
    button->setBackgroundImage(pf::Image::named("PCMM066"), pf::ControlState::Highlighted);
    button->setBackgroundImage(pf::Image::named("PCMM067"), pf::ControlState::Disabled);
    button->setEnabled(false);
    return button;
}

void PCMNewPSWViewController::initUI() {
    sectionOne();
    sectionTwo();
    sectionThree();
}

void PCMNewPSWViewController::sectionOne() {
    const double w = screenWidth();
    const char* titles[] = {kStepOneTitle, kStepTwoTitle, kStepThreeTitle};
    std::shared_ptr<pf::Button>* tabs[] = {&oneBtn_, &twoBtn_, &threeBtn_};
    for (int i = 0; i < 3; ++i) {
        auto tab = std::make_shared<pf::Button>(pf::Rect(i * w / 3, 0, w / 3, 44));
        tab->setTitle(titles[i], pf::ControlState::Normal);
        tab->titleLabel()->setFont(pf::Font::system(15));
        tab->setTitleColor(kTabColor, pf::ControlState::Normal);
        tab->setTitleColor(kSelectedTabColor, pf::ControlState::Selected);
        tab->setSelected(i == 0);
        view()->addSubview(tab);
        *tabs[i] = tab;
    }

    auto self = sharedSelf(this);
    mobileTF_ = std::make_shared<pf::TextField>(pf::Rect(0, 45, w, 44));
    mobileTF_->keyboardType = pf::KeyboardType::NumberPad;
    mobileTF_->clearButtonMode = pf::TextFieldViewMode::Always;
    mobileTF_->setLeftView(iconView("PCMM064"));
    mobileTF_->leftViewMode = pf::TextFieldViewMode::Always;
    mobileTF_->setPlaceholder(kMobilePlaceholder);
    mobileTF_->setDelegate(std::weak_ptr<pf::TextFieldDelegate>(self));
    view()->addSubview(mobileTF_);

    view()->addSubview(line(pf::Rect(0, 45, w, 0.5)));
    view()->addSubview(line(pf::Rect(0, 89, w, 0.5)));
}

void PCMNewPSWViewController::sectionTwo() {
    const double w = screenWidth();
    auto self = sharedSelf(this);
    inputView_ = std::make_shared<pf::View>(pf::Rect(0, 45, w, 44));
    inputView_->hidden = true;

    codeTF_ = std::make_shared<pf::TextField>(pf::Rect(0, 0, 0.65 * w, 44));
    codeTF_->keyboardType = pf::KeyboardType::NumberPad;
    codeTF_->clearButtonMode = pf::TextFieldViewMode::Always;
    codeTF_->setLeftView(std::make_shared<pf::View>(pf::Rect(0, 0, 10, 10)));
    codeTF_->leftViewMode = pf::TextFieldViewMode::Always;
    codeTF_->setPlaceholder(kCodePlaceholder);
    codeTF_->setDelegate(std::weak_ptr<pf::TextFieldDelegate>(self));
    inputView_->addSubview(codeTF_);

    resendBtn_ = makeRedButton(pf::Rect(0.65 * w, 0, 0.35 * w, 44), kSendCodeTitle);
    resendBtn_->addTarget(self, &PCMNewPSWViewController::onResendBtnAction, pf::ControlEvents::TouchUpInside);
    inputView_->addSubview(resendBtn_);
    view()->addSubview(inputView_);

    pswView_ = std::make_shared<pf::View>(pf::Rect(0, 45, w, 88));
    pswView_->hidden = true;
    const char* placeholders[] = {kPasswordPlaceholder, kConfirmPlaceholder};
    std::shared_ptr<pf::TextField>* fields[] = {&pswTF_, &cPswTF_};
    for (int i = 0; i < 2; ++i) {
        auto field = std::make_shared<pf::TextField>(pf::Rect(0, 44.0 * i, w, 44));
        field->keyboardType = pf::KeyboardType::ASCIICapable;
        field->clearButtonMode = pf::TextFieldViewMode::Always;
        field->setSecureTextEntry(true);
        field->setLeftView(iconView("PCMM065"));
        field->leftViewMode = pf::TextFieldViewMode::Always;
        field->setPlaceholder(placeholders[i]);
        field->setDelegate(std::weak_ptr<pf::TextFieldDelegate>(self));
        pswView_->addSubview(field);
        *fields[i] = field;
    }
    pswView_->addSubview(line(pf::Rect(0, 83.5, w, 0.5)));
    view()->addSubview(pswView_);
}

void PCMNewPSWViewController::sectionThree() {
    const double w = screenWidth();
    auto self = sharedSelf(this);
    loginBtn_ = makeRedButton(pf::Rect(0, 90, w, 44), kNextTitle);
    loginBtn_->addTarget(self, &PCMNewPSWViewController::onNextAction, pf::ControlEvents::TouchUpInside);
    view()->addSubview(loginBtn_);
    mobileTF_->becomeFirstResponder();
}

// ---- Steps ----

int PCMNewPSWViewController::currentStep() const {
    if (threeBtn_ && threeBtn_->isSelected()) return 3;
    if (twoBtn_ && twoBtn_->isSelected()) return 2;
    return 1;
}

void PCMNewPSWViewController::setSelect(int index) {
    if (index == 1) {
        oneBtn_->setSelected(false);
        twoBtn_->setSelected(true);
        threeBtn_->setSelected(false);
        mobileTF_->hidden = true;
        inputView_->hidden = false;
        pswView_->hidden = true;
    } else if (index == 2) {
        oneBtn_->setSelected(false);
        twoBtn_->setSelected(false);
        threeBtn_->setSelected(true);
        mobileTF_->hidden = true;
        inputView_->hidden = true;
        pswView_->hidden = false;
        pf::Rect frame = loginBtn_->frame();
        frame.origin.y += 44;
        loginBtn_->setFrame(frame);
    }
}

void PCMNewPSWViewController::onNextAction(pf::Button&) {
    view()->endEditing(true);
    ViewLoading::beginLoading(view());
    switch (currentStep()) {
        case 1: sendCode(); break;
        case 2: verifyCode(); break;
        default: sendPassword(); break;
    }
}

bool PCMNewPSWViewController::replySucceeded(const ServiceReply& reply, bool stepOne) {
    if (reply.failed()) {
        requestFailed();
        return false;
    }
    ViewLoading::endLoading(view());
    if (reply.code.empty()) return false;
    if (reply.accepted()) return true;
    if (stepOne && reply.code == "1002") {
        ProgressOverlayPCM::showError(kNotRegistered);
    } else {
        customMBP(reply.message);
    }
    return false;
}

void PCMNewPSWViewController::requestFailed() {
    ViewLoading::endLoading(view());
    ProgressOverlayPCM::showError(kConnectionError);
}

void PCMNewPSWViewController::sendCode() {
    const std::string mobile = mobileTF_->text();
    if (!CheckUtils::isValidatePhone(mobile)) {
        ViewLoading::endLoading(view());
        customAlert(kInvalidMobile);
        return;
    }
    auto weak = weakSelf();
    requests().add(PCMNWE::sendValidaMsgWithMobile(mobile, "back", [weak, mobile](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !self->replySucceeded(reply, true)) return;
        self->mobile_ = mobile;
        ProgressOverlayPCM::showSuccess(kCodeSent);
        self->setSelect(1);
        self->setLoginEnabled(false);
        self->codeTF_->becomeFirstResponder();
        self->startTime();
    }));
}

void PCMNewPSWViewController::verifyCode() {
    auto weak = weakSelf();
    // The reply is only a proof that the code was accepted: the member logged in stays the same.
    requests().add(PCMNWE::login(mobile_, std::nullopt, std::string("1"), codeTF_->text(),
                                 [weak](const ServiceReply& reply) {
                                     auto self = weak.lock();
                                     if (!self || !self->replySucceeded(reply, false)) return;
                                     if (!DisplayHelpers::isEmptyValue(reply.data)) self->memberID_ = reply.data;
                                     self->setSelect(2);
                                     self->setLoginEnabled(false);
                                     self->pswTF_->becomeFirstResponder();
                                     self->cancelTimer();
                                 }));
}

void PCMNewPSWViewController::sendPassword() {
    if (DisplayHelpers::isEmptyValue(memberID_)) {
        ViewLoading::endLoading(view());
        return;
    }
    const std::string password = pswTF_->text();
    if (password != cPswTF_->text()) {
        ViewLoading::endLoading(view());
        customAlert(kPasswordsDiffer);
        return;
    }
    auto weak = weakSelf();
    requests().add(PCMNWE::registerWithMobile(
        mobile_, password, codeTF_->text(), [weak, password](const ServiceReply& reply) {
            auto self = weak.lock();
            if (!self || !self->replySucceeded(reply, false)) return;
            ProgressOverlayPCM::showSuccess(kPasswordSet);
            // The member now has a login password: its digest is what the local checks compare
            // with, and the settings row opens the change screen from now on. The saved member id
            // stays the logged-in member's whatever the reply carries.
            const std::string digest = StringCommon::md5(password);
            GlobalUtils::setSecret(GlobalUtils::kLoginPwdKey, digest);
            if (auto member = UserSingleton::sharedInstance()->member()) member->pwd = digest;
            pf::UserDefaults::standard().setBool(kIsLoginPasswordKey, false);
            pf::UserDefaults::standard().synchronize();
            Router::perform(Routes::kPopToMenu, {}, self);
        }));
}

// ---- Resend and countdown ----

void PCMNewPSWViewController::onResendBtnAction() {
    view()->endEditing(true);
    auto weak = weakSelf();
    requests().add(PCMNWE::sendValidaMsgWithMobile(mobile_, "quickLogin", [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (self && reply.accepted()) self->startTime();
    }));
}

void PCMNewPSWViewController::startTime() {
    cancelTimer();
    counter_ = kCountdownStart;
    auto self = sharedSelf(this);
    timer_ = pf::Timer::scheduled(1.0, true, self, &PCMNewPSWViewController::countdownTick, pf::RunLoopMode::Common);
    timer_->fire();
}

void PCMNewPSWViewController::countdownTick(pf::Timer& timer) {
    if (counter_ <= 0) {
        timer.invalidate();
        resendBtn_->setTitle(kResendTitle, pf::ControlState::Normal);
        resendBtn_->userInteractionEnabled = true;
        resendBtn_->setEnabled(true);
        return;
    }
    resendBtn_->setTitle(pf::format("(%.2d)", counter_ % 60) + kResendTitle, pf::ControlState::Normal);
    resendBtn_->userInteractionEnabled = false;
    resendBtn_->setEnabled(false);
    --counter_;
}

void PCMNewPSWViewController::cancelTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

// ---- Text fields ----

void PCMNewPSWViewController::setLoginEnabled(bool enabled) {
    if (loginBtn_->isEnabled() != enabled) loginBtn_->setEnabled(enabled);
}

bool PCMNewPSWViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range,
                                                            const std::string& replacement) {
    const size_t length = pf::utf16Length(field.text());
    const bool inserts = !replacement.empty();
    if (&field == mobileTF_.get()) {
        setLoginEnabled((length == 10 || length == 11) && inserts);
        return !(inserts && length >= 11);
    }
    if (&field == codeTF_.get()) {
        setLoginEnabled((length == 5 || length == 6) && inserts);
        return !(inserts && length >= 6);
    }
    if (&field == pswTF_.get() || &field == cPswTF_.get()) {
        const bool reachesSix = (inserts && (length == 5 || length == 6)) || length > 6;
        const auto& other = &field == pswTF_.get() ? cPswTF_ : pswTF_;
        setLoginEnabled(reachesSix && pf::utf16Length(other->text()) > 5);
        return !(inserts && length >= 20);
    }
    return true;
}

bool PCMNewPSWViewController::shouldClear(pf::TextField& field) {
    if (&field == codeTF_.get()) resendBtn_->setEnabled(false);
    setLoginEnabled(false);
    return true;
}

bool PCMNewPSWViewController::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    return true;
}

void PCMNewPSWViewController::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>&) {
    view()->endEditing(true);
}

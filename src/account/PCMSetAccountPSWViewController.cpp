#include "account/PCMSetAccountPSWViewController.h"

#include <algorithm>

#include "account/ZCTradeInputView.h"
#include "core/PCMNWE+MemberSettings.h"
#include "core/SharedSelf.h"
#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "account/PCMNWE+Account.h"
#include "core/StringCommon.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Timer.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"

namespace {

const pf::Color kTabRed = pf::Color::rgb255(246, 60, 70);


std::shared_ptr<pf::TextField> numberField(double y, double w, double h, const std::string& placeholder) {
    auto field = std::make_shared<pf::TextField>(pf::Rect{0, y, w, h});
    field->keyboardType = pf::KeyboardType::NumberPad;
    field->clearButtonMode = pf::TextFieldViewMode::Always;
    field->backgroundColor = pf::Color::clear();
    field->setPlaceholder(placeholder);
    field->leftViewMode = pf::TextFieldViewMode::Always;
    return field;
}

std::shared_ptr<pf::View> iconBox(double w, double h, const std::string& image) {
    auto box = std::make_shared<pf::View>(pf::Rect{0, 0, w, h});
    auto icon = std::make_shared<pf::ImageView>(pf::Image::named(image));
    icon->contentMode = pf::ContentMode::Center;
    icon->setFrame(box->bounds());
    box->addSubview(icon);
    return box;
}

}  // namespace

PCMSetAccountPSWViewController::PCMSetAccountPSWViewController() = default;

PCMSetAccountPSWViewController::~PCMSetAccountPSWViewController() {
    if (timer_) timer_->invalidate();
}

std::weak_ptr<PCMSetAccountPSWViewController> PCMSetAccountPSWViewController::weakSelf() {
    return sharedSelf(this);
}

void PCMSetAccountPSWViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(titleName_);
    auto self = sharedSelf(this);
    std::weak_ptr<pf::TextFieldDelegate> delegate = std::static_pointer_cast<pf::TextFieldDelegate>(self);
    double w = pf::Screen::main().bounds().size.width;
    double u = w / 320;
    int step = DisplayHelpers::fontStepForScreen();
    auto root = view();

    const char* tabTitles[3] = {kStepOneTitle, kStepTwoTitle, kStepThreeTitle};
    std::shared_ptr<pf::Button>* tabs[3] = {&oneBtn, &twoBtn, &threeBtn};
    for (int i = 0; i < 3; ++i) {
        auto tab = pf::Button::create(pf::ButtonType::Custom);
        tab->setFrame({w / 3 * i, 0, w / 3, 44 * u});
        tab->setTitle(tabTitles[i], pf::ControlState::Normal);
        tab->setTitleColor(pf::Color::rgb255(128, 128, 128), pf::ControlState::Normal);
        tab->setTitleColor(kTabRed, pf::ControlState::Selected);
        tab->setTitleColor(kTabRed, pf::ControlState::Selected | pf::ControlState::Disabled);
        tab->titleLabel()->setFont(pf::Font::system(15 + step));
        tab->userInteractionEnabled = false;
        root->addSubview(tab);
        *tabs[i] = tab;
    }
    oneBtn->setSelected(true);

    mobileTF = numberField(45 * u, w, 44 * u, kMobilePlaceholder);
    mobileTF->setLeftView(iconBox(55 * u, 45 * u, "PCMM064"));
    mobileTF->setDelegate(delegate);
    root->addSubview(mobileTF);

    inputView = std::make_shared<pf::View>(pf::Rect{0, 45 * u, w, 90 * u});
    inputView->hidden = true;
    root->addSubview(inputView);
    codeTF = numberField(0, 0.65 * w, 44 * u, kCodePlaceholder);
    codeTF->setLeftView(std::make_shared<pf::Label>(pf::Rect{0, 0, 10, 10}));
    codeTF->setDelegate(delegate);
    inputView->addSubview(codeTF);
    resendBtn = pf::Button::create(pf::ButtonType::Custom);
    resendBtn->setFrame({w - 115, 5, 100, 44 * u - 10});
    resendBtn->setTitle(kSendCodeTitle, pf::ControlState::Normal);
    resendBtn->titleLabel()->setFont(pf::Font::system(14 + step));
    resendBtn->setBackgroundImage(pf::Image::named("register_enable"), pf::ControlState::Normal);
    resendBtn->setBackgroundImage(pf::Image::named("register_enable"), pf::ControlState::Highlighted);
    resendBtn->setBackgroundImage(pf::Image::named("register_unenable"), pf::ControlState::Disabled);
    resendBtn->setEnabled(false);
    resendBtn->addTarget(self, &PCMSetAccountPSWViewController::resendAction, pf::ControlEvents::TouchUpInside);
    inputView->addSubview(resendBtn);

    pswTF = numberField(45 * u, w, 44 * u, kPasswordPlaceholder);
    pswTF->setSecureTextEntry(true);
    pswTF->setLeftView(iconBox(60 * u, 44 * u, "PCMM065"));
    pswTF->setDelegate(delegate);
    pswTF->hidden = true;
    root->addSubview(pswTF);

    for (double y : {45 * u, 90 * u}) {
        auto line = std::make_shared<pf::View>(pf::Rect{0, y, w, 0.5});
        line->backgroundColor = pf::Color::rgb255(202, 202, 202);
        root->addSubview(line);
    }

    loginBtn = pf::Button::create(pf::ButtonType::Custom);
    loginBtn->setFrame({15, 95 * u, w - 30, 40 * u});
    loginBtn->setTitle(kNextTitle, pf::ControlState::Normal);
    loginBtn->titleLabel()->setFont(pf::Font::boldSystem(18 + step));
    loginBtn->setBackgroundImage(pf::Image::named("register_enable"), pf::ControlState::Normal);
    loginBtn->setBackgroundImage(pf::Image::named("register_enable"), pf::ControlState::Highlighted);
    loginBtn->setBackgroundImage(pf::Image::named("register_unenable"), pf::ControlState::Disabled);
    loginBtn->addTarget(self, &PCMSetAccountPSWViewController::onNextAction, pf::ControlEvents::TouchUpInside);
    root->addSubview(loginBtn);
}

// Editing needs a window: the mobile field takes the keyboard once the screen is on screen.
void PCMSetAccountPSWViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    if (focused_) return;
    focused_ = true;
    if (step_ == 1) mobileTF->becomeFirstResponder();
}

void PCMSetAccountPSWViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    stopCountdown();
    if (isViewLoaded()) view()->endEditing(true);
}

void PCMSetAccountPSWViewController::changeStep(int step) {
    if (step <= step_ || step > 3) return;
    std::shared_ptr<pf::Button> tabs[3] = {oneBtn, twoBtn, threeBtn};
    tabs[step_ - 1]->setSelected(false);
    tabs[step_ - 1]->setEnabled(false);
    step_ = step;
    tabs[step_ - 1]->setSelected(true);
    mobileTF->hidden = true;
    inputView->hidden = step_ != 2;
    pswTF->hidden = step_ != 3;
}

void PCMSetAccountPSWViewController::failStep(const std::string& message) {
    ViewLoading::endLoading(view());
    customAlert(message);
}

void PCMSetAccountPSWViewController::onNextAction() {
    ViewLoading::beginLoading(view());
    if (step_ == 1) {
        const std::string& mobile = mobileTF->text();
        if (mobile.empty()) return failStep("手机号码不能为空");
        if (!CheckUtils::isMobileNumber(mobile)) return failStep("请输入有效的手机号");
        sendCode(true);
    } else if (step_ == 2) {
        if (codeTF->text().empty()) return failStep("验证码不能为空");
        auto weak = weakSelf();
        requests().add(PCMNWE::pdverification(
            mobileTF->text(), codeTF->text(), GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
                auto self = weak.lock();
                if (!self) return;
                ViewLoading::endLoading(self->view());
                if (reply.failed()) return;
                if (reply.accepted()) {
                    self->changeStep(3);
                    self->pswTF->becomeFirstResponder();
                } else {
                    self->customAlert(reply.message);
                }
            }));
    } else {
        view()->endEditing(true);
        std::string password = pswTF->text();
        if (password.empty()) return failStep("密码不能为空");
        savePassword(password);
    }
}

void PCMSetAccountPSWViewController::sendCode(bool fromNext) {
    auto weak = weakSelf();
    requests().add(PCMNWE::sendValidaCode(
        mobileTF->text(), GlobalUtils::getMemberId(), [weak, fromNext](const ServiceReply& reply) {
            auto self = weak.lock();
            if (!self) return;
            if (fromNext) ViewLoading::endLoading(self->view());
            if (reply.failed()) {
                if (fromNext) ProgressOverlayPCM::showError("发送失败");
                return;
            }
            bool ok = reply.accepted();
            if (fromNext) {
                if (ok) {
                    self->changeStep(2);
                    self->codeTF->becomeFirstResponder();
                    self->startCountdown();
                    ProgressOverlayPCM::showSuccess("发送成功");
                } else {
                    ProgressOverlayPCM::showError("发送失败");
                }
            } else if (ok) {
                self->startCountdown();
            } else {
                self->showAlertViewWithTitle("提示", "获取验证码失败", "确定", {}, nullptr);
            }
        }));
}

void PCMSetAccountPSWViewController::resendAction() { sendCode(false); }

void PCMSetAccountPSWViewController::savePassword(const std::string& password) {
    auto weak = weakSelf();
    requests().add(PCMNWE::savePaymentCode(mobileTF->text(), password, [weak, password](const ServiceReply& reply) {
            auto self = weak.lock();
            if (!self) return;
            ViewLoading::endLoading(self->view());
            // The member is told when the save does not go through (the refusal's own text, or
            // the transport error); a reply without a code changes nothing.
            if (reply.failed()) {
                ProgressOverlayPCM::showError(kTransportError);
                return;
            }
            if (reply.code.empty()) return;
            if (!reply.accepted()) {
                if (!reply.message.empty()) ProgressOverlayPCM::showError(reply.message);
                return;
            }
            ProgressOverlayPCM::showSuccess("设置成功");
            auto& defaults = pf::UserDefaults::standard();
            defaults.setString("isOnoff", "0");
            GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5(password));
            defaults.setString(ZCTradeInputView::kTimeKey, "");
            defaults.setInteger(ZCTradeInputView::kFrequencyKey, 0);
            defaults.setString(ZCTradeInputView::kCountdownKey, "");
            defaults.synchronize();
            self->switchOffPasswordFree();
        }));
}

void PCMSetAccountPSWViewController::switchOffPasswordFree() {
    auto weak = weakSelf();
    requests().add(PCMNWE::savePasswordFreeSwitch("0", [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        if (auto nav = self->navigationController()) nav->popViewController(true);
    }));
}

void PCMSetAccountPSWViewController::startCountdown() {
    stopCountdown();
    counter_ = kResendSeconds;
    auto self = sharedSelf(this);
    timer_ = pf::Timer::scheduled(1, true, self, &PCMSetAccountPSWViewController::countdownTick,
                                  pf::RunLoopMode::Common);
    timer_->fire();  // the first firing is at once
}

void PCMSetAccountPSWViewController::stopCountdown() {
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
}

void PCMSetAccountPSWViewController::countdownTick(pf::Timer&) {
    if (counter_ <= 0) {
        stopCountdown();
        resendBtn->setTitle(kResendTitle, pf::ControlState::Normal);
        resendBtn->setEnabled(true);
        resendBtn->userInteractionEnabled = true;
        return;
    }
    resendBtn->setTitle(pf::format("(%.2d)", counter_ % 60) + kResendTitle, pf::ControlState::Normal);
    resendBtn->setEnabled(false);
    resendBtn->userInteractionEnabled = false;
    --counter_;
}

bool PCMSetAccountPSWViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range range,
                                                                   const std::string& replacement) {
    size_t most = &field == mobileTF.get() ? 11 : 6;
    size_t held = pf::utf16Length(field.text());
    if (replacement.empty()) {
        loginBtn->setEnabled(false);
        return true;
    }
    loginBtn->setEnabled(held + 1 == most || held == most);
    if (held >= most) return false;
    // Never more than the most characters, whatever is pasted.
    return held - std::min(held, range.length) + pf::utf16Length(replacement) <= most;
}

void PCMSetAccountPSWViewController::didEndEditing(pf::TextField& field) {
    if (pf::utf16Length(field.text()) == 11) loginBtn->setEnabled(true);
}

bool PCMSetAccountPSWViewController::shouldClear(pf::TextField& field) {
    loginBtn->setEnabled(false);
    if (&field == codeTF.get()) resendBtn->setEnabled(false);
    return true;
}

bool PCMSetAccountPSWViewController::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    return true;
}

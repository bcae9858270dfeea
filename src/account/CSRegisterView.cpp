#include "account/CSRegisterView.h"

#include <cmath>

#include "account/LoginRecord.h"
#include "account/PCMNWE+Account.h"
#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMAccountModel.h"
#include "core/ProcessValue.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Device.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Timer.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "widgets/DKTextField.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

constexpr const char* kBusyText = "加载中...";
const pf::Color kRegisterLabelGrey = pf::Color::rgb255(128, 128, 128);
const pf::Color kAccent = pf::Color::rgb255(240, 60, 70);

// Whether the registration sheet shows the password; it outlives one sheet, not the process.
ProcessValue<bool> registerPasswordRevealed;

using LoginRecord::alert;
using LoginRecord::fieldTitle;
using LoginRecord::separator;

// A request that failed in transport: the busy overlay goes and the connection error shows.
// True when the reply failed (the caller then stops).
bool failedInTransport(const ServiceReply& reply) {
    if (!reply.failed()) return false;
    ProgressOverlayPCM::hideHUDPCM();
    ProgressOverlayPCM::showError(LoginRecord::kConnectionError);
    return true;
}

// A refused request: the server's text with the error icon.
void refusal(const ServiceReply& reply) { ProgressOverlayPCM::showError(reply.message, CSRegisterView::kRefusalSeconds); }

// Keeps the frame's centre while changing its height.
void setHeightKeepingCenter(pf::View& view, double height) {
    pf::Point c = view.center();
    pf::Rect f = view.frame();
    view.setFrame(pf::Rect(f.x(), c.y - height / 2, f.width(), height));
}

}  // namespace

std::shared_ptr<CSRegisterView> CSRegisterView::initWithMaskViewWithVc(const std::shared_ptr<pf::ViewController>&,
                                                                       const std::string& status) {
    auto sheet = std::make_shared<CSRegisterView>(status);
    sheet->setUp();
    return sheet;
}

CSRegisterView::CSRegisterView(std::string status)
    : View(pf::Device::current().screenBounds()), status_(std::move(status)) {
    build();
}

CSRegisterView::~CSRegisterView() {
    if (timer_) timer_->invalidate();
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void CSRegisterView::build() {
    pf::Rect screen = pf::Device::current().screenBounds();
    double s = screen.width() / 320;
    int step = DisplayHelpers::fontStepForScreen();

    mask_ = std::make_shared<pf::Button>(screen);
    mask_->backgroundColor = pf::Color::rgb255(100, 100, 100, 0.5);
    mask_->accessibilityIdentifier = "CSRegisterView.mask";
    mask_->accessibilityLabel = "关闭";  // a tap on it closes the sheet
    addSubview(mask_);

    double w = screen.width() - 50;
    double p = w - 20;
    pageWidth_ = p;
    registerView_ = std::make_shared<pf::View>(pf::Rect(25, 85, w, s * 250));
    registerView_->setCenter(pf::Point(screen.width() / 2, LoginRecord::cardCenterY()));
    registerView_->backgroundColor = pf::Color::white();
    registerView_->layer().borderWidth = 0.6;
    registerView_->layer().borderColor = pf::Color::rgb255(215, 215, 215);
    registerView_->layer().cornerRadius = 6;
    registerView_->clipsToBounds = true;
    addSubview(registerView_);

    auto logo = std::make_shared<pf::ImageView>(pf::Rect((w - 60 * s) / 2, 10, 60 * s, 60 * s));
    logo->setImage(pf::Image::named("logo_register"));
    registerView_->addSubview(logo);

    scrollView_ = std::make_shared<pf::ScrollView>(pf::Rect(10, logo->frame().maxY() + 15, p, 100 * s - 4));
    scrollView_->setContentSize(pf::Size(2 * p, 100 * s - 4));
    scrollView_->bounces = false;
    scrollView_->scrollEnabled = false;
    scrollView_->showsHorizontalScrollIndicator = false;
    scrollView_->showsVerticalScrollIndicator = false;
    scrollView_->clipsToBounds = true;
    registerView_->addSubview(scrollView_);

    auto page1 = std::make_shared<pf::View>(pf::Rect(0, 5, p, 100 * s - 14));
    scrollView_->addSubview(page1);
    const double b = buildNumberPage(*page1, s, step);
    buildPasswordPage(b, s, step);
    setHeightKeepingCenter(*page1, b - 15);
    setHeightKeepingCenter(*scrollView_, b - 10);
    scrollView_->setContentSize(pf::Size(2 * p, b - 10));
    buildButtons(s, step);
    setHeightKeepingCenter(*registerView_, findPwsBtn_->frame().maxY() + 10);
}

// Page 1: the number and the code; the bottom of its last line, in the page's coordinates.
double CSRegisterView::buildNumberPage(pf::View& page1, double s, int step) {
    const double p = pageWidth_;
    auto userLabel = fieldTitle("用户名", pf::Rect(0, 30, p, 20 * s), step);
    page1.addSubview(userLabel);
    phoneNumberTF_ = std::make_shared<pf::TextField>(pf::Rect(0, userLabel->frame().maxY() + 5, p, 30 * s));
    phoneNumberTF_->setPlaceholder(kMobilePlaceholder);
    phoneNumberTF_->keyboardType = pf::KeyboardType::NumberPad;
    phoneNumberTF_->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    page1.addSubview(phoneNumberTF_);
    timeLabel_ = std::make_shared<pf::Label>(pf::Rect(p, phoneNumberTF_->frame().y(), 0, 30 * s));
    timeLabel_->setFont(pf::Font::system(14 + step));
    timeLabel_->setTextColor(kRegisterLabelGrey);
    timeLabel_->setTextAlignment(pf::TextAlignment::Right);
    page1.addSubview(timeLabel_);
    auto line1 = separator(pf::Rect(0, phoneNumberTF_->frame().maxY(), p, 0.5));
    page1.addSubview(line1);
    auto codeLabel = fieldTitle("验证码", pf::Rect(0, line1->frame().maxY() + 10, p, 20 * s), step);
    page1.addSubview(codeLabel);
    checkTF_ = std::make_shared<pf::TextField>(pf::Rect(0, codeLabel->frame().maxY() + 5, p, 30 * s));
    checkTF_->setPlaceholder(kCodePlaceholder);
    checkTF_->keyboardType = pf::KeyboardType::NumberPad;
    checkTF_->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    page1.addSubview(checkTF_);
    auto line2 = separator(pf::Rect(0, checkTF_->frame().maxY(), p, 0.5));
    page1.addSubview(line2);
    return line2->frame().maxY();
}

// Page 2: the new password, `bottom` high (the bottom of page 1's last line).
void CSRegisterView::buildPasswordPage(double bottom, double s, int step) {
    const double p = pageWidth_;
    const double w = p + 20;
    auto page2 = std::make_shared<pf::View>(pf::Rect(p, 0, p, bottom));
    scrollView_->addSubview(page2);
    double sepY = (bottom + 50 * s) * 0.5 + 0.5;
    page2->addSubview(separator(pf::Rect(0, sepY, p, 0.5)));
    passwordTF_ = DKTextField::create(pf::Rect(0, sepY - 30 * s, w - 50, 30 * s));
    passwordTF_->setPlaceholder(kPwdPlaceholder);
    passwordTF_->keyboardType = pf::KeyboardType::ASCIICapable;
    passwordTF_->setSecureTextEntry(true);
    passwordTF_->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    page2->addSubview(passwordTF_);
    eyeButton_ = std::make_shared<pf::Button>(pf::Rect(w - 50, passwordTF_->center().y - 10, 30, 20));
    eyeButton_->setImage(pf::Image::named("eye_unselected"), pf::ControlState::Normal);
    eyeButton_->accessibilityLabel = "显示密码";
    page2->addSubview(eyeButton_);
    page2->addSubview(fieldTitle("设置密码", pf::Rect(0, passwordTF_->frame().y() - 20 * s - 20 * s, p, 20 * s), step));
}

// The main button under the pages and the login link under it.
void CSRegisterView::buildButtons(double s, int step) {
    const double p = pageWidth_;
    loginAndCheckBtn_ = std::make_shared<pf::Button>(pf::Rect(10, scrollView_->frame().maxY(), p, 35 * s));
    loginAndCheckBtn_->titleLabel()->setFont(pf::Font::boldSystem(18 + step));
    loginAndCheckBtn_->setBackgroundImage(pf::Image::named("register_enable"), pf::ControlState::Normal);
    loginAndCheckBtn_->setBackgroundImage(pf::Image::named("register_enable"), pf::ControlState::Highlighted);
    loginAndCheckBtn_->setBackgroundImage(pf::Image::named("register_unenable"), pf::ControlState::Disabled);
    setMainTitle("获取验证码");
    registerView_->addSubview(loginAndCheckBtn_);

    findPwsBtn_ = std::make_shared<pf::Button>(pf::Rect(10, loginAndCheckBtn_->frame().maxY() + 10, p, 25 * s));
    findPwsBtn_->setTitle(kLoginLink, pf::ControlState::Normal);
    findPwsBtn_->setTitleColor(kAccent, pf::ControlState::Normal);
    findPwsBtn_->titleLabel()->setFont(pf::Font::system(15 + step));
    registerView_->addSubview(findPwsBtn_);
}

void CSRegisterView::setUp() {
    auto self = sharedSelf(this);
    std::weak_ptr<pf::TextFieldDelegate> asDelegate = std::static_pointer_cast<pf::TextFieldDelegate>(self);
    phoneNumberTF_->setDelegate(asDelegate);
    checkTF_->setDelegate(asDelegate);
    passwordTF_->setDelegate(asDelegate);
    mask_->addTarget(self, &CSRegisterView::dismissView, pf::ControlEvents::TouchUpInside);
    loginAndCheckBtn_->addTarget(self, &CSRegisterView::loginBtnClick, pf::ControlEvents::TouchUpInside);
    findPwsBtn_->addTarget(self, &CSRegisterView::findPwdBtnClick, pf::ControlEvents::TouchUpInside);
    eyeButton_->addTarget(self, &CSRegisterView::dealEyeBtn, pf::ControlEvents::TouchUpInside);
    checkTF_->addTarget(self, &CSRegisterView::textFieldDidChange, pf::ControlEvents::EditingChanged);
    pf::NotificationCenter::defaultCenter().addObserver(self, pf::Keyboard::kWillShowNotification,
                                                        &CSRegisterView::keyBoardWillShow);
    observing_ = true;
}

void CSRegisterView::showView() {
    if (auto host = LoginRecord::sheetHost()) host->addSubview(shared_from_this());
}

void CSRegisterView::dismissView() {
    auto keep = shared_from_this();
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    observing_ = false;
    removeFromSuperview();
    if (removeBlock_ && runTimerNum_ <= 0) {
        RemoveBlock block = removeBlock_;
        block(*this);
    }
}

void CSRegisterView::findPwdBtnClick() {
    dismissView();
    pf::NotificationCenter::defaultCenter().post(kLoginNotification);
}

void CSRegisterView::setMainTitle(const std::string& title) {
    loginAndCheckBtn_->setTitle(title, pf::ControlState::Normal);
    loginAndCheckBtn_->setTitle(title, pf::ControlState::Disabled);
}

void CSRegisterView::setRegesterBtnType(unsigned type) {
    regesterBtnType_ = type;
    setMainTitle(type == 1 ? "找回密码" : "获取验证码");
}

void CSRegisterView::loginBtnClick() {
    if (index_ == 2) return step2();
    step1();
}

void CSRegisterView::step1() {
    endEditing(true);
    const std::string mobile = phoneNumberTF_->text();
    if (mobile.empty()) return alert("请输入手机号");
    if (!CheckUtils::isValidatePhone(mobile)) return alert("请输入有效的手机号");
    ProgressOverlayPCM::showMessagePCM(kBusyText);
    std::weak_ptr<CSRegisterView> weak = sharedSelf(this);
    if (status_ == "1") {
        requests_.add(PCMNWE::sendValidaMsgWithMobile(mobile, "back", [weak](const ServiceReply& reply) {
            if (failedInTransport(reply)) return;
            ProgressOverlayPCM::hideHUDPCM();
            if (auto self = weak.lock()) self->codeSent(reply, false);
        }));
        return;
    }
    requests_.add(PCMNWE::sendMobile(mobile, [weak](const ServiceReply& reply) {
        if (failedInTransport(reply)) return;
        auto self = weak.lock();
        if (!self || reply.code.empty()) return ProgressOverlayPCM::hideHUDPCM();
        if (reply.accepted()) return self->registerMobile();  // the busy overlay stays
        ProgressOverlayPCM::hideHUDPCM();
        if (reply.code == "1001") {
            // The number is registered already: the sheet continues as a find-password sheet.
            ProgressOverlayPCM::showError(reply.message);
            self->status_ = "1";
            self->setMainTitle("找回密码");
            return;
        }
        refusal(reply);
    }));
}

void CSRegisterView::registerMobile() {
    std::weak_ptr<CSRegisterView> weak = sharedSelf(this);
    requests_.add(PCMNWE::sendValidaMsgWithMobile(phoneNumberTF_->text(), "regist", [weak](const ServiceReply& reply) {
        if (failedInTransport(reply)) return;
        ProgressOverlayPCM::hideHUDPCM();
        if (auto self = weak.lock()) self->codeSent(reply, true);
    }));
}

void CSRegisterView::codeSent(const ServiceReply& reply, bool registerMode) {
    if (reply.code.empty()) return;
    if (reply.accepted()) {
        if (registerMode) {
            ProgressOverlayPCM::showSuccess("短信发送成功");
            startTime();
            GlobalUtils::saveAccountInformation(reply.body);
        } else {
            setRegesterBtnType(1);
            ProgressOverlayPCM::showSuccess("短信已发送");
            startTime();
        }
        checkTF_->becomeFirstResponder();
    } else if (reply.code == "1002") {
        ProgressOverlayPCM::showError(registerMode ? "该手机号已经被注册过" : "必须先注册才能找回密码");
    } else {
        refusal(reply);
    }
}

void CSRegisterView::startTime() {
    double p = pageWidth_;
    auto field = phoneNumberTF_;
    auto label = timeLabel_;
    pf::animate(0.3, [field, label, p] {
        pf::Rect f = field->frame();
        field->setFrame(pf::Rect(f.x(), f.y(), 0.6 * p, f.height()));
        label->setFrame(pf::Rect(0.6 * p, f.y(), 0.4 * p, f.height()));
    });
    runTimerNum_ = kCountdownSeconds;
    if (timer_) timer_->invalidate();
    auto self = sharedSelf(this);
    timer_ = pf::Timer::scheduled(1.0, true, self, &CSRegisterView::tick, pf::RunLoopMode::Common);
    timer_->fire();
}

void CSRegisterView::tick(pf::Timer&) {
    if (runTimerNum_ > 0) {
        std::string digits = pf::format("%.2d", runTimerNum_ % 60);
        pf::AttributedString text(digits + "秒后重新获取");
        text.addForegroundColor(kAccent, pf::Range{0, pf::utf16Length(digits)});
        timeLabel_->setAttributedText(text);
        loginAndCheckBtn_->setEnabled(false);
        --runTimerNum_;
        return;
    }
    stopTimer();
    double p = pageWidth_;
    auto field = phoneNumberTF_;
    auto label = timeLabel_;
    pf::animate(0.3, [field, label, p] {
        pf::Rect f = field->frame();
        field->setFrame(pf::Rect(f.x(), f.y(), p, f.height()));
        label->setFrame(pf::Rect(p, f.y(), 0, f.height()));
        label->setText("");
    });
    if (status_ == "1") setRegesterBtnType(0);
    loginAndCheckBtn_->setEnabled(true);
}

void CSRegisterView::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

void CSRegisterView::textFieldDidChange() {
    toBeString_ = checkTF_->text();
    if (pf::utf16Length(toBeString_) != 6 || pf::utf16Length(phoneNumberTF_->text()) != 11) return;
    endEditing(true);
    std::weak_ptr<CSRegisterView> weak = sharedSelf(this);
    requests_.add(PCMNWE::validMsgCode(phoneNumberTF_->text(), toBeString_, [weak](const ServiceReply& reply) {
        if (reply.failed()) ProgressOverlayPCM::showError(LoginRecord::kConnectionError);
        if (auto self = weak.lock()) {
            if (!reply.failed()) self->codeChecked(reply);
            self->endEditing(false);
        }
    }));
}

void CSRegisterView::codeChecked(const ServiceReply& reply) {
    if (reply.code.empty()) return;
    if (!reply.accepted()) {
        refusal(reply);
        checkTF_->setText("");
        return;
    }
    stopTimer();
    passwordTF_->becomeFirstResponder();
    setMainTitle("确定");
    index_ = 2;
    runTimerNum_ = 0;
    scrollView_->setContentOffset(pf::Point(pageWidth_, 0), true);
}

void CSRegisterView::step2() {
    ProgressOverlayPCM::showMessagePCM(kBusyText);
    std::weak_ptr<CSRegisterView> weak = sharedSelf(this);
    requests_.add(PCMNWE::registerWithMobile(phoneNumberTF_->text(), passwordTF_->text(), toBeString_,
                                             [weak](const ServiceReply& reply) {
                                                 if (failedInTransport(reply)) return;
                                                 ProgressOverlayPCM::hideHUDPCM();
                                                 if (auto self = weak.lock()) self->finalReply(reply);
                                             }));
}

void CSRegisterView::finalReply(const ServiceReply& reply) {
    if (reply.code.empty()) return;
    if (!reply.accepted()) return refusal(reply);
    if (status_ != "1") ProgressOverlayPCM::showSuccess("注册成功");
    getData(reply.data);
}

void CSRegisterView::getData(const pf::Value& data) {
    auto keep = shared_from_this();
    dismissView();
    auto member = LoginRecord::storeLoginData(data);
    getHeadImage(member->mobile);
    setCucceedData(*member);
    SuccessBlock block = std::move(loginSuccessBlock_);
    loginSuccessBlock_ = nullptr;
    if (block) block(member);
}

// The avatar address is kept whatever becomes of the sheet, which has just closed.
void CSRegisterView::getHeadImage(const std::string& mobile) { LoginRecord::fetchAvatar(mobile, {}); }

void CSRegisterView::setCucceedData(const PCMAccountModel& member) { LoginRecord::saveMember(member); }

void CSRegisterView::dealEyeBtn() {
    bool& revealed = *registerPasswordRevealed;
    eyeButton_->setImage(pf::Image::named(revealed ? "eye_unselected" : "eye_selected"), pf::ControlState::Normal);
    passwordTF_->setSecureTextEntry(revealed);
    revealed = !revealed;
}

void CSRegisterView::keyBoardWillShow(const pf::Notification& n) {
    if (!observing_ || isUp_) return;
    double keyboardHeight = n.userInfo[pf::Keyboard::kFrameEndKey]["height"].toDouble();
    pf::Rect button = loginAndCheckBtn_->frame();
    double room = std::floor(frame().height() - button.maxY() - button.height() - 85);
    if (keyboardHeight <= room) return;
    isUp_ = true;
    auto card = registerView_;
    double y = pf::Device::current().screenBounds().height() * 0.25;
    pf::animate(0.2, [card, y] { card->setCenter(pf::Point(card->center().x, y)); });
}

bool CSRegisterView::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    return true;
}

bool CSRegisterView::shouldChangeCharactersInRange(pf::TextField& field, pf::Range range,
                                                   const std::string& replacement) {
    size_t current = pf::utf16Length(field.text());
    size_t next = pf::utf16Length(pf::replaceRange(field.text(), range, replacement));
    if (&field == phoneNumberTF_.get()) {
        if (current >= 11 && !replacement.empty()) return false;
        loginAndCheckBtn_->setEnabled(next == 11);
    } else if (&field == checkTF_.get()) {
        if (current == 6 && !replacement.empty()) return false;
    } else if (&field == passwordTF_.get()) {
        if (current >= 20 && !replacement.empty()) return false;
        loginAndCheckBtn_->setEnabled(next >= 6);
    }
    return true;
}

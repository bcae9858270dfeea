#include "account/LoginView.h"

#include "account/LoginRecord.h"
#include "core/ProcessValue.h"
#include "core/SharedSelf.h"
#include "core/CheckUtils.h"
#include "core/DisplayHelpers.h"
#include "core/NotificationManager.h"
#include "platform/controllers/Device.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Window.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/DKTextField.h"

namespace {

// Whether the login card shows the password; it outlives one card, not the process.
ProcessValue<bool> loginPasswordRevealed;

const pf::Color kLoginLabelGrey = pf::Color::rgb255(128, 128, 128);

using LoginRecord::alert;
using LoginRecord::fieldTitle;
using LoginRecord::separator;

}  // namespace

bool LoginView::passwordRevealed() { return *loginPasswordRevealed; }

bool LoginView::isShortScreen() { return pf::Device::current().screenBounds().height() < 600; }

std::shared_ptr<LoginView> LoginView::create(const pf::Rect& frame) {
    auto view = std::make_shared<LoginView>(frame);
    view->setUp();
    return view;
}

LoginView::LoginView(const pf::Rect& frame) : View(frame) {
    backgroundColor = pf::Color::white();
    layer().borderWidth = 0.6;
    layer().borderColor = pf::Color::rgb255(215, 215, 215);
    layer().cornerRadius = 6;
    addItems();
}

void LoginView::addItems() {
    double screenWidth = pf::Device::current().screenBounds().width();
    double s = screenWidth / 320;
    double w = frame().width();
    int step = DisplayHelpers::fontStepForScreen();

    double avatar = 60 * s;
    imageView_ = std::make_shared<pf::ImageView>(pf::Rect((w - avatar) / 2, 20, avatar, avatar));
    imageView_->setImage(pf::Image::named("set_news"));
    imageView_->layer().cornerRadius = 30 * s;
    imageView_->clipsToBounds = true;
    addSubview(imageView_);

    auto userLabel = fieldTitle("用户名", pf::Rect(10, imageView_->frame().maxY() + 3, w - 20, 20 * s), step);
    addSubview(userLabel);

    phoneNoLabel_ = std::make_shared<pf::TextField>(pf::Rect(10, userLabel->frame().maxY() + 5, w - 20, 30 * s));
    phoneNoLabel_->keyboardType = pf::KeyboardType::NumberPad;
    phoneNoLabel_->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    phoneNoLabel_->setLeftView(std::make_shared<pf::View>(pf::Rect(0, 0, 5, 30 * s)));
    phoneNoLabel_->leftViewMode = pf::TextFieldViewMode::Always;
    addSubview(phoneNoLabel_);
    auto line1 = separator(pf::Rect(10, phoneNoLabel_->frame().maxY() + 5, w - 20, 0.5));
    addSubview(line1);

    auto pwdTitle = fieldTitle("密码", pf::Rect(10, line1->frame().maxY() + 5, w - 20, 20 * s), step);
    addSubview(pwdTitle);
    pwdLabel_ = DKTextField::create(pf::Rect(10, pwdTitle->frame().maxY() + 5, w - 50, 30 * s));
    pwdLabel_->setSecureTextEntry(true);
    pwdLabel_->keyboardType = pf::KeyboardType::ASCIICapable;
    pwdLabel_->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    addSubview(pwdLabel_);

    eyeButton_ = std::make_shared<pf::Button>(pf::Rect(w - 40, pwdTitle->frame().maxY() + 12, 30, 20 * s));
    eyeButton_->setImage(pf::Image::named("eye_unselected"), pf::ControlState::Normal);
    eyeButton_->accessibilityLabel = "显示密码";
    addSubview(eyeButton_);
    auto line2 = separator(pf::Rect(10, pwdLabel_->frame().maxY() + 5, w - 20, 0.5));
    addSubview(line2);

    loginAndCheckBtn_ = std::make_shared<pf::Button>(pf::Rect(10, line2->frame().maxY() + 10, w - 20, 35 * s));
    loginAndCheckBtn_->setTitle("登录", pf::ControlState::Normal);
    loginAndCheckBtn_->titleLabel()->setFont(pf::Font::boldSystem(18 + step));
    loginAndCheckBtn_->setBackgroundImage(pf::Image::named("register_enable"), pf::ControlState::Normal);
    loginAndCheckBtn_->setBackgroundImage(pf::Image::named("register_enable"), pf::ControlState::Highlighted);
    loginAndCheckBtn_->setBackgroundImage(pf::Image::named("register_unenable"), pf::ControlState::Disabled);
    addSubview(loginAndCheckBtn_);

    registBtn_ = std::make_shared<pf::Button>(pf::Rect(w - 50, 10, 40, 25 * s));
    registBtn_->setTitle("注册", pf::ControlState::Normal);
    registBtn_->setTitleColor(kLoginLabelGrey, pf::ControlState::Normal);
    registBtn_->titleLabel()->setFont(pf::Font::boldSystem(16 + step));
    addSubview(registBtn_);

    findBtn_ = std::make_shared<pf::Button>(pf::Rect(10 * s, loginAndCheckBtn_->frame().maxY() + 5, w - 20 * s, 30 * s));
    findBtn_->setTitle("忘记密码?", pf::ControlState::Normal);
    findBtn_->setTitleColor(pf::Color::rgb255(240, 60, 70), pf::ControlState::Normal);
    findBtn_->titleLabel()->setFont(pf::Font::system(15 + step));
    addSubview(findBtn_);

    setBounds(pf::Rect(0, 0, screenWidth - 50, findBtn_->frame().maxY() + 10));
    normalBtnClick();
}

void LoginView::setUp() {
    auto self = sharedSelf(this);
    std::weak_ptr<pf::TextFieldDelegate> asDelegate = std::static_pointer_cast<pf::TextFieldDelegate>(self);
    phoneNoLabel_->setDelegate(asDelegate);
    pwdLabel_->setDelegate(asDelegate);
    eyeButton_->addTarget(self, &LoginView::dealEyeBtn, pf::ControlEvents::TouchUpInside);
    loginAndCheckBtn_->addTarget(self, &LoginView::loginBtnClick, pf::ControlEvents::TouchUpInside);
    registBtn_->addTarget(self, &LoginView::registBtnClick, pf::ControlEvents::TouchUpInside);
    findBtn_->addTarget(self, &LoginView::findPwdBtnClick, pf::ControlEvents::TouchUpInside);
    std::weak_ptr<LoginView> weak = self;
    addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->stopEding();
    }));

    // After a forced logout from another device the last number is offered again.
    auto task = NotificationManager::shareManager()->isTask();
    if (task && (*task == "8000" || *task == "9000")) {
        auto mobile = pf::UserDefaults::standard().stringForKey("tempMobile").value_or("");
        phoneNoLabel_->setText(mobile);
        if (!mobile.empty()) getHeadImage(mobile);
    }
}

void LoginView::normalBtnClick() {
    registBtn_->hidden = false;
    findBtn_->hidden = false;
    pwdLabel_->setSecureTextEntry(true);
    pwdLabel_->keyboardType = pf::KeyboardType::ASCIICapable;
    loginAndCheckBtn_->setTitle("登录", pf::ControlState::Normal);
    pwdLabel_->setPlaceholder(kPwdPlaceholder);
    phoneNoLabel_->setPlaceholder(kPhonePlaceholder);
}

void LoginView::loginBtnClick(pf::Button& button) {
    if (auto key = pf::Window::keyWindow()) key->endEditing(true);
    const std::string& mobile = phoneNoLabel_->text();
    const std::string& pwd = pwdLabel_->text();
    if (mobile.empty()) return alert(kPhonePlaceholder);
    if (!CheckUtils::isValidatePhone(mobile)) return alert(kInvalidPhone);
    if (pwd.empty()) return alert(kPwdPlaceholder);
    if (pf::utf16Length(pwd) < kMinPwdLength) return alert(kShortPwd);
    auto keep = shared_from_this();
    if (auto d = delegate.lock()) d->clickLoginBtn(*this, button, mobile, pwd);
}

void LoginView::registBtnClick(pf::Button& button) {
    auto keep = shared_from_this();
    if (auto d = delegate.lock()) d->clickRegistBtn(*this, button);
}

void LoginView::findPwdBtnClick(pf::Button& button) {
    auto keep = shared_from_this();
    if (auto d = delegate.lock()) d->findBtnClick(*this, button);
}

void LoginView::dealEyeBtn() {
    bool& revealed = *loginPasswordRevealed;
    if (revealed) {
        eyeButton_->setImage(pf::Image::named("eye_unselected"), pf::ControlState::Normal);
        pwdLabel_->setSecureTextEntry(true);
        revealed = false;
    } else {
        eyeButton_->setImage(pf::Image::named("eye_selected"), pf::ControlState::Normal);
        pwdLabel_->setSecureTextEntry(false);
        revealed = true;
    }
}

void LoginView::getHeadImage(const std::string& mobile) {
    std::weak_ptr<LoginView> weak = sharedSelf(this);
    LoginRecord::fetchAvatar(mobile, [weak](const std::string& url) {
        auto self = weak.lock();
        if (!self) return;
        pf::ImageLoader::shared().setImage(self->imageView_, url, "set_news");
        self->pwdLabel_->becomeFirstResponder();
    });
}

void LoginView::stopEding() { endEditing(true); }

bool LoginView::shouldBeginEditing(pf::TextField&) {
    if (isShortScreen() && !isChangeLoginViewF_) {
        isChangeLoginViewF_ = true;
        if (auto d = delegate.lock()) d->loginView(*this);
    }
    return true;
}

bool LoginView::shouldReturn(pf::TextField&) {
    if (isShortScreen() && isChangeLoginViewF_) {
        endEditing(true);
        isChangeLoginViewF_ = false;
        if (auto d = delegate.lock()) d->returnBtnClick();
    }
    return true;
}

bool LoginView::shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) {
    std::string next = pf::replaceRange(field.text(), range, replacement);
    size_t length = pf::utf16Length(next);
    if (&field == phoneNoLabel_.get()) {
        if (pf::utf16Length(field.text()) >= kMobileLength && !replacement.empty()) return false;
        if (length == kMobileLength) {
            getHeadImage(next);
            loginAndCheckBtn_->setEnabled(!pwdLabel_->text().empty());
        } else {
            loginAndCheckBtn_->setEnabled(false);
        }
    } else if (&field == pwdLabel_.get()) {
        if (pf::utf16Length(field.text()) >= kMaxPwdLength && !replacement.empty()) return false;
        loginAndCheckBtn_->setEnabled(length > 0 && pf::utf16Length(phoneNoLabel_->text()) == kMobileLength);
    }
    return true;
}

#include "account/CLLockVC.h"

#include "account/CLLockLabel.h"
#include "account/CLLockMainView.h"
#include "account/CLLockView.h"
#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/AccountScreens.h"
#include "core/ProcessValue.h"
#include "core/SharedSelf.h"
#include "base/RootRoutes.h"
#include "core/CoreArchive.h"
#include "core/StringCommon.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr const char* kSetBegin = "请滑动设置新密码";
constexpr const char* kConfirm = "请再次输入确认密码";
constexpr const char* kVerifyBegin = "请滑动输入密码";
constexpr const char* kOldPattern = "请输入旧密码";
constexpr const char* kTooShort = "请连接至少%@个点";
constexpr const char* kTwiceDiff = "再次密码输入不一致";
constexpr const char* kSameAsOld = "输入的新密码和旧密码一致";
constexpr const char* kSetDone = "密码设置成功！";
constexpr const char* kRight = "密码正确";
constexpr const char* kWrong = "输入密码错误";
constexpr const char* kThreeWrongReset = "三次密码错误，请重置手势密码";
constexpr const char* kResetTitle = "重置手势密码";

struct LockState {
    int wrong = 0;
};

ProcessValue<LockState> lockState;

LockState& state() { return *lockState; }

std::string replaceCount(std::string text, size_t count) {
    auto at = text.find("%@");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(count));
    return text;
}

std::string openingMessage(CLLockVC::Mode mode) {
    switch (mode) {
        case CLLockVC::Mode::Set:
            return kSetBegin;
        case CLLockVC::Mode::Verify:
            return kVerifyBegin;
        case CLLockVC::Mode::Modify:
            return kOldPattern;
    }
    return {};
}

// The kept digest, upper-cased; "" when none.
std::string keptDigest() {
    pf::Value stored = CoreArchive::strForKey(CLLockVC::kDigestKey);
    return stored.isString() ? pf::toUpper(stored.asString()) : std::string();
}

}  // namespace

std::shared_ptr<CLLockVC> CLLockVC::lockVC(const std::shared_ptr<pf::ViewController>& vc) {
    auto lock = std::make_shared<CLLockVC>();
    lock->vc = vc;
    return lock;
}

namespace {

std::shared_ptr<CLLockVC> pushLock(const std::shared_ptr<CLLockVC>& lock) {
    auto caller = lock->vc.lock();
    if (auto nav = caller ? caller->navigationController() : nullptr) nav->pushViewController(lock, true);
    return lock;
}

}  // namespace

std::shared_ptr<CLLockVC> CLLockVC::showSettingLockVCInVC(const std::shared_ptr<pf::ViewController>& vc,
                                                          SuccessBlock successBlock) {
    auto lock = lockVC(vc);
    lock->setTitle("设置密码");
    lock->mode_ = Mode::Set;
    lock->msg_ = openingMessage(Mode::Set);
    lock->success_ = std::move(successBlock);
    return pushLock(lock);
}

std::shared_ptr<CLLockVC> CLLockVC::showVerifyLockVCInVC(const std::shared_ptr<pf::ViewController>& vc,
                                                         ForgetBlock forgetPwdBlock, SuccessBlock successBlock) {
    auto lock = lockVC(vc);
    lock->setTitle("手势解锁");
    lock->mode_ = Mode::Verify;
    lock->msg_ = openingMessage(Mode::Verify);
    lock->forget_ = std::move(forgetPwdBlock);
    lock->success_ = std::move(successBlock);
    return pushLock(lock);
}

std::shared_ptr<CLLockVC> CLLockVC::showModifyLockVCInVC(const std::shared_ptr<pf::ViewController>& vc,
                                                         SuccessBlock successBlock) {
    auto lock = lockVC(vc);
    lock->setTitle("修改密码");
    lock->mode_ = Mode::Modify;
    lock->msg_ = openingMessage(Mode::Modify);
    lock->success_ = std::move(successBlock);
    return pushLock(lock);
}

void CLLockVC::loadView() { setView(std::make_shared<CLLockMainView>(pf::Screen::main().bounds())); }

void CLLockVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto main = std::static_pointer_cast<CLLockMainView>(view());
    main->accessibilityIdentifier = typeName();
    auto self = sharedSelf(this);
    if (mode_ == Mode::Modify) {
        auto close = pf::Button::create();
        close->setImage(pf::Image::named("me_home_delete"), pf::ControlState::Normal);
        close->setFrame({20, 30, 30, 30});
        close->accessibilityIdentifier = "CLLockVC.close";
        close->addTarget(self, &CLLockVC::backHome, pf::ControlEvents::TouchUpInside);
        main->addSubview(close);
    }
    auto titleLabel = std::make_shared<pf::Label>(pf::Rect{0, 0, 50, 30});
    titleLabel->setText("澜享汇");
    navigationItem()->setTitleView(titleLabel);

    label_ = main->label();
    lockView_ = main->lockView();
    bool verify = mode_ == Mode::Verify;
    main->actionView()->hidden = !verify;
    main->actionView()->userInteractionEnabled = verify;
    main->forgetBtn()->addTarget(self, &CLLockVC::forgetPwdAction, pf::ControlEvents::TouchUpInside);
    main->modifyBtn()->addTarget(self, &CLLockVC::modifyPwdAction, pf::ControlEvents::TouchUpInside);
    main->label()->showNormalMsg(msg_);
    main->lockView()->setType(type());
    installBlocks();
}

void CLLockVC::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, animated);
}

void CLLockVC::installBlocks() {
    auto grid = lockView();
    std::weak_ptr<CLLockVC> weak = sharedSelf(this);
    auto normal = [weak](const std::string& text) {
        auto self = weak.lock();
        if (auto label = self ? self->label() : nullptr) label->showNormalMsg(text);
    };
    auto warn = [weak](const std::string& text) {
        auto self = weak.lock();
        if (auto label = self ? self->label() : nullptr) label->showWarnMsg(text);
    };
    grid->setPWBeginBlock = [normal] { normal(kSetBegin); };
    grid->setPWConfirmlock = [normal] { normal(kConfirm); };
    grid->setPWSErrorLengthTooShortBlock = [warn](size_t) { warn(replaceCount(kTooShort, CLLockView::kMinItemCount)); };
    grid->setPWSErrorTwiceDiffBlock = [weak, warn](const std::string&, const std::string&) {
        warn(kTwiceDiff);
        if (auto self = weak.lock()) self->showResetItem();
    };
    grid->setPWFirstRightBlock = [weak, normal, warn](const std::string& first) {
        auto self = weak.lock();
        if (self && self->mode_ == Mode::Modify && StringCommon::md5(first) == keptDigest()) {
            warn(kSameAsOld);
        } else {
            normal(kConfirm);
        }
    };
    grid->setPWTwiceSameBlock = [weak](const std::string& pattern) {
        if (auto self = weak.lock()) self->patternConfirmed(pattern);
    };
    grid->verifyPWBeginBlock = [normal] { normal(kVerifyBegin); };
    grid->verifyPwdBlock = [weak](const std::string& pattern) {
        auto self = weak.lock();
        return self ? self->verifyCheck(pattern) : false;
    };
}

void CLLockVC::patternConfirmed(const std::string& pattern) {
    auto keep = sharedSelf(this);
    if (auto label = this->label()) label->showNormalMsg(kSetDone);
    view()->userInteractionEnabled = false;
    if (success_) success_(*this, pattern);
    if (mode_ == Mode::Modify) {
        pf::dispatchAfter(0.5, [keep] {
            auto nav = keep->navigationController();
            if (nav && nav->topViewController() == keep) nav->popViewController(true);
        });
    }
}

bool CLLockVC::verifyPattern(const std::string& pattern) {
    if (mode_ != Mode::Verify || pattern.empty()) return false;
    view();  // the blocks and the label come with the view
    return verifyCheck(pattern);
}

bool CLLockVC::verifyCheck(const std::string& pattern) {
    auto keep = sharedSelf(this);
    auto label = this->label();
    std::string kept = keptDigest();
    if (!kept.empty() && kept == StringCommon::md5(pattern)) {
        state().wrong = 0;
        if (label) label->showNormalMsg(kRight);
        if (mode_ == Mode::Modify) {
            if (label) label->showNormalMsg(kSetBegin);
        } else if (mode_ == Mode::Verify) {
            view()->userInteractionEnabled = false;
            if (success_) success_(*this, pattern);
        }
        return true;
    }
    if (++state().wrong < kMaxWrongPatterns) {
        if (label) label->showWarnMsg(kWrong);
        return false;
    }
    state().wrong = 0;
    if (pf::UserDefaults::standard().boolForKey(kModifyTouchPwdKey)) {
        if (label) label->showWarnMsg(kThreeWrongReset);
        pf::dispatchAfter(0.5, [keep] { Router::push(*keep, Routes::kGestureSetUp, {.titleName = kResetTitle}); });
    } else if (label) {
        label->showWarnMsg(CLLockLabel::kThreeErrorsMessage);
    }
    if (auto grid = lockView()) grid->userInteractionEnabled = false;
    if (label) {
        double width = pf::TextMetrics::current().widthOf(label->text(), pf::Font::system(15));
        if (width > label->bounds().size.width) label->setTextAlignment(pf::TextAlignment::Left);
    }
    return false;
}

std::shared_ptr<pf::BarButtonItem> CLLockVC::resetItem() {
    if (!resetItem_) {
        resetItem_ = pf::BarButtonItem::withTitle("重设");
        resetItem_->setTarget(sharedSelf(this), &CLLockVC::setPwdReset);
    }
    return resetItem_;
}

void CLLockVC::showResetItem() { navigationItem()->setRightBarButtonItem(resetItem(), true); }

void CLLockVC::setPwdReset() {
    if (auto label = this->label()) label->showNormalMsg(kSetBegin);
    navigationItem()->setRightBarButtonItem(nullptr, true);
    if (auto grid = lockView()) grid->resetPwd();
}

void CLLockVC::restartSetting() {
    setPwdReset();
    view()->userInteractionEnabled = true;
}

void CLLockVC::dismiss(double seconds) {
    auto keep = sharedSelf(this);
    pf::dispatchAfter(seconds, [keep] { keep->dismissViewController(true); });
}

void CLLockVC::forgetPwdAction() {
    auto keep = shared_from_this();
    if (forget_) forget_();
    auto& defaults = pf::UserDefaults::standard();
    defaults.setBool(kLoginForgetPwdKey, true);
    defaults.synchronize();
}

void CLLockVC::modifyPwdAction() {
    std::weak_ptr<CLLockVC> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak](const Contracts::LoggedIn&) {
        if (auto self = weak.lock()) Router::perform(Routes::kPopToMenu, {}, self);
    });
}

void CLLockVC::backHome() {
    auto nav = navigationController();
    if (!nav) return;
    switch (mode_) {
        case Mode::Set:
            if (!pf::UserDefaults::standard().boolForKey(kLoginForgetPwdKey)) Router::push(*this, Routes::kGestureSettings);
            break;
        case Mode::Modify:
            nav->popViewController(true);
            break;
        case Mode::Verify:
            break;
    }
}

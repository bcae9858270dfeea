#include "account/PCMTouchLockSetViewController.h"

#include "account/CLLockVC.h"
#include "account/LoginRecord.h"
#include "core/PCMNWE+MemberSettings.h"
#include "core/SharedSelf.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "account/PCMNWE+Account.h"
#include "core/StringCommon.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

constexpr const char* kNoPassword = "您还未输入登录密码";
constexpr const char* kWrongPassword = "您输入的登录密码不正确，请重新输入";
using LoginRecord::kConnectionError;
constexpr double kPromptDelay = 0.1;

void tellRefusalOrFailure(const ServiceReply& reply) {
    ProgressOverlayPCM::showError(reply.failed() ? std::string(kConnectionError) : reply.message);
}

void clearFlowFlags() {
    auto& defaults = pf::UserDefaults::standard();
    defaults.setBool(CLLockVC::kModifyTouchPwdKey, false);
    defaults.setBool(PCMTouchLockSetViewController::kForgetTouchLockKey, false);
    defaults.synchronize();
}

}  // namespace

void PCMTouchLockSetViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    if (!titleName_.empty()) setTitle(titleName_);
    showPrompt();
}

void PCMTouchLockSetViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    // Leaving the stack: the flow was left (staying, it is covered by the lock screen).
    if (isMovingFromParentViewController()) {
        auto& defaults = pf::UserDefaults::standard();
        if (defaults.boolForKey(CLLockVC::kModifyTouchPwdKey) || defaults.boolForKey(kForgetTouchLockKey)) {
            clearFlowFlags();
        }
    }
}

void PCMTouchLockSetViewController::showPrompt() {
    std::string title = "请先输入账号" + GlobalUtils::getMobile() + "的登录密码";
    auto alert = pf::AlertView::create(title, message_, {}, "取消", {"确定"});
    alert->alertViewStyle = pf::AlertViewStyle::SecureTextInput;
    if (auto field = alert->textFieldAtIndex(0)) {
        field->setPlaceholder(kPlaceholder);
        field->setDelegate(std::dynamic_pointer_cast<pf::TextFieldDelegate>(shared_from_this()));
    }
    std::weak_ptr<PCMTouchLockSetViewController> weak =
        sharedSelf(this);
    alert->onClick = [weak](pf::AlertView& a, long index) {
        if (auto self = weak.lock()) self->promptClicked(a, index);
    };
    alert->onDismiss = [weak](pf::AlertView&, long) {
        auto self = weak.lock();
        if (!self || !self->promptAgain_) return;
        self->promptAgain_ = false;
        self->showPrompt();
    };
    alert->show();
}

void PCMTouchLockSetViewController::promptClicked(pf::AlertView& alert, long index) {
    auto field = alert.textFieldAtIndex(0);
    std::string text = field ? field->text() : std::string();
    std::weak_ptr<PCMTouchLockSetViewController> weak =
        sharedSelf(this);
    if (index == alert.cancelButtonIndex) {
        if (field) field->resignFirstResponder();
        pf::dispatchAfter(kPromptDelay, [weak] {
            auto self = weak.lock();
            if (auto nav = self ? self->navigationController() : nullptr) nav->popViewController(true);
        });
        return;
    }
    std::string kept = pf::toUpper(GlobalUtils::getPwd());
    if (!text.empty() && !kept.empty() && StringCommon::md5(text) == kept) {
        if (field) field->resignFirstResponder();
        pf::dispatchAfter(kPromptDelay, [weak] {
            if (auto self = weak.lock()) self->createTouchLock();
        });
        return;
    }
    message_ = text.empty() ? kNoPassword : kWrongPassword;
    promptAgain_ = true;
}

bool PCMTouchLockSetViewController::shouldChangeCharactersInRange(pf::TextField& field, pf::Range,
                                                                  const std::string& replacement) {
    return replacement.empty() || pf::utf16Length(field.text()) < kMaxPasswordLength;
}

void PCMTouchLockSetViewController::createTouchLock() {
    std::weak_ptr<PCMTouchLockSetViewController> weak =
        sharedSelf(this);
    CLLockVC::showSettingLockVCInVC(shared_from_this(), [weak](CLLockVC& lock, const std::string& pattern) {
        if (auto self = weak.lock()) {
            self->savePattern(std::static_pointer_cast<CLLockVC>(lock.shared_from_this()), pattern);
        }
    });
}

void PCMTouchLockSetViewController::savePattern(const std::weak_ptr<CLLockVC>& lock, const std::string& pattern) {
    std::weak_ptr<PCMTouchLockSetViewController> weak =
        sharedSelf(this);
    // The service keeps the new pattern once it answers "1000": its digest is stored whatever
    // becomes of the screen, so the request is not the screen's.
    PCMNWE::saveGesturesPassword(pattern, [weak, lock, pattern](const ServiceReply& reply) {
        if (!reply.failed() && reply.code.empty()) return;
        if (reply.accepted()) {
            GlobalUtils::setSecret(GlobalUtils::kGesturePwdKey, StringCommon::md5(pattern));
            if (auto self = weak.lock()) self->patternSaved();
            return;
        }
        tellRefusalOrFailure(reply);
        if (auto l = lock.lock()) l->restartSetting();
    });
}

void PCMTouchLockSetViewController::patternSaved() {
    auto keep = shared_from_this();
    auto nav = navigationController();
    if (nav) nav->setNavigationBarHidden(false, false);
    auto& defaults = pf::UserDefaults::standard();
    if (defaults.boolForKey(kForgetTouchLockKey)) {
        defaults.setBool(kForgetTouchLockKey, false);
        defaults.synchronize();
        Router::perform(Routes::kPopToMenu, {}, keep);
    } else if (defaults.boolForKey(CLLockVC::kModifyTouchPwdKey)) {
        defaults.setBool(CLLockVC::kModifyTouchPwdKey, false);
        defaults.synchronize();
        popToList();
    } else {
        changePassword();
    }
}

void PCMTouchLockSetViewController::changePassword() {
    std::string value = GlobalUtils::gestureOpenOrClose() ? "1" : "0";
    std::weak_ptr<PCMTouchLockSetViewController> weak =
        sharedSelf(this);
    // Like the pattern, the switch the service keeps is stored whatever becomes of the screen.
    PCMNWE::saveGestureSwitch(value, [weak, value](const ServiceReply& reply) {
        if (!reply.failed() && reply.code.empty()) return;
        if (reply.accepted()) {
            auto& defaults = pf::UserDefaults::standard();
            defaults.setString("isGesture", value);
            defaults.synchronize();
        } else {
            tellRefusalOrFailure(reply);
        }
        // Back to the list either way: it shows the state the service holds.
        if (auto self = weak.lock()) self->popToList();
    });
}

void PCMTouchLockSetViewController::popToList() { Router::popToReturnPoint(*this, {kListReturnPoint}, false); }

#include "account/CLLockVC.h"

#include "core/GlobalUtils.h"
#include "core/StringCommon.h"
#include "platform/controllers/NavigationController.h"

std::shared_ptr<CLLockVC> CLLockVC::showVerifyLockVCInVC(const std::shared_ptr<pf::ViewController>& vc,
                                                         ForgetBlock forgetPwdBlock, SuccessBlock successBlock) {
    auto lock = std::make_shared<CLLockVC>();
    lock->vc = vc;
    lock->setTitle("手势解锁");
    lock->mode_ = Mode::Verify;
    lock->forget_ = std::move(forgetPwdBlock);
    lock->success_ = std::move(successBlock);
    if (auto nav = vc ? vc->navigationController() : nullptr) nav->pushViewController(lock, true);
    return lock;
}

void CLLockVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}

bool CLLockVC::verifyPattern(const std::string& pattern) {
    if (mode_ != Mode::Verify) return false;
    auto kept = GlobalUtils::secretForKey(GlobalUtils::kGesturePwdKey);
    if (!kept || kept->empty() || StringCommon::md5(pattern) != *kept) return false;
    auto keep = shared_from_this();
    if (success_) success_(*this, pattern);
    return true;
}

void CLLockVC::forgetPwdAction() {
    if (forget_) forget_();
}

#pragma once
// PCMTouchLockSetViewController: sets a new gesture pattern after the member's login password.
//
// Loading shows the prompt "请先输入账号<mobile>的登录密码" (secure field "输入登录密码", at most 20
// characters; "取消" / "确定"). The right password (its digest equals the kept login-password
// digest) opens the lock screen in set mode 0.1 s later; an empty or wrong one brings the prompt
// back with "您还未输入登录密码" / "您输入的登录密码不正确，请重新输入"; "取消" pops the screen 0.1 s later.
//
// A confirmed pattern is saved ("member/saveinformation" {memberId, gesturesPassword}); only on
// "1000" is its digest stored, and then the flow ends where it began: the root menu after a
// forgotten start-up pattern ("forgetTouchLock"), the settings list after a failed change
// ("modifyTouchPWD"), else a first set-up turns the lock on (changePassword) and returns to the
// list. A refusal shows the server's message, a failure "连接异常，请检查您的网络或稍后再试", and
// the lock screen takes a new pattern. Leaving the screen ends the flow: both flags are cleared.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/ui/TextField.h"

namespace pf {
class AlertView;
}
class CLLockVC;

class PCMTouchLockSetViewController : public BaseViewController, public pf::TextFieldDelegate {
public:
    static constexpr const char* kForgetTouchLockKey = "forgetTouchLock";
    // The return point of the gesture-lock settings list, which marks itself with it when it is
    // built: a saved pattern or switch goes back to the lowest list of the stack.
    static constexpr const char* kListReturnPoint = "return/gestureSettings";
    static constexpr const char* kPlaceholder = "输入登录密码";
    static constexpr size_t kMaxPasswordLength = 20;

    void setTitleName(const std::string& titleName) { titleName_ = titleName; }

    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

    // Opens the lock screen in set mode.
    void createTouchLock();
    // Turns the lock to the opposite of its current state, saved on the service first.
    void changePassword();

    // pf::TextFieldDelegate: the password field stops growing at 20 characters.
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;

    std::string typeName() const override { return "PCMTouchLockSetViewController"; }

private:
    void showPrompt();
    void promptClicked(pf::AlertView& alert, long index);
    void savePattern(const std::weak_ptr<CLLockVC>& lock, const std::string& pattern);
    void patternSaved();
    void popToList();

    std::string titleName_;
    std::string message_;
    bool promptAgain_ = false;
};

#pragma once
// CLLockVC: the gesture-lock screen, in one of three modes:
//   set (0): draw a new pattern, then again to confirm;
//   verify (1): draw the kept pattern to unlock (the start-up lock of the root menu);
//   modify (2): draw the kept (old) pattern, then a new one twice.
// Callers push it with the class methods below; the mode and the blocks are in place before its
// view loads. The success block gets the screen and the pattern in clear: in set and modify mode
// once the new pattern was drawn twice the same, in verify mode once the kept pattern was drawn.
//
// The kept pattern is the upper-case hexadecimal MD5 of the digit string, in the secure store
// under "CoreLockPWDKey" (a digest taken over from the service may be lower case: comparisons
// upper-case it). The screen only reads it: a new pattern is stored by the caller once the
// service has saved it, so a refused or failed save leaves the previous pattern in force.
//
// Wrong patterns are counted for the whole process (verify and modify mode); the third one stops
// the grid, resets the count and either shows the three-errors message or, while a change of
// pattern runs ("modifyTouchPWD"), opens the reset screen 0.5 s later.
#include <functional>
#include <memory>
#include <string>

#include "base/BaseViewController.h"

namespace pf {
class BarButtonItem;
class Button;
}  // namespace pf
class CLLockLabel;
class CLLockView;
class CLLockMainView;

class CLLockVC : public BaseViewController {
public:
    enum class Mode { Set = 0, Verify = 1, Modify = 2 };
    using ForgetBlock = std::function<void()>;
    using SuccessBlock = std::function<void(CLLockVC& lock, const std::string& pattern)>;

    static constexpr const char* kDigestKey = "CoreLockPWDKey";
    static constexpr const char* kLoginForgetPwdKey = "LoginForgetPwd";
    static constexpr const char* kModifyTouchPwdKey = "modifyTouchPWD";
    static constexpr int kMaxWrongPatterns = 3;

    // Makes the screen, keeps `vc` weakly and pushes the screen on vc's navigation controller.
    static std::shared_ptr<CLLockVC> lockVC(const std::shared_ptr<pf::ViewController>& vc);
    // "设置密码", set mode.
    static std::shared_ptr<CLLockVC> showSettingLockVCInVC(const std::shared_ptr<pf::ViewController>& vc,
                                                           SuccessBlock successBlock);
    // "手势解锁", verify mode; the forget block is required.
    static std::shared_ptr<CLLockVC> showVerifyLockVCInVC(const std::shared_ptr<pf::ViewController>& vc,
                                                          ForgetBlock forgetPwdBlock, SuccessBlock successBlock);
    // "修改密码", modify mode.
    static std::shared_ptr<CLLockVC> showModifyLockVCInVC(const std::shared_ptr<pf::ViewController>& vc,
                                                          SuccessBlock successBlock);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int type() const { return int(mode_); }

    // Views (valid once the view is loaded).
    std::shared_ptr<CLLockLabel> label() const { return label_.lock(); }
    std::shared_ptr<CLLockView> lockView() const { return lockView_.lock(); }
    // The navigation item "重设", made on first use.
    std::shared_ptr<pf::BarButtonItem> resetItem();

    // A finished pattern in verify mode, as drawn on the grid: true when it was accepted.
    bool verifyPattern(const std::string& pattern);

    // After `seconds` on the main queue: the modal dismissal of the screen (animated).
    void dismiss(double seconds);
    // The verify-mode buttons: forgot the pattern (the forget block, then "LoginForgetPwd" = YES);
    // log in another way (the login sheet; a login pops the stack to the root menu).
    void forgetPwdAction();
    void modifyPwdAction();
    // Set mode: the settings list (unless the member came through "forget"); modify mode: pop;
    // verify mode: nothing.
    void backHome() override;
    // The reset item: the next gesture is a first entry again.
    void setPwdReset();
    // After the caller's save of a confirmed pattern was refused or failed: the screen takes
    // touches again and the member draws a new pattern.
    void restartSetting();

    std::weak_ptr<pf::ViewController> vc;

    std::string typeName() const override { return "CLLockVC"; }

private:
    void installBlocks();
    bool verifyCheck(const std::string& pattern);
    void patternConfirmed(const std::string& pattern);
    void showResetItem();

    Mode mode_ = Mode::Set;
    std::string msg_;
    ForgetBlock forget_;
    SuccessBlock success_;
    std::weak_ptr<CLLockLabel> label_;
    std::weak_ptr<CLLockView> lockView_;
    std::shared_ptr<pf::BarButtonItem> resetItem_;
};

#pragma once
// CLLockVC: the gesture-lock screen. The application core uses its verify mode at start-up;
// the account subsystem builds the pattern grid. verifyPattern() stands for a drawn pattern.
#include <functional>
#include <memory>
#include <string>

#include "app/BaseViewController.h"

class CLLockVC : public BaseViewController {
public:
    enum class Mode { Set = 0, Verify = 1, Modify = 2 };
    using ForgetBlock = std::function<void()>;
    using SuccessBlock = std::function<void(CLLockVC& lock, const std::string& pattern)>;

    // Makes the lock screen in verify mode ("手势解锁"), keeps `vc` weakly and pushes the lock
    // onto vc's navigation controller (animated). The forget block is required.
    static std::shared_ptr<CLLockVC> showVerifyLockVCInVC(const std::shared_ptr<pf::ViewController>& vc,
                                                          ForgetBlock forgetPwdBlock, SuccessBlock successBlock);

    void viewDidLoad() override;

    Mode mode() const { return mode_; }
    // A drawn pattern: in verify mode, when its digest equals the kept gesture digest, the success
    // block runs with the pattern; false otherwise.
    bool verifyPattern(const std::string& pattern);
    // The "forget" button of verify mode.
    void forgetPwdAction();

    std::weak_ptr<pf::ViewController> vc;
    std::string typeName() const override { return "CLLockVC"; }

private:
    Mode mode_ = Mode::Set;
    ForgetBlock forget_;
    SuccessBlock success_;
};

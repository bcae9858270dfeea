#pragma once
// PCMSetAccountPSWViewController: sets the six-digit payment password in three steps on one
// screen, marked by three tabs: "1 输入手机号>" (the login mobile number; an SMS code is sent),
// "2 填写验证码>" (the code is checked) and "3 设置密码" (the password is saved). "下一步"
// performs the current step; the steps move only forward, on accepted replies.
//
// After "member/saveinformation" with `paymentCode` answers "1000", and only then, the device
// keeps the new password's digest ("zhifuPwd", in the keychain), "isOnoff" = "0" and a fresh
// keypad try counter ("time" "", "frequency" 0, "countdown" ""), and password-free payment is
// switched off on the service ("isOnoff" "0"); when that answers "1000" the screen pops itself.
// A refused save shows the server's message, a failed one the transport error; nothing changes.
//
// Replies without a usable code count as refusals here: the code request shows "发送失败", the
// resend the alert "获取验证码失败", the code check an alert with the reply's `msg`. The mobile
// field takes the keyboard when the screen first appears (editing needs a window).
//
// The resend button counts down from "(59)重新获取" once a second after a code was sent and
// reads "重新获取" again 59 s later; leaving the screen stops it.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/ui/TextField.h"

namespace pf {
class Button;
class Timer;
}  // namespace pf
struct NetError;

class PCMSetAccountPSWViewController : public BaseViewController, public pf::TextFieldDelegate {
public:
    static constexpr const char* kSetTitle = "设置支付密码";
    static constexpr const char* kFindTitle = "找回密码";
    static constexpr const char* kStepOneTitle = "1 输入手机号>";
    static constexpr const char* kStepTwoTitle = "2 填写验证码>";
    static constexpr const char* kStepThreeTitle = "3 设置密码";
    static constexpr const char* kMobilePlaceholder = "填写登录的手机号";
    static constexpr const char* kCodePlaceholder = "请输入收到的验证码";
    static constexpr const char* kPasswordPlaceholder = "请设置密码(不少于6位)";
    static constexpr const char* kNextTitle = "下一步";
    static constexpr const char* kSendCodeTitle = "发送验证码";
    static constexpr const char* kResendTitle = "重新获取";
    static constexpr const char* kTransportError = "连接异常，请检查您的网络或稍后再试";
    static constexpr int kResendSeconds = 59;

    PCMSetAccountPSWViewController();
    ~PCMSetAccountPSWViewController() override;

    void setTitleName(const std::string& title) { titleName_ = title; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // "下一步": performs the step named by the selected tab.
    void onNextAction();
    // The resend button.
    void resendAction();

    // pf::TextFieldDelegate: the input rules of the three fields.
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    void didEndEditing(pf::TextField& field) override;
    bool shouldClear(pf::TextField& field) override;
    bool shouldReturn(pf::TextField& field) override;

    std::string typeName() const override { return "PCMSetAccountPSWViewController"; }

private:
    std::weak_ptr<PCMSetAccountPSWViewController> weakSelf();
    void changeStep(int step);
    void failStep(const std::string& message);
    void sendCode(bool fromNext);
    void startCountdown();
    void stopCountdown();
    void countdownTick(pf::Timer& timer);
    void savePassword(const std::string& password);
    void switchOffPasswordFree();

    std::shared_ptr<pf::Button> oneBtn, twoBtn, threeBtn;
    std::shared_ptr<pf::TextField> mobileTF;
    std::shared_ptr<pf::View> inputView;
    std::shared_ptr<pf::TextField> codeTF;
    std::shared_ptr<pf::Button> resendBtn;
    std::shared_ptr<pf::TextField> pswTF;
    std::shared_ptr<pf::Button> loginBtn;
    std::string titleName_;
    bool focused_ = false;
    int step_ = 1;
    int counter_ = 0;
    std::shared_ptr<pf::Timer> timer_;
};

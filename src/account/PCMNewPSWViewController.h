#pragma once
// PCMNewPSWViewController: sets a login password for a member who logged in without one. Three
// steps on one screen, marked by three tabs: "1 输入手机号" (a valid mobile number; a code is
// sent to it), ">2 填写验证码" (the code is checked by an SMS login) and ">3 设置密码" (the new
// password twice). "下一步" performs the current step.
//
// The number need not be the one saved with the member: the accepted SMS code proves that the
// person holds it, and the password call sends it with the logged-in member's id. The replies
// never change the saved member id: the device keeps who logged in. On success the new password's
// digest becomes the saved login-password digest, `isLoginPassword` becomes NO (the member now
// has a password) and the stack returns to the root menu.
//
// The resend countdown is a common-mode main-loop timer that fires at once and then every second
// from 59 down; it stops at 0, on the step-2 success and when the screen disappears.
#include <memory>
#include <string>

#include "account/LoginRecord.h"
#include "base/BaseViewController.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

struct ServiceReply;

class PCMNewPSWViewController : public BaseViewController, public pf::TextFieldDelegate {
public:
    static constexpr const char* kStepOneTitle = "1 输入手机号";
    static constexpr const char* kStepTwoTitle = ">2 填写验证码";
    static constexpr const char* kStepThreeTitle = ">3 设置密码";
    static constexpr const char* kNextTitle = "下一步";
    static constexpr const char* kSendCodeTitle = "发送验证码";
    static constexpr const char* kResendTitle = "重新获取";
    static constexpr const char* kMobilePlaceholder = "填写登录的手机号";
    static constexpr const char* kCodePlaceholder = "请输入收到的验证码";
    static constexpr const char* kPasswordPlaceholder = "请设置密码(不少于6位)";
    static constexpr const char* kConfirmPlaceholder = "请确认密码(不少于6位)";
    static constexpr const char* kInvalidMobile = "请输入正确的手机号";
    static constexpr const char* kNotRegistered = "必须先注册才能找回密码";
    static constexpr const char* kCodeSent = "短信已发送";
    static constexpr const char* kPasswordsDiffer = "两次密码输入的不一样，请重新输入";
    static constexpr const char* kPasswordSet = "密码设置成功";
    static constexpr const char* kConnectionError = LoginRecord::kConnectionError;
    static constexpr const char* kIsLoginPasswordKey = "isLoginPassword";
    static constexpr int kCountdownStart = 59;

    PCMNewPSWViewController();

    void setTitleName(const std::string& title) { titleName_ = title; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // "下一步": performs the step named by the selected tab.
    void onNextAction(pf::Button& sender);
    // Sends the code again (type "quickLogin"), without the busy view.
    void onResendBtnAction();
    // Starts (or restarts) the resend countdown.
    void startTime();
    // 1 shows step 2, 2 shows step 3; other values change nothing.
    void setSelect(int index);

    // pf::TextFieldDelegate
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    bool shouldClear(pf::TextField& field) override;
    bool shouldReturn(pf::TextField& field) override;

    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;


    std::string typeName() const override { return "PCMNewPSWViewController"; }

private:
    // The current step, 1 to 3 (the selected tab).
    int currentStep() const;
    void initUI();
    void sectionOne();
    void sectionTwo();
    void sectionThree();
    std::shared_ptr<pf::Button> makeRedButton(const pf::Rect& frame, const std::string& title);
    void setLoginEnabled(bool enabled);
    void cancelTimer();
    void countdownTick(pf::Timer& timer);

    void sendCode();
    void verifyCode();
    void sendPassword();
    // The busy view goes, then the reply's failure is shown (false) or the reply is a success.
    bool replySucceeded(const ServiceReply& reply, bool stepOne);
    void requestFailed();
    std::weak_ptr<PCMNewPSWViewController> weakSelf();

    std::shared_ptr<pf::Button> oneBtn_, twoBtn_, threeBtn_;
    std::shared_ptr<pf::TextField> mobileTF_;
    std::shared_ptr<pf::TextField> codeTF_;
    std::shared_ptr<pf::Button> resendBtn_;
    std::shared_ptr<pf::View> inputView_;
    std::shared_ptr<pf::TextField> pswTF_;
    std::shared_ptr<pf::TextField> cPswTF_;
    std::shared_ptr<pf::View> pswView_;
    std::shared_ptr<pf::Button> loginBtn_;
    pf::Value memberID_;
    std::shared_ptr<pf::Timer> timer_;
    int counter_ = 0;
    std::string titleName_;
    // The number accepted at step 1 (the member's own); steps 2 and 3 send it.
    std::string mobile_;
    bool focused_ = false;
};

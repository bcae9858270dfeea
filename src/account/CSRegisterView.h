#pragma once
// CSRegisterView: the registration ("0") and find-password ("1") sheet. A dimmed full-screen
// button (its tap closes the sheet) behind a white card with two pages scrolled only by code:
// page 1 the mobile number and the SMS code, page 2 the new password; one main button below.
//
// Step 1: register mode asks "member/sendMobile" whether the number may register ("1001": it is
// registered already and the sheet turns into a find-password sheet), then sends the SMS code
// ("member/sendValidaMsg", type "regist"); find-password mode sends it with type "back". A sent
// code starts the 59-second resend countdown (label "NN秒后重新获取", main button disabled).
// The sixth digit of the code checks it ("member/validMsgCode"); "1000" moves to page 2 and
// stops the countdown. Step 2 posts "member/member_password_update" and, on "1000", closes the
// sheet and logs the member in with the reply (see LoginRecord), then runs the success block.
// Refusals show the server's message with the error icon for 3 s; transport failures the
// connection error. "已有账号? 点击登录" closes the sheet and posts "loginView".
//
// A sheet closed while its countdown runs keeps it running and does not call the remove block,
// so its raiser can show the same sheet again; the block runs when a closing finds no countdown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/ServiceRequest.h"
#include "platform/foundation/Value.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
class ScrollView;
class Timer;
class ViewController;
struct Notification;
}  // namespace pf
class DKTextField;
class PCMAccountModel;

struct ServiceReply;

class CSRegisterView : public pf::View, public pf::TextFieldDelegate {
public:
    static constexpr const char* kLoginNotification = "loginView";
    static constexpr const char* kMobilePlaceholder = "请输入手机号码";
    static constexpr const char* kCodePlaceholder = "请输入验证码";
    static constexpr const char* kPwdPlaceholder = "请输入密码(不少于6位)";
    static constexpr const char* kLoginLink = "已有账号? 点击登录";
    static constexpr int kCountdownSeconds = 59;
    static constexpr double kRefusalSeconds = 3;

    using SuccessBlock = std::function<void(const std::shared_ptr<PCMAccountModel>& member)>;
    using RemoveBlock = std::function<void(CSRegisterView& sheet)>;

    // initWithMaskViewWithVc:status: the calling screen is accepted and not kept.
    static std::shared_ptr<CSRegisterView> initWithMaskViewWithVc(const std::shared_ptr<pf::ViewController>& vc,
                                                                  const std::string& status);
    explicit CSRegisterView(std::string status);
    ~CSRegisterView() override;

    void showView();
    void dismissView();
    void setLoginSuccessBlock(SuccessBlock block) { loginSuccessBlock_ = std::move(block); }
    void setRemoveFromeSuperAndSetNullBlock(RemoveBlock block) { removeBlock_ = std::move(block); }

    void loginBtnClick();
    void findPwdBtnClick();
    void registerMobile();
    void startTime();
    void setRegesterBtnType(unsigned type);
    void textFieldDidChange();
    // Logs the member in with the final reply's `data` (see LoginRecord).
    void getData(const pf::Value& data);
    void getHeadImage(const std::string& mobile);
    void setCucceedData(const PCMAccountModel& member);
    void dealEyeBtn();
    void keyBoardWillShow(const pf::Notification& n);

    // pf::TextFieldDelegate
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    bool shouldReturn(pf::TextField& field) override;


    std::string typeName() const override { return "CSRegisterView"; }

private:
    void build();
    double buildNumberPage(pf::View& page1, double s, int step);
    void buildPasswordPage(double bottom, double s, int step);
    void buildButtons(double s, int step);
    void setUp();
    void setMainTitle(const std::string& title);
    void tick(pf::Timer& timer);
    void stopTimer();
    void step1();
    void step2();
    void codeSent(const ServiceReply& reply, bool registerMode);
    void codeChecked(const ServiceReply& reply);
    void finalReply(const ServiceReply& reply);

    std::string status_;
    int index_ = 1;
    unsigned regesterBtnType_ = 0;
    int runTimerNum_ = 0;
    std::string toBeString_;
    bool isUp_ = false;
    bool observing_ = false;
    RequestScope requests_;

    std::shared_ptr<pf::Button> mask_;
    std::shared_ptr<pf::View> registerView_;
    std::shared_ptr<pf::ScrollView> scrollView_;
    std::shared_ptr<pf::TextField> phoneNumberTF_;
    std::shared_ptr<pf::Label> timeLabel_;
    std::shared_ptr<pf::TextField> checkTF_;
    std::shared_ptr<DKTextField> passwordTF_;
    std::shared_ptr<pf::Button> eyeButton_;
    std::shared_ptr<pf::Button> loginAndCheckBtn_;
    std::shared_ptr<pf::Button> findPwsBtn_;
    std::shared_ptr<pf::Timer> timer_;
    double pageWidth_ = 0;
    SuccessBlock loginSuccessBlock_;
    RemoveBlock removeBlock_;
};

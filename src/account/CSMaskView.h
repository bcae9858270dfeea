#pragma once
// CSMaskView: the login sheet. A full-screen dimmed button (its tap closes the sheet) holding
// the login card (LoginView). Any screen that needs a member raises it:
//
//     auto sheet = CSMaskView::initWithMaskViewWithVc(self);
//     sheet->showLoginView();
//     sheet->setLoginSuccessBlock([](const std::shared_ptr<PCMAccountModel>& member) { ... });
//
// The sheet puts itself over the view of the application window's root view controller and
// lives as long as it stays there. On a login reply "1000" it stores the member (see
// LoginRecord), fetches the security details, closes, runs the success block once with the
// member record made of the reply's `data` and registers the device. A refusal shows the server's message with the error
// icon for 3 s; a transport failure shows the connection error; the sheet then stays open.
// "注册" and "忘记密码?" close the sheet and post "csregisterView" with {"status": "0" / "1"}.
#include <functional>
#include <memory>
#include <string>

#include "account/LoginView.h"
#include "core/ServiceRequest.h"
#include "platform/foundation/Value.h"
#include "platform/ui/View.h"

class PCMAccountModel;
struct ServiceReply;

namespace pf {
class Button;
class ViewController;
}  // namespace pf

class CSMaskView : public pf::View, public LoginViewDelegate {
public:
    static constexpr const char* kRegisterNotification = "csregisterView";
    static constexpr const char* kBusyText = "加载中...";
    static constexpr double kRefusalSeconds = 3;

    using SuccessBlock = std::function<void(const std::shared_ptr<PCMAccountModel>& member)>;

    // initWithMaskViewWithVc: the calling screen is accepted and not kept.
    static std::shared_ptr<CSMaskView> initWithMaskViewWithVc(const std::shared_ptr<pf::ViewController>& vc);
    CSMaskView();

    // Adds the sheet over the view of the application window's root view controller (the key
    // window's when the application has no delegate window).
    void showLoginView();
    void setLoginSuccessBlock(SuccessBlock block) { loginSuccessBlock_ = std::move(block); }

    // Removes the whole sheet.
    void dissmissMask();
    // Removes the card from the mask.
    void dimViewClick();
    // Saves the member, reloads it and fetches the security details.
    void setCucceedData(const PCMAccountModel& member);
    void getInForMation();
    void registerMachinewith(const std::string& deviceId);

    // LoginViewDelegate
    void clickLoginBtn(LoginView& view, pf::Button& button, const std::string& phoneNo,
                       const std::string& passWord) override;
    void clickRegistBtn(LoginView& view, pf::Button& button) override;
    void findBtnClick(LoginView& view, pf::Button& button) override;
    void loginView(LoginView& view) override;
    void returnBtnClick() override;


    std::string typeName() const override { return "CSMaskView"; }

private:
    void setUp();
    void handleLoginReply(const ServiceReply& reply);
    void moveCardCenterTo(double y);

    std::weak_ptr<LoginView> myLoginView_;
    std::shared_ptr<pf::Button> mask_;
    SuccessBlock loginSuccessBlock_;
    RequestScope requests_;
};

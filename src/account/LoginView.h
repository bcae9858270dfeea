#pragma once
// LoginView: the white login card of the login sheet: avatar, mobile number, password with its
// show/hide eye, the login button, "注册" in the top right corner and "忘记密码?" below.
//
// The card checks the fields when login is tapped (alert "提示" / message / "确认" for the first
// failing check, no request) and hands everything else to its delegate. Typing rules: the
// mobile field takes at most 11 characters, the password at most 20; the login button is enabled
// only while the mobile field holds exactly 11 characters and the password is not empty (it
// starts enabled, before the first edit). Reaching 11 digits looks up the member's avatar.
// On screens shorter than 600 points the card asks its delegate to move it up while editing.
#include <memory>
#include <string>

#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class DKTextField;
class LoginView;

// Every method is optional.
class LoginViewDelegate {
public:
    virtual ~LoginViewDelegate() = default;
    // The login button passed the field checks.
    virtual void clickLoginBtn(LoginView& view, pf::Button& button, const std::string& phoneNo,
                               const std::string& passWord) {}
    virtual void clickRegistBtn(LoginView& view, pf::Button& button) {}
    virtual void findBtnClick(LoginView& view, pf::Button& button) {}
    // A field begins editing on a short screen and the card has not been moved yet.
    virtual void loginView(LoginView& view) {}
    // The Return key ended editing on a short screen while the card was moved.
    virtual void returnBtnClick() {}
};

class LoginView : public pf::View, public pf::TextFieldDelegate {
public:
    static constexpr const char* kPhonePlaceholder = "请输入澜享汇/澜宾会注册手机号";
    static constexpr const char* kPwdPlaceholder = "请输入密码";
    static constexpr const char* kInvalidPhone = "请输入有效的手机号";
    static constexpr const char* kShortPwd = "请输入6-20位密码！";
    static constexpr size_t kMobileLength = 11;
    static constexpr size_t kMaxPwdLength = 20;
    static constexpr size_t kMinPwdLength = 6;

    // initWithFrame: builds the card and wires its controls.
    static std::shared_ptr<LoginView> create(const pf::Rect& frame);
    explicit LoginView(const pf::Rect& frame);

    std::weak_ptr<LoginViewDelegate> delegate;

    // Puts the card into its password form (titles, placeholders, secure entry).
    void normalBtnClick();
    void loginBtnClick(pf::Button& button);
    void registBtnClick(pf::Button& button);
    void findPwdBtnClick(pf::Button& button);
    // Shows or hides the password; the reveal state is shared by every card of the process.
    void dealEyeBtn();
    // The avatar of an 11-character number ("member/detailsMember"); on "1000" the avatar is
    // loaded and the password field takes the focus.
    void getHeadImage(const std::string& mobile);
    // Ends editing in the card.
    void stopEding();

    // pf::TextFieldDelegate
    bool shouldBeginEditing(pf::TextField& field) override;
    bool shouldReturn(pf::TextField& field) override;
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;


    // The process-wide reveal flag of the eye button.
    static bool passwordRevealed();

    std::string typeName() const override { return "LoginView"; }

private:
    void addItems();
    void setUp();
    static bool isShortScreen();

    std::shared_ptr<pf::ImageView> imageView_;
    std::shared_ptr<pf::TextField> phoneNoLabel_;
    std::shared_ptr<DKTextField> pwdLabel_;
    std::shared_ptr<pf::Button> eyeButton_;
    std::shared_ptr<pf::Button> loginAndCheckBtn_;
    std::shared_ptr<pf::Button> registBtn_;
    std::shared_ptr<pf::Button> findBtn_;
    bool isChangeLoginViewF_ = false;
};

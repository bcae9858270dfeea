#pragma once
// PCMPSWCMViewController: changes the login password of a member who has one. The member types
// his current password, the new one and the new one again, and taps "提交". The fields are
// tested in a fixed order (lengths, current password against the saved digest, the two new
// ones equal, the new one different from the old one); the first failing test is shown in an
// alert and nothing is sent. On "1000" the saved login-password digest becomes the new
// password's, so the local checks accept the new password and refuse the old one, and the
// stack returns to its root.
#include <memory>
#include <string>

#include "account/LoginRecord.h"
#include "base/BaseViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

class PCMPSWCMViewController : public BaseViewController, public pf::TextFieldDelegate {
public:
    static constexpr const char* kSubmitTitle = "提交";
    static constexpr const char* kCurrentLabel = "当前密码";
    static constexpr const char* kNewLabel = "设置密码";
    static constexpr const char* kConfirmLabel = "确认密码";
    static constexpr const char* kCurrentPlaceholder = "输入当前密码(不少于6位)";
    static constexpr const char* kNewPlaceholder = "请设置新密码(不少于6位)";
    static constexpr const char* kConfirmPlaceholder = "重新输入新密码(不少于6位)";
    static constexpr const char* kCurrentTooShort = "请输入6-20位当前密码";
    static constexpr const char* kNewTooShort = "请输入6-20位设置密码";
    static constexpr const char* kConfirmTooShort = "请输入6-20位确认密码";
    static constexpr const char* kCurrentWrong = "当前密码与原密码不符，请重新输入";
    static constexpr const char* kNewDiffer = "两次输入的新密码不一样，请重新输入";
    static constexpr const char* kSameAsOld = "新旧密码相同，请重新输入";
    static constexpr const char* kChanged = "密码修改成功";
    static constexpr const char* kConnectionError = LoginRecord::kConnectionError;
    static constexpr const char* kAnalyticsEvent = "center_modify_password";
    static constexpr size_t kMinLength = 6;
    static constexpr size_t kMaxLength = 20;

    PCMPSWCMViewController();

    void setTitleName(const std::string& title) { titleName_ = title; }

    void viewDidLoad() override;

    // The submit button: tests the fields and sends the change.
    void dealAction(pf::Button& sender);
    // Makes the screen the field's delegate and styles it with its placeholder and left label.
    void setPplaceholder(const std::string& placeholder, const std::string& text,
                         const std::shared_ptr<pf::TextField>& field);

    // pf::TextFieldDelegate
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    bool shouldReturn(pf::TextField& field) override;
    bool shouldClear(pf::TextField& field) override { return true; }

    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;


    std::string typeName() const override { return "PCMPSWCMViewController"; }

private:
    // The first failing local test, or "" when every test passes (the texts above).
    std::string checkFields() const;
    void initUI();
    void sectionZero();
    void sectionTF();
    void comitBtn();

    std::shared_ptr<pf::TextField> currentPswTF_;
    std::shared_ptr<pf::TextField> pswTF_;
    std::shared_ptr<pf::TextField> comPswTF_;
    std::shared_ptr<pf::Button> loginBtn_;
    std::string titleName_;
};

#pragma once
// PCMFreeScoreViewController: "修改支付密码", the change of the payment password: "当前密码",
// "设置密码" and "确认密码" (six digits each, a seventh refused), checked on the device in this order:
// each field's length, the current password against the kept digest ("请输入正确的支付密码"), the
// new one against the current ("新密码和旧密码一致"), the repeat ("两次输入的新密码不一样,请重新输入").
// Then "member/saveinformation" {memberId, paymentCode} with the new password as typed; on "1000"
// "支付密码修改成功", the new digest is kept and the screen closes; another answer
// "支付密码修改失败" and the old digest stays.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/ui/TextField.h"

namespace pf {
class TableView;
}

class PCMFreeScoreViewController : public BaseViewController, public pf::TextFieldDelegate {
public:
    static constexpr const char* kTitle = "修改支付密码";
    static constexpr const char* kSubmit = "提交";

    void viewDidLoad() override;

    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    bool shouldReturn(pf::TextField& field) override;

    std::string typeName() const override { return "PCMFreeScoreViewController"; }

private:
    std::shared_ptr<pf::TextField> passwordField(double y, long tag, const char* label, const char* placeholder);
    void btnCick();

    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::TextField> oldPswField_;
    std::shared_ptr<pf::TextField> newField_;
    std::shared_ptr<pf::TextField> reNewField_;
};

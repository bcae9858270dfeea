#pragma once
// AddJoinerMessageController: the application form of a travel-companion post ("报名参加"). Made
// with the plain initialiser; the opener sets the title, the post's id (decimal text) and the
// completion run once after the service accepted the application, then pushes it.
//
// Name (cut to 6 characters when its editing ends), telephone (pre-filled with the member's
// mobile, at most 11 characters) and an optional self-recommendation (cut to 30). "确定报名"
// checks them ("请确定信息是否填写完整！", "请输入正确的手机号码！") and posts "tripmate/applyMate"
// under "提交中...": "1000" shows "报名成功！", runs the completion and pops the form; a refusal
// shows the service's message, a failure "提交失败".
#include <functional>
#include <memory>
#include <string>

#include "base/BaseViewController.h"

namespace pf {
class TextField;
class View;
struct Notification;
}  // namespace pf

class AddJoinerMessageController : public BaseViewController {
public:
    static std::shared_ptr<AddJoinerMessageController> create();

    void setMateId(const std::string& value) { mateId_ = value; }
    void setChangeTitleAndSaveBlack(std::function<void()> block) { changeTitleAndSaveBlack_ = std::move(block); }

    void viewDidLoad() override;
    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    std::string typeName() const override { return "AddJoinerMessageController"; }

private:
    std::shared_ptr<pf::TextField> addRow(const std::shared_ptr<pf::View>& card, double y, const std::string& label,
                                          const std::string& placeholder, long tag);
    void commonBtnClick();
    void postSignUpRequest();
    void textfieldContentChange();
    void tfdTextChange(const pf::Notification& note);
    void closeKeyboard();

    std::string mateId_;
    std::function<void()> changeTitleAndSaveBlack_;
    std::shared_ptr<pf::TextField> nametext_;
    std::shared_ptr<pf::TextField> phonetext_;
    std::shared_ptr<pf::TextField> liketext_;
    std::shared_ptr<pf::View> kbToolbar_;
};

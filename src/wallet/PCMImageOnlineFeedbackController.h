#pragma once
// PCMImageOnlineFeedbackController: the feedback centre's page "在线反馈": the form
// (PCMOnlineFeedbackHeaderView) as the header of a table without rows, on grey 247, W × (H − 64 −
// W·50/320). The suggestion, the mobile and the e-mail field have the keyboard bar "完成" above the
// keyboard.
//
// Typing: the suggestion holds at most 200 characters (UTF-16 units): a paste that would pass it
// is cut so that the text ends at exactly 200; the counter shows what is left. The mobile field
// stops at 11 characters and the e-mail field at 27: an edit that reaches the limit sets the field
// to the first characters of the new text without its six-per-em spaces (U+2006).
//
// "提交" ends editing, reports "submit_feedback" and checks (0.5 s later while the keyboard is
// still reported up), stopping at the first failure with the alert "提示": an empty suggestion
// "请输入您的意见或建议!", five characters or fewer "请至少输入六位字符!", a mobile number given but
// not one "请输入正确的手机号码", an e-mail address given but not one "请输入正确邮箱地址". A form that
// passes posts "common/feedback" {`desc`, `mobile`, `email`, `userName`} under "加载中...":
// "1000" empties the form (the counter back at 200) and says "感谢您提出的宝贵意见，我们将努力做的更好！";
// another answer shows its message, a failure "网络连接异常, 请稍候再试...", and the text stays.
//
// The keyboard lifts the centre through the delegate: editing the suggestion on a 320 × 480
// screen by 100 with its navigation bar hidden, on 320 × 568 by 40; a field on any screen by the
// keyboard's height less the room under the submit button's top, plus 88 (cut to whole points;
// nothing when that is not positive). The keyboard going back lowers it again.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "wallet/PCMOnlineFeedbackHeaderView.h"

namespace pf {
struct Notification;
}
class PCMImageOnlineFeedbackController;

class PCMImageOnlineFeedbackControllerDelegate {
public:
    virtual ~PCMImageOnlineFeedbackControllerDelegate() = default;
    // Move the host's page up by -offset when offset is below 0, back otherwise; its navigation
    // bar hidden as `hidden` says.
    virtual void imageOnlineFeedbackController(PCMImageOnlineFeedbackController& controller, long offset,
                                               bool hidden) = 0;
};

class PCMImageOnlineFeedbackController : public BaseViewController,
                                         public pf::TableViewDataSource,
                                         public pf::TableViewDelegate,
                                         public pf::TextViewDelegate,
                                         public pf::TextFieldDelegate,
                                         public PCMOnlineFeedbackHeaderViewDelegate {
public:
    static constexpr size_t kMaxLength = 200;
    static constexpr size_t kMinLength = 6;
    static constexpr size_t kPhoneLimit = 11;
    static constexpr size_t kEmailLimit = 27;
    static constexpr double kCheckDelay = 0.5;
    static constexpr const char* kEvent = "submit_feedback";
    static constexpr const char* kEmptyText = "请输入您的意见或建议!";
    static constexpr const char* kShortText = "请至少输入六位字符!";
    static constexpr const char* kBadMobileText = "请输入正确的手机号码";
    static constexpr const char* kBadEmailText = "请输入正确邮箱地址";
    static constexpr const char* kThanksText = "感谢您提出的宝贵意见，我们将努力做的更好！";
    static constexpr const char* kFailureText = "网络连接异常, 请稍候再试...";

    std::weak_ptr<PCMImageOnlineFeedbackControllerDelegate> delegate;

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    std::string typeName() const override { return "PCMImageOnlineFeedbackController"; }

    long numberOfRowsInSection(pf::TableView& tableView, long section) override { return 0; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;

    bool shouldChangeTextInRange(pf::TextView& view, pf::Range range, const std::string& replacement) override;
    void didChange(pf::TextView& view) override { textViewDidChange(view); }
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;

    void onlineFeedbackHeaderViewDidClickedCommitButton(PCMOnlineFeedbackHeaderView& view) override;

private:
    void createTableView();
    void createTableViewHeaderView();
    void textViewDidChange(pf::TextView& view);
    void closeKeyboard();
    void keyboardWillShow(const pf::Notification& notification);
    void keyboardWillHide(const pf::Notification& notification);
    void moveInputBarWithKeyboardHeight(double height);
    void textFieldMoveInputBarWithKeyboardHeight(double height);
    void tellDelegate(long offset, bool hidden);
    void httpRequest();
    void commitHttpRequest();
    // After "1000": the form empty again, then the thanks.
    void formSent();

    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PCMOnlineFeedbackHeaderView> headerView_;
    std::shared_ptr<pf::View> kbToolbar_;
    bool keyboardVisible_ = false;
    bool observing_ = false;
};

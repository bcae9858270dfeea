#pragma once
// PCMOnlineFeedbackHeaderView: the online feedback form on grey 243 (W is the screen's width,
// step the screen font step):
//   the suggestion panel (10, 10, W − 20, 185; rounded 3): its title "请输入您的意见和建议"
//     (14 + step, grey 43; a tap puts the cursor in the suggestion), the suggestion
//     (placeholder text view at (10, 40, W − 50, 99), 13 + step, grey 153, placeholder
//     "您的意见建议对我们非常重要，我们将不断改善体验，为您提供更优质的服务。") and under it the
//     counter "还可以输入<n>字" (right-aligned, 12 + step; the number red RGB(255,0,79), the
//     words black);
//   the contact panel (10, 205, W − 20, 122·W/320; rounded 3): its title "联系方式（选填）" and
//     the rows "手机号码" (field tag 1001, "请输入您的电话", number pad) and "电子邮箱" (field tag
//     1002, "请输入您的邮箱", e-mail keyboard), each 40·W/320 high, titles 14 + step and 13 + step
//     in grey 43, fields 13 + step in grey 153, separated by grey 217 lines;
//   the submit button "提交" (16 + step, 40·W/320 high, rounded 5), 20 points under the panel.
// Its height is headerViewHeight(): 122·W/320 + 195 + 30 + 40·W/320 + 8.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
class TextField;
}  // namespace pf
class PlaceholderTextView;
class PCMOnlineFeedbackHeaderView;

class PCMOnlineFeedbackHeaderViewDelegate {
public:
    virtual ~PCMOnlineFeedbackHeaderViewDelegate() = default;
    virtual void onlineFeedbackHeaderViewDidClickedCommitButton(PCMOnlineFeedbackHeaderView& view) = 0;
};

class PCMOnlineFeedbackHeaderView : public pf::View {
public:
    static constexpr long kPhoneTag = 1001;
    static constexpr long kEmailTag = 1002;
    static constexpr const char* kDescTitle = "请输入您的意见和建议";
    static constexpr const char* kDescPlaceholder =
        "您的意见建议对我们非常重要，我们将不断改善体验，为您提供更优质的服务。";
    static constexpr const char* kPhonePlaceholder = "请输入您的电话";
    static constexpr const char* kEmailPlaceholder = "请输入您的邮箱";
    static constexpr const char* kCommitTitle = "提交";

    static std::shared_ptr<PCMOnlineFeedbackHeaderView> createOnlineFeedbackHeaderView();
    PCMOnlineFeedbackHeaderView();

    std::weak_ptr<PCMOnlineFeedbackHeaderViewDelegate> delegate;

    static double headerViewHeight();
    // The characters still allowed, as decimal text: redraws the counter.
    void setAllowLength(const std::string& allowLength);
    const std::string& allowLength() const { return allowLength_; }

    const std::shared_ptr<pf::Label>& descTitleLabel() const { return descTitleLabel_; }
    const std::shared_ptr<PlaceholderTextView>& descTextView() const { return descTextView_; }
    const std::shared_ptr<pf::TextField>& userInfoPhoneTextField() const { return phoneField_; }
    const std::shared_ptr<pf::TextField>& userInfoEmailTextField() const { return emailField_; }
    const std::shared_ptr<pf::Button>& commitButton() const { return commitButton_; }

    std::string typeName() const override { return "PCMOnlineFeedbackHeaderView"; }

private:
    void setupTextView(pf::View& descView);
    void setupUserInfo(pf::View& userInfoView);
    void commitButtonDidClicked();

    std::string allowLength_;
    std::shared_ptr<pf::Label> descTitleLabel_;
    std::shared_ptr<PlaceholderTextView> descTextView_;
    std::shared_ptr<pf::Label> tipLabel_;
    std::shared_ptr<pf::TextField> phoneField_;
    std::shared_ptr<pf::TextField> emailField_;
    std::shared_ptr<pf::Button> commitButton_;
};

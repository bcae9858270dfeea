#pragma once
// SetPasswordWarnAlertView: the prompt a points payment shows when no payment password is set:
// a 280 × 200 white card ("积分支付密码", the advice and "去设置") centred over a dimmed
// background that covers the view it is shown in. "去设置" runs the caller's block with the
// prompt (the caller hides it and opens the setting screen); without a block it closes the
// prompt. The close button at the card's top right hides it. Hiding drops the block.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class SetPasswordWarnAlertView : public pf::View {
public:
    using ConfirmHandle = std::function<void(SetPasswordWarnAlertView& prompt)>;
    static constexpr const char* kTitle = "积分支付密码";
    static constexpr const char* kTip = "你还未设置积分支付密码，为了保护你的账户安全，请去设置。";
    static constexpr const char* kConfirmTitle = "去设置";
    static constexpr double kShowDuration = 0.5;
    static constexpr double kHideDuration = 0.25;

    // A prompt with its card built and its buttons wired.
    static std::shared_ptr<SetPasswordWarnAlertView> create();

    void setTapConfirmButtonHandle(ConfirmHandle handle) { tapConfirmButtonHandle_ = std::move(handle); }

    // Covers `view`'s bounds, adds itself to it and shows the card (growing from 0.1 with a
    // spring over 0.5 s when animated).
    void showInView(const std::shared_ptr<pf::View>& view, bool animated);
    // Fades out and shrinks the card over 0.25 s when animated; then drops the block and leaves
    // its superview.
    void hideWithAnimated(bool animated);


    void layoutSubviews() override;
    std::string typeName() const override { return "SetPasswordWarnAlertView"; }

    SetPasswordWarnAlertView();

private:
    void setUp();
    void confirmAction();
    void cancelAction();
    void finishHiding();

    std::shared_ptr<pf::View> alertView_;
    std::shared_ptr<pf::Button> cancelButton_;
    std::shared_ptr<pf::Label> titleLabel_;
    std::shared_ptr<pf::View> line_;
    std::shared_ptr<pf::Label> tipLabel_;
    std::shared_ptr<pf::Button> confirmButton_;
    ConfirmHandle tapConfirmButtonHandle_;
};

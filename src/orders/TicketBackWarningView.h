#pragma once
// TicketBackWarningView: the white panel explaining how the refund of a ticket paid with points is
// settled ("积分支付退款说明:" and its two rules), closed by its red "确定" button (44 high, the
// panel's width, 30 points under the text). The panel keeps the width it is given; its height is
// the bottom of the button, so it grows with the screen font step.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/View.h"

class TicketBackWarningView : public pf::View {
public:
    static constexpr const char* kTitle = "积分支付退款说明:";
    static constexpr const char* kRuleMixed =
        "(1)积分+现金方式购买的机票，退票手续费优先从先前支付的积分中扣除，若不足则再从现金部分中扣除，剩余的款项将按照原支付方式返还。";
    static constexpr const char* kRuleAllPoints =
        "(2)全积分方式购买的机票，退票手续费会折算成积分扣除，并将剩余积分返还至您的积分账户中。";

    // A panel laid out at the width of `frame` (wires its button).
    static std::shared_ptr<TicketBackWarningView> create(const pf::Rect& frame);
    explicit TicketBackWarningView(const pf::Rect& frame);

    // Runs when "确定" is tapped.
    void setBtnClickBlock(std::function<void()> block) { btnClickBlock_ = std::move(block); }
    void btnclick();

    std::string typeName() const override { return "TicketBackWarningView"; }

private:
    // Adds one paragraph 10 points under the last text; returns its frame.
    pf::Rect addLabelWithText(const std::string& text);

    std::function<void()> btnClickBlock_;
    pf::Rect tempRect_;
};

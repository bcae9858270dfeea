#pragma once
// TipOneView: the full-screen black popup with the refund and change rules of one cabin, filled
// from a "flightEngine/getModifyRefundStip" reply and closed by a tap anywhere (it fades to 0.1
// over 1 s, then leaves its superview). Each opening makes a new popup; two openings stack.
//
// The rules are read from the reply by RefundRules (ModifyRefundStipModel.h); an absent value is
// written as "".
//
// Content, from the top (W the popup width, "step" the screen-size font step):
//   - the notice block (ShowTextView at (0, 20, W, …)): "购票须知  " with the line
//     "  产品供应商：<airLineName>";
//   - the fee box (10, below, W − 20, 100): "机票退订费:" in the left quarter; the cabin class
//     (GlobalUtils::getCangWeiStrWithCode of cabinCode); then "无" for "1001", else the two lines
//     "起飞前24小时外 ¥<h1>/每人" and "起飞前24小时内 ¥<h2>/每人", each after the clock image "time";
//   - the remark box (10, below, W − 20, 100): "备注:" and "无备注信息" for "1001", else
//     "起飞前24小时外（含）,退票费为<rateBefore>%。起飞前24小时内（含起飞后），退票费为<rateAfter>%。";
//   - the service line "如有任何疑问，请拨打客服电话：" followed by the deployment's customer-service
//     number (AppSettings serviceTelephone).
// Labels are white on black; separators are white lines.
//
// Presentation is the caller's: frame the popup, set its alpha to 0.1, add it on top and fade it
// to 1.0 over 1 s; presentInKeyWindow does exactly that on the key window.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Label;
}
class ShowTextView;
struct RefundRules;

class TipOneView : public pf::View {
public:
    static constexpr const char* kNoticeTitle = "购票须知  ";
    static constexpr const char* kFeeTitle = "机票退订费:";
    static constexpr const char* kRemarkTitle = "备注:";
    static constexpr const char* kNone = "无";
    static constexpr const char* kNoRemark = "无备注信息";
    static constexpr const char* kServiceLine = "如有任何疑问，请拨打客服电话：";
    static constexpr const char* kTimeImage = "time";
    static constexpr double kFadeDuration = 1.0;

    // A black popup over the main screen's bounds that closes on a tap; wired here.
    static std::shared_ptr<TipOneView> create();
    TipOneView();

    // Builds the content from the rules of a reply. Called once, right after create().
    void setTuiGaiQianDict(const RefundRules& rules);

    // Closes the popup: fades to 0.1 over 1 s, then removes it.
    void tapGesture();

    // A new popup for the rules of a reply, framed to the screen, faded in over the key window.
    static std::shared_ptr<TipOneView> presentInKeyWindow(const RefundRules& rules);

    std::shared_ptr<ShowTextView> showView() const { return showView_.lock(); }
    std::shared_ptr<pf::View> tableView() const { return tableView_.lock(); }

    std::string typeName() const override { return "TipOneView"; }

private:
    std::weak_ptr<ShowTextView> showView_;
    std::weak_ptr<pf::View> tableView_;
};

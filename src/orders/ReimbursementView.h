#pragma once
// ReimbursementView: the reimbursement voucher block of a flight order's detail ("报销凭证" and its
// explanation, 12 + s in RGB 102/102/102, and the button "需要"), and the note block of the refund
// progress screen, where the heading carries the note and the explanation is hidden.
// cellHeightForSelf: line height of 14 + s + 2 × that of 12 + s + 40. Background RGB 230/230/230.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class ReimbursementView : public pf::View {
public:
    static std::shared_ptr<ReimbursementView> reimbursementView();
    ReimbursementView();

    void setNeedClickBlock(std::function<void()> block) { reimbursementBlock_ = std::move(block); }
    void btnNeedClick();
    static double cellHeightForSelf();

    std::shared_ptr<pf::Label> baoxiaopinzheng, needOr;
    std::shared_ptr<pf::Button> btnNeed;

    void layoutSubviews() override;
    std::string typeName() const override { return "ReimbursementView"; }

private:
    std::function<void()> reimbursementBlock_;
};

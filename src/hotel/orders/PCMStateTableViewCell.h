#pragma once
// PCMStateTableViewCell: the status row of the hotel order detail: the status, the amount and
// the payment way, the fee-detail button and the cancel button, over a dashed divider.
// setOrderState() enables the cancel button (red 253/55/96) only for the codes 1, 2 and 3, and
// greys (189) and disables it otherwise. The cancel button reaches the delegate titled
// "取消订单".
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class PCMStateTableViewCellDelegate {
public:
    virtual ~PCMStateTableViewCellDelegate() = default;
    virtual void detailFareDelegateClick() {}
    virtual void hotailBtnClik(pf::Button& button) {}
};

class PCMStateTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kCancelTitle = "取消订单";
    static constexpr const char* kDetailTitle = "费用明细";

    static std::shared_ptr<PCMStateTableViewCell> createStateTableCell();
    PCMStateTableViewCell();

    void setOrderState(const std::string& code);
    // An image view of `frame` showing a dashed line from (1, 1) to the frame's far corner
    // (grey 150, dashes and gaps of 2 points, phase 1).
    static std::shared_ptr<pf::ImageView> createImageViewWith(const pf::Rect& frame);
    void setDelegate(std::weak_ptr<PCMStateTableViewCellDelegate> d) { delegate_ = std::move(d); }

    void DetailFareClick();
    void CancleClick(pf::Button& button);

    std::shared_ptr<pf::Label> stateLabel, paymoneyLabel, methodOfPayment;
    std::shared_ptr<pf::Button> cancleBtn, detailBtn;
    std::shared_ptr<pf::View> line_view;
    std::shared_ptr<pf::ImageView> xian_image;

    void layoutSubviews() override;
    std::string typeName() const override { return "PCMStateTableViewCell"; }

private:
    void wire();
    std::weak_ptr<PCMStateTableViewCellDelegate> delegate_;
    std::shared_ptr<pf::Label> stateCaption_;
};

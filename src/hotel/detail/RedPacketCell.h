#pragma once
// RedPacketCell: one coupon of the booking form's coupon list: the icon "flighthotelsmall", the
// coupon's title and "过期时间 %@" of its end time (font 14 + step, grey 77/77/77) and, at the
// right, the use button ("circleBoxNormal", selected "circleBoxSelected") over a 1-point grey
// separator at the bottom.
//
// A tap on the use button flips it and calls useRedPacket with the row's index, the new state and
// the coupon's `couponamount` as a single-precision number (its float value, Amounts::floatValue).
// The form shows on the button whether the coupon is taken for the order (setUsed), so a reused
// row never shows another coupon's state.
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
class View;
}  // namespace pf
class RedPecketModel;

class RedPacketCell : public pf::TableViewCell {
public:
    using UseRedPacket = std::function<void(long index, bool selected, float amount)>;
    static constexpr const char* kIdentifier = "RedPacketCell";
    static constexpr const char* kEndTimeFormat = "过期时间 %s";

    RedPacketCell();
    static std::shared_ptr<RedPacketCell> redPacketCellWithTableView(pf::TableView& tableView);

    void setRedPecketModel(const std::shared_ptr<RedPecketModel>& model);
    const std::shared_ptr<RedPecketModel>& redPecketModel() const { return model_; }
    void setIndex(long index) { index_ = index; }
    long index() const { return index_; }
    void setUseRedPacket(UseRedPacket block) { useRedPacket_ = std::move(block); }
    // The use button's state: the coupon is taken.
    void setUsed(bool used);

    void useBtnClick();

    const std::shared_ptr<pf::Label>& title() const { return title_; }
    const std::shared_ptr<pf::Label>& endTime() const { return endTime_; }
    const std::shared_ptr<pf::Button>& useBtn() const { return useBtn_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "RedPacketCell"; }

private:
    std::shared_ptr<RedPecketModel> model_;
    long index_ = 0;
    UseRedPacket useRedPacket_;
    std::shared_ptr<pf::ImageView> redPacketIcon_;
    std::shared_ptr<pf::Label> title_, endTime_;
    std::shared_ptr<pf::Button> useBtn_;
    std::shared_ptr<pf::View> lineView_;
};

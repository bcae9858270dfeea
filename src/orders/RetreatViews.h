#pragma once
// The fee row and the bottom bar of the refund application.
//
// RetreatOneTableCell: the refund fees per person of the outbound leg, more than 24 hours before
// departure ("起飞前24小时外", flightBfLabel) and within 24 hours ("起飞前24小时内", flightAfLabel);
// its return-leg part (returnTitle, returnBfLabel, returnAfLabel) shows only for a round trip.
//
// RetreatBottomView: the refund total (returnPriceLabel) and the submit button "申请退票"
// (sureBtn, a third of the screen wide, corner radius 5, bold 16 + s), which tells its delegate.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class RetreatOneTableCell : public pf::TableViewCell {
public:
    static std::shared_ptr<RetreatOneTableCell> retreatOneTableCell();
    RetreatOneTableCell();

    void setIsRoundTrip(bool roundTrip);

    std::shared_ptr<pf::Label> flightTitle, flightBfLabel, flightAfLabel, returnTitle, returnBfLabel, returnAfLabel;

    void layoutSubviews() override;
    std::string typeName() const override { return "RetreatOneTableCell"; }

private:
    bool isRoundTrip_ = false;
};

class RetreatBottomViewDelegate {
public:
    virtual ~RetreatBottomViewDelegate() = default;
    virtual void returnMoneyBtnClick() {}
};

class RetreatBottomView : public pf::View {
public:
    static constexpr const char* kSubmitTitle = "申请退票";

    static std::shared_ptr<RetreatBottomView> retreatBottomView(const pf::Rect& frame);
    explicit RetreatBottomView(const pf::Rect& frame);

    void setDelegate(std::weak_ptr<RetreatBottomViewDelegate> delegate) { delegate_ = std::move(delegate); }
    void returnMoneyBtn();

    std::shared_ptr<pf::Label> returnPriceLabel;
    std::shared_ptr<pf::Button> sureBtn;

    std::string typeName() const override { return "RetreatBottomView"; }

private:
    std::weak_ptr<RetreatBottomViewDelegate> delegate_;
};

#pragma once
// TipDetailFareVIew: the fare panel of a hotel order: the fare or room name, the stay dates, the
// breakfast, the room price, the total and the amount paid, and a discount area with the points
// and coupon deductions (caption and amount each). Its opener sets every text, the frame, the
// discount area's top spacing and height (view_top_height, view_height) and whether the area
// shows; the panel has no behaviour of its own.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Label;
}

class TipDetailFareVIew : public pf::View {
public:
    static constexpr double kDiscountTop = 10;
    static constexpr double kDiscountHeight = 60;

    TipDetailFareVIew();
    static std::shared_ptr<TipDetailFareVIew> newTipDetailFareVIew();

    const std::shared_ptr<pf::Label>& fareNameLabel() const { return fareNameLabel_; }
    const std::shared_ptr<pf::Label>& dateTimeLabel() const { return dateTimeLabel_; }
    const std::shared_ptr<pf::Label>& haveBreakfast() const { return haveBreakfast_; }
    const std::shared_ptr<pf::Label>& roomPriceLabel() const { return roomPriceLabel_; }
    const std::shared_ptr<pf::Label>& totalPriceLabel() const { return totalPriceLabel_; }
    const std::shared_ptr<pf::Label>& payTotalPriceLabel() const { return payTotalPriceLabel_; }
    const std::shared_ptr<pf::View>& youHuiView() const { return youHuiView_; }
    const std::shared_ptr<pf::Label>& jifenLabel() const { return jifenLabel_; }
    const std::shared_ptr<pf::Label>& costJiFenLabel() const { return costJiFenLabel_; }
    const std::shared_ptr<pf::Label>& couponLabel() const { return couponLabel_; }
    const std::shared_ptr<pf::Label>& costCouponLabel() const { return costCouponLabel_; }

    // The discount area's top spacing and height (its layout constraints).
    double view_top_height = kDiscountTop;
    double view_height = kDiscountHeight;
    void setViewTopHeight(double value);
    void setViewHeight(double value);

    void layoutSubviews() override;
    std::string typeName() const override { return "TipDetailFareVIew"; }

private:
    std::shared_ptr<pf::Label> fareNameLabel_, dateTimeLabel_, haveBreakfast_, roomPriceLabel_, totalPriceLabel_,
        payTotalPriceLabel_, jifenLabel_, costJiFenLabel_, couponLabel_, costCouponLabel_;
    std::shared_ptr<pf::View> youHuiView_;
};

#pragma once
// TipDetailFareVIew: the hotel fee pop-up: a white card with the fee's name, the date, the
// breakfast, the room price and its breakdown, the discount lines (points and coupon, in
// `youHuiView`) and the amount to pay. Its owner sets every text; `view_top_height` and
// `view_height` are the gap above the discount lines and their height (0 and 0 with the
// discount view hidden take the lines out).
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

    static std::shared_ptr<TipDetailFareVIew> newTipDetailFareVIew();
    TipDetailFareVIew();

    std::shared_ptr<pf::Label> fareNameLabel, dateTimeLabel, haveBreakfast, jifenLabel, costJiFenLabel, couponLabel,
        costCouponLabel, roomPriceLabel, totalPriceLabel, payTotalPriceLabel;
    std::shared_ptr<pf::View> youHuiView;
    double view_top_height = kDiscountTop;
    double view_height = kDiscountHeight;

    void layoutSubviews() override;
    std::string typeName() const override { return "TipDetailFareVIew"; }
};

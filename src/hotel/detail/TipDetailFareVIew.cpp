#include "hotel/detail/TipDetailFareVIew.h"

#include <vector>

#include "core/DisplayHelpers.h"
#include "platform/ui/Label.h"

namespace {

std::shared_ptr<pf::Label> fareLabel(double size, const pf::Color& color, pf::TextAlignment alignment) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(pf::Font::system(size + DisplayHelpers::fontStepForScreen()));
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    label->userInteractionEnabled = false;
    return label;
}

const pf::Color kFareGrey = pf::Color::rgb255(76, 76, 76);
const pf::Color kFareRed = pf::Color::rgb255(255, 55, 96);

}  // namespace

TipDetailFareVIew::TipDetailFareVIew() {
    backgroundColor = pf::Color::white();
    layer().cornerRadius = 5;
    clipsToBounds = true;
    fareNameLabel_ = fareLabel(15, pf::Color::black(), pf::TextAlignment::Left);
    dateTimeLabel_ = fareLabel(13, kFareGrey, pf::TextAlignment::Left);
    haveBreakfast_ = fareLabel(13, kFareGrey, pf::TextAlignment::Left);
    roomPriceLabel_ = fareLabel(13, kFareRed, pf::TextAlignment::Right);
    totalPriceLabel_ = fareLabel(14, kFareRed, pf::TextAlignment::Right);
    payTotalPriceLabel_ = fareLabel(14, kFareRed, pf::TextAlignment::Right);
    jifenLabel_ = fareLabel(13, kFareGrey, pf::TextAlignment::Left);
    costJiFenLabel_ = fareLabel(13, kFareRed, pf::TextAlignment::Right);
    couponLabel_ = fareLabel(13, kFareGrey, pf::TextAlignment::Left);
    costCouponLabel_ = fareLabel(13, kFareRed, pf::TextAlignment::Right);
    youHuiView_ = std::make_shared<pf::View>();
    youHuiView_->clipsToBounds = true;
    for (const auto& v : {jifenLabel_, costJiFenLabel_, couponLabel_, costCouponLabel_}) youHuiView_->addSubview(v);
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{fareNameLabel_, dateTimeLabel_, haveBreakfast_,
                                                                 roomPriceLabel_, youHuiView_, totalPriceLabel_,
                                                                 payTotalPriceLabel_}) {
        addSubview(v);
    }
}

std::shared_ptr<TipDetailFareVIew> TipDetailFareVIew::newTipDetailFareVIew() { return std::make_shared<TipDetailFareVIew>(); }

void TipDetailFareVIew::setViewTopHeight(double value) {
    view_top_height = value;
    setNeedsLayout();
}

void TipDetailFareVIew::setViewHeight(double value) {
    view_height = value;
    setNeedsLayout();
}

void TipDetailFareVIew::layoutSubviews() {
    const double w = bounds().width();
    fareNameLabel_->setFrame(pf::Rect(15, 10, w - 30, 24));
    dateTimeLabel_->setFrame(pf::Rect(15, 38, w - 30, 20));
    haveBreakfast_->setFrame(pf::Rect(15, 60, w / 2 - 15, 20));
    roomPriceLabel_->setFrame(pf::Rect(w / 2, 60, w / 2 - 15, 20));
    const double discountTop = 80 + view_top_height;
    youHuiView_->setFrame(pf::Rect(0, discountTop, w, view_height));
    jifenLabel_->setFrame(pf::Rect(15, 0, w / 2 - 15, 30));
    costJiFenLabel_->setFrame(pf::Rect(w / 2, 0, w / 2 - 15, 30));
    couponLabel_->setFrame(pf::Rect(15, 30, w / 2 - 15, 30));
    costCouponLabel_->setFrame(pf::Rect(w / 2, 30, w / 2 - 15, 30));
    const double below = discountTop + (youHuiView_->hidden ? 0 : view_height) + 10;
    totalPriceLabel_->setFrame(pf::Rect(15, below, w - 30, 24));
    payTotalPriceLabel_->setFrame(pf::Rect(15, below + 28, w - 30, 24));
}

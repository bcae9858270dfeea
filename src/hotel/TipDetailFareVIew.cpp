#include "hotel/TipDetailFareVIew.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Label.h"

namespace {

std::shared_ptr<pf::Label> fareLabel(pf::View& parent, double size, const pf::Color& color,
                                     pf::TextAlignment alignment = pf::TextAlignment::Left) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(pf::Font::system(size + DisplayHelpers::fontStepForScreen()));
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    parent.addSubview(label);
    return label;
}

}  // namespace

std::shared_ptr<TipDetailFareVIew> TipDetailFareVIew::newTipDetailFareVIew() { return std::make_shared<TipDetailFareVIew>(); }

TipDetailFareVIew::TipDetailFareVIew() {
    backgroundColor = pf::Color::white();
    const pf::Color grey = pf::Color::rgb255(102, 102, 102);
    const pf::Color red = pf::Color::rgb255(253, 55, 96);
    fareNameLabel = fareLabel(*this, 17, pf::Color::black(), pf::TextAlignment::Center);
    dateTimeLabel = fareLabel(*this, 14, grey);
    haveBreakfast = fareLabel(*this, 14, grey, pf::TextAlignment::Right);
    roomPriceLabel = fareLabel(*this, 14, pf::Color::black(), pf::TextAlignment::Right);
    totalPriceLabel = fareLabel(*this, 14, grey);
    youHuiView = std::make_shared<pf::View>();
    addSubview(youHuiView);
    jifenLabel = fareLabel(*youHuiView, 14, grey);
    costJiFenLabel = fareLabel(*youHuiView, 14, red, pf::TextAlignment::Right);
    couponLabel = fareLabel(*youHuiView, 14, grey);
    costCouponLabel = fareLabel(*youHuiView, 14, red, pf::TextAlignment::Right);
    payTotalPriceLabel = fareLabel(*this, 17, red, pf::TextAlignment::Right);
}

void TipDetailFareVIew::layoutSubviews() {
    const double w = bounds().width(), m = 15, line = 30;
    fareNameLabel->setFrame(pf::Rect(m, 10, w - 2 * m, 34));
    dateTimeLabel->setFrame(pf::Rect(m, 50, w / 2 - m, line));
    haveBreakfast->setFrame(pf::Rect(w / 2, 50, w / 2 - m, line));
    totalPriceLabel->setFrame(pf::Rect(m, 50 + line, w / 2 - m, line));
    roomPriceLabel->setFrame(pf::Rect(w / 2, 50 + line, w / 2 - m, line));
    const double top = 50 + 2 * line + view_top_height;
    youHuiView->setFrame(pf::Rect(0, top, w, view_height));
    jifenLabel->setFrame(pf::Rect(m, 0, w / 2 - m, view_height / 2));
    costJiFenLabel->setFrame(pf::Rect(w / 2, 0, w / 2 - m, view_height / 2));
    couponLabel->setFrame(pf::Rect(m, view_height / 2, w / 2 - m, view_height / 2));
    costCouponLabel->setFrame(pf::Rect(w / 2, view_height / 2, w / 2 - m, view_height / 2));
    payTotalPriceLabel->setFrame(pf::Rect(m, top + view_height + 10, w - 2 * m, line));
}

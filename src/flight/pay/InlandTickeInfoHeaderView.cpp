#include "flight/pay/InlandTickeInfoHeaderView.h"

#include <algorithm>

namespace {

TripFeeTableView::Style payHeaderFeeStyle() {
    TripFeeTableView::Style style;
    style.passengerCaption = "登机人:";
    style.certByValue = true;
    return style;
}

}  // namespace

InlandTickeInfoHeaderView::InlandTickeInfoHeaderView(const pf::Rect& frame)
    : TripFeeTableView(frame, payHeaderFeeStyle()) {}

void InlandTickeInfoHeaderView::setHeight(double value) { height_ = std::max(value, 100.0); }

void InlandTickeInfoHeaderView::createTableView() {
    height_ = kHeight;
    buildTable(height_ - 20);
}

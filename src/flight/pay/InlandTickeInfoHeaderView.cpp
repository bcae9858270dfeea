#include "flight/pay/InlandTickeInfoHeaderView.h"

#include <algorithm>
#include <cstdlib>

namespace {

TripFeeTableView::Style payHeaderFeeStyle() {
    TripFeeTableView::Style style;
    style.passengerCaption = "登机人:";
    style.certName = &InlandTickeInfoHeaderView::certNameWithCertType;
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

std::string InlandTickeInfoHeaderView::certNameWithCertType(const std::string& type) {
    static const char* const kNames[] = {"身份证", "护照", "军人证", "回乡证", "台胞证", "港澳通行证", "其他"};
    const long code = std::strtol(type.c_str(), nullptr, 10);
    return code >= 1 && code <= 7 ? kNames[code - 1] : "";
}

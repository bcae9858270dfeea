#include "flight/order/FlightDetailTableView.h"


namespace {

TripFeeTableView::Style sheetFeeStyle() {
    TripFeeTableView::Style style;
    style.passengerCaption = "登机人";
    style.captionAsOwnLabel = true;
    style.leftInset = 15;
    style.textColor = pf::Color::rgb255(76, 76, 76);
    style.certWiden = 15;
    style.amountTrim = 10;
    style.topLines = true;
    style.footers = false;
    return style;
}

}  // namespace

FlightDetailTableView::FlightDetailTableView(const pf::Rect& frame) : TripFeeTableView(frame, sheetFeeStyle()) {}

void FlightDetailTableView::createTableView() { buildTable(bounds().height() - 20); }

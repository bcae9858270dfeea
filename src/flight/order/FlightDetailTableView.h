#pragma once
// FlightDetailTableView: the fee detail under the points sheet's trip row: the order summary
// table (TripFeeTableView) in the sheet's quieter look — captions as labels of their own in grey
// (105, 105, 105), columns from w/3 - 15 in grey (76, 76, 76), thin lines over the reimbursement,
// contact and first passenger rows, no section footers. The inner table is inset 10 on every side.
#include "flight/order/TripFeeTableView.h"

class FlightDetailTableView : public TripFeeTableView {
public:
    explicit FlightDetailTableView(const pf::Rect& frame);

    void createTableView();

    std::string typeName() const override { return "FlightDetailTableView"; }
};

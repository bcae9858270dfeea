#pragma once
// InlandTickeInfoHeaderView: the payment page's order summary over its amount row: the order
// summary table (TripFeeTableView) with bold grey captions, the passengers' caption "登机人:",
// columns from a third of the width, and 1-point footers after the first three sections.
// `height` is 254 once createTableView() ran (setHeight keeps at least 100); it never resizes
// the view.
#include <string>

#include "flight/order/TripFeeTableView.h"

class InlandTickeInfoHeaderView : public TripFeeTableView {
public:
    static constexpr double kHeight = 254;

    explicit InlandTickeInfoHeaderView(const pf::Rect& frame);

    double height() const { return height_; }
    void setHeight(double value);
    void createTableView();

    std::string typeName() const override { return "InlandTickeInfoHeaderView"; }

private:
    double height_ = 0;
};

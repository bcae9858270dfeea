#pragma once
// HotelDetailWriteSelectBillTableViewCell: the invoice row of the booking form: "发票" and, right
// aligned, "请到前台咨询". It reports nothing.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
class TableView;
}  // namespace pf

class HotelDetailWriteSelectBillTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "HotelDetailWriteSelectBillTableViewCell";

    HotelDetailWriteSelectBillTableViewCell();
    static std::shared_ptr<HotelDetailWriteSelectBillTableViewCell> hotelDetailWriteSelectBillTableViewCellWithTableView(
        pf::TableView& tableView);

    void layoutSubviews() override;
    std::string typeName() const override { return "HotelDetailWriteSelectBillTableViewCell"; }

private:
    std::shared_ptr<pf::Label> title_label_, state_label_;
};

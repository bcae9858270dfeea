#pragma once
// PCMHotailTicketTableViewCell: the order-number row of the hotel order detail: "订单号:" with
// the number, the invoice note and the special requests, three lines of w / 320 × 40.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class PCMHotailTicketTableViewCell : public pf::TableViewCell {
public:
    static std::shared_ptr<PCMHotailTicketTableViewCell> createHotailTicketTableViewCell();
    PCMHotailTicketTableViewCell();

    std::shared_ptr<pf::Label> hotailSureLabel, hotelSure, fapiaoLabel, fapiao, otherrequireLabel, teBieLabel;
    double hotail_width = 0;
    double height = 0;

    void layoutSubviews() override;
    std::string typeName() const override { return "PCMHotailTicketTableViewCell"; }
};

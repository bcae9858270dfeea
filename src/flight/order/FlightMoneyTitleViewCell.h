#pragma once
// FlightMoneyTitleViewCell: the trip summary row of the points payment sheet ("往返" or "单程"
// with the places, the dates, and the order date). Settings first, then setCellData().
#include <optional>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class FlightMoneyTitleViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "InlandTicketDetailInfo";

    FlightMoneyTitleViewCell();

    bool roundTrip = false;
    std::string departPlace, returnPlace, departDate, returnDate;
    std::optional<double> orderDate;

    void setCellData();

    const std::shared_ptr<pf::Label>& tripLabel() const { return tripLabel_; }
    const std::shared_ptr<pf::Label>& dateLabel() const { return dateLabel_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "FlightMoneyTitleViewCell"; }

private:
    std::shared_ptr<pf::Label> tripLabel_, dateLabel_;
};

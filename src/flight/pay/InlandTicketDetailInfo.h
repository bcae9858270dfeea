#pragma once
// InlandTicketDetailInfo: the payment page's trip row: "往返" or "单程" with the places, "出发:…"
// (and "  返回:…" for a round trip), and the payment notice: with an order time "为保证出票,请在
// HH:mm前完成支付" (the order time plus 30 minutes), without one "为保证出票,请在出票时限内完成支付".
// The owner sets the fields and the order date, then calls setCellData().
#include <memory>
#include <optional>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class InlandTicketDetailInfo : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "InlandTicketDetailInfo";
    static constexpr double kHoldSeconds = 1800;

    InlandTicketDetailInfo();

    bool roundTrip = false;
    std::string departPlace, returnPlace, departDate, returnDate, totalPrice, limitTime;

    void setOrderDate(std::optional<double> date);
    const std::optional<double>& orderDate() const { return orderDate_; }
    const std::optional<double>& failedDate() const { return failedDate_; }
    void setCellData();

    const std::shared_ptr<pf::Label>& placeLabel() const { return placeLabel_; }
    const std::shared_ptr<pf::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<pf::Label>& failedLabel() const { return failedLabel_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "InlandTicketDetailInfo"; }

private:
    std::optional<double> orderDate_, failedDate_;
    std::shared_ptr<pf::Label> placeLabel_, timeLabel_, failedLabel_;
};

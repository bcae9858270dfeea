#pragma once
// FlightMoneyTitleViewCell: the trip row of the points sheet, in white on the header picture
// "buyFlightTitlebg", which fills the row behind them: "往返" or "单程" with the places
// ("单程  北京 - 上海"), "出发:…" (and "  返回:…" for a round trip), and the notice
// "为保证出票,请在30分钟内完成支付". Settings first; setOrderDate() (last) draws the row.
#include <memory>
#include <optional>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class FlightMoneyTitleViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "InlandTicketDetailInfo";
    static constexpr const char* kNotice = "为保证出票,请在30分钟内完成支付";
    static constexpr const char* kBackgroundImage = "buyFlightTitlebg";

    FlightMoneyTitleViewCell();

    bool roundTrip = false;
    std::string departPlace, returnPlace, departDate, returnDate, totalPrice;

    void setOrderDate(std::optional<double> date);
    const std::optional<double>& orderDate() const { return orderDate_; }
    void setCellData();

    const std::shared_ptr<pf::Label>& placeLabel() const { return placeLabel_; }
    const std::shared_ptr<pf::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<pf::Label>& failedLabel() const { return failedLabel_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "FlightMoneyTitleViewCell"; }

private:
    std::optional<double> orderDate_;
    std::shared_ptr<pf::Label> placeLabel_, timeLabel_, failedLabel_;
};

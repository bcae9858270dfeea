#pragma once
// FlightReturnPassengerCell: one passenger on the refund progress screen: "乘机人%zd" (its place
// from 1), the name, "<certificate type><masked number>" (the type in RGB 102/102/102), "票号:<pnr>"
// of the passenger's ticket, the refund state text and the time the refund was applied for. A
// value without a source keeps the row's own text.
// Height: 2 × the line height of 14 + s, + 2 × that of 11 + s, + 50.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}
class PCMFlightOrderModel;
class PCMFlightPassengerModel;

class FlightReturnPassengerCell : public pf::TableViewCell {
public:
    static std::shared_ptr<FlightReturnPassengerCell> newDetailPassagerCell();
    FlightReturnPassengerCell();

    void setDataSource(std::shared_ptr<PCMFlightPassengerModel> passenger) { dataSource_ = std::move(passenger); }
    void setIndexPath(long row) { row_ = row; }
    // Fills the row; called after the other two.
    void setBigModel(std::shared_ptr<PCMFlightOrderModel> order);
    static double returnCellWithHeight();

    std::shared_ptr<pf::Label> chengjiren, passageNameLabel, passageCerNo, ticketNo, tuipiaoState,
        dataTimeWithTuiPiao, timeWithTuiPiaoHanZi;

    void layoutSubviews() override;
    std::string typeName() const override { return "FlightReturnPassengerCell"; }

private:
    std::shared_ptr<PCMFlightPassengerModel> dataSource_;
    std::shared_ptr<PCMFlightOrderModel> bigModel_;
    long row_ = 0;
};

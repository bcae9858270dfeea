#pragma once
// NewDetailPassagerCell: one passenger of a flight order's detail: "乘机人%zd" (its place from 1),
// the name, the certificate type and masked number (PassengerFacts), the ticket number area while
// the order has tickets ("票号" and the `pnr` of the passenger's ticket, 40 high) or the area
// without it (20 high), and, for the refund states "3" to "7", the refund area (53 high) with
// the state text and the time the refund was applied for ("年月日 时分" until an entry is found).
//
// The detail sizes the row by rowHeight: 59 without tickets, 79 with them, + 50 in a refund state.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}
class PCMFlightOrderModel;
class PCMFlightPassengerModel;

class NewDetailPassagerCell : public pf::TableViewCell {
public:
    static constexpr const char* kNoRefundTime = "年月日 时分";

    static std::shared_ptr<NewDetailPassagerCell> newDetailPassagerCell();
    NewDetailPassagerCell();

    void setFlightPeopleGoAndBack(std::vector<std::shared_ptr<PCMFlightPassengerModel>> people) {
        flightPeopleGoAndBack_ = std::move(people);
    }
    void setBigModel(std::shared_ptr<PCMFlightOrderModel> order) { bigModel_ = std::move(order); }
    void setIndexpath(long row) { row_ = row; }
    // Fills the row; called last.
    void setDataSource(std::shared_ptr<PCMFlightPassengerModel> passenger);

    // 59 without tickets, 79 with them; 109 and 129 when the passenger is in a refund state.
    static double rowHeight(const PCMFlightOrderModel& order, const PCMFlightPassengerModel& passenger);
    static bool showsRefundArea(const std::string& status);

    std::shared_ptr<pf::Label> chengjiren, passageNameLabel, passageCerNo, shengfenzhengHanzi, passageCerNo2,
        shengfenzhengHanzi2, ticketNo, piaoHaoHanzi, tuipiaoState, dataTimeWithTuiPiao, timeWithTuiPiaoHanZi;
    std::shared_ptr<pf::View> centerView, wuPiaohaoView, bottomView;
    double centerViewHeight = 0, wupiaohaoViewHeigh = 0, bottomViewHeight = 0;

    void layoutSubviews() override;
    std::string typeName() const override { return "NewDetailPassagerCell"; }

private:
    std::shared_ptr<PCMFlightOrderModel> bigModel_;
    std::shared_ptr<PCMFlightPassengerModel> dataSource_;
    std::vector<std::shared_ptr<PCMFlightPassengerModel>> flightPeopleGoAndBack_;
    long row_ = 0;
};

#pragma once
// TicketView: one flight segment of a flight order: the airline's logo and name, the flight
// number, "<date> <weekday> <from>-<to> <cabin>", the departure and arrival times and airports,
// the outbound or return mark, and the refund-and-change rules link "退改签规则", which asks
// "flightEngine/getModifyRefundStip" for the segment's rules and shows them (TipOneView) over the
// key window on any reply (nothing on a failure). Background RGB 230/230/230.
//
// The rules are asked with the segment's class, airline, departure day, airports, the fare of the
// first adult passenger of the order ("" without one) and the order's channel, which is first set
// to "WQ" on the order when it has none.
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceRequest.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class TicketView : public pf::View {
public:
    static constexpr const char* kRulesTitle = "退改签规则";

    static std::shared_ptr<TicketView> ticketView();
    TicketView();

    // Keeps the order and its passengers, and shows its last segment.
    void setBigModel(std::shared_ptr<PCMFlightOrderModel> order);
    // Shows one segment.
    void setDataSource(std::shared_ptr<PCMFlightSegmentModel> segment);
    // The outbound ("readygo") or return ("back") mark.
    void setImageName(const std::string& name);

    // The block's height: line height of 14 + s, + 100, + 42.
    static double returnTickerViewHeight();

    // The rules link.
    void tuiGaiShuoMing();

    std::shared_ptr<pf::ImageView> companyIcon, showGoOrBackImage, goImage;
    std::shared_ptr<pf::Label> companyName, hangBanNum, hangBanMessage, startTime, startAirPort, arriveTime,
        arriveAirPort, phoneNum;
    std::shared_ptr<pf::Button> tuigaiLab;
    double goWidthConstraint = 20;

    void layoutSubviews() override;
    std::string typeName() const override { return "TicketView"; }

private:
    void wire();

    std::shared_ptr<PCMFlightOrderModel> bigModel_;
    std::shared_ptr<PCMFlightSegmentModel> dataSource_;
    std::vector<std::shared_ptr<PCMFlightPassengerModel>> flightPeopleGoAndBack_;
    RequestScope requests_;
};

#pragma once
// OrderShowMessageView: the top of a flight order's detail: the header (TicketTitleView), one
// segment block (TicketView) per segment, the first marked "readygo" and the others "back", and,
// when the order may be refunded, the refund button block (ReturnTicket, screen width / 320 × 50
// high, a dashed line at its top), whose tap runs returnOrderShowMessageBlock with the order.
//
// The refund button shows only for an issued order (status "3") that is on the "51BOOK" channel
// or whose first segment's class is none of "T", "Z", "D", "S" (showTuiPiaoOrNotWithModel).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orders/FlightTicketMessage.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
}
class TicketTitleView;

// The refund button block ("申请退票", RGB 253/55/96, 16 + s).
class ReturnTicket : public pf::View {
public:
    static constexpr const char* kTitle = "申请退票";
    static std::shared_ptr<ReturnTicket> returnTicket();
    ReturnTicket();

    void setBigModel(std::shared_ptr<PCMFlightOrderModel> order) { bigModel_ = std::move(order); }
    void setReturnBlock(std::function<void(const std::shared_ptr<PCMFlightOrderModel>&)> block) {
        returnBlock_ = std::move(block);
    }
    void returnBtnClick();

    std::shared_ptr<pf::Button> tuipiao;

    void layoutSubviews() override;
    std::string typeName() const override { return "ReturnTicket"; }

private:
    std::shared_ptr<PCMFlightOrderModel> bigModel_;
    std::function<void(const std::shared_ptr<PCMFlightOrderModel>&)> returnBlock_;
};

class OrderShowMessageView : public pf::View {
public:
    using ReturnBlock = std::function<void(const std::shared_ptr<PCMFlightOrderModel>&)>;

    explicit OrderShowMessageView(const pf::Rect& frame);

    void setFlightPeopleGoAndBack(std::vector<std::shared_ptr<PCMFlightPassengerModel>> people) {
        flightPeopleGoAndBack_ = std::move(people);
    }
    void setPayDateTime(std::string time) { payDateTime_ = std::move(time); }
    // Keeps the order and hands it to the blocks already made.
    void setBigModel(std::shared_ptr<PCMFlightOrderModel> order);
    // Builds the blocks.
    void setDataSource(const FlightTicketMessage& message);
    void setReturnOrderShowMessageBlock(ReturnBlock block) { returnOrderShowMessageBlock_ = std::move(block); }

    // The header's height + the segments' + the refund button's when it shows.
    static double returnCellHeight(const PCMFlightOrderModel& order);
    static bool showTuiPiaoOrNotWithModel(const PCMFlightOrderModel& order);

    std::string typeName() const override { return "OrderShowMessageView"; }

private:
    std::shared_ptr<PCMFlightOrderModel> bigModel_;
    FlightTicketMessage dataSource_;
    std::string payDateTime_;
    std::vector<std::shared_ptr<PCMFlightPassengerModel>> flightPeopleGoAndBack_;
    std::weak_ptr<TicketTitleView> titleView_;
    std::weak_ptr<ReturnTicket> returnTicket_;
    ReturnBlock returnOrderShowMessageBlock_;
};

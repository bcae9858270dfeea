#pragma once
// PCMNWE: the order requests, shared by the order centre and the flight and hotel order screens,
// and the refund-and-change rules of a flight, which the flight screens and the order detail ask.
// Each posts to the main service base + path and hands the reply to the handler unchanged.
#include <optional>
#include <string>

#include "core/PCMNWE.h"
#include "core/orders/PCMOrderListModel.h"

namespace PCMNWE {

// "commonOrder/orderList" with `orderStatus` (left out when nullopt; an empty text is sent as
// it is), `orderType` (the given type, "ALL" when it is nullopt or empty) and `toPage`. The
// member id is not sent: the request envelope names the member. No page size is sent; an
// accepted reply's `data` is the list of items itself (PCMOrderListModel).
Request orderListByMemberId(const std::string& memberId, const std::optional<std::string>& orderStatus,
                            const std::optional<std::string>& orderType, const std::string& toPage,
                            Handler handler);
// The same, with a mapper for an accepted reply (run off the main thread; may be empty).
Request orderListByMemberId(const std::string& memberId, const std::optional<std::string>& orderStatus,
                            const std::optional<std::string>& orderType, const std::string& toPage,
                            ZqvNetAPIClient::Mapper mapper, Handler handler);

// "flightEngine/queryOrderDetail" with `orderNo`: an accepted reply's `data` is the flight order
// (PCMFlightOrderModel).
Request flightOrderInfoWithOorderNum(const std::string& orderNum, Handler handler);

// "commonOrder/deleteCommon" with `commonid` = the first argument and `orderNo` = the second.
Request travelDeleteOrderByMemberId(const std::string& commonid, const std::string& orderNo, Handler handler);

// "flightEngine/cancelFlightOrder" with `orderNo` (the order number) and `orderStatus` (the state
// the order is to take: "8" cancelled).
Request flightTicketcancelOrderByOrderNum(const std::string& orderNum, const std::string& orderStatus,
                                          Handler handler);

// The order a cancellation names.
struct HotelOrderCancellation {
    std::string orderNum;
    std::string totalAmount;
    std::string payAmount;
    std::string points;
    std::string pointsDeduction;
    std::string mobile;  // the booker's mobile

    // The cancellation of a hotel item of the order list: its number and amounts, and its hotel
    // part's points, deduction and contact mobile.
    static HotelOrderCancellation of(const PCMOrderListModel& item);
};
// Whether a cancellation sends an empty value or leaves its key out.
enum class EmptyValues { Sent, LeftOut };
// "hotelOfHte/deleteOrder": "booking.crsResNo" and "rfo.serialId" (the order number),
// "rfo.cancelReasonCode" "1", "booking.totalAmount", "booking.payAmount", "booking.points",
// "booking.pointsDeduction", "rfo.mobile". The hotel order screens and the order centre cancel
// hotel orders with it.
Request cancelHotelOrder(const HotelOrderCancellation& order, EmptyValues empty, Handler handler);

// "flightEngine/getModifyRefundStip": the refund-and-change rules of one cabin of one leg; any
// reply is read by the rules popup (TipOneView) as RefundRules. The flight lists, the order form and
// the order detail's segment blocks ask it.
inline constexpr const char* kRulesPath = "flightEngine/getModifyRefundStip";
struct RefundStipQuery {
    std::string classCode{}, airlineCode{}, depDate{}, depCode{}, arrCode{}, price{}, channelType{};
};
Request getModifyRefundStip(const RefundStipQuery& query, Handler handler);

}  // namespace PCMNWE

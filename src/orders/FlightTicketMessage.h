#pragma once
// FlightTicketMessage: what the order detail hands its header, segment blocks and book-again
// block of one flight order: its segments, status code and text, number and the amount still to
// pay ("￥%@" of waitPayAmount). Filled by code, never from a reply.
#include <memory>
#include <string>
#include <vector>

#include "core/orders/PCMFlightOrderModel.h"

struct FlightTicketMessage {
    std::vector<std::shared_ptr<PCMFlightSegmentModel>> flightSegment;
    std::string orderStatus;
    std::string currentOrderStatus;
    std::string orderNum;
    std::string allMoney;

    static FlightTicketMessage of(const PCMFlightOrderModel& order) {
        FlightTicketMessage message;
        message.flightSegment.assign(order.flightSegments.begin(), order.flightSegments.end());
        message.orderStatus = order.orderStatus;
        message.currentOrderStatus = order.customOrderStatus();
        message.orderNum = order.orderNum;
        message.allMoney = "￥" + order.waitPayAmount;
        return message;
    }
};

#include "core/orders/PCMNWE+Orders.h"

#include "core/AppSettings.h"

namespace {

PCMNWE::Request postOrderRequest(const std::string& path, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::orderListByMemberId(const std::string& memberId,
                                            const std::optional<std::string>& orderStatus,
                                            const std::optional<std::string>& orderType, const std::string& toPage,
                                            Handler handler) {
    return orderListByMemberId(memberId, orderStatus, orderType, toPage, {}, std::move(handler));
}

PCMNWE::Request PCMNWE::orderListByMemberId(const std::string& /*memberId*/,
                                            const std::optional<std::string>& orderStatus,
                                            const std::optional<std::string>& orderType, const std::string& toPage,
                                            ZqvNetAPIClient::Mapper mapper, Handler handler) {
    pf::Value form = pf::Value::makeDict();
    if (orderStatus) form.set("orderStatus", *orderStatus);
    form.set("orderType", orderType && !orderType->empty() ? *orderType : std::string("ALL"));
    form.set("toPage", toPage);
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "commonOrder/orderList", form,
                                               std::move(mapper), std::move(handler));
}

PCMNWE::Request PCMNWE::flightOrderInfoWithOorderNum(const std::string& orderNum, Handler handler) {
    return postOrderRequest("flightEngine/queryOrderDetail", pf::Value::makeDict({{"orderNo", orderNum}}),
                            std::move(handler));
}

PCMNWE::Request PCMNWE::travelDeleteOrderByMemberId(const std::string& commonid, const std::string& orderNo,
                                                    Handler handler) {
    return postOrderRequest("commonOrder/deleteCommon",
                            pf::Value::makeDict({{"commonid", commonid}, {"orderNo", orderNo}}), std::move(handler));
}

PCMNWE::Request PCMNWE::flightTicketcancelOrderByOrderNum(const std::string& orderNum, const std::string& orderStatus,
                                                          Handler handler) {
    return postOrderRequest("flightEngine/cancelFlightOrder",
                            pf::Value::makeDict({{"orderNo", orderNum}, {"orderStatus", orderStatus}}),
                            std::move(handler));
}

PCMNWE::HotelOrderCancellation PCMNWE::HotelOrderCancellation::of(const PCMOrderListModel& item) {
    const auto& hotel = item.hotelbean;
    return {.orderNum = item.orderNum,
            .totalAmount = item.totalAmount,
            .payAmount = item.payAmount,
            .points = hotel ? hotel->points : std::string(),
            .pointsDeduction = hotel ? hotel->pointsDeduction : std::string(),
            .mobile = hotel ? hotel->contactMobile : std::string()};
}

PCMNWE::Request PCMNWE::cancelHotelOrder(const HotelOrderCancellation& order, EmptyValues empty, Handler handler) {
    pf::Value fields = pf::Value::makeDict();
    const std::pair<const char*, std::string> entries[] = {
        {"booking.crsResNo", order.orderNum},
        {"rfo.serialId", order.orderNum},
        {"rfo.cancelReasonCode", "1"},
        {"booking.totalAmount", order.totalAmount},
        {"booking.payAmount", order.payAmount},
        {"booking.points", order.points},
        {"booking.pointsDeduction", order.pointsDeduction},
        {"rfo.mobile", order.mobile},
    };
    for (const auto& [key, value] : entries) {
        if (empty == EmptyValues::Sent || !value.empty()) fields.set(key, value);
    }
    return postOrderRequest("hotelOfHte/deleteOrder", fields, std::move(handler));
}

PCMNWE::Request PCMNWE::getModifyRefundStip(const RefundStipQuery& q, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + kRulesPath,
                                               pf::Value::makeDict({{"classCode", q.classCode},
                                                                    {"airlineCode", q.airlineCode},
                                                                    {"depDate", q.depDate},
                                                                    {"depCode", q.depCode},
                                                                    {"arrCode", q.arrCode},
                                                                    {"price", q.price},
                                                                    {"channelType", q.channelType}}),
                                               std::move(handler));
}

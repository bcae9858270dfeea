#pragma once
// The order centre's screens that other folders open (see Router.h): each route with the struct
// of what it takes. The order centre registers them (OrdersRoutes::registerRoutes).
#include <memory>
#include <string>

#include "base/RouteParams.h"
#include "base/Router.h"
#include "core/orders/PCMFlightOrderModel.h"

namespace Routes {

// The member's flight orders (PCMFlightOrderViewController).
inline constexpr ScreenRoute<NoParams> kFlightOrderList{"orders/flightOrders"};

// One flight order (PCMOrderDetailViewCon).
struct FlightOrderDetail {
    std::string orderNum{};
    bool showHome = false;  // its home button shown
    std::string payDateTime{};  // the payment time its header shows, when the opener knows it
};
QV_ROUTE_PARAMS(FlightOrderDetail, orderNum, showHome, payDateTime)
inline constexpr ScreenRoute<FlightOrderDetail> kFlightOrderDetail{"orders/flightOrderDetail"};

// The member's orders of one status across flights and hotels (PCMOrderListWaitPayViewController).
struct OrderListWaitPay {
    std::string orderStatus{};  // "1": awaiting payment
    std::string title{};        // the title it shows
};
QV_ROUTE_PARAMS(OrderListWaitPay, orderStatus, title)
inline constexpr ScreenRoute<OrderListWaitPay> kOrderListWaitPay{"orders/orderList"};

// The refund application of a flight order (RetreatTicketViewController).
struct FlightRefundApply {
    std::string orderNum{};
    std::string channelType{};  // the order's ticket channel, when the opener knows it
    std::shared_ptr<PCMFlightOrderModel> bigOrderModel{};  // the order as the opener shows it
};
QV_ROUTE_PARAMS(FlightRefundApply, orderNum, channelType, bigOrderModel)
inline constexpr ScreenRoute<FlightRefundApply> kFlightRefundApply{"orders/flightRefund"};

// The refund progress of a flight order (FlightReturnTicketFirstDetailCon).
struct FlightRefundProgress {
    std::string orderNum{};
};
QV_ROUTE_PARAMS(FlightRefundProgress, orderNum)
inline constexpr ScreenRoute<FlightRefundProgress> kFlightRefundProgress{"orders/flightRefundProgress"};

}  // namespace Routes

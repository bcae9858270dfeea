#include "orders/OrdersRoutes.h"

#include "base/Router.h"
#include "base/screens/OrdersScreens.h"
#include "orders/FlightReturnTicketFirstDetailCon.h"
#include "orders/PCMOrderListWaitPayViewController.h"
#include "orders/RetreatTicketViewController.h"

namespace OrdersRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kOrderListWaitPay, [](const Routes::OrderListWaitPay& params) {
        auto list = std::make_shared<PCMOrderListWaitPayViewController>();
        list->setOrderStatus(params.orderStatus);
        list->setTitle(params.title);
        return list;
    });
    Router::registerScreen(Routes::kFlightRefundApply, [](const Routes::FlightRefundApply& params) {
        auto refund = std::make_shared<RetreatTicketViewController>();
        refund->setOrderNum(params.orderNum);
        refund->setChannelType(params.channelType);
        return refund;
    });
    Router::registerScreen(Routes::kFlightRefundProgress, [](const Routes::FlightRefundProgress& params) {
        auto progress = std::make_shared<FlightReturnTicketFirstDetailCon>();
        progress->setOrderNum(params.orderNum);
        return progress;
    });
}

}  // namespace OrdersRoutes

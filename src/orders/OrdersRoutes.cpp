#include "orders/OrdersRoutes.h"

#include "base/Router.h"
#include "base/screens/OrdersScreens.h"
#include "orders/FlightReturnTicketFirstDetailCon.h"
#include "orders/PCMFlightOrderViewController.h"
#include "orders/PCMOrderDetailViewCon.h"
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
    Router::registerScreen(Routes::kFlightOrderList, [](const NoParams&) {
        return std::make_shared<PCMFlightOrderViewController>();
    });
    Router::registerScreen(Routes::kFlightOrderDetail, [](const Routes::FlightOrderDetail& params) {
        auto detail = std::make_shared<PCMOrderDetailViewCon>();
        detail->setOrderNum(params.orderNum);
        detail->setIsShowHome(params.showHome);
        detail->setPayDateTime(params.payDateTime);
        return detail;
    });
    Router::registerScreen(Routes::kFlightRefundApply, [](const Routes::FlightRefundApply& params) {
        auto refund = std::make_shared<RetreatTicketViewController>();
        refund->setOrderNum(params.orderNum);
        refund->setChannelType(params.channelType);
        refund->setBigOrderModel(params.bigOrderModel);
        return refund;
    });
    Router::registerScreen(Routes::kFlightRefundProgress, [](const Routes::FlightRefundProgress& params) {
        auto progress = std::make_shared<FlightReturnTicketFirstDetailCon>();
        progress->setOrderNum(params.orderNum);
        return progress;
    });
}

}  // namespace OrdersRoutes

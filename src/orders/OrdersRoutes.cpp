#include "orders/OrdersRoutes.h"

#include "base/Router.h"
#include "base/screens/OrdersScreens.h"
#include "orders/PCMOrderListWaitPayViewController.h"

namespace OrdersRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kOrderListWaitPay, [](const Routes::OrderListWaitPay& params) {
        auto list = std::make_shared<PCMOrderListWaitPayViewController>();
        list->setOrderStatus(params.orderStatus);
        list->setTitle(params.title);
        return list;
    });
}

}  // namespace OrdersRoutes

#include "orders/OrdersRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "orders/PCMOrderListWaitPayViewController.h"

namespace OrdersRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kOrderListWaitPay, [](const pf::Value& params) {
        auto list = std::make_shared<PCMOrderListWaitPayViewController>();
        list->setOrderStatus(params["orderStatus"].toString());
        list->setTitle(params["title"].toString());
        return list;
    });
}

}  // namespace OrdersRoutes

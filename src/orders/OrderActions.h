#pragma once
// What the order lists do with an order a row reports: cancel a flight order and delete an order,
// each told to the member as the lists tell it, the list reloading once the service confirmed.
#include <functional>
#include <string>

class BaseViewController;

namespace OrderActions {

// "flight_order_cancel", then "flightEngine/cancelFlightOrder" with the number and `orderStatus`
// "8": "1000" shows "订单取消成功" and runs `cancelled`; another code shows the service's message
// ("提示"); a reply without a code and a failure change nothing.
void cancelFlightOrder(BaseViewController& screen, const std::string& orderNum, std::function<void()> cancelled);

// "commonOrder/deleteCommon" with `commonid` and `orderNo`: "1000" shows "订单删除成功" and runs
// `deleted`; another code and a failure show "订单删除失败，请重试"; a reply without a code changes
// nothing.
void deleteOrder(BaseViewController& screen, const std::string& commonid, const std::string& orderNo,
                 std::function<void()> deleted);

}  // namespace OrderActions

#include "orders/OrderActions.h"

#include "base/BaseViewController.h"
#include "core/SharedSelf.h"
#include "core/orders/PCMNWE+Orders.h"
#include "platform/vendor/Analytics.h"
#include "widgets/NoticeCommon.h"

namespace OrderActions {

void cancelFlightOrder(BaseViewController& screen, const std::string& orderNum, std::function<void()> cancelled) {
    pf::Analytics::shared().event("flight_order_cancel");
    std::weak_ptr<BaseViewController> weak = sharedSelf(&screen);
    screen.requests().add(PCMNWE::flightTicketcancelOrderByOrderNum(
        orderNum, "8", [weak, cancelled = std::move(cancelled)](const ServiceReply& reply) {
            auto s = weak.lock();
            if (!s || reply.failed() || reply.code.empty()) return;
            if (!reply.accepted()) return s->customAlert(reply.message);
            NoticeCommon::showStatusBarSuccessStr("订单取消成功");
            if (cancelled) cancelled();
        }));
}

void deleteOrder(BaseViewController& screen, const std::string& commonid, const std::string& orderNo,
                 std::function<void()> deleted) {
    std::weak_ptr<BaseViewController> weak = sharedSelf(&screen);
    screen.requests().add(PCMNWE::travelDeleteOrderByMemberId(
        commonid, orderNo, [weak, deleted = std::move(deleted)](const ServiceReply& reply) {
            auto s = weak.lock();
            if (!s || (!reply.failed() && reply.code.empty())) return;
            if (!reply.accepted()) return NoticeCommon::showStatusBarSuccessStr("订单删除失败，请重试");
            NoticeCommon::showStatusBarSuccessStr("订单删除成功");
            if (deleted) deleted();
        }));
}

}  // namespace OrderActions

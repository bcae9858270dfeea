// The order requests: what each sends, and that each hands its reply on as it came.
#include <functional>
#include <optional>

#include "OrdersFixture.h"
#include "core/orders/PCMNWE+Orders.h"
#include "support/Json.h"

using pf::Value;

namespace {

using Send = std::function<std::shared_ptr<ServiceRequest>(ZqvNetAPIClient::Handler)>;
using Opt = std::optional<std::string>;

Send orderList(Opt status, Opt type, std::string page) {
    return [=](ZqvNetAPIClient::Handler h) {
        return PCMNWE::orderListByMemberId("10001", status, type, page, std::move(h));
    };
}

TEST_F(OrderRequestsTest, EachRequestSendsExactlyItsForm) {
    struct Case {
        const char* what;
        Send send;
        const char* path;
        const char* form;
    };
    const Case cases[] = {
        {"no status, no type", orderList(std::nullopt, std::nullopt, "0"), "commonOrder/orderList",
         R"({"orderType": "ALL", "toPage": "0"})"},
        {"an empty status is sent", orderList("", "1", "0"), "commonOrder/orderList",
         R"({"orderStatus": "", "orderType": "1", "toPage": "0"})"},
        {"an empty type is all orders", orderList("1", "", "2"), "commonOrder/orderList",
         R"({"orderStatus": "1", "orderType": "ALL", "toPage": "2"})"},
        {"hotel orders of a status", orderList("8", "2", "1"), "commonOrder/orderList",
         R"({"orderStatus": "8", "orderType": "2", "toPage": "1"})"},
        {"flight order detail",
         [](ZqvNetAPIClient::Handler h) { return PCMNWE::flightOrderInfoWithOorderNum("F100", std::move(h)); },
         "flightEngine/queryOrderDetail", R"({"orderNo": "F100"})"},
        {"delete with an empty order number",
         [](ZqvNetAPIClient::Handler h) { return PCMNWE::travelDeleteOrderByMemberId("F1", "", std::move(h)); },
         "commonOrder/deleteCommon", R"({"commonid": "F1", "orderNo": ""})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake.clearRequests();
        fake.reply(c.path, harness::json(R"({"result": {"code": "1000", "msg": "成功"}, "data": {}})"));
        send(c.send);
        auto request = fake.lastRequest(c.path);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(fake.requestCount(), 1u);
        EXPECT_EQ(formOf(*request), harness::json(c.form));
    }
}

TEST_F(OrderRequestsTest, RepliesRefusalsAndFailuresReachTheHandlerAsTheyCame) {
    struct Request {
        const char* path;
        Send send;
    };
    const Request requests[] = {
        {"commonOrder/orderList", orderList(std::nullopt, "1", "0")},
        {"flightEngine/queryOrderDetail",
         [](ZqvNetAPIClient::Handler h) { return PCMNWE::flightOrderInfoWithOorderNum("F100", std::move(h)); }},
        {"commonOrder/deleteCommon",
         [](ZqvNetAPIClient::Handler h) { return PCMNWE::travelDeleteOrderByMemberId("F100", "F100", std::move(h)); }},
    };
    const Value accepted = orderReplyFile("orderList");
    const Value refused = harness::json(R"({"result": {"code": "2001", "msg": "订单不存在"}, "data": {}})");
    for (const auto& r : requests) {
        SCOPED_TRACE(r.path);
        int calls = 0;
        fake.reply(r.path, accepted);
        ServiceReply reply = send(r.send, &calls);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(reply.accepted());
        EXPECT_EQ(reply.body, accepted);

        fake.reply(r.path, refused);
        reply = send(r.send, &calls);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(reply.refused());
        EXPECT_EQ(reply.code, "2001");
        EXPECT_EQ(reply.message, "订单不存在");

        fake.drop(r.path);
        reply = send(r.send, &calls);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(reply.failed());
    }
}

}  // namespace

// Replies a hostile or broken service can send, through the real service client: each ends as a
// failure or as a value within its budgets, on the main loop, and nothing is sent on elsewhere.
#include <gtest/gtest.h>

#include <functional>

#include "ClientFixture.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/foundation/InputLimits.h"
#include "support/HostileInput.h"

using pf::Value;

namespace {

std::string envelope(const std::string& code, const std::string& data) {
    return R"({"result":{"code":")" + code + R"(","msg":"m"},"data":)" + data + "}";
}

std::string longText(size_t bytes) { return std::string(bytes, '9'); }

}  // namespace

TEST_F(ClientTest, HostileRepliesEndAsFailuresOrBoundedValues) {
    const pf::InputLimits limits = pf::InputLimits::current();
    harness::FakeService elsewhere;  // another host: a different name and port
    elsewhere.reply("member/login", Value::makeDict({{"result", Value::makeDict({{"code", "1000"}})}}));

    struct Case {
        const char* name;
        std::function<void()> script;  // scripts the path "hostile"
        bool succeeds;
        NetError::Kind kind;
        int status;
        std::function<void(const Value&)> check;
    };
    auto raw = [this](std::string body, int status = 200) {
        return [this, body = std::move(body), status] { fake.replyRaw("hostile", status, body); };
    };
    const Case cases[] = {
        {"nested to the depth budget", raw(envelope("1000", harness::nestedArrays(limits.jsonDepth - 1))), true, {},
         200, [&](const Value& r) { EXPECT_EQ(r.depth(), limits.jsonDepth); }},
        {"one level past it", raw(envelope("1000", harness::nestedArrays(limits.jsonDepth))), false,
         NetError::Kind::BadReply, 200, {}},
        {"30,000 levels in 60 KB", raw(harness::nestedArrays(30000)), false, NetError::Kind::BadReply, 200, {}},
        {"a body past its budget", raw(envelope("1000", "\"" + longText(limits.replyBytes) + "\"")), false,
         NetError::Kind::BadReply, 0, {}},
        {"a 10 MB text", raw(envelope("1000", R"({"usable_score":")" + longText(10 << 20) + "\"}")), false,
         NetError::Kind::BadReply, 0, {}},
        {"a 7 MB text", raw(envelope("1000", R"({"usable_score":")" + longText(7 << 20) + "\"}")), true, {}, 200,
         [&](const Value& r) { EXPECT_EQ(r["data"]["usable_score"].asString(), longText(limits.replyTextBytes)); }},
        {"a redirect to another host",
         [&] { fake.redirect("hostile", 307, "http://localhost:" + std::to_string(elsewhere.port()) + "/rest/member/login"); },
         false, NetError::Kind::HttpStatus, 307, {}},
        // Identifiers are kept and sent back: past their own budget the reply is a bad one.
        {"a 64 KB member id", raw(envelope("1000", R"({"memberId":")" + longText(64 << 10) + "\"}")), false,
         NetError::Kind::BadReply, 200, {}},
        {"an order number one past the identifier budget, deep in a list",
         raw(envelope("1000", R"({"list":[{"x":1},{"order_no":")" + longText(limits.identifierBytes + 1) + "\"}]}")),
         false, NetError::Kind::BadReply, 200, {}},
        {"a token past it", raw(envelope("1000", R"({"accessToken":")" + longText(1000) + "\"}")), false,
         NetError::Kind::BadReply, 200, {}},
        {"identifiers at the budget, and long texts that are none",
         raw(envelope("1000", R"({"memberId":")" + longText(limits.identifierBytes) + R"(","serialNumber":")" +
                                  longText(limits.identifierBytes) + R"(","remark":")" + longText(1000) + "\"}")),
         true, {}, 200, [&](const Value& r) {
             EXPECT_EQ(r["data"]["memberId"].asString().size(), limits.identifierBytes);
             EXPECT_EQ(r["data"]["remark"].asString().size(), 1000u);
         }},
        {"a 3005 with a 7 MB message", raw(R"({"result":{"code":"3005","msg":")" + longText(7 << 20) + "\"}}"), true,
         {}, 200, [&](const Value& r) {
             EXPECT_TRUE(r.isDict() && r.empty());
             auto alert = pf::ShownAlert::front();
             ASSERT_TRUE(alert);
             EXPECT_EQ(alert->alertMessage(), longText(limits.replyTextBytes));
             alert->pressButton("确定");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        Outcome out = post("hostile", Value::makeDict({{"mobile", "13800138000"}, {"pwd", "abc123"}}));
        ASSERT_EQ(out.successes + out.failures, 1);
        EXPECT_TRUE(out.onMainThread);
        EXPECT_EQ(out.successes == 1, c.succeeds);
        if (c.succeeds) {
            if (c.check) c.check(out.reply);
        } else {
            EXPECT_EQ(out.error.kind, c.kind) << out.error.message;
            EXPECT_EQ(out.error.status, c.status);
        }
        driver.pump(1);
    }
    // The redirect took neither the password nor the credential to the other host.
    EXPECT_EQ(elsewhere.requestCount(), 0u);
}

TEST_F(ClientTest, AServiceWhoseCertificateIsNotTrustedGetsNothing) {
    harness::FakeService tls(harness::FakeService::Scheme::Https);
    tls.reply("member/login", Value::makeDict({{"result", Value::makeDict({{"code", "1000"}})}}));
    auto out = std::make_shared<Outcome>();
    ZqvNetAPIClient::postRequestWithUrl(tls.baseUrl() + "member/login",
                                        Value::makeDict({{"mobile", "13800138000"}, {"pwd", "abc123"}}), recordInto(out));
    driver.pump(1);
    EXPECT_EQ(out->successes, 0);
    ASSERT_EQ(out->failures, 1);
    EXPECT_EQ(out->error.kind, NetError::Kind::Connection);
    EXPECT_NE(out->error.message.find("Tls"), std::string::npos) << out->error.message;
    EXPECT_EQ(tls.requestCount(), 0u);
}

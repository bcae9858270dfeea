#pragma once
// The demo member logged in at a demo service, as the login sheet leaves it: the service's session
// is the member's, so that the requests the member's program sends are served.
//
//   harness::beginDemoSession(service);  // the service's session only (tests sending requests)
//   harness::logInAtDemo(service);       // the session and the program's login of the member
//   harness::madeOrders(service);        // the orders the member made there
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DemoService.h"
#include "platform/foundation/Value.h"
#include "support/Member.h"

namespace harness {

inline void beginDemoSession(const DemoService& demo) {
    const auto reply = demo.answer(DemoService::kLoginPath, {{"mobile", DemoService::kDemoMobile},
                                                             {"type", "1"},
                                                             {"code", DemoService::kDemoSmsCode}});
    ASSERT_NE(reply.body.find("\"1000\""), std::string::npos) << reply.body;
}

inline void logInAtDemo(const DemoService& demo) {
    beginDemoSession(demo);
    logIn(DemoService::kDemoMemberId);
}

// The orders the member made that the order list holds (the book's own are not numbered "DEMO…").
inline std::vector<std::string> madeOrders(const DemoService& demo) {
    std::vector<std::string> numbers;
    for (int page = 0; page < 100; ++page) {
        const auto reply = demo.answer("commonOrder/orderList", {{"toPage", std::to_string(page)}});
        EXPECT_EQ(reply.status, 200);
        const pf::Value list = pf::Value::parseJson(reply.body).value_or(pf::Value());
        EXPECT_EQ(list["result"]["code"].asString(), "1000");
        if (list["data"].size() == 0) break;
        for (const auto& row : list["data"].arr()) {
            if (row["orderNum"].asString().starts_with("DEMO")) numbers.push_back(row["orderNum"].asString());
        }
    }
    return numbers;
}

}  // namespace harness

#pragma once
// The demo member logged in at a demo service, as the login sheet leaves it: the service's session
// is the member's, so that the requests the member's program sends are served.
//
//   harness::beginDemoSession(service);  // the service's session only (tests sending requests)
//   harness::logInAtDemo(service);       // the session and the program's login of the member
#include <gtest/gtest.h>

#include "app/DemoService.h"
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

}  // namespace harness

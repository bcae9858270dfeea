#pragma once
// The login sheet driven through the driver, as a member logs in on it: the service answers the
// login of `memberId` (mobile 13800138000), the number and the password are typed and "登录"
// tapped. For tests of screens that raise the sheet for a gated action.
//
//   ASSERT_TRUE(harness::loginSheetUp(d));
//   harness::logInOnTheSheet(d, service, "M1");
#include <gtest/gtest.h>

#include <string>

#include "account/LoginView.h"
#include "platform/automation/ScreenDriver.h"
#include "support/FakeService.h"
#include "support/Reply.h"

namespace harness {

inline bool loginSheetUp(const pf::ScreenDriver& d) { return d.sees(LoginView::kPwdPlaceholder); }

inline void logInOnTheSheet(pf::ScreenDriver& d, FakeService& service, const std::string& memberId = "M1") {
    service.reply("member/login", okReply(R"({"memberId":")" + memberId + R"(","mobile":"13800138000"})", "登录成功"));
    ASSERT_TRUE(d.typeInto(LoginView::kPhonePlaceholder, "13800138000")) << d.describe();
    ASSERT_TRUE(d.typeInto(LoginView::kPwdPlaceholder, "abc123")) << d.lastError();
    ASSERT_TRUE(d.tap("登录")) << d.lastError();
    d.pump(2);
}

}  // namespace harness

// The red-envelope home: its three actions, the sheet of the member's envelopes, the events it
// reports, the hidden navigation bar and the login that a logged-out member is asked for first.
#include <gtest/gtest.h>

#include "account/LoginView.h"
#include "base/Router.h"
#include "base/screens/RedEnvelopeScreens.h"
#include "platform/vendor/Analytics.h"
#include "redenvelope/MyRedEnvelopeListViewController.h"
#include "redenvelope/NormalRedEnvelopeViewController.h"
#include "redenvelope/RedEnvelopeViewController.h"
#include "redenvelope/RiskyRedEnvelopeViewController.h"
#include "tests/redenvelope/RedEnvelopeFixture.h"

namespace redenvelopetest {
namespace {

class Home : public RedEnvelopeTest {
protected:
    void SetUp() override {
        RedEnvelopeTest::SetUp();
        scriptForm();
        service.reply(kRecord, harness::okReply(R"({"totalCount":"0"})"));
    }
    void openHome() {
        auto home = Router::screen(Routes::kRedEnvelope);
        ASSERT_TRUE(home);
        push(home);
        ASSERT_TRUE(d.sees(RedEnvelopeViewController::kTitle)) << d.describe();
    }
    std::vector<std::string> events() const { return pf::Analytics::shared().events(); }
};

TEST_F(Home, TheActionsOpenTheFormsAndTheSheetOpensTheListsReportingTheirEvents) {
    logIn("M1");
    openHome();
    EXPECT_TRUE(nav->isNavigationBarHidden());
    const struct {
        std::vector<const char*> taps;
        const char* event;
        const char* screen;
    } cases[] = {
        {{"普通红包"}, "submit_common_redpaper", "NormalRedEnvelopeViewController"},
        {{"拼手气红包"}, "submit_random_redpaper", "RiskyRedEnvelopeViewController"},
        {{"我的红包", "我收到的红包"}, "receive_redpaper_list", "MyReceivedRedEnvelopeViewController"},
        {{"我的红包", "我发出的红包"}, "send_redpaper_list", "MySendedRedEnvelopeViewController"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        for (const char* tap : c.taps) {
            ASSERT_TRUE(d.tap(tap)) << d.lastError() << d.describe();
            d.pump(1);
        }
        ASSERT_TRUE(top());
        EXPECT_EQ(top()->typeName(), c.screen);
        EXPECT_EQ(events().back(), c.event);
        ASSERT_TRUE(d.back()) << d.describe();
        d.pump(1);
        EXPECT_EQ(top()->typeName(), "RedEnvelopeViewController");
        EXPECT_TRUE(nav->isNavigationBarHidden()) << "back on the home, the bar hides again";
    }
}

TEST_F(Home, CancelAndTheBackdropCloseTheSheetOpeningNothing) {
    logIn("M1");
    openHome();
    const size_t reported = events().size();
    ASSERT_TRUE(d.tap("我的红包"));
    d.pump(1);
    ASSERT_TRUE(d.tap("取消"));
    d.pump(1);
    EXPECT_FALSE(d.sees("我收到的红包"));
    ASSERT_TRUE(d.tap("我的红包"));
    d.pump(1);
    ASSERT_TRUE(d.tapAt({20, 100}));
    d.pump(1);
    EXPECT_FALSE(d.sees("我收到的红包"));
    EXPECT_EQ(top()->typeName(), "RedEnvelopeViewController");
    EXPECT_EQ(events().size(), reported);
    EXPECT_EQ(service.requestCount(kRecord), 0u);
}

TEST_F(Home, ALoggedOutMemberLogsInFirstAndTheActionGoesOn) {
    service.notFound({"telephony/registerMachine", "member/detailsMember"});
    service.reply("member/login", harness::okReply(R"({"memberId":"M1","mobile":"13800138000"})", "登录成功"));
    openHome();
    const char* actions[] = {"普通红包", "拼手气红包", "我的红包"};
    for (const char* action : actions) {
        SCOPED_TRACE(action);
        harness::logOut();
        ASSERT_TRUE(d.tap(action));
        d.pump(1);
        ASSERT_TRUE(d.sees(LoginView::kPwdPlaceholder)) << d.describe();
        EXPECT_EQ(top()->typeName(), "RedEnvelopeViewController") << "nothing opens before the login";
        ASSERT_TRUE(d.typeInto(LoginView::kPhonePlaceholder, "13800138000"));
        ASSERT_TRUE(d.typeInto(LoginView::kPwdPlaceholder, "abc123"));
        ASSERT_TRUE(d.tap("登录"));
        d.pump(2);
        if (std::string(action) == "我的红包") {
            EXPECT_TRUE(d.sees("我收到的红包")) << d.describe();
        } else {
            EXPECT_NE(top()->typeName(), "RedEnvelopeViewController");
            EXPECT_EQ(callerFields(*service.lastRequest(kBalance)), json(R"({"crvo.memberId":"M1"})"));
            nav->popViewController(false);
            d.pump(1);
        }
    }
}

}  // namespace
}  // namespace redenvelopetest

// The push router of the application delegate: which screen each detail key of a push opens
// with its content id, and the road of a push the member opens (a new root pushes the screen)
// and of one that arrives in the background (the home pane opens the messenger feed).
#include "ShellFixture.h"

#include "app/MenuViewController.h"
#include "app/AppRoutes.h"
#include "base/BaseViewController.h"
#include "base/screens/CommunityScreens.h"
#include "support/RouteStandIn.h"
#include "core/GlobalUtils+Member.h"
#include "friends/PersonCenterFriendListViewController.h"
#include "messages/PCMNotificationCenterViewController.h"
#include "messages/PersonCenterChatViewController.h"
#include "personal/ZQPersonCenterViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Window.h"
#include "platform/vendor/PushService.h"
#include "support/Member.h"

namespace {

// The screen and what its opener set.
std::string describeScreen(const std::shared_ptr<pf::ViewController>& vc) {
    if (!vc) return "none";
    std::string name = vc->typeName();
    if (auto s = std::dynamic_pointer_cast<PersonCenterFriendListViewController>(vc)) {
        name += pf::format(" show=%d member=%s", s->isShow(), s->memberId().c_str());
    } else if (auto s = std::dynamic_pointer_cast<ZQPersonCenterViewController>(vc)) {
        name += pf::format(" self=%d pcm=%d member=%s", s->isSelfHomePage, s->isFromPCM, s->memberId.c_str());
    } else if (auto s = std::dynamic_pointer_cast<PersonCenterChatViewController>(vc)) {
        name += " other=" + s->otherPersonId();
    }
    auto base = std::dynamic_pointer_cast<BaseViewController>(vc);
    return name + (base && base->isFromNotification() ? " fromPush" : "");
}

class PushRouter : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        AppRoutes::registerAll();
        // The community's details by route: what the router asks for.
        harness::standIn(Routes::kQuestionDetailMy);
        harness::standIn(Routes::kQuestionDetail);
        harness::standIn(Routes::kMateDetail);
        harness::standIn(Routes::kTrendsDetail);
        harness::logIn("m1");
        service.notFound({"task/toTask"});  // the message feed a push opens asks for its task
    }
    std::shared_ptr<pf::NavigationController> rootNav() const {
        return std::dynamic_pointer_cast<pf::NavigationController>(app->window()->rootViewController());
    }
};

TEST_F(PushRouter, EachDetailKeyOpensItsScreenMarkedAsFromAPush) {
    struct Case {
        const char* key;
        const char* id;
        const char* screen;
    } cases[] = {
        {"newFocus", "m9", "PersonCenterFriendListViewController show=0 member= fromPush"},
        {"bestAnswer", "q7", R"(community/questionDetailMy {"qtId":"q7","questionModel":null} fromPush)"},
        {"answerQt", "q7,m9", R"(community/questionDetailMy {"qtId":"q7","questionModel":null} fromPush)"},
        {"reportQAQ", "q7", R"(community/questionDetailMy {"qtId":"q7","questionModel":null} fromPush)"},
        {"reportQAA", "q9,m1", R"(community/questionDetailMy {"qtId":"q9","questionModel":null} fromPush)"},
        {"reportQAA", "q9,m2", R"(community/questionDetail {"qtId":"q9","questionModel":null} fromPush)"},
        {"reportQAA", "q9", R"(community/questionDetail {"qtId":"q9","questionModel":null} fromPush)"},
        {"answerAs", "q8,m1", R"(community/questionDetail {"qtId":"q8","questionModel":null} fromPush)"},
        {"matePl", "31", R"(community/mateDetail {"mateId":"31"} fromPush)"},
        {"mateBm", "32", R"(community/mateDetail {"mateId":"32"} fromPush)"},
        {"mateBmNo", "33", R"(community/mateDetail {"mateId":"33"} fromPush)"},
        {"mateBmYes", "34", R"(community/mateDetail {"mateId":"34"} fromPush)"},
        {"lkDt", "41", R"(community/trendsDetail {"ctId":"41","hiddenBottomYes":true} fromPush)"},
        {"plDt", "42", R"(community/trendsDetail {"ctId":"42","hiddenBottomYes":true} fromPush)"},
        {"medal", "1", "ZqvMedalViewController fromPush"},
        {"level", "1", "ZQPersonCenterViewController self=1 pcm=1 member= fromPush"},
        {"chat", "m5", "PersonCenterChatViewController other=m5 fromPush"},
        {"unknown", "1", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.id);
        EXPECT_EQ(describeScreen(AppDelegate::notificationDetailVCWithNotificationType(c.key, c.id)), c.screen);
    }
}

TEST_F(PushRouter, TheDetailKeyIsTheFirstOfTheOrderThatThePayloadHolds) {
    struct Case {
        const char* payload;
        std::optional<std::pair<std::string, std::string>> detail;
    } cases[] = {
        {R"({"aps":{"badge":1},"chat":"m5","medal":"1"})", std::pair{std::string("medal"), std::string("1")}},
        {R"({"chat":"m5","newFocus":7})", std::pair{std::string("newFocus"), std::string("7")}},
        {R"({"mateBm":"1","mateBmYes":"2"})", std::pair{std::string("mateBmYes"), std::string("2")}},
        {R"({"aps":{"badge":1},"singleLogin":"1"})", std::nullopt},
        {R"({"chat":null})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        EXPECT_EQ(AppDelegate::pushDetail(json(c.payload)), c.detail);
    }
}

TEST_F(PushRouter, APushTheMemberOpensIsPushedByANewRoot) {
    service.notFound({"chat/viewMessages"});  // the chat's own list
    service.reply("common/startup", startupReply("{}"));
    launch();
    d.pump(3);
    std::weak_ptr<pf::ViewController> first = app->window()->rootViewController();
    ASSERT_TRUE(rootNav());
    // One without a known key opens nothing.
    pf::PushService::shared().open(json(R"({"aps":{"badge":1}})"));
    d.pump(1);
    EXPECT_EQ(app->window()->rootViewController(), first.lock());

    pf::PushService::shared().open(json(R"({"aps":{"badge":1},"chat":"m5"})"));
    d.pump(1);
    EXPECT_TRUE(first.expired()) << "a new root";
    auto nav = rootNav();
    ASSERT_TRUE(nav);
    EXPECT_EQ(describeScreen(nav->topViewController()), "PersonCenterChatViewController other=m5 fromPush");
    EXPECT_EQ(nav->viewControllers()[1]->typeName(), "KLCircleViewController");
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

TEST_F(PushRouter, APushInTheBackgroundMakesTheHomePanePushTheFeed) {
    service.reply("common/startup", startupReply("{}"));
    launch();
    d.pump(3);
    const auto root = app->window()->rootViewController();
    pf::Application::shared().enterBackground();
    pf::PushService::shared().deliver(json(R"({"aps":{"badge":1},"chat":"m5"})"));
    d.pump(1);
    auto feed = std::dynamic_pointer_cast<PCMNotificationCenterViewController>(rootNav()->topViewController());
    ASSERT_TRUE(feed) << describeScreen(rootNav()->topViewController());
    EXPECT_TRUE(feed->isRefresh());
    EXPECT_EQ(app->window()->rootViewController(), root);  // not opened by the member: nothing routed
}

}  // namespace

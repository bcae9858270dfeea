// The push router of the application delegate: which screen each detail key of a push opens
// with its content id, and the road of a push the member opens (a new root pushes the screen)
// and of one that arrives in the background (the home pane opens the messenger feed).
#include "ShellFixture.h"

#include "app/MenuViewController.h"
#include "app/AppRoutes.h"
#include "base/BaseViewController.h"
#include "base/screens/CommunityScreens.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/MessagesScreens.h"
#include "base/screens/PersonalScreens.h"
#include "base/screens/PointsScreens.h"
#include "support/RouteStandIn.h"
#include "core/GlobalUtils+Member.h"
#include "messages/PCMNotificationCenterViewController.h"
#include "messages/PersonCenterChatViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Window.h"
#include "platform/vendor/PushService.h"
#include "support/Member.h"
#include "widgets/EaseLoadingView.h"

namespace {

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
    // The screen a push opens ("none": none), and " fromPush" when, pushed over a screen that hid
    // the navigation bar, it shows the bar again.
    std::string opened(const std::shared_ptr<pf::ViewController>& vc) {
        if (!vc) return "none";
        nav->setNavigationBarHidden(true);
        push(vc, 0);
        const bool barShown = !nav->isNavigationBarHidden();
        nav->popViewController(false);
        d.pump(0);
        return vc->typeName() + (barShown ? " fromPush" : "");
    }
};

TEST_F(PushRouter, EachDetailKeyOpensItsScreenMarkedAsFromAPush) {
    harness::standIn(Routes::kFollowsAndFans);
    harness::standIn(Routes::kMedalWall);
    harness::standIn(Routes::kMemberHomePage);
    harness::standIn(Routes::kPrivateChat);
    struct Case {
        const char* key;
        const char* id;
        const char* screen;
    } cases[] = {
        {"newFocus", "m9", R"(friends/followsAndFans {"isShow":false,"memberId":""} fromPush)"},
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
        {"medal", "1", R"(points/medals {"isFromPersonalCenter":false,"medalCount":"","medals":[],"memberId":"","name":""} fromPush)"},
        {"level", "1", R"(personal/homePage {"isFromPCM":true,"isSelfHomePage":true,"memberId":""} fromPush)"},
        {"chat", "m5", R"(messages/chat {"otherName":"","otherPersonId":"m5"} fromPush)"},
        {"unknown", "1", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.id);
        EXPECT_EQ(opened(AppDelegate::notificationDetailVCWithNotificationType(c.key, c.id)), c.screen);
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
    EXPECT_EQ(nav->topViewController()->typeName(), "PersonCenterChatViewController");
    ASSERT_TRUE(service.lastRequest("chat/viewMessages"));
    EXPECT_EQ(harness::callerFields(*service.lastRequest("chat/viewMessages")),
              json(R"({"memberId":"m1","contactId":"m5","toPage":"0","pageSize":"10"})"));
    EXPECT_EQ(nav->viewControllers()[1]->typeName(), "KLCircleViewController");
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

TEST_F(PushRouter, APushInTheBackgroundMakesTheHomePanePushTheFeed) {
    service.reply("common/startup", startupReply("{}"));
    launch();
    d.pump(3);
    const auto root = app->window()->rootViewController();
    service.delay("task/toTask", 10);
    pf::Application::shared().enterBackground();
    pf::PushService::shared().deliver(json(R"({"aps":{"badge":1},"chat":"m5"})"));
    d.pump(1);
    auto feed = std::dynamic_pointer_cast<PCMNotificationCenterViewController>(rootNav()->topViewController());
    ASSERT_TRUE(feed) << rootNav()->topViewController()->typeName();
    // Pushed to be refreshed: the loading view stands while the feed's task is on its way.
    EXPECT_TRUE(d.sees(EaseLoadingView::kText)) << d.describe();
    EXPECT_EQ(app->window()->rootViewController(), root);  // not opened by the member: nothing routed
}

}  // namespace

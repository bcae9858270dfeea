// The root menu, the five-pane container and the community tab bar.
#include "PanesFixture.h"

#include <algorithm>

#include "account/CLLockMainView.h"
#include "base/BaseViewController.h"
#include "base/KTBTabBarController.h"
#include "community/companions/ZQComPartnerViewController.h"
#include "community/questions/ZQComQuestionViewController.h"
#include "community/trends/ZQComShareViewController.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "base/screens/AppScreens.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/NotificationManager.h"
#include "core/StringCommon.h"
#include "home/discover/Discover_RootViewController.h"
#include "home/GameHomeRootViewController.h"
#include "personal/ZQPersonCenterViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Touch.h"
#include "wallet/WalletViewController.h"

namespace {

const char* const kPaneNames[] = {"HomeViewController", "ZQComPartnerViewController", "WalletViewController",
                                  "GameHomeRootViewController", "Discover_RootViewController"};

}  // namespace

TEST_F(PanesTest, RootPushesTheContainerOnTheHomePane) {
    start();
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController"}));
    EXPECT_TRUE(nav()->isNavigationBarHidden());
    EXPECT_FALSE(nav()->interactivePopGestureEnabled);
    EXPECT_EQ(defaults().stringForKey("firstLoad"), "YES");
    EXPECT_EQ(circle()->state(), 1);
    EXPECT_TRUE(d.sees("HomeViewController")) << d.describe();
    EXPECT_FALSE(d.sees("WalletViewController"));
    EXPECT_TRUE(alerts().empty());
    // Each pane sits in its own wrapper inside the container.
    for (int s = 1; s <= 5; ++s) {
        auto pane = circle()->viewControllerForState(s);
        ASSERT_TRUE(pane);
        auto wrapper = pane->parentViewController();
        ASSERT_TRUE(wrapper);
        EXPECT_EQ(wrapper->typeName(), "KLContainerViewController");
        EXPECT_EQ(wrapper->parentViewController(), circle());
    }
}

TEST_F(PanesTest, SetStateShowsEachPaneAndOnlyThatPane) {
    logIn();  // a member, whose wallet pane asks for the cash balance as it reloads
    start();
    auto c = circle();
    const std::string panes[] = {"HomeViewController", "KTBTabBarController", "WalletViewController",
                                 "GameHomeRootViewController", "Discover_RootViewController"};
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(c->viewControllerForState(s)->typeName(), panes[s - 1]);
    EXPECT_EQ(c->viewControllerForState(0), nullptr);
    EXPECT_EQ(c->viewControllerForState(6), nullptr);
    const size_t games = bannersAsked(kGamesBanners), discover = bannersAsked(kDiscoverBanners);
    const size_t cash = service.requestCount("wallet/getWalletMoney");

    for (int s : {3, 4, 2, 5, 1}) {
        SCOPED_TRACE(s);
        c->setState(s, true);
        d.pump(KLCircleViewController::kAnimationDuration);
        EXPECT_EQ(c->state(), s);
        for (int other = 1; other <= 5; ++other) {
            bool shown = d.sees(kPaneNames[other - 1]);
            EXPECT_EQ(shown, other == s) << kPaneNames[other - 1] << "\n" << d.describe();
        }
    }
    // The companions square reports its loading as the container builds the community pane.
    EXPECT_EQ(events(), (std::vector<std::string>{"meet_list", "menu_purse", "menu_entertainment", "menu_community",
                                                  "menu_discover", "menu_home"}));
    c->setState(7, false);  // not a pane: nothing changes
    EXPECT_EQ(c->state(), 1);
    // Programmatic switches ask no pane to reload; firstLoad is a swipe's business.
    EXPECT_EQ(service.requestCount("wallet/getWalletMoney"), cash);
    EXPECT_EQ(bannersAsked(kGamesBanners), games);
    EXPECT_EQ(bannersAsked(kDiscoverBanners), discover);
    EXPECT_EQ(defaults().stringForKey("firstLoad"), "YES");
}

TEST_F(PanesTest, PanRulesNeedFiftyPointsAndLeadOnePaneAtATime) {
    struct Case {
        int from;
        double dx, dy;
        int to;
    };
    const Case cases[] = {
        {1, 49, 0, 1},  {1, 50, 0, 2},    {1, -50, 0, 3}, {1, 0, 50, 4},   {1, 0, -50, 5},  {1, 80, 60, 2},
        {1, 30, -60, 5}, {2, -60, 0, 1},  {2, 60, 0, 2},  {2, 0, 80, 2},   {3, 60, 0, 1},   {3, -60, 0, 3},
        {4, 0, -60, 1}, {4, 0, 60, 4},    {4, 60, 0, 4},  {5, 0, 60, 1},   {5, 0, -60, 5},  {5, 0, 49, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KLCircleViewController::stateAfterPan(c.from, c.dx, c.dy), c.to)
            << "from " << c.from << " by (" << c.dx << ", " << c.dy << ")";
    }
}

TEST_F(PanesTest, SwipesSwitchPanesAndReloadTheIncomingPaneOnce) {
    logIn();  // a member, whose wallet pane asks for the cash balance as it reloads
    start();
    auto c = circle();
    struct Step {
        pf::SwipeDirection direction;
        int state;
        const char* event;
    };
    const Step steps[] = {
        {pf::SwipeDirection::Down, 4, "menu_entertainment"}, {pf::SwipeDirection::Up, 1, "menu_home"},
        {pf::SwipeDirection::Left, 3, "menu_purse"},         {pf::SwipeDirection::Right, 1, "menu_home"},
        {pf::SwipeDirection::Up, 5, "menu_discover"},        {pf::SwipeDirection::Down, 1, "menu_home"},
        {pf::SwipeDirection::Right, 2, "menu_community"},    {pf::SwipeDirection::Left, 1, "menu_home"},
    };
    std::vector<std::string> expectedEvents{"meet_list"};  // the companions square loaded with the container
    const size_t games = bannersAsked(kGamesBanners), discover = bannersAsked(kDiscoverBanners);
    const size_t cash = service.requestCount("wallet/getWalletMoney");
    for (const auto& step : steps) {
        ASSERT_TRUE(d.swipe(step.direction));
        d.pump(KLCircleViewController::kAnimationDuration);
        EXPECT_EQ(c->state(), step.state);
        EXPECT_TRUE(d.sees(kPaneNames[step.state - 1])) << d.describe();
        expectedEvents.push_back(step.event);
        if (step.state == 4) {
            EXPECT_EQ(defaults().stringForKey("firstLoad"), "NO");
            EXPECT_EQ(bannersAsked(kGamesBanners), games + 1) << "the games pane reloads as it comes in";
        }
    }
    EXPECT_EQ(events(), expectedEvents);
    // Each pane was entered once, so each reloaded once; coming back to the centre reloads nothing.
    EXPECT_EQ(bannersAsked(kGamesBanners), games + 1);
    EXPECT_EQ(service.requestCount("wallet/getWalletMoney"), cash + 1);
    EXPECT_EQ(bannersAsked(kDiscoverBanners), discover + 1);
}

TEST_F(PanesTest, PoppingToTheMenuFromAnyScreenReturnsToTheSameContainer) {
    start();
    auto c = circle();
    c->setState(3, false);
    auto a = std::make_shared<NamedScreen>("ScreenA");
    auto b = std::make_shared<NamedScreen>("ScreenB");
    nav()->pushViewController(a, true);
    nav()->pushViewController(b, true);
    d.pump(1);
    ASSERT_EQ(stack().size(), 4u);
    EXPECT_TRUE(d.sees("ScreenB"));

    ASSERT_TRUE(Router::perform(Routes::kReturnToContainer, {.state = RootMenu::kHome, .popAnimated = true}, b));
    d.pump(1);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController"}));
    EXPECT_EQ(nav()->viewControllers()[1], c);
    EXPECT_EQ(c->state(), 1);
    EXPECT_TRUE(d.sees("HomeViewController")) << d.describe();
    EXPECT_TRUE(nav()->isNavigationBarHidden());

    // A screen in no stack asks for the main stack's container.
    nav()->pushViewController(a, false);
    d.pump(1);
    auto alone = std::make_shared<NamedScreen>("alone");
    ASSERT_TRUE(Router::perform(Routes::kReturnToContainer, {.state = RootMenu::kWallet}, alone));
    d.pump(1);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController"}));
    EXPECT_TRUE(d.sees("WalletViewController")) << d.describe();
}

TEST_F(PanesTest, AScreenAPushAskedForFollowsTheContainerOnce) {
    root->pending = std::make_shared<NamedScreen>("FromPush");
    start();
    d.pump(1);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController", "FromPush"}));
    Router::perform(Routes::kReturnToContainer, {}, nav()->topViewController());
    d.pump(1);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController"}));
}

TEST_F(PanesTest, CommunityTabsReloadTheirScreenWhenSelected) {
    service.notFound({"qa/questionList"});  // the questions tab's own list
    start();
    auto c = circle();
    auto tabs = std::dynamic_pointer_cast<KTBTabBarController>(c->viewControllerForState(KLCircleViewController::kCommunity));
    const auto& screens = tabs->childViewControllers();
    ASSERT_EQ(screens.size(), 4u);
    auto partner = std::dynamic_pointer_cast<ZQComPartnerViewController>(screens[0]);
    auto question = std::dynamic_pointer_cast<ZQComQuestionViewController>(screens[1]);
    auto share = std::dynamic_pointer_cast<ZQComShareViewController>(screens[2]);
    auto own = std::dynamic_pointer_cast<ZQPersonCenterViewController>(screens[3]);
    ASSERT_TRUE(partner && question && share && own);
    EXPECT_TRUE(own->isSelfHomePage);
    for (auto& vc : screens) {
        EXPECT_EQ(KTBTabBarControllerItem::ktb_tabBarController(*vc), tabs);
    }
    EXPECT_EQ(partner->weakLastVC.lock(), tabs);
    EXPECT_EQ(share->weakLastVC.lock(), tabs);
    EXPECT_EQ(partner->tabBarItem()->titlePositionAdjustment().y, 3);

    int shareReloads = 0, ownReloads = 0;
    share->reloadData = [&] { ++shareReloads; };
    own->reloadData = [&] { ++ownReloads; };
    c->setState(2, false);
    d.pump(0);
    EXPECT_TRUE(d.sees("ZQComPartnerViewController")) << d.describe();
    // The bar's tabs, left to right.
    std::vector<double> lefts;
    for (const char* title : {"约伴", "问答", "炫炫", "我的"}) {
        auto tab = d.find(title);
        ASSERT_TRUE(tab) << title << "\n" << d.lastError();
        lefts.push_back(tab->convertRectTo(tab->bounds(), nullptr).minX());
    }
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()) &&
                std::adjacent_find(lefts.begin(), lefts.end()) == lefts.end());

    ASSERT_TRUE(d.tap("问答")) << d.lastError();
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(tabs->selectedViewController(), question);
    EXPECT_TRUE(d.sees("ZQComQuestionViewController"));
    EXPECT_FALSE(d.sees("ZQComPartnerViewController"));
    d.pump(1);
    ASSERT_EQ(service.requestCount("qa/questionList"), 1u) << "selecting the tab asks for its first page";
    EXPECT_EQ(service.lastRequest("qa/questionList")->fields["toPage"].asString(), "0");

    service.notFound({"dt/findAllList"});
    ASSERT_TRUE(d.tap("炫炫"));
    EXPECT_FALSE(share->noRefresh);
    EXPECT_EQ(shareReloads, 1);
    ASSERT_TRUE(d.tap("我的"));
    EXPECT_EQ(ownReloads, 1);
    const size_t squarePages = service.requestCount("tripmate/searchMate");
    ASSERT_TRUE(d.tap("约伴"));
    d.pump(1);
    ASSERT_TRUE(d.tap("约伴"));
    d.pump(1);
    EXPECT_EQ(service.requestCount("tripmate/searchMate"), squarePages + 2) << "each selection asks for the first page";
    EXPECT_EQ(service.lastRequest("tripmate/searchMate")->fields["toPage"].asString(), "0");
    // Selecting by code shows the tab without the reloads of a tap.
    tabs->setSelectedIndex(1);
    d.pump(1);
    EXPECT_EQ(service.requestCount("qa/questionList"), 1u);
    EXPECT_TRUE(d.sees("ZQComQuestionViewController"));
}

TEST_F(PanesTest, CommunityBackActionPopsForMedalElseReturnsToTheHomePane) {
    service.notFound({"dt/findAllList"});  // the photo feed's own list
    start();
    auto c = circle();
    c->setState(KLCircleViewController::kCommunity, false);
    d.pump(0);
    ASSERT_TRUE(d.tap("炫炫")) << d.lastError();
    d.pump(1);

    // Not "medal": the photo feed's back arrow returns to pane 1.
    NotificationManager::shareManager()->setIsTask(std::string("8000"));
    ASSERT_TRUE(d.tap("返回首页")) << d.lastError() << d.describe();
    d.pump(KLCircleViewController::kAnimationDuration);
    EXPECT_EQ(c->state(), 1);
    EXPECT_TRUE(d.sees("HomeViewController"));
    EXPECT_EQ(NotificationManager::shareManager()->isTask(), "8000");

    // A tab bar pushed from the medal wall (as the discover pane's banners open one) pops one
    // screen and clears the reason.
    auto wall = std::make_shared<NamedScreen>("MedalWall");
    nav()->pushViewController(wall, false);
    nav()->pushViewController(Router::screen(Routes::kCommunityTabBar, {.selectedIndex = 2}), true);
    d.pump(1);
    NotificationManager::shareManager()->setIsTask(std::string("medal"));
    ASSERT_TRUE(d.tap("返回首页")) << d.lastError() << d.describe();
    d.pump(1);
    EXPECT_EQ(stack().back(), "MedalWall");
    EXPECT_EQ(NotificationManager::shareManager()->isTask(), "");
}

TEST_F(PanesTest, TabBarPushShowsTheHoldingBarAndPushesAnimated) {
    start();
    auto tabs = std::dynamic_pointer_cast<KTBTabBarController>(circle()->viewControllerForState(KLCircleViewController::kCommunity));
    auto next = std::make_shared<NamedScreen>("Detail");
    tabs->pushViewController(next);
    EXPECT_FALSE(nav()->isNavigationBarHidden());
    EXPECT_EQ(stack().back(), "Detail");
    EXPECT_TRUE(next->hidesBottomBarWhenPushed);
    d.pump(0);
    EXPECT_NE(next->appearanceState(), pf::AppearanceState::Appeared) << "pushed without animation";
    d.pump(1);
    EXPECT_TRUE(d.sees("Detail"));
}

class StartupLockTest : public PanesTest {
protected:
    // A member logged in with his password whose pattern "0124" is kept on the device; the menu's
    // fetch of the security details answers with `data` (nullptr: the connection drops).
    void keepGesture(const char* data = R"({"gesturesPassword":"PATTERN","isGesture":"0"})") {
        defaults().setString(GlobalUtils::kMemberIdKey, "M100");
        defaults().setBool("logintype", true);
        GlobalUtils::setSecret(GlobalUtils::kGesturePwdKey, StringCommon::md5("0124"));
        replyDetails(data);
    }
    void replyDetails(const char* data, const char* code = "1000") {
        if (!data) {
            service.drop("member/detailsSecurity");
            return;
        }
        std::string body = pf::replaceAll(data, "PATTERN", StringCommon::md5("0124"));
        service.reply("member/detailsSecurity",
                      json(std::string(R"({"result":{"code":")") + code + R"("},"data":)" + body + "}"));
    }
    bool locked() const { return stack().back() == "CLLockVC"; }
    int versionChecks = 0;

    // Draws a pattern on the lock's grid as a finger does: down on the first dot named (0 to 8,
    // the dots in reading order), through the others, up on the last.
    void draw(const std::string& dots) {
        std::vector<pf::Rect> grid;
        for (const auto& v : d.visibleViews()) {
            if (v->typeName() == "CLLockItemView") grid.push_back(v->convertRectTo(v->bounds(), nullptr));
        }
        ASSERT_EQ(grid.size(), 9u) << d.describe();
        std::sort(grid.begin(), grid.end(), [](const pf::Rect& a, const pf::Rect& b) {
            return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
        });
        auto finger = std::make_shared<pf::Touch>();
        for (size_t i = 0; i < dots.size(); ++i) {
            const pf::Rect& dot = grid[size_t(dots[i] - '0')];
            finger->previousWindowLocation = i == 0 ? pf::Point{dot.midX(), dot.midY()} : finger->windowLocation;
            finger->windowLocation = {dot.midX(), dot.midY()};
            finger->phase = i == 0 ? pf::TouchPhase::Began : pf::TouchPhase::Moved;
            d.window()->sendTouch(finger);
        }
        finger->phase = pf::TouchPhase::Ended;
        d.window()->sendTouch(finger);
        d.pump(0);
    }
    void SetUp() override {
        PanesTest::SetUp();
        pf::NotificationCenter::defaultCenter().addObserver(this, MenuViewController::kVersionCheckNotification,
                                                            [this](const pf::Notification&) { ++versionChecks; });
    }
    void TearDown() override {
        pf::NotificationCenter::defaultCenter().removeObserver(this);
        PanesTest::TearDown();
    }
};

// The security details fetched when the root is built decide; what earlier replies left on the
// device does not.
TEST_F(StartupLockTest, TheFreshSecurityDetailsDecideTheLock) {
    struct Case {
        const char* name;
        const char* storedIsGesture;
        const char* data;  // nullptr: the request fails
        const char* code;
        bool logintype;
        bool lock;
    };
    const Case cases[] = {
        {"pattern set and on, though stored off", "1", R"({"gesturesPassword":"PATTERN","isGesture":"0"})", "1000",
         true, true},
        {"switch as a number", "1", R"({"gesturesPassword":"PATTERN","isGesture":0})", "1000", true, true},
        {"switched off, though stored on", "0", R"({"gesturesPassword":"PATTERN","isGesture":"1"})", "1000", true,
         false},
        {"no pattern", "0", R"({"gesturesPassword":null,"isGesture":"0"})", "1000", true, false},
        {"empty pattern", "0", R"({"gesturesPassword":"","isGesture":"0"})", "1000", true, false},
        {"not logged in with the password", "0", R"({"gesturesPassword":"PATTERN","isGesture":"0"})", "1000", false,
         false},
        {"refused", "0", R"({"gesturesPassword":"PATTERN","isGesture":"0"})", "2001", true, false},
        {"failed", "0", nullptr, "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keepGesture();
        defaults().setString("isGesture", c.storedIsGesture);
        defaults().setBool("logintype", c.logintype);
        replyDetails(c.data, c.code);
        start();
        d.pump(1);
        EXPECT_EQ(locked(), c.lock) << d.describe();
    }
}

// A reply that comes after the container is up locks over it, unless the member it was for is
// no longer logged in.
TEST_F(StartupLockTest, ALateReplyLocksOverTheContainerUnlessTheMemberLeft) {
    keepGesture();
    service.delay("member/detailsSecurity", 2);
    start();
    d.pump(1);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController"}));
    d.pump(2);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController", "CLLockVC"}));

    start();
    d.pump(1);
    defaults().removeObjectForKey(GlobalUtils::kMemberIdKey);  // logged out meanwhile
    d.pump(2);
    EXPECT_FALSE(locked());
}

// A reply that is in before the menu shows waits for the container, and the lock goes over it.
TEST_F(StartupLockTest, AReplyBeforeTheMenuShowsWaitsForTheContainer) {
    keepGesture();
    auto early = std::make_shared<MenuViewController>();
    early->loadViewIfNeeded();
    d.pump(1);
    ASSERT_EQ(service.requestCount("member/detailsSecurity"), 1u);
    root->nav = std::make_shared<BaseNavigationController>(early);
    d.window()->setRootViewController(root->nav);
    d.pump(1);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController", "CLLockVC"}));
}

TEST_F(StartupLockTest, VerifiedPatternPopsTheLockAndAsksForTheVersionOncePerProcess) {
    keepGesture();
    start();
    d.pump(1);
    ASSERT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController", "CLLockVC"}));
    EXPECT_EQ(nav()->topViewController()->title(), "手势解锁");
    draw("0125");
    EXPECT_EQ(stack().size(), 3u);
    EXPECT_EQ(versionChecks, 0);
    d.pump(1);  // the wrong pattern's warning goes
    draw("0124");
    d.pump(0);
    EXPECT_EQ(stack().back(), "KLCircleViewController");
    EXPECT_EQ(versionChecks, 1);

    // A rebuilt root locks again, but the version check is not asked twice.
    start();
    d.pump(1);
    ASSERT_TRUE(locked());
    draw("0124");
    d.pump(0);
    EXPECT_EQ(stack().back(), "KLCircleViewController");
    EXPECT_EQ(versionChecks, 1);
}

TEST_F(StartupLockTest, ForgottenPatternOpensTheGestureReset) {
    keepGesture();
    start();
    d.pump(1);
    ASSERT_TRUE(locked());
    ASSERT_TRUE(d.tap(CLLockMainView::kForgetTitle)) << d.lastError() << d.describe();
    d.pump(1);
    EXPECT_FALSE(nav()->isNavigationBarHidden());
    EXPECT_TRUE(defaults().boolForKey("forgetTouchLock"));
    EXPECT_EQ(stack().back(), "PCMTouchLockSetViewController");
    EXPECT_EQ(nav()->topViewController()->title(), "重置手势密码");
    EXPECT_EQ(versionChecks, 0);
}

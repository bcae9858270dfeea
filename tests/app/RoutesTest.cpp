// The routes through which the home pane and the personal centre open other features' screens
// and act on the root.
#include "PanesFixture.h"

#include "account/CSMaskView.h"
#include "account/CSRegisterView.h"
#include "account/PCMRegisterView.h"
#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/MessagesScreens.h"
#include "base/RootRoutes.h"
#include "base/screens/AppScreens.h"
#include "base/KTBTabBarController.h"
#include "base/screens/PersonalScreens.h"
#include "core/PCMAccountModel.h"
#include "personal/PCMViewController.h"
#include "wallet/WalletViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/UserDefaults.h"
#include "widgets/EaseLoadingView.h"

TEST_F(PanesTest, ScreenRoutesMakeTheirScreensWithTheirParameters) {
    // The message centres: opened to be refreshed, the loading view stands while their task is on
    // its way.
    service.notFound({"task/toTask", "snsindex/getIndexDetail"});
    service.delay("task/toTask", 10);
    for (bool refresh : {true, false}) {
        SCOPED_TRACE(refresh);
        ScreenTest::nav->popToRootViewController(false);
        push(Router::screen(Routes::kNotificationCenter, {.isRefresh = refresh}));
        EXPECT_EQ(top()->typeName(), "PCMNotificationCenterViewController");
        EXPECT_EQ(d.sees(EaseLoadingView::kText), refresh) << d.describe();
        ScreenTest::nav->popToRootViewController(false);
        push(Router::screen(Routes::kNotificationCenterNew, {.isRefresh = refresh}));
        EXPECT_EQ(top()->typeName(), "PCMNotificationCenterNewViewController");
        EXPECT_EQ(d.sees(EaseLoadingView::kText), refresh) << d.describe();
    }
    ScreenTest::nav->popToRootViewController(false);
    EXPECT_TRUE(std::dynamic_pointer_cast<PCMViewController>(Router::screen(Routes::kPersonalCentre)));

    EXPECT_EQ(Router::screen(ScreenRoute<NoParams>{"nowhere/screen"}), nullptr);
    EXPECT_FALSE(Router::perform(ActionRoute<NoParams, NoParams>{"nowhere/action"}, {}, nullptr));
    start();
    EXPECT_FALSE(Router::push(*menu(), ScreenRoute<NoParams>{"nowhere/screen"}));
    EXPECT_TRUE(Router::push(*circle()->centerViewController(), Routes::kPersonalCentre, {}, false));
    d.pump(1);
    EXPECT_EQ(stack().back(), "PCMViewController");
}

TEST_F(PanesTest, RootRoutesActOnTheMenuOfTheAskingScreen) {
    start();
    auto home = circle()->centerViewController();
    const size_t asked = bannersAsked(kDiscoverBanners);
    ASSERT_TRUE(Router::perform(Routes::kPane, {.state = RootMenu::kDiscover, .reload = true}, home));
    d.pump(1);
    EXPECT_EQ(circle()->state(), RootMenu::kDiscover);
    EXPECT_TRUE(d.sees("Discover_RootViewController")) << d.describe();
    EXPECT_EQ(bannersAsked(kDiscoverBanners), asked + 1) << "a reload goes first, as a swipe does";
    Router::perform(Routes::kPane, {.state = RootMenu::kHome, .animated = false}, home);
    d.pump(0);
    EXPECT_EQ(circle()->state(), RootMenu::kHome);
    EXPECT_TRUE(d.sees("HomeViewController"));
    EXPECT_EQ(bannersAsked(kDiscoverBanners), asked + 1);

    auto pushed = std::make_shared<NamedScreen>("Pushed");
    nav()->pushViewController(pushed, false);
    d.pump(1);
    Router::perform(Routes::kPopToMenu, {}, pushed);
    d.pump(1);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController"}))
        << "the menu pushed its container again";

    const int builds = root->builds;
    Router::perform(Routes::kRebuildRoot, {}, nullptr);
    EXPECT_EQ(root->builds, builds + 1);
}

TEST_F(PanesTest, AccountRoutesRaiseTheSheetsAndReportTheLogin) {
    start();
    service.reply("member/login", json(R"({"result":{"code":"1000","msg":"ok"},"data":{"memberId":"M7","mobile":"13800138000"}})"));
    std::shared_ptr<PCMAccountModel> loggedIn;
    Router::perform(Contracts::kLogin, {}, circle()->centerViewController(),
                    [&loggedIn](const Contracts::LoggedIn& login) { loggedIn = login.member; });
    d.pump(1);
    ASSERT_EQ(viewsOnScreen<CSMaskView>().size(), 1u);
    ASSERT_TRUE(d.typeInto(LoginView::kPhonePlaceholder, "13800138000")) << d.lastError();
    ASSERT_TRUE(d.typeInto(LoginView::kPwdPlaceholder, "abc123")) << d.lastError();
    ASSERT_TRUE(d.tap("登录")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(loggedIn->memberId, "M7");
    EXPECT_TRUE(viewsOnScreen<CSMaskView>().empty());

    Router::perform(Contracts::kRegisterSheet, {.status = "0"}, nullptr);
    Router::perform(Contracts::kRegisterSheet, {.status = "1"}, nullptr);
    d.pump(1);
    ASSERT_EQ(viewsOnScreen<CSRegisterView>().size(), 1u);
    // The sheet of the first request: a number asks whether it may register first.
    service.reply("member/sendMobile", json(R"({"result":{"code":"2001","msg":"稍后再试"}})"));
    ASSERT_TRUE(d.typeInto(CSRegisterView::kMobilePlaceholder, "13800138000")) << d.lastError();
    ASSERT_TRUE(d.tap("获取验证码")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(service.requestCount("member/sendMobile"), 1u);

    Router::perform(Contracts::kRegistrationCard, {.number = "1024"}, nullptr);
    d.pump(0);
    EXPECT_EQ(viewsOnScreen<PCMRegisterView>().size(), 1u);
}

// The application's own screen route: a new community tab bar showing the tab asked for.
TEST_F(PanesTest, TheCommunityTabBarRouteShowsTheTabAskedFor) {
    service.notFound({"dt/findAllList"});  // the photo feed's own list
    start();
    auto bar = Router::screen(Routes::kCommunityTabBar, {.selectedIndex = 2});
    ASSERT_TRUE(bar);
    nav()->pushViewController(bar, false);
    d.pump(1);
    EXPECT_TRUE(d.sees("ZQComShareViewController")) << d.describe();
    EXPECT_FALSE(d.sees("ZQComPartnerViewController"));
    EXPECT_TRUE(d.sees("返回首页"));
}

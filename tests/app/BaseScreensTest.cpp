// The base screen, the base navigation controller and the base table cell.
#include "PanesFixture.h"

#include "widgets/BaseTableViewCell.h"
#include "base/BaseViewController.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/ui/Button.h"
#include "widgets/ProgressOverlay.h"
#include "widgets/ProgressOverlayPCM.h"
#include "support/Notices.h"

namespace {

std::shared_ptr<ProgressOverlay> findOverlay(const std::shared_ptr<pf::View>& v) {
    if (auto o = std::dynamic_pointer_cast<ProgressOverlay>(v)) return o;
    for (auto& s : v->subviews()) {
        if (auto o = findOverlay(s)) return o;
    }
    return nullptr;
}

}  // namespace

TEST_F(PanesTest, BaseScreenHasTheBackButtonAWhiteViewAndNoSwipeBack) {
    start();
    auto screen = std::make_shared<NamedScreen>("Pushed");
    nav()->setNavigationBarHidden(false);
    nav()->interactivePopGestureEnabled = true;
    nav()->pushViewController(screen, true);
    d.pump(1);
    EXPECT_FALSE(nav()->interactivePopGestureEnabled);
    EXPECT_EQ(screen->view()->backgroundColor, pf::Color::white());
    EXPECT_EQ(screen->navigationItem()->rightBarButtonItem(), nullptr);
    auto left = screen->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(left && left->customView());
    EXPECT_EQ(left->customView()->frame().size, (pf::Size{20, 20}));
    ASSERT_TRUE(d.tap(BaseViewController::kBackImage)) << d.lastError() << d.describe();
    d.pump(1);
    EXPECT_EQ(stack().back(), "KLCircleViewController");
}

TEST_F(PanesTest, NoNetworkAlertOnlyOnceTheStackHoldsMoreThanTheMenu) {
    pf::Reachability::shared()->setReachable(false);
    start();
    d.pump(1);
    // The menu's own alert; the panes load outside the stack and stay quiet.
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0]->message(), "网络连接链接异常，请检查网络设置");
    EXPECT_EQ(alerts()[0]->buttonTitles(), std::vector<std::string>{"确定"});
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);

    nav()->pushViewController(std::make_shared<NamedScreen>("Offline"), true);
    d.pump(1);
    ASSERT_EQ(alerts().size(), 1u);
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);

    pf::Reachability::shared()->setReachable(true);
    nav()->pushViewController(std::make_shared<NamedScreen>("Online"), true);
    d.pump(1);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(PanesTest, CustomAlertAndErrorOverlay) {
    auto screen = std::make_shared<NamedScreen>("S");
    d.showScreen(screen);
    d.pump(0);
    screen->customAlert("请输入手机号");
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0]->title(), "提示");
    EXPECT_EQ(alerts()[0]->message(), "请输入手机号");
    EXPECT_EQ(alerts()[0]->buttonTitles(), std::vector<std::string>{"确认"});
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);

    screen->customMBP("余额不足");
    d.pump(0);
    auto overlay = findOverlay(pf::Window::keyWindow());
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(d.sees("余额不足"));
    EXPECT_EQ(harness::noticeIcon(d, "余额不足"), ProgressOverlayPCM::kErrorIcon);
    d.pump(ProgressOverlayPCM::kNoticeDuration + 1);
    EXPECT_FALSE(d.sees("余额不足"));
}

TEST_F(PanesTest, AlertHelpersRunTheBlockWithTheTappedIndexAfterAMoment) {
    struct Case {
        bool cancelFirst;  // buttonArray form (cancel 0) or otherButtonTitles form (cancel last)
        const char* press;
        long index;
    };
    const Case cases[] = {{true, "取消", 0}, {true, "拨打", 1}, {true, "复制", 2},
                          {false, "拨打", 0}, {false, "复制", 1}, {false, "取消", 2}};
    auto screen = std::make_shared<NamedScreen>("S");
    d.showScreen(screen);
    d.pump(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cancelFirst ? "array " : "others ") + c.press);
        std::vector<long> got;
        auto block = [&got](long i) { got.push_back(i); };
        auto alert = c.cancelFirst ? screen->showAlertViewWithTitle("提示", "联系客服", {"拨打", "复制"}, "取消", block)
                                   : screen->showAlertViewWithTitle("提示", "联系客服", "取消", {"拨打", "复制"}, block);
        std::vector<std::string> expected =
            c.cancelFirst ? std::vector<std::string>{"取消", "拨打", "复制"} : std::vector<std::string>{"拨打", "复制", "取消"};
        EXPECT_EQ(alert->buttonTitles(), expected);
        ASSERT_TRUE(d.pressAlertButton(c.press));
        d.pump(0.29);
        EXPECT_TRUE(got.empty()) << "ran before 0.3 s";
        d.pump(0.02);
        EXPECT_EQ(got, std::vector<long>{c.index});
        d.pump(1);
        EXPECT_EQ(got.size(), 1u);
    }
    // Without titles or block: a single button that only closes the alert.
    auto plain = screen->showAlertViewWithTitle("提示", "已复制", "", {}, nullptr);
    EXPECT_EQ(plain->numberOfButtons(), 1);
    ASSERT_TRUE(d.pressAlertButton(plain->buttonTitleAtIndex(0)));
    d.pump(1);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(PanesTest, AlertBlockOfAReleasedScreenDoesNotRun) {
    int runs = 0;
    {
        auto screen = std::make_shared<NamedScreen>("S");
        screen->loadViewIfNeeded();
        screen->showAlertViewWithTitle("", "m", {}, "确定", [&runs](long) { ++runs; });
    }
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_EQ(runs, 0);
}

// Flows that raise the same alert (two screens, or two requests of one screen) all go on: one
// alert shows, and the tap on it runs each flow's block once with the button's index. A block
// belongs to its own alert: one dismissed without a tap never runs on a later alert's tap.
TEST_F(PanesTest, FlowsThatRaiseTheSameAlertEachRunTheirBlock) {
    auto first = std::make_shared<NamedScreen>("First");
    auto second = std::make_shared<NamedScreen>("Second");
    d.showScreen(first);
    d.pump(0);
    second->loadViewIfNeeded();
    std::vector<std::string> ran;
    const auto raise = [&](NamedScreen& screen, const std::string& flow) {
        return screen.showAlertViewWithTitle("提示", "请求失败", "确定", {"重试"},
                                             [&ran, flow](long i) { ran.push_back(flow + " " + std::to_string(i)); });
    };
    raise(*first, "first");
    raise(*second, "second");
    raise(*first, "first again");
    ASSERT_EQ(alerts().size(), 1u);
    ASSERT_TRUE(d.pressAlertButton("重试"));
    d.pump(0.29);
    EXPECT_TRUE(ran.empty()) << "ran before 0.3 s";
    d.pump(0.02);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 0", "second 0", "first again 0"}));
    d.pump(1);
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_TRUE(alerts().empty());

    ran.clear();
    auto dropped = raise(*first, "dropped");
    dropped->dismiss(1, false);
    d.pump(1);
    first->showAlertViewWithTitle("提示", "已复制", "确定", {}, nullptr);
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_TRUE(ran.empty()) << "a block runs for its own alert only";
}

TEST_F(PanesTest, ScreenFromAPushShowsTheBarOnEveryAppearance) {
    start();
    auto screen = std::make_shared<NamedScreen>("FromPush");
    screen->setIsFromNotification(true);
    nav()->pushViewController(screen, true);
    d.pump(1);
    EXPECT_FALSE(nav()->isNavigationBarHidden());
    nav()->setNavigationBarHidden(true);
    nav()->pushViewController(std::make_shared<NamedScreen>("Next"), false);
    d.pump(0);
    nav()->popViewController(false);
    d.pump(0);
    EXPECT_FALSE(nav()->isNavigationBarHidden());
}

TEST_F(PanesTest, StatusBarFlagTakesTheNavigationBarUpToTheTopAndBack) {
    start();
    auto screen = std::make_shared<NamedScreen>("S");
    nav()->setNavigationBarHidden(false);
    nav()->pushViewController(screen, false);
    d.pump(1);
    // Where the bar's back arrow stands on the screen.
    auto arrowTop = [&] {
        auto arrow = d.find(BaseViewController::kBackImage);
        return arrow ? arrow->convertRectTo(arrow->bounds(), nullptr).minY() : -1.0;
    };
    // The flag as the navigation takes it at its next layout (the system's appearance update).
    auto setHidden = [&](bool hidden) {
        screen->setStatusBarHiden(hidden);
        nav()->view()->setNeedsLayout();
        d.pump(1);
    };
    const double belowStatusBar = arrowTop();
    ASSERT_GT(belowStatusBar, pf::NavigationBar::kStatusBarHeight) << d.describe();
    setHidden(false);
    EXPECT_EQ(arrowTop(), belowStatusBar);
    setHidden(true);
    setHidden(true);
    EXPECT_TRUE(screen->prefersStatusBarHidden());
    EXPECT_EQ(arrowTop(), belowStatusBar - pf::NavigationBar::kStatusBarHeight) << d.describe();
    setHidden(false);
    EXPECT_EQ(arrowTop(), belowStatusBar);
}

TEST_F(PanesTest, BaseNavigationHidesTheBottomBarForEveryPushedScreenButTheFirst) {
    auto first = std::make_shared<NamedScreen>("First");
    auto nav = std::make_shared<BaseNavigationController>();
    nav->pushViewController(first, false);
    auto second = std::make_shared<NamedScreen>("Second");
    nav->pushViewController(second, false);
    EXPECT_FALSE(first->hidesBottomBarWhenPushed);
    EXPECT_TRUE(second->hidesBottomBarWhenPushed);
    EXPECT_FALSE(nav->interactivePopGestureEnabled);
    EXPECT_EQ(nav->supportedInterfaceOrientations(), pf::InterfaceOrientationMask::Portrait);
}

TEST_F(PanesTest, BaseCellGetsANewGreyBackgroundOnEverySelectionChange) {
    auto cell = std::make_shared<BaseTableViewCell>();
    cell->setFrame({0, 0, 320, 44});
    cell->setSelected(true);
    auto first = cell->selectedBackgroundView();
    ASSERT_TRUE(first);
    EXPECT_TRUE(cell->isSelected());
    EXPECT_EQ(first->frame(), (pf::Rect{0, 0, 320, 44}));
    EXPECT_EQ(first->backgroundColor, pf::Color::rgb255(226, 226, 226));
    cell->setFrame({0, 0, 375, 60});
    cell->setSelected(false);
    EXPECT_FALSE(cell->isSelected());
    ASSERT_NE(cell->selectedBackgroundView(), first);
    EXPECT_EQ(cell->selectedBackgroundView()->frame(), (pf::Rect{0, 0, 375, 60}));
}

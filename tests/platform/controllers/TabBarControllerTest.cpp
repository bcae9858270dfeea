#include "ControllerFixture.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pf::testing {
namespace {

class TabDelegate : public TabBarControllerDelegate {
public:
    bool allow = true;
    bool shouldSelectViewController(TabBarController&, ViewController& vc) override {
        record("should(" + vc.title() + ")");
        return allow;
    }
    void didSelectViewController(TabBarController&, ViewController& vc) override {
        record("didSelect(" + vc.title() + ")");
    }
};

class TabBarTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        home = std::make_shared<RecordingScreen>("首页");
        nav = std::make_shared<NavigationController>(home);
        nav->setTitle("首页");
        mine = std::make_shared<RecordingScreen>("我的");
        tab = std::make_shared<TabBarController>();
        tab->setViewControllers({nav, mine});
        tab->delegate = delegate;
        showRoot(tab);
        takeLog();
    }
    std::shared_ptr<RecordingScreen> home, mine;
    std::shared_ptr<NavigationController> nav;
    std::shared_ptr<TabBarController> tab;
    std::shared_ptr<TabDelegate> delegate = std::make_shared<TabDelegate>();
};

TEST_F(TabBarTest, TabBarShowsOneButtonPerScreenWithItsTitle) {
    auto bar = tab->tabBar();
    EXPECT_EQ(bar->frame(), Rect(0, 667 - 49, 375, 49));
    ASSERT_EQ(bar->itemButtons().size(), 2u);
    EXPECT_EQ(bar->itemButtons()[0]->displayText(), "首页");
    EXPECT_TRUE(findByText(bar, "我的", "Button"));
    EXPECT_TRUE(bar->itemButtons()[0]->isSelected());
    mine->tabBarItem()->setBadgeValue("3");  // item changes show at once
    ASSERT_TRUE(bar->badgeLabel(1));
    EXPECT_EQ(bar->badgeLabel(1)->text(), "3");
    EXPECT_EQ(tab->selectedViewController(), nav);
    EXPECT_EQ(home->tabBarController(), tab);
    // The titles read on the bar, and the selected tab's stands apart from the others'.
    for (size_t i = 0; i < 2; ++i) {
        const Color title = bar->itemButtons()[i]->currentTitleColor();
        EXPECT_GE(contrastRatio(title, bar->backgroundColor), 4.5) << i;
    }
    EXPECT_NE(bar->itemButtons()[0]->currentTitleColor(), bar->itemButtons()[1]->currentTitleColor());
}

TEST_F(TabBarTest, SwitchingSendsAppearanceCallbacksAndAsksTheDelegateOnTaps) {
    struct Case {
        const char* how;
        bool allow;
        long expectedIndex;
        const char* log;
    } cases[] = {
        {"tap", true, 1, "should(我的) 我的.load 首页.willDis 我的.willApp 首页.didDis 我的.didApp didSelect(我的)"},
        {"tap", false, 0, "should(我的)"},
        {"code", true, 1, "首页.willDis 我的.willApp 首页.didDis 我的.didApp"},  // code asks no delegate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.allow ? " allowed" : " refused"));
        tab->setSelectedIndex(0);
        takeLog();
        delegate->allow = c.allow;
        if (std::string(c.how) == "tap") {
            tab->tabBar()->itemButtons()[1]->sendActionsForControlEvents(ControlEvents::TouchUpInside);
        } else {
            tab->setSelectedIndex(1);
        }
        EXPECT_EQ(takeLog(), c.log);
        EXPECT_EQ(tab->selectedIndex(), c.expectedIndex);
        EXPECT_EQ(tab->tabBar()->selectedIndex(), c.expectedIndex);
        auto shown = tab->selectedViewController()->view();
        EXPECT_EQ(shown->superview(), tab->view());
        EXPECT_EQ(tab->view()->subviews().size(), 2u);  // the selected screen and the bar
    }
}

TEST_F(TabBarTest, PushedScreenThatHidesTheBottomBar) {
    auto detail = std::make_shared<RecordingScreen>("详情");
    detail->hidesBottomBarWhenPushed = true;
    detail->edgesForExtendedLayout = RectEdge::None;
    home->edgesForExtendedLayout = RectEdge::None;
    nav->layoutContent();
    EXPECT_EQ(home->view()->frame(), Rect(0, 64, 375, 667 - 64 - 49));  // between the bars
    nav->pushViewController(detail, false);
    EXPECT_TRUE(tab->tabBar()->hidden);
    EXPECT_EQ(detail->view()->frame(), Rect(0, 64, 375, 667 - 64));
    RunLoop::main().settle();
    // Tapping the selected tab pops its stack to the root, which shows the bar again.
    tab->tapTab(0);
    RunLoop::main().pump(1);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_FALSE(tab->tabBar()->hidden);
}

TEST_F(TabBarTest, ReplacingTheScreensKeepsTheSelectedOne) {
    tab->setSelectedIndex(1);
    auto extra = std::make_shared<RecordingScreen>("约伴");
    takeLog();
    tab->setViewControllers({extra, mine, nav});
    EXPECT_EQ(tab->selectedViewController(), mine);
    EXPECT_EQ(tab->selectedIndex(), 1);
    EXPECT_EQ(takeLog(), "");
    EXPECT_EQ(tab->tabBar()->itemButtons()[0]->displayText(), "约伴");
    tab->setViewControllers({extra});  // the selected screen leaves: the first one shows
    EXPECT_EQ(takeLog(), "我的.willDis 我的.didDis 约伴.load 约伴.willApp 约伴.didApp");
    EXPECT_EQ(mine->parentViewController(), nullptr);
    EXPECT_EQ(tab->selectedViewController(), extra);
}

}  // namespace
}  // namespace pf::testing

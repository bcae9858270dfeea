// The all-services grid: what each icon opens, its title, its group titles by screen and system,
// and its row heights.
#include "ChannelFixture.h"

#include "base/Router.h"
#include "base/screens/HomeScreens.h"
#include "home/discover/TotalServeViewController.h"
#include "platform/ui/Label.h"

namespace {

using channels::ChannelTest;

class TotalServeTest : public ChannelTest {
protected:
    // The grid pushed by its route over the opener, the bar hidden as the wallet pane has it.
    std::shared_ptr<pf::ViewController> open() {
        nav->popToRootViewController(false);
        nav->setNavigationBarHidden(true, false);
        Router::push(*opener, Routes::kTotalServe, {}, false);
        d.pump(1);
        return top();
    }
};

TEST_F(TotalServeTest, EachIconOpensItsScreen) {
    harness::logIn("M1");
    // What the message feed, the vouchers and the order list ask for on their own.
    service.notFound({"task/toTask", "coupon/list.json", "commonOrder/orderList"});
    const std::string slot = "时来运转 " + BannerPushManager::slotGameAddress("M1");
    struct Case {
        const char* icon;
        std::string opens;
    } cases[] = {
        {"机票", "TRFlightSearchViewController"},
        {"酒店", "HotelMainViewController"},
        {"钱包", "wallet push=1"},
        {"我的订单", "orders 1 我的订单"},
        {"代金券", "ZQCoponViewController"},
        {"我的信使", "PCMNotificationCenterViewController"},
        {"充值", "top-up 0"},
        {"抽奖", "hall 0"},
        {"积分时时乐", "hall 1"},
        {"时来运转", slot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        auto grid = open();
        EXPECT_EQ(grid->title(), "全部服务");
        ASSERT_TRUE(d.tap(c.icon)) << d.lastError();
        d.pump(1);
        EXPECT_EQ(opened(), c.opens);
        EXPECT_EQ(nav->viewControllers().size(), 3u);
        EXPECT_EQ(grid->title(), "");
        // The wallet is pushed with the navigation bar made visible.
        if (c.opens == "wallet push=1") {
            EXPECT_FALSE(nav->isNavigationBarHidden());
        }
    }
}

TEST(TotalServeLayout, GroupTitlesFollowTheScreenAndTheSystemAndConvenienceIsTwiceAsHigh) {
    struct Case {
        pf::DeviceProfile device;
        const char* system;
        double size;
    } cases[] = {
        {pf::DeviceProfile::Screen375x667, "9.0", 15}, {pf::DeviceProfile::Screen375x667, "8.4", 16},
        {pf::DeviceProfile::Screen320x568, "9.0", 13}, {pf::DeviceProfile::Screen320x568, "8.4", 14},
        {pf::DeviceProfile::Screen414x736, "9.0", 16}, {pf::DeviceProfile::Screen414x736, "8.4", 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(pf::format("font %.0f, system %s", c.size, c.system));
        pf::ScreenDriver::Options options;
        options.device = c.device;
        pf::ScreenDriver d(options);
        pf::Device::current().systemVersion = c.system;
        auto grid = std::make_shared<TotalServeViewController>();
        d.showScreen(grid);
        d.pump(0.5);
        const double W = d.window()->bounds().width();
        for (const char* group : {"购物", "便捷", "娱乐"}) {
            auto title = d.findAs<pf::Label>(group);
            ASSERT_TRUE(title) << group;
            EXPECT_EQ(title->font().size, c.size);
            EXPECT_TRUE(title->font().bold);
        }
        const auto rowHeight = [&](double design) { return W / 320 * design + 35; };
        auto cells = viewsOnScreen<TotalServeCell>();
        ASSERT_EQ(cells.size(), 3u);
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a->frame().y() < b->frame().y(); });
        EXPECT_DOUBLE_EQ(cells[0]->frame().height(), rowHeight(80));
        EXPECT_DOUBLE_EQ(cells[1]->frame().height(), rowHeight(160));
        EXPECT_DOUBLE_EQ(cells[2]->frame().height(), rowHeight(80));
    }
}

}  // namespace

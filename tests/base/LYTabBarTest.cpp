#include <gtest/gtest.h>

#include "base/LYTabBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"
#include "platform/automation/ScreenDriver.h"

namespace {

struct Recorder : LYTabBarDelegate {
    std::vector<long> indexes;
    void tabBar(LYTabBar&, long index) override { indexes.push_back(index); }
};

TEST(LYTabBar, LaysOutTagsAndReportsTaps) {
    pf::ScreenDriver d;
    auto recorder = std::make_shared<Recorder>();
    auto bar = LYTabBar::create(pf::Rect(0, 567, 375, 100));
    bar->setDelegate(recorder);
    d.window()->addSubview(bar);
    for (auto title : {"订单", "钱包管理", "钱包充值", "全部服务"}) bar->addButtonWithImage("x", "x", title);
    d.pump(0);

    // The first button reports itself while its tag is still 0.
    EXPECT_EQ(recorder->indexes, std::vector<long>{0});
    const char* const titles[] = {"订单", "钱包管理", "钱包充值", "全部服务"};
    std::vector<std::shared_ptr<pf::Button>> buttons;
    for (size_t i = 0; i < 4; ++i) {
        auto button = d.findAs<pf::Button>(titles[i]);
        ASSERT_TRUE(button) << titles[i] << "\n" << d.describe();
        EXPECT_EQ(button->tag, 10000 + long(i));
        EXPECT_EQ(button->frame(), pf::Rect(93.75 * double(i), 15, 93.75, 85));
        buttons.push_back(button);
    }

    ASSERT_TRUE(d.tap("钱包充值")) << d.lastError();
    EXPECT_EQ(recorder->indexes, (std::vector<long>{0, 10002}));
    EXPECT_TRUE(buttons[2]->isSelected());
    EXPECT_FALSE(buttons[0]->isSelected());
}

}  // namespace

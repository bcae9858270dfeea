#include <gtest/gtest.h>

#include "widgets/NoticeCommon.h"
#include "platform/ui/Window.h"
#include "platform/automation/ScreenDriver.h"

namespace {

TEST(NoticeCommon, NoticesQueueFirstInFirstOutEachForOneSecond) {
    pf::ScreenDriver d;
    auto appWindow = pf::Window::keyWindow();
    NoticeCommon::showStatusBarSuccessStr("已保存");
    NoticeCommon::showStatusBarSuccessStr("已复制");
    d.pump(0);
    EXPECT_TRUE(d.sees("已保存"));
    EXPECT_FALSE(d.sees("已复制"));
    EXPECT_EQ(pf::Window::keyWindow(), appWindow);  // the notice never takes the key

    d.pump(0.9);
    EXPECT_EQ(NoticeCommon::statusBarText(), "已保存");
    d.pump(0.2);
    EXPECT_EQ(NoticeCommon::statusBarText(), "已复制");
    EXPECT_FALSE(d.sees("已保存"));
    d.pump(1.0);
    EXPECT_EQ(NoticeCommon::statusBarText(), "");
    EXPECT_TRUE(NoticeCommon::pendingStatusBarTexts().empty());
}

TEST(NoticeCommon, TipShowsItsTextForOneSecondAndEmptyTextShowsNothing) {
    pf::ScreenDriver d;
    NoticeCommon::showHudTipStr("");
    d.pump(0);
    EXPECT_EQ(d.describe().find("ProgressOverlay"), std::string::npos) << d.describe();

    NoticeCommon::showHudTipStr("已提交");
    d.pump(0.9);
    EXPECT_TRUE(d.sees("已提交")) << d.describe();
    d.pump(0.5);  // hidden after 1.0 s, then faded out
    EXPECT_FALSE(d.sees("已提交")) << d.describe();
}

}  // namespace

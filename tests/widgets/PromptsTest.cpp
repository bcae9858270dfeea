#include <gtest/gtest.h>

#include "KitFixture.h"
#include "core/DisplayHelpers.h"
#include "platform/foundation/Dispatch.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "widgets/LotteryAlertView.h"
#include "widgets/ZQCommitNotiMaskView.h"

namespace {

using PromptsTest = KitFixture;

TEST_F(PromptsTest, LotteryPromptShowsItsPictureTitleMessageAndButtons) {
    auto prompt = LotteryAlertView::create("积分不足", "取消", "去赚积分");
    window()->addSubview(prompt);
    pump();
    int step = DisplayHelpers::fontStepForScreen();
    EXPECT_EQ(prompt->frame(), window()->bounds());
    const auto inWindow = [](const std::shared_ptr<pf::View>& v) { return v->convertRectTo(v->bounds(), nullptr); };
    auto card = driver->find("tanchuang1");
    auto title = driver->findAs<pf::Label>("提示");
    auto message = driver->findAs<pf::Label>("积分不足");
    ASSERT_TRUE(card && title && message) << driver->describe();
    EXPECT_EQ(title->textColor(), pf::Color::white());
    EXPECT_EQ(title->font(), pf::Font::boldSystem(19 + step));
    EXPECT_EQ(message->font(), pf::Font::system(13 + step));
    // The two buttons share the bottom of the picture, half its width each.
    const pf::Rect picture = inWindow(card);
    auto left = driver->findAs<pf::Button>("取消");
    auto right = driver->findAs<pf::Button>("去赚积分");
    ASSERT_TRUE(left && right);
    for (const auto& button : {left, right}) {
        EXPECT_EQ(inWindow(button).width(), picture.width() / 2);
        EXPECT_EQ(inWindow(button).maxY(), picture.maxY());
        EXPECT_EQ(button->titleLabel()->font(), pf::Font::boldSystem(19 + step));
    }
    EXPECT_EQ(inWindow(left).minX(), picture.minX());
    EXPECT_EQ(inWindow(right).minX(), picture.midX());
    auto close = driver->findAs<pf::Button>("关闭");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->currentImage(), pf::Image::named("updel"));
    // The close button sits in the picture's top right corner, clear of the title's words.
    const pf::Rect cross = inWindow(close);
    EXPECT_EQ(cross.intersection(picture), cross) << "the × lies on the picture";
    EXPECT_EQ(cross.maxX(), picture.maxX());
    EXPECT_EQ(cross.minY(), picture.minY());
    const double words = pf::TextMetrics::current().measure(title->text(), title->font()).width;
    EXPECT_LT(picture.midX() + words / 2, cross.minX());
}

TEST_F(PromptsTest, LotteryPromptClosesOnEveryWayOutAndRunsOnlyTheTappedButtonsBlock) {
    const struct {
        const char* name;
        bool leftBlock;
        std::function<bool(pf::ScreenDriver&)> act;
        std::vector<std::string> ran;
    } cases[] = {
        {"left", true, [](pf::ScreenDriver& d) { return d.tap("取消"); }, {"left"}},
        {"right", true, [](pf::ScreenDriver& d) { return d.tap("去赚积分"); }, {"right"}},
        {"left without a block", false, [](pf::ScreenDriver& d) { return d.tap("取消"); }, {}},
        {"close", true, [](pf::ScreenDriver& d) { return d.tap("关闭"); }, {}},
        {"backdrop", true, [](pf::ScreenDriver& d) { return d.tapAt({20, 20}); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> ran;
        auto prompt = LotteryAlertView::create("积分不足", "取消", "去赚积分");
        if (c.leftBlock) prompt->setLeftButtonClick([&] { ran.push_back("left"); });
        prompt->setRightButtonClick([&] { ran.push_back("right"); });
        window()->addSubview(prompt);
        pump();
        ASSERT_TRUE(c.act(*driver));
        pump(0.5);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(prompt->superview(), nullptr);
        EXPECT_FALSE(driver->sees("积分不足"));
    }
}

TEST_F(PromptsTest, LotteryPromptTapOnTheCardKeepsIt) {
    auto prompt = LotteryAlertView::create("积分不足", "取消", "去赚积分");
    window()->addSubview(prompt);
    pump();
    ASSERT_TRUE(driver->tap("提示"));
    pump(0.5);
    EXPECT_EQ(prompt->superview(), window());
}

TEST_F(PromptsTest, NoticeShowsTitleAndConfirmTextAndIgnoresTapsOnThePicture) {
    auto notice = ZQCommitNotiMaskView::commitNotiMaskViewWithFrame(window()->bounds(), "提交成功", "我知道了");
    window()->addSubview(notice);
    pump();
    EXPECT_TRUE(driver->sees("small_monkey_bg"));
    EXPECT_TRUE(driver->sees("提交成功"));
    auto confirm = driver->findAs<pf::Button>("我知道了");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->currentTitleColor(), pf::Color::hex(0xfd3760));
    ASSERT_TRUE(driver->tap("提交成功"));
    pump(1);
    EXPECT_EQ(notice->superview(), window());
    EXPECT_TRUE(driver->sees("提交成功")) << "not fading out";
}

TEST_F(PromptsTest, NoticeDismissesOnceHoweverOftenAsked) {
    const struct {
        const char* name;
        std::function<bool(pf::ScreenDriver&)> act;
    } ways[] = {
        {"background", [](pf::ScreenDriver& d) { return d.tapAt({20, 20}); }},
        {"confirm", [](pf::ScreenDriver& d) { return d.tap("我知道了"); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        int runs = 0;
        auto notice =
            ZQCommitNotiMaskView::commitNotiMaskViewWithFrame(window()->bounds(), "提交成功", "我知道了");
        notice->didClickedMaskView([&runs] { ++runs; });
        window()->addSubview(notice);
        pump();
        std::weak_ptr<ZQCommitNotiMaskView> weak = notice;
        pf::dispatchAfter(0.1, [weak] {  // a timed dismissal racing the tap
            if (auto n = weak.lock()) n->dismissMaskView();
        });
        ASSERT_TRUE(way.act(*driver));
        notice->dismissMaskView();
        EXPECT_EQ(notice->alpha, 0);
        pump(0.2);
        EXPECT_EQ(runs, 0);  // still fading
        pump(0.1);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(notice->superview(), nullptr);
        notice->dismissMaskView();
        pump(1);
        EXPECT_EQ(runs, 1);
    }
}

}  // namespace

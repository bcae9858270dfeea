#include "OverlayFixture.h"
#include "core/DisplayHelpers.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/EaseBlankPageView.h"
#include "widgets/ViewLoading.h"

namespace {

using BlankPageTest = OverlayFixture;
using Form = EaseBlankPageView::Form;

// A page configured again on the same view is the same page with the new kind's text; a kind
// without its own text (8, 31, -1) shows the general one.
TEST_F(BlankPageTest, EachKindShowsItsTextOnTheOnePageOfTheView) {
    const std::pair<long, const char*> kinds[] = {
        {0, "暂无收货地址"},
        {11, "当日航班已售罄，请选择其它日期"},
        {30, "暂无炫炫消息"},
        {8, "暂无查询数据"},
        {31, "暂无查询数据"},
        {-1, "暂无查询数据"},
        {5, "暂无机票订单"},
    };
    auto host = addView({0, 64, 375, 603});
    std::shared_ptr<EaseBlankPageView> first;
    for (const auto& [kind, text] : kinds) {
        SCOPED_TRACE(kind);
        ViewLoading::configBlankPage(host, kind, false, false, [] { FAIL() << "no button in the empty form"; });
        auto page = ViewLoading::blankPageView(host);
        ASSERT_TRUE(page);
        if (!first) first = page;
        EXPECT_EQ(page, first) << "one page per view, configured again";
        EXPECT_EQ(page->form(), Form::Empty);
        EXPECT_TRUE(driver.within(page).sees(text));
        EXPECT_TRUE(driver.sees(EaseBlankPageView::kPictureName));
        EXPECT_FALSE(driver.sees("重新加载"));
    }
    auto tip = driver.findAs<pf::Label>("暂无机票订单");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->font(), pf::Font::system(17));
    EXPECT_EQ(tip->textColor(), pf::Color::lightGray());
    EXPECT_EQ(tip->textAlignment(), pf::TextAlignment::Center);
    EXPECT_EQ(subviewsOf<EaseBlankPageView>(*host).size(), 1u);
}

TEST_F(BlankPageTest, ErrorFormReloadRemovesThePageAndRunsTheBlockLater) {
    auto host = addView({0, 64, 375, 603});
    int reloads = 0;
    ViewLoading::configBlankPage(host, 0, false, true, [&reloads] { ++reloads; });
    auto page = ViewLoading::blankPageView(host);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->form(), Form::Error);
    EXPECT_TRUE(driver.sees("网络连接异常,请检查网络设置"));
    EXPECT_TRUE(driver.sees("blankpage_image_loadFail"));
    auto button = driver.findAs<pf::Button>("重新加载");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isDescendantOf(page.get()));
    EXPECT_EQ(button->currentTitleColor(), pf::Color::white());
    EXPECT_EQ(button->backgroundColor, pf::Color::rgb255(240, 60, 70));
    EXPECT_EQ(button->layer().cornerRadius, 5);
    EXPECT_EQ(button->titleLabel()->font(), pf::Font::boldSystem(18 + DisplayHelpers::fontStepForScreen()));

    ASSERT_TRUE(driver.tap("重新加载"));
    EXPECT_EQ(ViewLoading::blankPageView(host), nullptr);
    EXPECT_EQ(page->superview(), nullptr);
    EXPECT_FALSE(driver.sees("网络连接异常,请检查网络设置"));
    driver.pump(EaseBlankPageView::kReloadDelay - 0.01);
    EXPECT_EQ(reloads, 0);
    driver.pump(0.02);
    EXPECT_EQ(reloads, 1);

    // The reload may show the loading view at once: the page no longer stands in the way.
    ViewLoading::beginLoading(host);
    EXPECT_TRUE(ViewLoading::loadingView(host));
}

TEST_F(BlankPageTest, PageTakesTheLastScrollViewOrTheAreaBelowTheBar) {
    struct Case {
        const char* name;
        pf::Rect host;
        std::vector<pf::Rect> scrollViews;
        pf::Rect expected;
    };
    const Case cases[] = {
        {"screen tall", {0, 0, 375, 667}, {}, {0, 64, 375, 603}},
        {"shorter", {0, 64, 375, 603}, {}, {0, 0, 375, 603}},
        {"small", {20, 30, 200, 100}, {}, {0, 0, 200, 100}},
        {"last scroll view", {0, 0, 375, 667}, {{0, 0, 375, 100}, {0, 150, 375, 517}}, {0, 150, 375, 517}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto host = addView(c.host);
        for (const auto& frame : c.scrollViews) host->addSubview(std::make_shared<pf::ScrollView>(frame));
        host->addSubview(std::make_shared<pf::View>(pf::Rect(0, 0, 50, 50)));
        ViewLoading::configBlankPage(host, 20, false, false, nullptr);
        auto page = ViewLoading::blankPageView(host);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->frame(), c.expected);
        EXPECT_EQ(host->subviews().back(), page) << "on top of the view";
        host->removeFromSuperview();
    }
}

TEST_F(BlankPageTest, HasDataRemovesAndForgetsThePage) {
    auto host = addView({0, 64, 375, 603});
    ViewLoading::configBlankPage(host, 22, false, false, nullptr);
    auto page = ViewLoading::blankPageView(host);
    ViewLoading::configBlankPage(host, 22, true, false, nullptr);
    EXPECT_EQ(ViewLoading::blankPageView(host), nullptr);
    EXPECT_EQ(page->superview(), nullptr);
    EXPECT_FALSE(driver.sees("暂无评论"));
    ViewLoading::configBlankPage(host, 22, true, false, nullptr);  // nothing shown: nothing happens

    // An error page turned back into an empty page loses its button.
    ViewLoading::configBlankPage(host, 22, false, true, [] {});
    EXPECT_TRUE(driver.sees("重新加载"));
    ViewLoading::configBlankPage(host, 22, false, false, nullptr);
    EXPECT_FALSE(driver.sees("重新加载"));
    EXPECT_TRUE(driver.sees("暂无评论"));
}

TEST_F(BlankPageTest, LoginPageReplacesAnErrorPageAndRunsItsBlock) {
    auto host = addView({0, 64, 375, 603});
    ViewLoading::configBlankPage(host, 0, false, true, [] { FAIL() << "the error page was replaced"; });
    int logins = 0;
    ViewLoading::configWithisLogin(host, false, [&logins] { ++logins; });
    auto page = ViewLoading::blankPageView(host);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->form(), Form::Login);
    EXPECT_EQ(subviewsOf<EaseBlankPageView>(*host).size(), 1u);
    EXPECT_TRUE(driver.sees("您还未登录"));
    EXPECT_FALSE(driver.sees("网络连接异常,请检查网络设置"));
    EXPECT_FALSE(driver.sees("重新加载"));

    // A second request while it is shown changes nothing.
    ViewLoading::configWithisLogin(host, false, [] { FAIL() << "the first block stays"; });
    EXPECT_EQ(ViewLoading::blankPageView(host), page);

    ASSERT_TRUE(driver.tap("请登录后查看"));
    driver.pump(1);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(ViewLoading::blankPageView(host), page) << "the page stays until the screen removes it";

    ViewLoading::configWithisLogin(host, true, nullptr);
    EXPECT_EQ(ViewLoading::blankPageView(host), nullptr);
    EXPECT_FALSE(driver.sees("您还未登录"));
}

TEST_F(BlankPageTest, LoggingInLeavesABlankPageOfAnotherForm) {
    auto host = addView({0, 64, 375, 603});
    ViewLoading::configBlankPage(host, 16, false, false, nullptr);
    ViewLoading::configWithisLogin(host, true, nullptr);
    EXPECT_TRUE(driver.sees("暂无反馈信息"));
}

}  // namespace

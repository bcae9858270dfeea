#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "OverlayFixture.h"
#include "platform/draw/Snapshot.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/EaseBlankPageView.h"
#include "widgets/EaseLoadingView.h"
#include "widgets/ViewLoading.h"

namespace {

using LoadingViewTest = OverlayFixture;

// Where the loading view draws its ring: the box of the pixels in the ring's red (240, 60, 70),
// in the view's points; empty when none are drawn.
pf::Rect drawnRing(const EaseLoadingView& loading) {
    const pf::Bitmap drawn = pf::drawView(loading, 1);
    int minX = drawn.width, minY = drawn.height, maxX = -1, maxY = -1;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            const uint32_t p = drawn.pixel(x, y);
            if (std::abs(int(p >> 24) - 240) > 30 || std::abs(int((p >> 16) & 0xFF) - 60) > 60 ||
                std::abs(int((p >> 8) & 0xFF) - 70) > 60) {
                continue;
            }
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};
    return pf::Rect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

TEST_F(LoadingViewTest, CoversTheViewBelowTheBarWhenScreenTall) {
    struct Case {
        pf::Rect host;
        pf::Rect expected;
    };
    const Case cases[] = {
        {{0, 0, 375, 667}, {0, 64, 375, 603}},  // as tall as the screen: the bar's 64 points stay free
        {{0, 64, 375, 603}, {0, 0, 375, 603}},
        {{10, 100, 300, 200}, {0, 0, 300, 200}},
    };
    for (const auto& c : cases) {
        auto host = addView(c.host);
        host->addSubview(std::make_shared<pf::View>(pf::Rect(0, 0, 10, 10)));
        ViewLoading::beginLoading(host);
        auto loading = ViewLoading::loadingView(host);
        ASSERT_TRUE(loading);
        EXPECT_EQ(loading->frame(), c.expected);
        EXPECT_EQ(host->subviews().back(), loading) << "on top of the view";
        EXPECT_TRUE(loading->isLoading());
        host->removeFromSuperview();
    }
}

TEST_F(LoadingViewTest, ShowsTheMascotAndTextWhileTurning) {
    auto host = addView({0, 64, 375, 603});
    ViewLoading::beginLoading(host);
    driver.pump(0);
    EXPECT_TRUE(driver.sees("努力加载中..."));
    EXPECT_TRUE(driver.sees("loading_centerMonkey"));
    auto loading = ViewLoading::loadingView(host);
    // The mascot sits inside the ring, as drawn, and the text below it.
    const pf::Rect ring = drawnRing(*loading);
    EXPECT_NEAR(ring.width(), 60, 1);
    EXPECT_NEAR(ring.height(), 60, 1);
    auto mascot = driver.find("loading_centerMonkey");
    auto text = driver.find("努力加载中...");
    ASSERT_TRUE(mascot && text);
    const pf::Rect picture = mascot->convertRectTo(mascot->bounds(), loading.get());
    EXPECT_NEAR(picture.midX(), ring.midX(), 0.5);
    EXPECT_NEAR(picture.midY(), ring.midY(), 0.5);
    EXPECT_LE(ring.maxY(), text->convertRectTo(text->bounds(), loading.get()).minY());
}

TEST_F(LoadingViewTest, EndLoadingFadesOutAndTheViewKeepsItsLoadingView) {
    auto host = addView({0, 64, 375, 603});
    EXPECT_EQ(ViewLoading::loadingView(host), nullptr) << "none before the first beginLoading";
    ViewLoading::endLoading(host);  // nothing attached: nothing happens
    EXPECT_TRUE(host->subviews().empty());

    ViewLoading::beginLoading(host);
    auto loading = ViewLoading::loadingView(host);
    ViewLoading::endLoading(host);
    EXPECT_FALSE(loading->isLoading());
    EXPECT_FALSE(driver.sees("努力加载中..."));
    driver.pump(ViewLoading::kEndLoadingFade - 0.01);
    EXPECT_EQ(loading->superview(), host) << "still fading";
    driver.pump(0.02);
    EXPECT_EQ(loading->superview(), nullptr);
    EXPECT_EQ(ViewLoading::loadingView(host), loading) << "kept with the view";

    ViewLoading::beginLoading(host);
    EXPECT_EQ(ViewLoading::loadingView(host), loading) << "made once per view";
    EXPECT_EQ(loading->superview(), host);
    EXPECT_TRUE(loading->isLoading());
    EXPECT_TRUE(driver.sees("努力加载中..."));
}

TEST_F(LoadingViewTest, NewBeginLoadingCancelsPendingFade) {
    auto host = addView({0, 64, 375, 603});
    ViewLoading::beginLoading(host);
    ViewLoading::endLoading(host);
    driver.pump(0.2);
    ViewLoading::beginLoading(host);
    driver.pump(1);
    auto loading = ViewLoading::loadingView(host);
    EXPECT_EQ(loading->superview(), host);
    EXPECT_TRUE(loading->isLoading());
    EXPECT_TRUE(driver.sees("努力加载中..."));

    // And the next endLoading still takes it away.
    ViewLoading::endLoading(host);
    driver.pump(ViewLoading::kEndLoadingFade + 0.01);
    EXPECT_EQ(loading->superview(), nullptr);
}

TEST_F(LoadingViewTest, NothingWhileAVisibleBlankPageIsShown) {
    auto host = addView({0, 64, 375, 603});
    ViewLoading::configBlankPage(host, 12, false, false, nullptr);
    ViewLoading::beginLoading(host);
    ViewLoading::beginLoadingWithFrame(host, {0, 0, 100, 100});
    EXPECT_EQ(ViewLoading::loadingView(host), nullptr);
    EXPECT_TRUE(subviewsOf<EaseLoadingView>(*host).empty());

    // A page that is attached but hidden does not stop it.
    ViewLoading::blankPageView(host)->hidden = true;
    ViewLoading::beginLoading(host);
    ASSERT_TRUE(ViewLoading::loadingView(host));
    EXPECT_EQ(host->subviews().back(), ViewLoading::loadingView(host));
}

TEST_F(LoadingViewTest, BeginLoadingWithFrameMakesANewOneEachTime) {
    auto host = addView({0, 0, 375, 667});
    ViewLoading::beginLoadingWithFrame(host, {0, 120, 375, 547});
    auto first = ViewLoading::loadingView(host);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->frame(), pf::Rect(0, 120, 375, 547));
    EXPECT_TRUE(first->isLoading());

    ViewLoading::beginLoadingWithFrame(host, {0, 200, 375, 467});
    auto second = ViewLoading::loadingView(host);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->superview(), nullptr) << "the one it replaces leaves the view";
    EXPECT_EQ(subviewsOf<EaseLoadingView>(*host).size(), 1u);

    ViewLoading::endLoading(host);
    driver.pump(ViewLoading::kEndLoadingFade + 0.01);
    EXPECT_TRUE(subviewsOf<EaseLoadingView>(*host).empty());
}

TEST_F(LoadingViewTest, LoadingViewsGoWithTheirViews) {
    std::weak_ptr<EaseLoadingView> weakLoading;
    {
        auto host = std::make_shared<pf::View>(pf::Rect(0, 0, 100, 100));
        ViewLoading::beginLoading(host);
        weakLoading = ViewLoading::loadingView(host);
    }
    // Another view (possibly at the same address) starts without one.
    auto other = std::make_shared<pf::View>(pf::Rect(0, 0, 100, 100));
    EXPECT_EQ(ViewLoading::loadingView(other), nullptr);
    EXPECT_TRUE(weakLoading.expired());
}

}  // namespace

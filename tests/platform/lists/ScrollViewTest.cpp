#include <gtest/gtest.h>

#include "ListsFixture.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/ScrollView.h"

using namespace pf;

namespace {

// Records the delegate calls with the state the view is in at each.
struct RecordingDelegate : ScrollViewDelegate {
    std::vector<std::string> log;
    std::shared_ptr<View> zoomView;
    void scrollViewDidScroll(ScrollView& s) override {
        log.push_back(format("scroll %.0f%s%s", s.contentOffset().y, s.isTracking() ? " tracking" : "",
                             s.isDragging() ? " dragging" : ""));
    }
    void scrollViewWillBeginDragging(ScrollView&) override { log.push_back("willBeginDragging"); }
    void scrollViewWillEndDragging(ScrollView&, Point v, Point* target) override {
        log.push_back(format("willEndDragging target %.0f,%.0f", target->x, target->y));
    }
    void scrollViewDidEndDragging(ScrollView& s, bool decelerate) override {
        log.push_back(format("didEndDragging %d%s", int(decelerate), s.isDragging() ? " dragging" : ""));
    }
    void scrollViewWillBeginDecelerating(ScrollView&) override { log.push_back("willBeginDecelerating"); }
    void scrollViewDidEndDecelerating(ScrollView& s) override {
        log.push_back(format("didEndDecelerating %.0f,%.0f", s.contentOffset().x, s.contentOffset().y));
    }
    void scrollViewDidEndScrollingAnimation(ScrollView&) override { log.push_back("didEndScrollingAnimation"); }
    std::shared_ptr<View> viewForZoomingInScrollView(ScrollView&) override { return zoomView; }
    void scrollViewDidZoom(ScrollView& s) override { log.push_back(format("didZoom %.1f", s.zoomScale())); }

    // The log without the scroll lines.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (auto& l : log) {
            if (!hasPrefix(l, "scroll ")) out.push_back(l);
        }
        return out;
    }
};

class ScrollViewTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        scroll = std::make_shared<ScrollView>(Rect(0, 0, 320, 480));
        scroll->setContentSize({320, 1000});
        delegate = std::make_shared<RecordingDelegate>();
        scroll->setDelegate(delegate);
    }
    std::shared_ptr<ScrollView> scroll;
    std::shared_ptr<RecordingDelegate> delegate;
};

}  // namespace

TEST_F(ScrollViewTest, DragCallsDelegateInOrderAndHoldsDefaultTimers) {
    std::vector<std::string> fired;
    Timer::scheduled(0.03, false, [&](Timer&) { fired.push_back(format("default %zu", delegate->log.size())); });
    Timer::scheduled(0.03, false, [&](Timer&) { fired.push_back("common"); }, RunLoopMode::Common);

    scroll->simulateDrag(0, -100, 5);

    EXPECT_EQ(scroll->contentOffset().y, 100);
    EXPECT_FALSE(scroll->isTracking());
    EXPECT_FALSE(scroll->isDragging());
    std::vector<std::string> expected = {"willBeginDragging",
                                         "scroll 20 tracking dragging",
                                         "scroll 40 tracking dragging",
                                         "scroll 60 tracking dragging",
                                         "scroll 80 tracking dragging",
                                         "scroll 100 tracking dragging",
                                         "willEndDragging target 0,100",
                                         "didEndDragging 0"};
    EXPECT_EQ(delegate->log, expected);
    // Virtual time passed the timers' fire date during the drag: only the common-mode one ran.
    EXPECT_EQ(fired, std::vector<std::string>{"common"});
    RunLoop::main().pump(0);
    EXPECT_EQ(fired, (std::vector<std::string>{"common", "default 8"}));
}

TEST_F(ScrollViewTest, PullPastTopSpringsBackToTheInsetAnObserverSets) {
    // A refresh header: once released beyond 60 points it keeps itself in view with the inset.
    std::vector<std::pair<double, bool>> seen;
    auto owner = std::make_shared<int>(0);
    scroll->observableContentOffset().observe(owner, [&](const Point&, const Point& now) {
        seen.push_back({now.y, scroll->isDragging()});
        if (!scroll->isDragging() && now.y < -60) scroll->setContentInset({60, 0, 0, 0});
    });

    scroll->simulateDrag(0, 90, 3);

    EXPECT_EQ(delegate->events(), (std::vector<std::string>{"willBeginDragging", "willEndDragging target 0,0",
                                                             "didEndDragging 1", "willBeginDecelerating",
                                                             "didEndDecelerating 0,-60"}));
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[2], (std::pair<double, bool>{-90, true}));  // followed the finger past the edge
    EXPECT_EQ(scroll->contentOffset().y, -60);
    EXPECT_FALSE(scroll->isDecelerating());

    // Without bouncing the offset never leaves the content.
    auto flat = std::make_shared<ScrollView>(Rect(0, 0, 320, 480));
    flat->setContentSize({320, 1000});
    flat->bounces = false;
    flat->simulateDrag(0, 90, 3);
    EXPECT_EQ(flat->contentOffset().y, 0);
}

TEST_F(ScrollViewTest, ShortContentDragsOnlyWhenAlwaysBouncing) {
    scroll->setContentSize({320, 300});
    scroll->simulateDrag(0, -50);
    EXPECT_TRUE(delegate->log.empty());
    scroll->alwaysBounceVertical = true;
    scroll->simulateDrag(0, -50);
    EXPECT_EQ(scroll->contentOffset().y, 0);  // sprang back: there is nothing below
    EXPECT_EQ(delegate->events().back(), "didEndDecelerating 0,0");
}

TEST_F(ScrollViewTest, PagingSettlesOnAPage) {
    struct Case {
        double startPage, dx;
        bool fling;
        double page;
    } cases[] = {
        {0, -192, false, 1},  // past half way
        {0, -96, false, 0},   // not far enough: back
        {0, -96, true, 1},    // a flick takes the next page
        {1, 96, true, 0},     // ... in either direction
        {0, 60, true, 0},     // not before the first page
        {1, -800, false, 2},  // nor past the last
    };
    scroll->pagingEnabled = true;
    scroll->setContentSize({320 * 3, 480});
    for (const auto& c : cases) {
        scroll->setContentOffset({c.startPage * 320, 0});
        delegate->log.clear();
        scroll->simulateDrag(c.dx, 0, 4, c.fling);
        EXPECT_EQ(scroll->contentOffset().x, c.page * 320) << c.startPage << " " << c.dx << " " << c.fling;
        EXPECT_EQ(delegate->events().back(), format("didEndDecelerating %.0f,0", c.page * 320));
    }
}

TEST_F(ScrollViewTest, FlingGlidesAndStopsAtTheEnd) {
    scroll->simulateDrag(0, -100, 5, true);
    EXPECT_EQ(scroll->contentOffset().y, 520);  // the end of the content
    EXPECT_EQ(delegate->events().back(), "didEndDecelerating 0,520");
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesOverTimeUnlessInterrupted) {
    scroll->setContentOffset({0, 300}, true);
    EXPECT_EQ(scroll->contentOffset().y, 0);
    RunLoop::main().pump(ScrollView::kAnimationDuration / 2);
    double midway = scroll->contentOffset().y;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 300);
    RunLoop::main().pump(1);
    EXPECT_EQ(scroll->contentOffset().y, 300);
    EXPECT_EQ(delegate->events(), std::vector<std::string>{"didEndScrollingAnimation"});

    delegate->log.clear();
    scroll->setContentOffset({0, 0}, true);
    RunLoop::main().pump(ScrollView::kAnimationDuration / 2);
    scroll->setContentOffset({0, 50});
    RunLoop::main().pump(1);
    EXPECT_EQ(scroll->contentOffset().y, 50);
    EXPECT_TRUE(delegate->events().empty());

    scroll->setContentOffset({0, 50}, true);  // already there: nothing to animate
    RunLoop::main().pump(1);
    EXPECT_TRUE(delegate->events().empty());
}

TEST_F(ScrollViewTest, ScrollRectToVisibleMovesTheLeastDistance) {
    scroll->scrollRectToVisible(Rect(0, 600, 320, 100), false);
    EXPECT_EQ(scroll->contentOffset().y, 220);  // bottom edge at the bottom
    scroll->scrollRectToVisible(Rect(0, 300, 320, 100), false);
    EXPECT_EQ(scroll->contentOffset().y, 220);  // already visible
    scroll->scrollRectToVisible(Rect(0, 100, 320, 50), false);
    EXPECT_EQ(scroll->contentOffset().y, 100);  // top edge at the top
    scroll->scrollRectToVisible(Rect(0, 990, 320, 100), false);
    EXPECT_EQ(scroll->contentOffset().y, 520);  // no further than the content
}

TEST_F(ScrollViewTest, ZoomScalesTheDelegatesViewWithinLimits) {
    scroll->simulatePinch(2);
    EXPECT_EQ(scroll->zoomScale(), 1);  // no view for zooming
    auto photo = std::make_shared<View>(Rect(0, 0, 320, 480));
    scroll->addSubview(photo);
    delegate->zoomView = photo;
    scroll->maximumZoomScale = 3;
    scroll->setContentSize({320, 480});
    scroll->simulatePinch(2);
    EXPECT_EQ(scroll->zoomScale(), 2);
    EXPECT_EQ(scroll->contentSize(), (Size{640, 960}));
    EXPECT_EQ(photo->frame(), Rect(0, 0, 640, 960));
    scroll->simulatePinch(4);
    EXPECT_EQ(scroll->zoomScale(), 3);
    scroll->setZoomScale(0.2);
    EXPECT_EQ(scroll->zoomScale(), 1);
    EXPECT_EQ(scroll->contentOffset(), (Point{0, 0}));
    EXPECT_EQ(delegate->events(), (std::vector<std::string>{"didZoom 2.0", "didZoom 3.0", "didZoom 1.0"}));
}

// The pull-down header, the pull-up footer and the radial pull-to-refresh indicator, driven by
// simulated drags on a list in the key window.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "platform/foundation/Clock.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Label.h"
#include "widgets/QRVRefresh.h"
#include "widgets/RivoRadialProgressActivityIndicator.h"

namespace {

// A 320 × 400 list with 1000 points of content.
constexpr double kListHeight = 400;
constexpr double kContentHeight = 1000;

// Remembers what the controls showed at the moment the finger left.
struct ReleaseRecorder : pf::ScrollViewDelegate {
    std::function<void()> onRelease;
    void scrollViewWillEndDragging(pf::ScrollView&, pf::Point, pf::Point*) override {
        if (onRelease) onRelease();
    }
};

struct RefreshTarget {
    int calls = 0;
    QRVRefreshControl* sender = nullptr;
    void refresh(QRVRefreshControl& control) {
        ++calls;
        sender = &control;
    }
    void refreshHeader(QRVRefreshHeader& header) { refresh(header); }
    void loadMore() { ++calls; }
};

class RefreshTest : public KitFixture {
protected:
    std::shared_ptr<pf::ScrollView> makeList(bool inWindow = true) {
        auto list = std::make_shared<pf::ScrollView>(pf::Rect(0, 0, 320, kListHeight));
        list->setContentSize({320, kContentHeight});
        if (inWindow) window()->addSubview(list);
        return list;
    }
    // The text the radial indicator shows; "" while it is out of view.
    std::string radialText() const {
        for (const char* text : {RivoRadialProgressActivityIndicator::kPullText, RivoRadialProgressActivityIndicator::kReleaseText,
                                 RivoRadialProgressActivityIndicator::kLoadingText}) {
            if (driver->sees(text)) return text;
        }
        return "";
    }
};

// ---- Footer ----

enum class Start { Idle, Starting, Refreshing, NoMoreData };
enum class Event { PullPastEnd, PullShort, Tap, Begin, End, EndWithMore, EndWithoutMore };

struct FooterCase {
    Start start;
    Event event;
    int state;
    int calls;  // actions after the event
    const char* text;
};

TEST_F(RefreshTest, FooterStateMachine) {
    const FooterCase cases[] = {
        {Start::Idle, Event::PullPastEnd, 3, 1, "加载中..."},
        {Start::Idle, Event::PullShort, 0, 0, "更多..."},
        {Start::Idle, Event::Tap, 3, 1, "加载中..."},
        {Start::Idle, Event::Begin, 3, 1, "加载中..."},
        {Start::Idle, Event::End, 0, 0, "更多..."},
        {Start::Idle, Event::EndWithoutMore, 4, 0, "已显示全部内容"},
        // Ended before its action: the action is dropped.
        {Start::Starting, Event::End, 0, 0, "更多..."},
        {Start::Refreshing, Event::PullPastEnd, 3, 0, "加载中..."},
        {Start::Refreshing, Event::Tap, 3, 0, "加载中..."},
        {Start::Refreshing, Event::Begin, 3, 0, "加载中..."},
        {Start::Refreshing, Event::End, 0, 0, "更多..."},
        {Start::Refreshing, Event::EndWithMore, 0, 0, "更多..."},
        {Start::Refreshing, Event::EndWithoutMore, 4, 0, "已显示全部内容"},
        {Start::NoMoreData, Event::PullPastEnd, 4, 0, "已显示全部内容"},
        {Start::NoMoreData, Event::Tap, 4, 0, "已显示全部内容"},
        {Start::NoMoreData, Event::Begin, 4, 0, "已显示全部内容"},
        {Start::NoMoreData, Event::End, 4, 0, "已显示全部内容"},
        {Start::NoMoreData, Event::EndWithMore, 0, 0, "更多..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << int(c.start) << ", event " << int(c.event));
        auto list = makeList();
        int calls = 0;
        auto footer = QRVRefresh::addQRVRefreshFooter(list, [&calls](QRVRefreshControl&) { ++calls; });
        switch (c.start) {
            case Start::Idle:
                break;
            case Start::Starting:
                footer->begainRefreshing();
                break;
            case Start::Refreshing:
                footer->begainRefreshing();
                pump(1);
                ASSERT_EQ(calls, 1);
                calls = 0;
                break;
            case Start::NoMoreData:
                footer->endRefreshingWithMoreData(false);
                break;
        }
        switch (c.event) {
            case Event::PullPastEnd:  // the end rests at 1000 + 45 - 400 = 645
                list->simulateDrag(0, -700);
                break;
            case Event::PullShort:
                list->simulateDrag(0, -600);
                break;
            case Event::Tap:
                list->setContentOffset(list->maximumContentOffset());
                ASSERT_TRUE(driver->tapView(footer)) << driver->lastError();
                break;
            case Event::Begin:
                footer->begainRefreshing();
                break;
            case Event::End:
                footer->endRefreshing();
                break;
            case Event::EndWithMore:
                footer->endRefreshingWithMoreData(true);
                break;
            case Event::EndWithoutMore:
                footer->endRefreshingWithMoreData(false);
                break;
        }
        pump(1);
        EXPECT_EQ(footer->state(), c.state);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(footer->stateText(), c.text);
        EXPECT_EQ(footer->isSpinning(), c.state == 3);
        list->removeFromSuperview();
    }
}

TEST_F(RefreshTest, FooterWithoutMoreDataWaitsUntilToldThereIsMore) {
    auto list = makeList();
    std::vector<double> calledAt;
    auto footer = QRVRefresh::addQRVRefreshFooter(list, [&](QRVRefreshControl&) { calledAt.push_back(pf::Clock::now()); });
    auto recorder = std::make_shared<ReleaseRecorder>();
    double releasedAt = 0;
    recorder->onRelease = [&] { releasedAt = pf::Clock::now(); };
    list->setDelegate(recorder);
    footer->endRefreshingWithMoreData(false);
    for (int i = 0; i < 2; ++i) {
        list->setContentOffset({0, 0});
        list->simulateDrag(0, -700);
        pump(1);
    }
    EXPECT_TRUE(calledAt.empty());

    footer->endRefreshingWithMoreData(true);
    list->setContentOffset({0, 0});
    list->simulateDrag(0, -700);
    pump(1);
    ASSERT_EQ(calledAt.size(), 1u);
    EXPECT_NEAR(calledAt[0] - releasedAt, 0.35, 1e-6) << "the action follows 0.35 s after the refresh starts";
}

TEST_F(RefreshTest, HidingTheFooterGivesBackItsInset) {
    auto list = makeList();
    list->setContentInset({0, 0, 10, 0});
    int calls = 0;
    auto footer = QRVRefresh::addQRVRefreshFooter(list, [&calls](QRVRefreshControl&) { ++calls; });
    EXPECT_EQ(list->contentInset().bottom, 55);
    EXPECT_EQ(footer->frame(), pf::Rect(0, kContentHeight, 320, 45));

    footer->setHidden(true);
    footer->setHidden(true);
    EXPECT_EQ(list->contentInset().bottom, 10);
    list->simulateDrag(0, -700);
    pump(1);
    EXPECT_EQ(calls, 0) << "a hidden footer ignores pulls";

    list->setContentSize({320, 1200});
    footer->setHidden(false);
    EXPECT_EQ(list->contentInset().bottom, 55);
    EXPECT_EQ(footer->frame().y(), 1200) << "shown again under the content";
    list->setContentSize({320, 1300});
    EXPECT_EQ(footer->frame().y(), 1300) << "follows the content";
}

// ---- Header ----

struct HeaderCase {
    Start start;
    Event event;
    const char* textAtRelease;  // pulls only
    int state;
    int calls;
    const char* text;
    double topInset;
};

TEST_F(RefreshTest, HeaderStateMachine) {
    const HeaderCase cases[] = {
        {Start::Idle, Event::PullPastEnd, "释放刷新", 3, 1, "加载中...", 55},
        {Start::Idle, Event::PullShort, "下拉刷新", 0, 0, "下拉刷新", 0},
        {Start::Idle, Event::Begin, nullptr, 3, 1, "加载中...", 55},
        {Start::Idle, Event::End, nullptr, 0, 0, "下拉刷新", 0},
        {Start::Refreshing, Event::PullPastEnd, "加载中...", 3, 0, "加载中...", 55},
        {Start::Refreshing, Event::Begin, nullptr, 3, 0, "加载中...", 55},
        {Start::Refreshing, Event::End, nullptr, 0, 0, "下拉刷新", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << int(c.start) << ", event " << int(c.event));
        auto list = makeList();
        int calls = 0;
        QRVRefreshControl* sender = nullptr;
        auto header = QRVRefresh::addQRVRefreshHeader(list, [&](QRVRefreshControl& h) {
            ++calls;
            sender = &h;
        });
        auto recorder = std::make_shared<ReleaseRecorder>();
        std::string atRelease;
        recorder->onRelease = [&] { atRelease = header->stateText(); };
        list->setDelegate(recorder);
        if (c.start == Start::Refreshing) {
            header->begainRefreshing();
            pump(1);
            ASSERT_EQ(calls, 1);
            calls = 0;
        }
        switch (c.event) {
            case Event::PullPastEnd:  // 100 points down: past the 55-point threshold
                list->simulateDrag(0, 100);
                break;
            case Event::PullShort:
                list->simulateDrag(0, 40);
                break;
            case Event::Begin:
                header->begainRefreshing();
                break;
            case Event::End:
                header->endRefreshing();
                break;
            default:
                break;
        }
        pump(1);
        if (c.textAtRelease) {
            EXPECT_EQ(atRelease, c.textAtRelease);
        }
        EXPECT_EQ(header->state(), c.state);
        EXPECT_EQ(calls, c.calls);
        if (calls) {
            EXPECT_EQ(sender, header.get()) << "the action gets the header";
        }
        EXPECT_EQ(header->stateText(), c.text);
        EXPECT_EQ(list->contentInset().top, c.topInset);
        EXPECT_EQ(list->contentOffset().y, -c.topInset) << "a refreshing header stays in view";
        list->removeFromSuperview();
    }
}

TEST_F(RefreshTest, ThreeEndRefreshingCallsGiveOneReturnToIdleAfterTheDelay) {
    auto list = makeList();
    auto header = QRVRefresh::addQRVRefreshHeader(list, [](QRVRefreshControl&) {});
    header->begainRefreshing();
    pump(1);
    int insetChanges = 0;
    list->observableContentInset().observe([&](const pf::EdgeInsets& a, const pf::EdgeInsets& b) {
        if (!(a == b)) ++insetChanges;
    });

    header->endRefreshing();
    pump(0.2);
    header->endRefreshing();
    pump(0.2);
    header->endRefreshing();
    pump(0.14);
    EXPECT_EQ(header->state(), QRVRefreshHeader::Refreshing) << "0.54 s after the first call";
    EXPECT_EQ(insetChanges, 0);
    pump(0.02);
    EXPECT_EQ(header->state(), QRVRefreshHeader::Idle) << "0.56 s after the first call";
    EXPECT_EQ(list->contentInset().top, 0);
    pump(2);
    EXPECT_EQ(insetChanges, 1) << "one return to idle";
    EXPECT_EQ(list->contentOffset().y, 0);
}

TEST_F(RefreshTest, BeginningOutsideAWindowRefreshesOnceInOne) {
    auto list = makeList(false);
    auto target = std::make_shared<RefreshTarget>();
    auto header = QRVRefresh::addQRVRefreshHeaderWithTarget(list, target, &RefreshTarget::refreshHeader);
    auto footer = QRVRefresh::addQRVRefreshFooterWithTarget(list, target, &RefreshTarget::refresh);
    header->begainRefreshing();
    footer->begainRefreshing();
    pump(1);
    EXPECT_EQ(header->state(), QRVRefreshHeader::WillRefresh);
    EXPECT_EQ(footer->state(), QRVRefreshFooter::WillRefresh);
    EXPECT_EQ(target->calls, 0);

    window()->addSubview(list);
    EXPECT_EQ(header->state(), QRVRefreshHeader::Refreshing);
    EXPECT_EQ(footer->state(), QRVRefreshFooter::Refreshing);
    pump(1);
    EXPECT_EQ(target->calls, 2);
}

TEST_F(RefreshTest, AttachingAgainReplacesTheActionAndKeepsTheControl) {
    auto list = makeList();
    auto first = std::make_shared<RefreshTarget>();
    auto second = std::make_shared<RefreshTarget>();
    auto header = QRVRefresh::addQRVRefreshHeaderWithTarget(list, first, &RefreshTarget::refresh);
    auto footer = QRVRefresh::addQRVRefreshFooterWithTarget(list, first, &RefreshTarget::refresh);
    EXPECT_EQ(QRVRefresh::addQRVRefreshHeaderWithTarget(list, second, &RefreshTarget::refresh), header);
    EXPECT_EQ(QRVRefresh::addQRVRefreshFooterWithTarget(list, second, &RefreshTarget::refresh), footer);
    EXPECT_EQ(QRVRefresh::qrvRefreshHeader(*list), header);
    EXPECT_EQ(QRVRefresh::qrvRefreshFooter(*list), footer);
    EXPECT_EQ(list->contentInset().bottom, 45) << "the footer's inset is added once";

    list->simulateDrag(0, 100);
    pump(1);
    EXPECT_EQ(first->calls, 0);
    EXPECT_EQ(second->calls, 1);

    // The target is held weakly: once it is gone the action is skipped.
    second.reset();
    header->endRefreshing();
    pump(1);
    list->simulateDrag(0, 100);
    pump(1);
    EXPECT_EQ(header->state(), QRVRefreshHeader::Refreshing);
    EXPECT_EQ(first->calls, 0);
}

// ---- Radial pull-to-refresh ----

TEST_F(RefreshTest, RadialIndicatorLoadsOnReleasePastItsThreshold) {
    struct Pull {
        double dy;
        const char* textAtRelease;
        const char* textAfter;  // "": the indicator is out of view above the list
        int calls;
        double topInset;
        int stateAfterStop;  // stopped after a load (5) and at rest (0) look the same
    };
    const Pull pulls[] = {
        {100, "释放刷新", "加载中..", 1, 60, 5},
        {40, "下拉刷新", "", 0, 0, 0},
    };
    for (const auto& p : pulls) {
        SCOPED_TRACE(testing::Message() << "pull " << p.dy);
        auto list = makeList();
        int calls = 0;
        auto indicator = PullToRefresh::addPullToRefreshActionHandler(list, [&calls] { ++calls; });
        auto recorder = std::make_shared<ReleaseRecorder>();
        std::string textAtRelease;
        recorder->onRelease = [&] { textAtRelease = radialText(); };
        list->setDelegate(recorder);
        list->simulateDrag(0, p.dy);
        pump(1);
        EXPECT_EQ(textAtRelease, p.textAtRelease);
        EXPECT_EQ(radialText(), p.textAfter);
        EXPECT_EQ(calls, p.calls);
        EXPECT_EQ(list->contentInset().top, p.topInset);
        EXPECT_EQ(list->contentOffset().y, -p.topInset);
        EXPECT_EQ(indicator->isAnimating(), p.calls == 1);

        PullToRefresh::stopRefreshAnimation(*list);
        pump(1);
        EXPECT_EQ(indicator->state(), p.stateAfterStop);
        EXPECT_EQ(radialText(), "");
        EXPECT_EQ(list->contentInset().top, 0);
        EXPECT_EQ(list->contentOffset().y, 0);
        EXPECT_FALSE(indicator->isAnimating());
        list->removeFromSuperview();
    }
}

TEST_F(RefreshTest, RadialIndicatorIsKeptAndTriggeredFromCode) {
    auto list = makeList();
    PullToRefresh::stopRefreshAnimation(*list);  // harmless without an indicator
    PullToRefresh::triggerPullToRefresh(*list);
    int first = 0, second = 0;
    auto indicator = PullToRefresh::addPullToRefreshActionHandler(list, [&first] { ++first; });
    EXPECT_EQ(PullToRefresh::addPullToRefreshActionHandler(list, [&second] { ++second; }), indicator);
    EXPECT_EQ(PullToRefresh::pullToRefreshView(*list), indicator);
    EXPECT_EQ(indicator->frame(), pf::Rect(0, -60, 320, 60));

    PullToRefresh::stopRefreshAnimation(*list);
    EXPECT_EQ(indicator->state(), RivoRadialProgressActivityIndicator::Idle) << "nothing runs: nothing to stop";

    PullToRefresh::triggerPullToRefresh(*list);
    PullToRefresh::triggerPullToRefresh(*list);
    pump();
    EXPECT_EQ(radialText(), "加载中..");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(list->contentInset().top, 60);
    EXPECT_EQ(list->contentOffset().y, -60);
}

}  // namespace

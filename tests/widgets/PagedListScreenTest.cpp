// The paging widget on a list screen against the fake service: the first page, pulling to
// refresh, loading more to the end, a failed page, and replies that arrive after a newer request.
#include <gtest/gtest.h>

#include "core/BuildPaths.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/Sandbox.h"
#include "platform/lists/TableView.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Label.h"
#include "platform/automation/ScreenDriver.h"
#include "support/FakeService.h"
#include "support/Reply.h"
#include "widgets/EaseBlankPageView.h"
#include "widgets/PagedList.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "widgets/QRVRefresh.h"
#include "widgets/ViewLoading.h"
#include "support/ScreenFixture.h"
#include "support/ViewTree.h"

namespace {

constexpr const char* kPath = "test/pagedList";

// A list screen over the paging widget: page p is asked for with `toPage` p; the records are
// under `data.root`, the page count in `data.totalPages`.
class PagedListScreen : public pf::ViewController, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    explicit PagedListScreen(std::string url, PagedList::Footer footer = PagedList::Footer::PullUp, bool load = true)
        : url_(std::move(url)), footer_(footer), load_(load) {}

    void viewDidLoad() override {
        auto self = std::static_pointer_cast<PagedListScreen>(shared_from_this());
        std::weak_ptr<PagedListScreen> weak = self;
        table_ = std::make_shared<pf::TableView>(view()->bounds());
        table_->rowHeight = 60;
        table_->alwaysBounceVertical = true;
        table_->registerClass<pf::TableViewCell>("row");
        table_->setDataSource(self);
        table_->setDelegate(self);
        view()->addSubview(table_);
        paged_ = PagedList::attach(table_, view(), {
            .fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
                auto s = weak.lock();
                if (!s) return nullptr;
                return ZqvNetAPIClient::postRequestWithUrl(
                    s->url_, pf::Value::makeDict({{"toPage", std::to_string(page)}, {"pageSize", "10"}}),
                    std::move(done));
            },
            .takePage = [weak](long page, const ServiceReply& reply) {
                auto s = weak.lock();
                if (!s) return false;
                if (page == 0) s->rows_.clear();
                for (const auto& record : reply.data["root"].arr()) s->rows_.push_back(record["title"].asString());
                return page + 1 < reply.data["totalPages"].toInt();
            },
            .rowCount = [weak] { auto s = weak.lock(); return s ? s->rows_.size() : size_t(0); },
            .reload = [weak] { if (auto s = weak.lock()) s->table_->reloadData(); },
            .blankPageKind = 16,
            .footer = footer_,
        });
        if (load_) paged_->loadFirstPage();
    }

    long numberOfRowsInSection(pf::TableView&, long) override { return long(rows_.size()); }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tv, const pf::IndexPath& ip) override {
        auto cell = tv.dequeueReusableCell("row", ip);
        cell->textLabel()->setText(rows_[size_t(ip.row)]);
        return cell;
    }

    const std::shared_ptr<pf::TableView>& table() const { return table_; }
    const std::vector<std::string>& rows() const { return rows_; }
    std::shared_ptr<QRVRefreshHeader> header() const { return paged_->header(); }
    std::shared_ptr<QRVRefreshFooter> footer() const { return paged_->footer(); }
    const std::shared_ptr<PagedList>& paged() const { return paged_; }
    // Rows handed over from elsewhere, as page 0.
    void giveFirstBatch(std::vector<std::string> rows) {
        rows_ = std::move(rows);
        paged_->setAcceptedPage(0);
        table_->reloadData();
        InfiniteScrolling::setQkshowsInfiniteScrolling(*table_, true);
    }

private:
    std::string url_;
    PagedList::Footer footer_;
    bool load_;
    std::shared_ptr<pf::TableView> table_;
    std::shared_ptr<PagedList> paged_;
    std::vector<std::string> rows_;
};

// A page of `count` records titled "<prefix>-<i>".
pf::Value page(const std::string& prefix, int count, int totalPages) {
    pf::Value root = pf::Value::makeArray();
    for (int i = 0; i < count; ++i) root.push(pf::Value::makeDict({{"title", prefix + "-" + std::to_string(i)}}));
    return harness::replyWithData("1000", pf::Value::makeDict({{"root", root}, {"totalPages", totalPages}}));
}

class PagedListScreenTest : public harness::ScreenTest {
protected:
    // A plain bar: the list, its footer and its texts in the whole window below it.
    PagedListScreenTest() : ScreenTest(Options{{}, false}) {}

    void SetUp() override {
        ScreenTest::SetUp();
        screen = std::make_shared<PagedListScreen>(fake.baseUrl() + kPath);
    }
    void TearDown() override {
        screen.reset();
        ScreenTest::TearDown();
    }

    // The `toPage` of every request so far.
    std::vector<std::string> pagesAsked() const {
        std::vector<std::string> out;
        for (const auto& r : fake.requests(kPath)) out.push_back(r.fields["toPage"].asString());
        return out;
    }
    void scrollToTop() { screen->table()->setContentOffset(screen->table()->minimumContentOffset()); }
    void pullToRefresh() {
        scrollToTop();
        ASSERT_TRUE(driver->dragList(0, 120));
    }
    void pullUpPastTheEnd() {
        scrollToTop();
        ASSERT_TRUE(driver->dragList(0, -3000));
    }
    std::shared_ptr<EaseBlankPageView> blankPage() const { return ViewLoading::blankPageView(screen->view()); }

    harness::FakeService& fake = service;
    pf::ScreenDriver* const driver = &d;
    std::shared_ptr<PagedListScreen> screen;
};

TEST_F(PagedListScreenTest, FirstPageRefreshLoadMoreToTheEndAndAFailedPage) {
    fake.reply(kPath, page("a", 10, 3));
    driver->showScreen(screen);
    driver->pump(1);
    EXPECT_EQ(pagesAsked(), (std::vector<std::string>{"0"}));
    EXPECT_TRUE(driver->sees("a-0"));
    EXPECT_FALSE(driver->sees("努力加载中...")) << "the loading view is gone";
    EXPECT_FALSE(screen->footer()->hidden);
    EXPECT_EQ(screen->footer()->stateText(), "更多...");

    // Load more: page 1 is appended.
    fake.reply(kPath, page("b", 10, 3));
    pullUpPastTheEnd();
    driver->pump(1);
    EXPECT_EQ(pagesAsked().back(), "1");
    EXPECT_EQ(screen->rows().size(), 20u);
    EXPECT_EQ(screen->rows()[10], "b-0");

    // A failed page keeps the rows, shows no blank page, and is asked for again next time.
    fake.drop(kPath);
    pullUpPastTheEnd();
    driver->pump(1);
    EXPECT_EQ(pagesAsked().back(), "2");
    EXPECT_EQ(screen->rows().size(), 20u);
    EXPECT_EQ(blankPage(), nullptr);
    EXPECT_EQ(screen->footer()->state(), QRVRefreshFooter::Idle);

    // The last page: the footer says so and asks for nothing more.
    fake.reply(kPath, page("c", 5, 3));
    pullUpPastTheEnd();
    driver->pump(1);
    EXPECT_EQ(pagesAsked(), (std::vector<std::string>{"0", "1", "2", "2"}));
    EXPECT_EQ(screen->rows().size(), 25u);
    EXPECT_EQ(screen->footer()->stateText(), "已显示全部内容");
    pullUpPastTheEnd();
    driver->pump(1);
    EXPECT_EQ(fake.requestCount(kPath), 4u);
    EXPECT_TRUE(driver->sees("已显示全部内容"));

    // Pull to refresh: page 0 replaces the rows and the footer can load more again.
    fake.reply(kPath, page("d", 10, 2));
    pullToRefresh();
    EXPECT_EQ(screen->header()->state(), QRVRefreshHeader::Refreshing);
    driver->pump(1);
    EXPECT_EQ(pagesAsked().back(), "0");
    EXPECT_EQ(screen->rows().size(), 10u);
    EXPECT_EQ(screen->rows()[0], "d-0");
    EXPECT_EQ(screen->header()->state(), QRVRefreshHeader::Idle);
    EXPECT_EQ(screen->footer()->stateText(), "更多...");
    fake.reply(kPath, page("e", 3, 2));
    pullUpPastTheEnd();
    driver->pump(1);
    EXPECT_EQ(pagesAsked().back(), "1");
    EXPECT_EQ(screen->rows().size(), 13u);
}

TEST_F(PagedListScreenTest, AReplyToASupersededRequestIsDropped) {
    fake.reply(kPath, page("a", 10, 3));
    driver->showScreen(screen);
    driver->pump(1);

    // A slow load-more, then a refresh that answers at once.
    fake.delay(kPath, 5);
    fake.reply(kPath, page("late", 10, 3));
    pullUpPastTheEnd();
    driver->pump(0.5);
    ASSERT_TRUE(fake.waitForRequest(kPath, 2));
    fake.delay(kPath, 0);
    fake.reply(kPath, page("fresh", 10, 3));
    pullToRefresh();
    driver->pump(1);
    EXPECT_EQ(pagesAsked(), (std::vector<std::string>{"0", "1", "0"}));
    EXPECT_EQ(screen->rows().front(), "fresh-0");

    driver->pump(6);  // the slow reply has arrived by now
    EXPECT_EQ(screen->rows().size(), 10u);
    EXPECT_EQ(screen->rows().front(), "fresh-0");
    EXPECT_FALSE(driver->sees("late-0"));
    EXPECT_EQ(screen->footer()->state(), QRVRefreshFooter::Idle);
}

TEST_F(PagedListScreenTest, AFailedFirstPageShowsTheErrorPageWhoseReloadLoadsIt) {
    fake.drop(kPath);
    driver->showScreen(screen);
    driver->pump(1);
    ASSERT_NE(blankPage(), nullptr);
    EXPECT_TRUE(driver->sees("网络连接异常,请检查网络设置"));
    EXPECT_TRUE(screen->footer()->hidden);

    fake.reply(kPath, page("a", 10, 3));
    ASSERT_TRUE(driver->tap("重新加载"));
    driver->pump(1);
    EXPECT_EQ(pagesAsked(), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(blankPage(), nullptr);
    EXPECT_TRUE(driver->sees("a-0"));
    EXPECT_FALSE(screen->footer()->hidden);

    // An empty first page shows the empty form instead.
    fake.reply(kPath, page("none", 0, 0));
    pullToRefresh();
    driver->pump(1);
    ASSERT_NE(blankPage(), nullptr);
    EXPECT_TRUE(driver->sees("暂无反馈信息"));
    EXPECT_TRUE(screen->footer()->hidden);
}

}  // namespace

TEST_F(PagedListScreenTest, TheLoadMoreFooterAtTheEndPagesTheSameWay) {
    screen = std::make_shared<PagedListScreen>(fake.baseUrl() + kPath, PagedList::Footer::InfiniteScrolling);
    fake.reply(kPath, page("a", 10, 2));
    driver->showScreen(screen);
    driver->pump(1);
    EXPECT_EQ(screen->footer(), nullptr) << "no pull-up footer";
    auto footer = screen->paged()->infiniteFooter();
    ASSERT_TRUE(footer);
    EXPECT_TRUE(InfiniteScrolling::qkshowsInfiniteScrolling(*screen->table()));

    fake.drop(kPath);
    pullUpPastTheEnd();
    driver->pump(1);
    EXPECT_EQ(pagesAsked().back(), "1");
    ASSERT_NE(harness::firstOf<pf::ActivityIndicatorView>(footer), nullptr);
    EXPECT_FALSE(harness::firstOf<pf::ActivityIndicatorView>(footer)->isAnimating()) << "a failed page stops the footer";
    fake.reply(kPath, page("b", 4, 2));
    pullUpPastTheEnd();
    driver->pump(1);
    EXPECT_EQ(pagesAsked(), (std::vector<std::string>{"0", "1", "1"}));
    EXPECT_EQ(screen->rows().size(), 14u);
    EXPECT_TRUE(driver->sees("已显示全部内容"));
    pullUpPastTheEnd();
    driver->pump(1);
    EXPECT_EQ(pagesAsked().size(), 3u) << "nothing more is asked";
}

TEST_F(PagedListScreenTest, AFirstBatchFromElsewhereIsFollowedAndDropsALoadMoreInFlight) {
    screen = std::make_shared<PagedListScreen>(fake.baseUrl() + kPath, PagedList::Footer::InfiniteScrolling, false);
    driver->showScreen(screen);
    driver->pump(1);
    screen->paged()->loadMore();
    driver->pump(1);
    EXPECT_EQ(fake.requestCount(kPath), 0u) << "no page yet that another could follow";

    std::vector<std::string> batch;
    for (int i = 0; i < 12; ++i) batch.push_back("x-" + std::to_string(i));
    screen->giveFirstBatch(batch);
    fake.reply(kPath, page("y", 3, 5));
    fake.delay(kPath, 2);
    screen->paged()->loadMore();
    driver->pump(1);
    EXPECT_EQ(pagesAsked(), std::vector<std::string>{"1"});
    screen->giveFirstBatch(batch);
    driver->pump(2);
    EXPECT_EQ(screen->rows().size(), 12u) << "the reply to the load-more given up adds nothing";
    fake.delay(kPath, 0);
    screen->paged()->loadMore();
    driver->pump(1);
    EXPECT_EQ(pagesAsked().back(), "1") << "the page after the batch again";
    EXPECT_EQ(screen->rows().size(), 15u);
}

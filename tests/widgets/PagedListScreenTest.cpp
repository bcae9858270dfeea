// A paged list screen built with the kit's pull-down header, pull-up footer, loading view and
// blank page, against the fake service: the first page, pulling to refresh, loading
// more to the end, a failed page, and replies that arrive after a newer request.
#include <gtest/gtest.h>

#include "core/BuildPaths.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/Sandbox.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/automation/ScreenDriver.h"
#include "support/FakeService.h"
#include "widgets/EaseBlankPageView.h"
#include "widgets/QRVRefresh.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr const char* kPath = "test/pagedList";

// The screen: page p is asked for with `toPage` p; the records are under `data.root`, the page
// count in `data.totalPages`. The page advances only on success; a failed page keeps the rows;
// the reply to a request that a newer one replaced is dropped.
class PagedListScreen : public pf::ViewController, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    explicit PagedListScreen(std::string url) : url_(std::move(url)) {}

    void viewDidLoad() override {
        auto self = std::static_pointer_cast<PagedListScreen>(shared_from_this());
        table_ = std::make_shared<pf::TableView>(view()->bounds());
        table_->rowHeight = 60;
        table_->alwaysBounceVertical = true;
        table_->registerClass<pf::TableViewCell>("row");
        table_->setDataSource(self);
        table_->setDelegate(self);
        view()->addSubview(table_);
        QRVRefresh::addQRVRefreshHeaderWithTarget(table_, self, &PagedListScreen::refresh);
        QRVRefresh::addQRVRefreshFooterWithTarget(table_, self, &PagedListScreen::loadMore)->setHidden(true);
        ViewLoading::beginLoading(view());
        requestPage(0);
    }

    long numberOfRowsInSection(pf::TableView&, long) override { return long(rows_.size()); }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tv, const pf::IndexPath& ip) override {
        auto cell = tv.dequeueReusableCell("row", ip);
        cell->textLabel()->setText(rows_[size_t(ip.row)]);
        return cell;
    }

    const std::shared_ptr<pf::TableView>& table() const { return table_; }
    const std::vector<std::string>& rows() const { return rows_; }
    std::shared_ptr<QRVRefreshHeader> header() const { return QRVRefresh::qrvRefreshHeader(*table_); }
    std::shared_ptr<QRVRefreshFooter> footer() const { return QRVRefresh::qrvRefreshFooter(*table_); }

private:
    void refresh() { requestPage(0); }
    void loadMore() { requestPage(page_ + 1); }

    void requestPage(long page) {
        const unsigned serial = ++serial_;
        std::weak_ptr<PagedListScreen> weak = std::static_pointer_cast<PagedListScreen>(shared_from_this());
        ZqvNetAPIClient::postRequestWithUrl(
            url_, pf::Value::makeDict({{"toPage", std::to_string(page)}, {"pageSize", "10"}}),
            [weak, serial, page](const ServiceReply& reply) {
                auto self = weak.lock();
                if (!self || serial != self->serial_) return;
                if (reply.failed()) self->pageFailed();
                else self->pageArrived(page, reply.body);
            });
    }

    void pageArrived(long page, const pf::Value& reply) {
        ViewLoading::endLoading(view());
        header()->endRefreshing();
        if (reply["result"]["code"].asString() != "1000") {
            footer()->endRefreshing();
            return;
        }
        const pf::Value& data = reply["data"];
        if (page == 0) rows_.clear();
        for (const auto& record : data["root"].arr()) rows_.push_back(record["title"].asString());
        page_ = page;
        table_->reloadData();
        footer()->setHidden(rows_.empty());
        footer()->endRefreshingWithMoreData(page + 1 < data["totalPages"].toInt());
        ViewLoading::configBlankPage(view(), 16, !rows_.empty(), false, {});
    }

    void pageFailed() {
        ViewLoading::endLoading(view());
        header()->endRefreshing();
        footer()->endRefreshing();
        if (!rows_.empty()) return;
        std::weak_ptr<PagedListScreen> weak = std::static_pointer_cast<PagedListScreen>(shared_from_this());
        ViewLoading::configBlankPage(view(), 16, false, true, [weak] {
            if (auto self = weak.lock()) {
                ViewLoading::beginLoading(self->view());
                self->requestPage(0);
            }
        });
    }

    std::string url_;
    std::shared_ptr<pf::TableView> table_;
    std::vector<std::string> rows_;
    long page_ = 0;
    unsigned serial_ = 0;
};

// A page of `count` records titled "<prefix>-<i>".
pf::Value page(const std::string& prefix, int count, int totalPages) {
    pf::Value root = pf::Value::makeArray();
    for (int i = 0; i < count; ++i) root.push(pf::Value::makeDict({{"title", prefix + "-" + std::to_string(i)}}));
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})},
                                {"data", pf::Value::makeDict({{"root", root}, {"totalPages", totalPages}})}});
}

class PagedListScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver = std::make_unique<pf::ScreenDriver>();
        savedBundle = pf::Sandbox::bundlePath();
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());
        screen = std::make_shared<PagedListScreen>(fake.baseUrl() + kPath);
    }
    void TearDown() override {
        screen.reset();
        driver.reset();
        pf::Sandbox::setBundlePath(savedBundle);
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

    harness::FakeService fake;
    std::unique_ptr<pf::ScreenDriver> driver;
    std::string savedBundle;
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

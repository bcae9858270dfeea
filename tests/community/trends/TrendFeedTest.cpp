// The photo feed tab: its pages and modes, the login gate, the rows' likes and where rows lead.
#include "TrendsFixture.h"

#include "base/Contracts.h"
#include "base/RootRoutes.h"
#include "community/trends/ZQComShareViewController.h"
#include "community/trends/ZQTrendsDetailViewController.h"
#include "community/trends/ZQSubmitTrendsViewController.h"
#include "community/trends/ZQTrendMyTableViewCell.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "support/ViewTree.h"
#include "widgets/QRVRefresh.h"

using namespace communitytest;

namespace {

class TrendFeed : public CommunityTest {
protected:
    std::shared_ptr<KTBTabBarController> tabs = std::make_shared<KTBTabBarController>();
    std::shared_ptr<ZQComShareViewController> tab = std::make_shared<ZQComShareViewController>();
    std::function<void(const Contracts::LoggedIn&)> loginDone;
    int loginsAsked = 0;
    int homePaneShown = 0;  // the home pane's appearance run again

    void SetUp() override {
        CommunityTest::SetUp();
        tab->weakLastVC = tabs;
        tabs->setViewControllers({tab});
        Router::registerAction(Contracts::kLogin, [this](const NoParams&, const auto&, auto done) {
            ++loginsAsked;
            loginDone = std::move(done);
        });
        Router::registerAction(Routes::kHomePaneAppear, [this](const NoParams&, const auto&, auto) { ++homePaneShown; });
    }
    void open(const std::vector<Value>& rows) {
        service.reply(kAllTrends, rowsReply(rows));
        push(tabs, 1);
    }
    void completeLogin(const std::string& memberId = "M1") {
        harness::logIn(memberId);
        ASSERT_TRUE(loginDone);
        auto done = std::move(loginDone);
        done({});
        d.pump(1);
    }
    std::shared_ptr<pf::TableView> table() const { return d.findAs<pf::TableView>(ZQComShareViewController::kListId); }
    std::shared_ptr<QRVRefreshFooter> footer() const {
        return harness::found(table(), "the feed") ? QRVRefresh::qrvRefreshFooter(*table()) : nullptr;
    }
    void pull(double dy) {
        auto list = table();
        ASSERT_NE(list, nullptr);
        list->setContentOffset(list->minimumContentOffset());
        ASSERT_TRUE(d.dragList(0, dy, ZQComShareViewController::kListId)) << d.lastError();
        d.pump(1);
    }
    void pullDown() { pull(150); }
    void pullUp() { pull(-50000); }
    std::shared_ptr<ZQTrendMyTableViewCell> row(long index) const {
        if (!harness::found(table(), "the feed")) return nullptr;
        return std::dynamic_pointer_cast<ZQTrendMyTableViewCell>(table()->cellForRowAtIndexPath({0, index}));
    }
};

}  // namespace

TEST_F(TrendFeed, TheTabLoadsFifteenAPageWithThePositionOnlyWhenSaved) {
    harness::logIn();
    open(trends(15));
    EXPECT_EQ(callerFields(*service.lastRequest(kAllTrends)), json(R"({"toPage":"0"})"));
    EXPECT_TRUE(d.sees("动态T1"));
    EXPECT_TRUE(d.sees("玩家T1")) << "the feed shows the author block";
    EXPECT_TRUE(d.sees("单身"));
    EXPECT_TRUE(d.sees("2km"));
    ASSERT_NE(footer(), nullptr);
    EXPECT_FALSE(footer()->hidden);
    EXPECT_NE(footer()->state(), QRVRefreshFooter::NoMoreData);
    ASSERT_NE(row(0), nullptr);
    EXPECT_TRUE(row(0)->deletebutton()->hidden);

    defaults().setString("latitude", "30.5");
    defaults().setString("longitude", "104.1");
    service.reply(kAllTrends, rowsReply(trends(14, "R")));
    pullDown();
    EXPECT_EQ(callerFields(*service.lastRequest(kAllTrends)), json(R"({"toPage":"0","lat":"30.5","lng":"104.1"})"));
    EXPECT_FALSE(d.sees("动态T1")) << "page 0 replaces the rows";
    ASSERT_NE(footer(), nullptr);
    EXPECT_TRUE(footer()->hidden) << "14 posts on the first page: no footer";

    // Selecting the tab reloads; a detail's return does not.
    const size_t before = service.requestCount(kAllTrends);
    service.reply("cm/commentList", rowsReply({}));
    ASSERT_TRUE(d.tap("动态R1"));
    d.pump(1);
    auto detail = topAs<ZQTrendsDetailViewController>();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(d.tap("special_navbar_back"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kAllTrends), before) << "back from the detail: no reload";
    // The swipe container, as the tab is selected.
    tab->noRefresh = false;
    tab->reloadData();
    d.pump(1);
    EXPECT_EQ(service.requestCount(kAllTrends), before + 1);
}

TEST_F(TrendFeed, EmptyAndFailedListsShowTheirPages) {
    harness::logIn();
    open({});
    EXPECT_TRUE(d.sees("暂无炫炫"));
    ASSERT_NE(table(), nullptr);
    EXPECT_FALSE(table()->scrollEnabled);

    service.reply(kFocusTrends, rowsReply({}));
    ASSERT_TRUE(d.tap("关注"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kFocusTrends)), json(R"({"toPage":"0"})"));
    EXPECT_TRUE(d.sees("暂无关注"));

    // Back to the latest posts and to the followed ones again, which fails.
    service.reply(kAllTrends, rowsReply({}));
    tapAndWait("最新");
    service.drop(kFocusTrends);
    tapAndWait("关注");
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置"));
    service.reply(kFocusTrends, rowsReply(trends(2)));
    ASSERT_TRUE(d.tap("重新加载"));
    d.pump(1);
    EXPECT_TRUE(d.sees("动态T2"));
}

TEST_F(TrendFeed, AFailedLoadMoreKeepsTheRowsAndThePage) {
    harness::logIn();
    open(trends(15));
    service.drop(kAllTrends);
    pullUp();
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 15);
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
    service.reply(kAllTrends, rowsReply(trends(3, "S")));
    pullUp();
    EXPECT_EQ(service.lastRequest(kAllTrends)->fields["toPage"].asString(), "1") << "the failed page is asked again";
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 18);
}

TEST_F(TrendFeed, FollowedPostsWaitForALogin) {
    open(trends(3));
    EXPECT_EQ(service.requestCount(kFocusTrends), 0u);
    ASSERT_TRUE(d.tap("关注"));
    d.pump(1);
    EXPECT_TRUE(d.sees("您还未登录"));
    ASSERT_NE(table(), nullptr);
    EXPECT_FALSE(table()->scrollEnabled);
    EXPECT_EQ(service.requestCount(kFocusTrends), 0u);
    service.reply(kFocusTrends, rowsReply(trends(2, "F")));
    ASSERT_TRUE(d.tap("请登录后查看"));
    EXPECT_EQ(homePaneShown, 0);
    completeLogin();
    EXPECT_EQ(homePaneShown, 1) << "the home pane shows the member who logged in";
    EXPECT_FALSE(d.sees("您还未登录"));
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(table()->scrollEnabled);
    EXPECT_EQ(service.requestCount(kFocusTrends), 1u);
    EXPECT_TRUE(d.sees("动态F1"));
}

TEST_F(TrendFeed, ALikeUpdatesItsOwnRowAndARefusalOnlyEnablesTheButton) {
    harness::logIn();
    open({trend("A"), trend("B", json(R"({"existLike":1,"likeCount":"3"})"))});
    auto a = row(0);
    auto b = row(1);
    // Two likes in flight: each reply completes its own row.
    service.delay(kAddLike, 1);
    service.delay(kDeleteLike, 2);
    service.reply(kAddLike, reply("1000"));
    service.reply(kDeleteLike, reply("1000"));
    ASSERT_TRUE(d.tapView(a->likeButton()));
    ASSERT_TRUE(d.tapView(b->likeButton()));
    EXPECT_FALSE(a->likeButton()->isEnabled());
    d.pump(3);
    EXPECT_EQ(callerFields(*service.lastRequest(kAddLike)), json(R"({"ctId":"A","lmemberId":"M9"})"));
    EXPECT_EQ(callerFields(*service.lastRequest(kDeleteLike)), json(R"({"ctId":"B"})"));
    EXPECT_EQ(a->likeButton()->currentTitle(), " 8");
    EXPECT_EQ(a->likeButton()->currentTitleColor(), pf::Color::rgb255(253, 55, 96));
    EXPECT_TRUE(a->likeButton()->isEnabled());
    EXPECT_EQ(b->likeButton()->currentTitle(), " 2");
    EXPECT_EQ(b->likeButton()->currentTitleColor(), pf::Color::rgb255(153, 153, 153));

    // A refusal and a failure: the button comes back, nothing else changes.
    service.delay(kAddLike, 0);
    for (bool fail : {false, true}) {
        if (fail) {
            service.drop(kDeleteLike);
        } else {
            service.reply(kDeleteLike, reply("2001"));
        }
        ASSERT_TRUE(d.tapView(a->likeButton()));
        d.pump(3);
        EXPECT_EQ(a->likeButton()->currentTitle(), " 8") << fail;
        EXPECT_EQ(a->likeButton()->currentTitleColor(), pf::Color::rgb255(253, 55, 96)) << fail;
        EXPECT_TRUE(a->likeButton()->isEnabled()) << fail;
    }
}

TEST_F(TrendFeed, ALikeLoggedOutAsksForTheLoginThenLikes) {
    open({trend("A")});
    auto a = row(0);
    service.reply(kAddLike, reply("1000"));
    ASSERT_TRUE(d.tapView(a->likeButton()));
    EXPECT_TRUE(a->likeButton()->isEnabled()) << "enabled again at once";
    EXPECT_EQ(loginsAsked, 1);
    EXPECT_EQ(service.requestCount(kAddLike), 0u);
    completeLogin();
    EXPECT_EQ(service.requestCount(kAddLike), 1u);
    EXPECT_EQ(a->likeButton()->currentTitle(), " 8");
}

TEST_F(TrendFeed, RowsShowTheMaskedMobileAndDeleteOnlyOnTheMembersOwnPost) {
    harness::logIn("M1");
    open({trend("A", json(R"({"userName":"","mobile":"13812345678","memberId":"M1"})"))});
    auto name = d.find("138****5678");
    ASSERT_TRUE(name);
    EXPECT_GT(name->frame().width(), 0) << "the masked mobile has room";
    ASSERT_NE(row(0), nullptr);
    EXPECT_TRUE(row(0)->deletebutton()->hidden) << "the feed hides it";
    ASSERT_TRUE(d.tap("发布炫炫"));
    d.pump(1);
    EXPECT_TRUE(topAs<ZQSubmitTrendsViewController>());
}

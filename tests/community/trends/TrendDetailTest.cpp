// The photo post detail: its two entries, likers, comments, sending and deleting, and the return
// to the list it came from.
#include "TrendsFixture.h"

#include "base/Contracts.h"
#include "community/trends/ZQComShareViewController.h"
#include "community/ZQTrendReportViewController.h"
#include "community/trends/ZQTrendsDetailViewController.h"
#include "community/trends/ZQTrendMyTableViewCell.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "support/ViewTree.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/QRVRefresh.h"

using namespace communitytest;

namespace {

constexpr const char* kTrendComments = "cm/commentList";
constexpr const char* kSaveComment = "cm/saveComment";
constexpr const char* kDeleteComment = "cm/deleteComment";
constexpr const char* kDeleteTrend = "dt/deleteContent";
constexpr const char* kTrendById = "dt/getContentsById";

Value trendComment(const std::string& id, const Value& fields = Value::makeDict()) {
    Value c = Value::makeDict({{"cmId", id},
                               {"ctId", "A"},
                               {"memberId", "M7"},
                               {"userName", "评论者" + id},
                               {"commentContent", "评论" + id},
                               {"createDate", "2026-01-15 09:30:00"}});
    for (const auto& [key, value] : fields.dict()) c.set(key, value);
    return c;
}

std::vector<Value> trendComments(int count) {
    std::vector<Value> out;
    for (int i = 1; i <= count; ++i) out.push_back(trendComment("C" + std::to_string(i)));
    return out;
}

class TrendDetail : public CommunityTest {
protected:
    std::shared_ptr<KTBTabBarController> tabs = std::make_shared<KTBTabBarController>();
    std::shared_ptr<ZQComShareViewController> feed = std::make_shared<ZQComShareViewController>();
    std::function<void(const Contracts::LoggedIn&)> loginDone;

    void SetUp() override {
        CommunityTest::SetUp();
        feed->weakLastVC = tabs;
        tabs->setViewControllers({feed});
        Router::registerAction(Contracts::kLogin, [this](const NoParams&, const auto&, auto done) {
            loginDone = std::move(done);
        });
    }
    // The feed with `post`, then its detail opened from the row with `replies` as comments.
    void openFromFeed(const Value& post, const std::vector<Value>& replies) {
        service.reply(kAllTrends, rowsReply({post}));
        push(tabs, 1);
        service.reply(kTrendComments, rowsReply(replies));
        ASSERT_TRUE(d.tap(post["content"].toString()));
        d.pump(1);
        ASSERT_TRUE(topAs<ZQTrendsDetailViewController>());
    }
    std::shared_ptr<pf::TableView> table() const { return d.findAs<pf::TableView>(ZQTrendsDetailViewController::kListId); }
    std::shared_ptr<pf::TableView> feedTable() const { return d.findAs<pf::TableView>(ZQComShareViewController::kListId); }
    std::shared_ptr<ZQTrendMyTableViewCell> postRow() const {
        if (!harness::found(table(), "the post's list")) return nullptr;
        return std::dynamic_pointer_cast<ZQTrendMyTableViewCell>(table()->cellForRowAtIndexPath({0, 0}));
    }
    void send(const std::string& text) {
        ASSERT_TRUE(d.typeInto("commentInput", text)) << d.lastError() << d.describe();
        ASSERT_TRUE(d.tap("发送")) << d.lastError() << d.describe();
        d.pump(0.5);
    }
};

}  // namespace

TEST_F(TrendDetail, AListEntryAsksOnlyForTheCommentsAndShowsTheLikerFirst) {
    harness::logIn("M1");
    openFromFeed(trend("A", json(R"({"existLike":1,"lcList":[{"memberId":"M5","headportrait":"h5"}]})")), trendComments(15));
    EXPECT_EQ(service.requestCount(kTrendById), 0u);
    EXPECT_EQ(callerFields(*service.lastRequest(kTrendComments)), json(R"({"ctId":"A","toPage":"0"})"));
    EXPECT_EQ(top()->title(), "玩家A的炫炫");
    EXPECT_FALSE(d.sees("玩家A")) << "no author block in the detail";
    // The liker row (the member first, then M5), the heading and 15 comments.
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 1 + 1 + 15);
    EXPECT_TRUE(d.sees("评论"));
    EXPECT_FALSE(QRVRefresh::qrvRefreshFooter(*table())->hidden) << "15 comments: more may follow";

    // Back to the feed: the author block again, no reload.
    const size_t loads = service.requestCount(kAllTrends);
    ASSERT_TRUE(d.tap("special_navbar_back")) << d.lastError();
    d.pump(1);
    EXPECT_TRUE(d.sees("玩家A"));
    EXPECT_EQ(service.requestCount(kAllTrends), loads);
}

TEST_F(TrendDetail, AnIdEntryFetchesThePostFirstAndTitlesFollowTheAuthor) {
    const std::vector<std::tuple<std::string, Value, std::string>> cases = {
        {"M1", json(R"({"memberId":"M1"})"), "我的炫炫"},
        {"M1", json(R"({"userName":""})"), "TA的炫炫"},
        {"", json(R"({"userName":"小红"})"), "小红的炫炫"}};
    for (const auto& [member, fields, title] : cases) {
        if (!member.empty()) harness::logIn(member);
        service.reply(kTrendById, reply("1000", trend("P", fields)));
        service.reply(kTrendComments, rowsReply(trendComments(14)));
        auto detail = Router::screen(Routes::kTrendsDetail, {.ctId = "P", .hiddenBottomYes = true});
        ASSERT_TRUE(detail);
        push(detail, 1);
        const auto& all = service.requests();
        ASSERT_GE(all.size(), 2u);
        EXPECT_EQ(all[all.size() - 2].path, kTrendById);
        EXPECT_EQ(callerFields(all[all.size() - 2]), json(R"({"ctId":"P","snsNewsId":""})"));
        EXPECT_EQ(all.back().path, kTrendComments);
        EXPECT_EQ(detail->title(), title);
        ASSERT_NE(table(), nullptr) << title;
        EXPECT_TRUE(QRVRefresh::qrvRefreshFooter(*table())->hidden) << "14 comments: no footer";
    }
}

TEST_F(TrendDetail, NoLikersAndNoCommentsShowTheHeadingAndTheEmptyFooter) {
    harness::logIn("M1");
    openFromFeed(trend("A"), {});
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 1);
    EXPECT_TRUE(d.sees("评论"));
    EXPECT_TRUE(d.sees("暂无评论"));
}

TEST_F(TrendDetail, ALikeShowsTheMemberAmongTheLikersASecondLater) {
    harness::logIn("M1");
    openFromFeed(trend("A"), {});
    service.reply(kAddLike, reply("1000"));
    ASSERT_NE(postRow(), nullptr);
    ASSERT_TRUE(d.tapView(postRow()->likeButton()));
    d.pump(0.5);
    ASSERT_NE(postRow(), nullptr);
    EXPECT_EQ(postRow()->likeButton()->currentTitle(), " 8");
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 1) << "not yet";
    d.pump(1);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2) << "the liker row";
    service.reply(kDeleteLike, reply("1000"));
    ASSERT_NE(postRow(), nullptr);
    ASSERT_TRUE(d.tapView(postRow()->likeButton()));
    d.pump(2);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 1) << "the only liker left";
}

TEST_F(TrendDetail, ACommentIsSentKeptOnARefusalAndCountedOnSuccess) {
    harness::logIn("M1");
    openFromFeed(trend("A"), {});
    service.reply(kSaveComment, reply("2001"));
    send("vanilla");
    EXPECT_EQ(callerFields(*service.lastRequest(kSaveComment)),
              json(R"({"ctId":"A","commentContent":"vanilla","cmMemberId":"M9"})"));
    EXPECT_EQ(noticeIcon("评论失败"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_TRUE(d.sees("vanilla")) << "the text stays for another try";

    service.reply(kSaveComment, reply("1000"));
    service.reply(kTrendComments, rowsReply({trendComment("N", json(R"({"commentContent":"vanilla","memberId":"M1"})"))}));
    const size_t pages = service.requestCount(kTrendComments);
    ASSERT_TRUE(d.tap("发送"));
    d.pump(0.5);
    EXPECT_EQ(noticeIcon("评论成功"), ProgressOverlayPCM::kSuccessIcon);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kTrendComments), pages + 1);
    EXPECT_EQ(service.lastRequest(kTrendComments)->fields["toPage"].asString(), "0");
    EXPECT_TRUE(d.sees(" 3")) << "the comment count";
    EXPECT_TRUE(d.sees("vanilla")) << "the comment, not edited";
    ASSERT_NE(d.findAs<pf::TextView>("commentInput"), nullptr);
    EXPECT_EQ(d.findAs<pf::TextView>("commentInput")->text(), "");
}

TEST_F(TrendDetail, AFirstPageThatFailsKeepsTheCommentsAndOneRefusedEmptiesThem) {
    harness::logIn("M1");
    openFromFeed(trend("A"), {trendComment("C1"), trendComment("C2")});
    // The reload after a new comment never reaches the service: the comments stay.
    service.reply(kSaveComment, reply("1000"));
    service.drop(kTrendComments);
    send("再来");
    d.pump(1);
    EXPECT_EQ(service.lastRequest(kTrendComments)->fields["toPage"].asString(), "0");
    EXPECT_TRUE(d.sees("评论C1"));
    EXPECT_TRUE(d.sees("评论C2"));
    EXPECT_FALSE(d.sees("暂无评论"));
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(QRVRefresh::qrvRefreshFooter(*table())->hidden);
    // A first page the service refuses shows no comments.
    service.reply(kTrendComments, reply("2001"));
    send("又来");
    d.pump(1);
    EXPECT_FALSE(d.sees("评论C1"));
    EXPECT_TRUE(d.sees("暂无评论"));
}

TEST_F(TrendDetail, ALoggedOutSendAsksForTheLoginThenSends) {
    openFromFeed(trend("A"), {});
    service.reply(kSaveComment, reply("1000"));
    send("你好");
    EXPECT_EQ(service.requestCount(kSaveComment), 0u);
    ASSERT_TRUE(loginDone);
    harness::logIn("M1");
    loginDone({});
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kSaveComment))["commentContent"], Value("你好"));
}

TEST_F(TrendDetail, TheMemberDeletesAnOwnCommentAndAnOwnPost) {
    harness::logIn("M1");
    openFromFeed(trend("A", json(R"({"memberId":"M1"})")),
                 {trendComment("C1"), trendComment("C2", json(R"({"memberId":"M1","commentContent":"我的评论"})"))});
    ASSERT_TRUE(d.tap("评论C1"));
    d.pump(0.5);
    EXPECT_FALSE(alert()) << "another member's comment";

    service.reply(kDeleteComment, reply("1000"));
    ASSERT_TRUE(d.tap("我的评论"));
    d.pump(0.5);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "删除评论");
    EXPECT_EQ(alert()->alertMessage(), "您确定删除该条评论吗？");
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kDeleteComment)), json(R"({"cmId":"C2"})"));
    EXPECT_FALSE(d.sees("我的评论"));
    EXPECT_TRUE(d.sees(" 1")) << "the count goes down";

    // The post: a refusal keeps it, "1000" drops the feed's row and closes the detail.
    service.reply(kDeleteTrend, reply("2001"));
    ASSERT_NE(postRow(), nullptr);
    ASSERT_TRUE(d.tapView(postRow()->deletebutton()));
    d.pump(0.5);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertMessage(), "您确认删除这条炫炫");
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_TRUE(topAs<ZQTrendsDetailViewController>());
    service.reply(kDeleteTrend, reply("1000"));
    ASSERT_NE(postRow(), nullptr);
    ASSERT_TRUE(d.tapView(postRow()->deletebutton()));
    d.pump(0.5);
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kDeleteTrend)), json(R"({"ctId":"A"})"));
    EXPECT_FALSE(topAs<ZQTrendsDetailViewController>());
    ASSERT_NE(feedTable(), nullptr);
    EXPECT_EQ(feedTable()->numberOfRowsInSection(0), 0);
}

TEST_F(TrendDetail, TheMenuReportsThePostAfterTheLogin) {
    openFromFeed(trend("A"), {});
    ASSERT_TRUE(d.tap("更多")) << d.lastError();
    d.pump(0);
    EXPECT_FALSE(d.sees("举报")) << "logged out: the login sheet first";
    ASSERT_TRUE(loginDone);
    harness::logIn("M1");
    loginDone({});
    d.pump(0.5);
    ASSERT_TRUE(d.tap("举报")) << d.describe();
    d.pump(0);
    ASSERT_TRUE(d.pressAlertButton("举报"));
    d.pump(1);
    ASSERT_TRUE(topAs<ZQTrendReportViewController>());
    service.reply("report/createReport", reply("1000"));
    ASSERT_TRUE(d.tap("涉黄暴力"));
    ASSERT_TRUE(d.tap("提交"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest("report/createReport")),
              json(R"({"memberId":"M1","content":"涉黄暴力","type":"动态","targetId":"A"})"));
}

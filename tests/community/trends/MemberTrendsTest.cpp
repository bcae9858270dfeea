// A member's posts page: what it asks for, its titles, pages, the new-message strip, the pull, and
// its bar.
#include "TrendsFixture.h"

#include "community/trends/ZQTrendsDetailViewController.h"
#include "community/trends/ZQTrendMyMessageListViewController.h"
#include "community/trends/ZQTrendMyTableViewCell.h"
#include "platform/lists/TableView.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/ViewTree.h"
#include "widgets/QRVRefresh.h"
#include "widgets/ZqvCommunityNavigationView.h"

using namespace communitytest;

namespace {

constexpr const char* kMyTrends = "dt/findMyAllList";
constexpr const char* kIndexDetail = "snsindex/getIndexDetail";

class MemberTrends : public CommunityTest {
protected:
    std::shared_ptr<pf::ViewController> open(const Routes::MemberTrends& params, const std::vector<Value>& rows) {
        harness::logIn("M1");
        service.reply(kIndexDetail, reply("1000", json(R"({"name":"小红","headImgUrl":"h"})")));
        service.reply(kMyTrends, rowsReply(rows));
        auto page = Router::screen(Routes::kMemberTrends, params);
        push(page, 1);
        return page;
    }
    std::shared_ptr<pf::TableView> table() const { return d.findAs<pf::TableView>("memberTrends"); }
    std::shared_ptr<ZqvCommunityNavigationView> bar() const {
        for (auto v = d.find(top()->title()); v; v = v->superview()) {
            if (auto b = std::dynamic_pointer_cast<ZqvCommunityNavigationView>(v)) return b;
        }
        return nullptr;
    }
    double headerHeight() const {
        return harness::found(table(), "the member's posts") ? table()->tableHeaderView()->frame().height() : 0;
    }
};

}  // namespace

TEST_F(MemberTrends, TheOwnPageAsksForTheProfileAndTheMembersPosts) {
    open({}, trends(10));
    EXPECT_EQ(top()->title(), "我的炫炫");
    EXPECT_EQ(callerFields(*service.lastRequest(kIndexDetail)), Value::makeDict());
    EXPECT_EQ(callerFields(*service.lastRequest(kMyTrends)), json(R"({"toPage":"0","memberId":"M1"})"));
    EXPECT_TRUE(d.sees("小红")) << "the profile's name in the header";
    ASSERT_NE(table(), nullptr);
    EXPECT_FALSE(QRVRefresh::qrvRefreshFooter(*table())->hidden) << "10 posts: more may follow";
    auto row = std::dynamic_pointer_cast<ZQTrendMyTableViewCell>(table()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->likeButton()->currentTitle(), "7人喜欢");
    EXPECT_EQ(row->commiteButton()->currentTitle(), "2条评论");
    EXPECT_FALSE(row->likeButton()->isEnabled());
    EXPECT_FALSE(d.sees("玩家T1")) << "no author block";

    // The detail and back: the counts with their words again.
    service.reply("cm/commentList", rowsReply({}));
    ASSERT_TRUE(table()->tapRow({0, 0}));
    d.pump(1);
    auto detail = topAs<ZQTrendsDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_TRUE(d.sees(" 7"));
    ASSERT_TRUE(d.tap("special_navbar_back"));
    d.pump(1);
    ASSERT_NE(table(), nullptr);
    row = std::dynamic_pointer_cast<ZQTrendMyTableViewCell>(table()->cellForRowAtIndexPath({0, 0}));
    EXPECT_EQ(row->likeButton()->currentTitle(), "7人喜欢");
}

TEST_F(MemberTrends, AnotherMembersPageAndItsTitles) {
    open({.memberId = "M5"}, trends(3));
    EXPECT_EQ(top()->title(), "TA的炫炫") << "the title is set before the profile comes";
    EXPECT_EQ(callerFields(*service.lastRequest(kIndexDetail)), json(R"({"otherMemberId":"M5"})"));
    EXPECT_EQ(callerFields(*service.lastRequest(kMyTrends)), json(R"({"toPage":"0","memberId":"M5"})"));
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(QRVRefresh::qrvRefreshFooter(*table())->hidden) << "3 posts: the list ends";

    const size_t profiles = service.requestCount(kIndexDetail);
    open({.memberId = "M5", .name = "小刚"}, {});
    EXPECT_EQ(top()->title(), "小刚的炫炫");
    EXPECT_EQ(service.requestCount(kIndexDetail), profiles) << "a profile given: none asked";
    EXPECT_TRUE(d.sees("暂无内容,快去炫一炫"));
}

TEST_F(MemberTrends, TheNewMessageStripFollowsTheFirstPost) {
    open({}, {trend("A", json(R"({"dtCount":3})"))});
    const double w = 375;
    EXPECT_DOUBLE_EQ(headerHeight(), w * 2 / 3 + 125);
    EXPECT_TRUE(d.sees("3条新消息"));
    service.reply("msg/findMessagesList", rowsReply({}));
    ASSERT_TRUE(d.tap("3条新消息"));
    d.pump(1);
    EXPECT_TRUE(topAs<ZQTrendMyMessageListViewController>());
    service.reply(kMyTrends, rowsReply({trend("A", json(R"({"dtCount":0})"))}));
    ASSERT_TRUE(d.tap("special_navbar_back"));
    d.pump(1);
    EXPECT_DOUBLE_EQ(headerHeight(), w * 2 / 3 + 55);
    EXPECT_FALSE(d.sees("3条新消息"));
}

TEST_F(MemberTrends, APullOfFortyPointsReloadsTheFirstPageOnce) {
    open({}, trends(10));
    const size_t before = service.requestCount(kMyTrends);
    ASSERT_NE(table(), nullptr);
    table()->simulateDrag(0, 40);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kMyTrends), before + 1);
    EXPECT_EQ(service.lastRequest(kMyTrends)->fields["toPage"].asString(), "0");
    ASSERT_NE(bar(), nullptr);
    EXPECT_FALSE(bar()->activityView()->isAnimating()) << "stopped by the reply";
}

TEST_F(MemberTrends, TheBarCentresItsTitleAndIgnoresButtonsWithoutBlocks) {
    auto empty = ZqvCommunityNavigationView::create({0, 0, 375, 64}, "");
    empty->layoutSubviews();
    EXPECT_DOUBLE_EQ(empty->activityView()->frame().maxX() + 10, 375.0 / 2);
    EXPECT_DOUBLE_EQ(empty->activityView()->frame().minX(), 375.0 / 2 - 30);
    d.showScreen(std::make_shared<pf::ViewController>());
    d.window()->addSubview(empty);
    empty->rightBackBtn()->hidden = false;
    EXPECT_TRUE(d.tapView(empty->leftBackBtn()));
    EXPECT_TRUE(d.tapView(empty->rightBackBtn()));
}

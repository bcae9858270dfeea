// The social notices: the sentence of each kind with its colours and where a tap leads, relative
// times, paging by 15, marking read, deleting one or all, and the refused and failed pages.
#include "NoticesFixture.h"

#include "base/screens/CommunityScreens.h"
#include "support/RouteStandIn.h"
#include "base/RootRoutes.h"
#include "messages/SysMessageModel.h"
#include "messages/SystemNewsCell.h"
#include "personal/ZQPersonCenterViewController.h"
#include "platform/ui/Label.h"
#include "widgets/QRVRefreshFooter.h"
#include "widgets/QRVRefresh.h"

using namespace messages_test;

namespace {

struct Notices : ListsTest {
    // The sentence a row shows: its first text (the relative time is under it).
    std::shared_ptr<pf::Label> sentenceLabel(long row) const {
        for (const auto& label : labelsIn(cellAt<SystemNewsCell>(row))) {
            if (!label->text().empty()) return label;
        }
        return std::make_shared<pf::Label>();
    }
    std::string sentence(long row) const { return sentenceLabel(row)->text(); }
    // The colour of the sentence's text at the start of `part`.
    std::string colourOf(long row, const std::string& part) const {
        auto label = sentenceLabel(row);
        const std::string& text = label->attributedText().string();
        const size_t at = text.find(part);
        if (at == std::string::npos) return "(absent)";
        auto colour = label->attributedText().attributesAt(pf::utf16Length(text.substr(0, at))).foregroundColor;
        return colour ? colour->describe() : "(none)";
    }
    bool seesClear() const { return d.sees("清空"); }
    std::shared_ptr<QRVRefreshFooter> footer() const { return QRVRefresh::qrvRefreshFooter(*table()); }
};

// The screen on top and what its opener set.
std::string describeTop(const std::shared_ptr<pf::ViewController>& vc) {
    const std::string name = vc->typeName();
    if (auto s = std::dynamic_pointer_cast<ZQPersonCenterViewController>(vc)) {
        return pf::format("%s self=%d pcm=%d", name.c_str(), s->isSelfHomePage, s->isFromPCM);
    }
    return name;
}

TEST_F(Notices, EachKindReadsItsSentenceAndLeadsToItsScreen) {
    // What the fans list a follow notice opens and the medal wall ask for on their own.
    service.notFound({"fans/searchFans", "medal/getAllMedals", "medal/listUserMedals"});
    const std::string L = "NotificationNewTableViewController";
    struct Case {
        const char* type;
        std::string sentence;
        std::string opens;
    } cases[] = {
        {"answerQt", "小李回答了您的问答#Q#", R"(community/questionDetailMy {"qtId":"77","questionModel":null})"},
        {"answerAs", "小李评论了您的在#Q#中的回答", R"(community/questionDetail {"qtId":"77","questionModel":null})"},
        {"bestAnswer", "您对#Q#的回答被采为最佳回答，悬赏积分+20", R"(community/questionDetailMy {"qtId":"77","questionModel":null})"},
        {"focusQt", "小李关注了您的问题", L},
        {"newFocus", "小李关注了您", "PersonCenterFriendListViewController"},
        {"mateBm", "小李报名了您的约伴#Q#", R"(community/mateDetail {"mateId":"77"})"},
        {"matePl", "小李评论了您的约伴#Q#", R"(community/mateDetail {"mateId":"77"})"},
        {"mateBAp", "小李评价了您的约伴#Q#", L},
        {"mateBmYes", "您报名的约伴#Q#已通过", R"(community/mateDetail {"mateId":"77"})"},
        {"mateBmNo", "您报名的约伴#Q#被拒绝", R"(community/mateDetail {"mateId":"77"})"},
        {"reportMATE", "您报名的约伴#Q#因被举报已被关闭", R"(community/mateDetail {"mateId":"77"})"},
        {"mateXh", "小李喜欢您的约伴#Q#", L},
        {"lkDt", "小李赞了你的炫炫", R"(community/trendsDetail {"ctId":"77","hiddenBottomYes":true})"},
        {"plDt", "小李评论了你的炫炫", R"(community/trendsDetail {"ctId":"77","hiddenBottomYes":true})"},
        {"reportDT", "你的炫炫因被举报已被关闭", R"(community/trendsDetail {"ctId":"77","hiddenBottomYes":true})"},
        {"reportQAQ", "你的问答#Q#因被举报已被关闭", R"(community/questionDetailMy {"qtId":"77","questionModel":null})"},
        {"reportQAA", "你在问答#Q#中的评论了因被举报已被删除", R"(community/questionDetail {"qtId":"77","questionModel":null})"},
        {"level", "恭喜你的等级达到Q", "ZQPersonCenterViewController self=1 pcm=1"},
        {"medal", "恭喜你解锁了新的勋章", "ZqvMedalViewController"},
        {"reportGag", "Q", "home pane"},
        {"somethingNew", "Q", L},
    };
    // The community's details by route: what the notice asks for.
    harness::standIn(Routes::kQuestionDetailMy);
    harness::standIn(Routes::kQuestionDetail);
    harness::standIn(Routes::kMateDetail);
    harness::standIn(Routes::kTrendsDetail);
    // The home pane is the root's business: the route is asked for.
    pf::Value home;
    Router::registerAction(Routes::kReturnToContainer,
                           [&home](const Routes::ReturnToContainer& params, const auto&, auto) { home = describe(params); });
    std::vector<pf::Value> items;
    for (const auto& c : cases) items.push_back(notice(std::string("id-") + c.type, c.type));
    service.reply(kNoticesPath, listOf(items));
    openLists(true, "我的通知");
    EXPECT_EQ(lists->title(), "我的通知");
    ASSERT_EQ(rows(), long(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.type);
        EXPECT_EQ(sentence(long(i)), c.sentence);
        home = pf::Value();
        tapRow(long(i));
        EXPECT_EQ(service.lastRequest(kReadPath)->fields["newsId"].asString(), std::string("id-") + c.type);
        if (c.opens == "home pane") {
            EXPECT_EQ(home.toJson(), R"({"popAnimated":false,"state":1,"stateAnimated":true})");
        } else {
            EXPECT_EQ(describeTop(nav->topViewController()), c.opens);
        }
        if (nav->topViewController() != lists) nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(Notices, TheNameTitleAndPointsStandOutInTheirColours) {
    service.reply(kNoticesPath, listOf({notice("1", "bestAnswer", ""), notice("2", "answerQt"), notice("3", "answerQt", "", "")}));
    openLists(true, "我的通知");
    // A best answer without a name: the title and "+20" stand out, nothing in the name's colour.
    EXPECT_EQ(colourOf(0, "Q"), "#1A1A1A");
    EXPECT_EQ(colourOf(0, "+20"), "#1A1A1A");
    EXPECT_EQ(colourOf(0, "您对"), "#666666");
    EXPECT_EQ(colourOf(1, "小李"), "#42C1EA");
    EXPECT_EQ(colourOf(1, "Q"), "#1A1A1A");
    EXPECT_EQ(sentence(2), "回答了您的问答##");  // a field missing leaves its place empty
}

TEST_F(Notices, TimesAreCountedAgainstTheServicesClock) {
    struct Case {
        const char* created;
        const char* shown;
    } cases[] = {
        {"2026-01-15 09:59:01", "刚刚"},        // 59 s
        {"2026-01-15 09:00:01", "59分钟前"},    // 3599 s
        {"2026-01-14 10:00:01", "23小时前"},    // 86399 s
        {"2026-01-14 10:00:00", "2026-01-14"},  // 86400 s
        {"2026-01-15 12:30:00", "2小时前"},     // later than the service's time
    };
    for (const auto& c : cases) EXPECT_EQ(SysMessageModel::relativeTime(c.created, kSystemDate), c.shown) << c.created;
    service.reply(kNoticesPath, listOf({notice("1", "medal", "", "", "", "2026-01-15 09:00:01")}));
    openLists(true, "我的通知");
    EXPECT_EQ(textsIn(cellAt<SystemNewsCell>(0)).back(), "59分钟前");  // under the sentence
    EXPECT_TRUE(showsDot(cellAt<SystemNewsCell>(0)));
}

TEST_F(Notices, FifteenAPageAndTheFooterFollowsTheCount) {
    struct Case {
        int count;
        bool footerShown;
        bool more;
    } cases[] = {{15, true, true}, {14, true, false}, {13, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        service.reply(kNoticesPath, notices(c.count));
        openLists(true, "我的通知");
        EXPECT_EQ(service.lastRequest(kNoticesPath)->fields["toPage"].asString(), "0");
        EXPECT_EQ(rows(), c.count);
        EXPECT_EQ(!footer()->hidden, c.footerShown);
        EXPECT_EQ(footer()->state() != QRVRefreshFooter::NoMoreData, c.more);
        EXPECT_TRUE(seesClear());
        nav->popViewController(false);
        d.pump(1);
    }
    // The footer asks the next page, which is added.
    service.reply(kNoticesPath, notices(15));
    openLists(true, "我的通知");
    service.reply(kNoticesPath, notices(3, 16));
    footer()->begainRefreshing();
    d.pump(1);
    EXPECT_EQ(service.lastRequest(kNoticesPath)->fields["toPage"].asString(), "1");
    EXPECT_EQ(rows(), 18);
    EXPECT_EQ(footer()->state(), QRVRefreshFooter::NoMoreData);
}

TEST_F(Notices, ARefusedPageChangesNothingAndAFailedOneOffersItsReload) {
    service.reply(kNoticesPath, notices(15));
    openLists(true, "我的通知");
    service.reply(kNoticesPath, refusedReply("稍后再试"));
    footer()->begainRefreshing();
    d.pump(1);
    EXPECT_EQ(rows(), 15);
    EXPECT_FALSE(footer()->isRefreshing());  // a refused pull ends the footer's refresh
    EXPECT_TRUE(seesClear());

    service.drop(kNoticesPath);
    footer()->begainRefreshing();
    d.pump(1);
    ASSERT_TRUE(d.sees("重新加载"));
    EXPECT_TRUE(footer()->hidden);
    EXPECT_FALSE(seesClear());
    service.reply(kNoticesPath, notices(2, 16));
    ASSERT_TRUE(d.tap("重新加载"));
    d.pump(1);
    EXPECT_EQ(service.lastRequest(kNoticesPath)->fields["toPage"].asString(), "1");  // the page that failed
    EXPECT_EQ(rows(), 17);
}

TEST_F(Notices, ASwipeDeletesANoticeUnderTheBusyOverlay) {
    service.reply(kNoticesPath, listOf({notice("a", "medal"), notice("b", "medal")}));
    openLists(true, "我的通知");
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* notice;
        const char* icon;
        long rowsAfter;
    } cases[] = {
        {"refused", [this] { service.reply(kDeleteNoticePath, refusedReply("不能删除")); }, "删除失败", "common_tips_failed", 2},
        {"failed", [this] { service.drop(kDeleteNoticePath); }, "删除失败,请检查网络", "common_tips_failed", 2},
        {"deleted", [this] { service.reply(kDeleteNoticePath, okReply()); }, "删除成功", "common_tips_ok", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        ASSERT_TRUE(table()->swipeToDelete({0, 0}));
        EXPECT_EQ(table()->deleteConfirmationTitle(), "删除");
        ASSERT_TRUE(table()->confirmDelete());
        EXPECT_TRUE(d.sees("正在删除..."));
        d.pump(0.5);
        EXPECT_EQ(ownFields(*service.lastRequest(kDeleteNoticePath)), std::set<std::string>{"snsNewsId"});
        EXPECT_EQ(service.lastRequest(kDeleteNoticePath)->fields["snsNewsId"].asString(), "a");
        EXPECT_EQ(noticeIcon(c.notice), c.icon);
        EXPECT_EQ(rows(), c.rowsAfter);
        d.pump(2);
    }
    // The last one gone: the empty page, no "清空".
    ASSERT_TRUE(table()->swipeToDelete({0, 0}));
    ASSERT_TRUE(table()->confirmDelete());
    d.pump(0.5);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(d.sees("暂无消息数据"));
    EXPECT_FALSE(seesClear());
}

TEST_F(Notices, ClearingAsksFirstAndSendsNoIdentifier) {
    service.reply(kNoticesPath, notices(3));
    openLists(true, "我的通知");
    ASSERT_TRUE(d.tap("清空"));
    auto alert = frontAlert();
    EXPECT_EQ(alert.title, "提示");
    EXPECT_EQ(alert.message, "确定清空所有通知吗？");
    press("取消");
    EXPECT_EQ(service.requestCount(kDeleteNoticePath), 0u);
    ASSERT_TRUE(d.tap("清空"));
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(0.2);
    EXPECT_EQ(noticeIcon("删除成功"), "common_tips_ok");
    EXPECT_EQ(ownFields(*service.lastRequest(kDeleteNoticePath)), std::set<std::string>{});
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(d.sees("暂无消息数据"));
    EXPECT_FALSE(seesClear());
}

TEST_F(Notices, ANoticeWithoutAnIdentifierIsNeitherMarkedNorDeleted) {
    service.notFound({"medal/getAllMedals", "medal/listUserMedals"});  // the medal wall's own
    service.reply(kNoticesPath, listOf({notice("", "medal"), notice("x", "medal")}));
    openLists(true, "我的通知");
    EXPECT_FALSE(table()->swipeToDelete({0, 0}));
    EXPECT_TRUE(table()->swipeToDelete({0, 1}));
    table()->cancelDeleteConfirmation();
    tapRow(0);
    EXPECT_EQ(nav->topViewController()->typeName(), "ZqvMedalViewController");  // it still leads on
    EXPECT_EQ(service.requestCount(kReadPath), 0u);
    EXPECT_EQ(service.requestCount(kDeleteNoticePath), 0u);
}

TEST_F(Notices, NoNoticesShowTheEmptyPageAndNoClearButton) {
    openLists(true, "我的通知");
    EXPECT_TRUE(d.sees("暂无消息数据"));
    EXPECT_FALSE(d.sees("重新加载"));
    EXPECT_FALSE(seesClear());
}

}  // namespace

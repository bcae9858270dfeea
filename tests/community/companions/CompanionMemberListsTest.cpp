// A member's companion lists: the tabs and what they ask for, paging and failures, the rows of
// each state and mode, cancelling a post, taking a like back and the unread dots.
#include "CompanionsFixture.h"

#include "community/companions/MateDetailViewController.h"
#include "community/companions/ZQPartersListViewController.h"
#include "community/companions/AssessPageViewController.h"
#include "community/companions/SignUpListViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "support/ViewTree.h"
#include "widgets/NoticeCommon.h"
#include "widgets/QKSVInfiniteScrollingView.h"

using namespace communitytest;

namespace {

constexpr const char* kLaunchedPath = "tripmate/listMyMate";
constexpr const char* kAppliedPath = "tripmate/listApplyMate";
constexpr const char* kLikedPath = "tripmate/listFavMate";
constexpr const char* kInProgressPath = "tripmate/listHisProcessingMate";
constexpr const char* kParticipatedPath = "tripmate/listHisCompleteMate";

Value listPost(long id, const Value& fields = Value::makeDict()) {
    Value p = Value::makeDict({{"mateId", id},
                               {"memberId", "M1"},
                               {"fromCity", "北京"},
                               {"startTime", "2016-05-20 08:00"},
                               {"tripExplain", "帖" + std::to_string(id)},
                               {"favAmount", 4},
                               {"applyAmount", 2},
                               {"createTime", "2026-01-14 09:00:00"}});
    for (const auto& [key, value] : fields.dict()) p.set(key, value);
    return p;
}

std::string title(long id) { return "#北京 05月20日求约伴# 帖" + std::to_string(id); }

Value rootReply(const std::vector<Value>& posts) {
    Value root = Value::makeArray();
    for (const auto& p : posts) root.push(p);
    return reply("1000", Value::makeDict({{"root", root}}));
}

Value postsReply(long first, int count, const Value& fields = Value::makeDict()) {
    std::vector<Value> posts;
    for (int i = 0; i < count; ++i) posts.push_back(listPost(first + i, fields));
    return rootReply(posts);
}

class CompanionMemberLists : public CommunityTest {
protected:
    std::shared_ptr<ZQPartersListViewController> lists = std::make_shared<ZQPartersListViewController>();

    void SetUp() override {
        CommunityTest::SetUp();
        harness::logIn("M1");
        // The service answers a member's own lists only for the envelope's member.
        for (const char* path : {kLaunchedPath, kAppliedPath, kLikedPath}) service.refuseOtherMember(path, "memberId");
        // What the screens these lists open ask for on their own.
        service.notFound({companiontest::kMateDetail, "tripmate/listApplicants", "tripmate/myAppliantsAppraises",
                          "tripmate/listAppraises"});
    }
    void open(const char* path, const Value& first) {
        service.reply(path, first);
        push(lists, 1);
    }
    std::shared_ptr<pf::TableView> table() const { return d.findAs<pf::TableView>(ZQPartersListViewController::kListId); }
    std::shared_ptr<QKSVInfiniteScrollingView> footer() const {
        return harness::found(table(), "the list") ? InfiniteScrolling::qkinfiniteScrollingView(*table()) : nullptr;
    }
    Value lastFields(const char* path) const { return callerFields(*service.lastRequest(path)); }
    void pullUp() {
        auto list = table();
        ASSERT_NE(list, nullptr);
        list->setContentOffset(list->minimumContentOffset());
        ASSERT_TRUE(d.dragList(0, -50000, ZQPartersListViewController::kListId));
        d.pump(1);
    }
    // The view of row `row` found by `text` (its text, id or accessibility label), or nullptr.
    std::shared_ptr<pf::View> inRow(long row, const std::string& text) const {
        if (!harness::found(table(), "the list")) return nullptr;
        auto cell = table()->cellForRowAtIndexPath({0, row});
        for (const auto& v : d.findAll(text)) {
            for (auto p = v; p; p = p->superview()) {
                if (p == cell) return v;
            }
        }
        return nullptr;
    }
    bool rowShows(long row, const std::string& text) const { return inRow(row, text) != nullptr; }
};

}  // namespace

TEST_F(CompanionMemberLists, OwnListsNameTheMemberAndPageByTen) {
    lists->setIsMyPartner(true);
    open(kLaunchedPath, postsReply(1, 10));
    EXPECT_TRUE(d.sees("我的约伴"));
    EXPECT_EQ(lastFields(kLaunchedPath), json(R"({"toPage":"0","pageSize":"10","memberId":"M1"})"));
    EXPECT_TRUE(d.sees(title(1))) << d.describe();
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(InfiniteScrolling::qkshowsInfiniteScrolling(*table())) << "ten posts: the footer";

    service.reply(kLaunchedPath, rootReply({}));
    pullUp();
    EXPECT_EQ(lastFields(kLaunchedPath), json(R"({"toPage":"1","pageSize":"10","memberId":"M1"})"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 10) << "an empty page leaves the list";
    ASSERT_NE(footer(), nullptr);
    EXPECT_EQ(footer()->rightLabel()->text(), "已显示全部约伴");

    const struct {
        const char* tab;
        const char* path;
        int posts;
    } tabs[] = {{"我报名的", kAppliedPath, 9}, {"我喜欢的", kLikedPath, 0}, {"我发起的", kLaunchedPath, 10}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        service.reply(t.path, postsReply(20, t.posts));
        ASSERT_TRUE(d.tap(t.tab)) << d.lastError();
        d.pump(1);
        EXPECT_EQ(lastFields(t.path), json(R"({"toPage":"0","pageSize":"10","memberId":"M1"})"));
        ASSERT_NE(table(), nullptr);
        EXPECT_EQ(table()->numberOfRowsInSection(0), t.posts);
        EXPECT_EQ(InfiniteScrolling::qkshowsInfiniteScrolling(*table()), t.posts == 10);
        EXPECT_EQ(d.sees("暂无约伴"), t.posts == 0);
    }
}

TEST_F(CompanionMemberLists, ByRouteTheMembersOwnListsOrAnothersWithTheNameGiven) {
    service.reply(kLaunchedPath, postsReply(1, 1));
    push(Router::screen(Routes::kMemberPartners, {.isMyPartner = true}));
    EXPECT_EQ(top()->title(), "我的约伴");
    EXPECT_EQ(lastFields(kLaunchedPath), json(R"({"toPage":"0","pageSize":"10","memberId":"M1"})"));

    service.reply(kInProgressPath, postsReply(1, 1, json(R"({"memberId":"M7"})")));
    push(Router::screen(Routes::kMemberPartners, {.memberId = "M7", .name = "小刚"}));
    EXPECT_EQ(top()->title(), "小刚的约伴");
    EXPECT_EQ(lastFields(kInProgressPath), json(R"({"toPage":"0","pageSize":"10","memberId":"M7"})"));
}

TEST_F(CompanionMemberLists, AnotherMembersListsAndAReplyForTheTabLeftIsDropped) {
    lists->setMemberId("M7");
    service.reply(kParticipatedPath, rootReply({json(R"({"mateId":5,"creater":"张三丰","partners":["李四","13812345678"],
        "startTime":"2016-05-01 08:00","appraises":[]})"), json(R"({"mateId":6,"creater":"李","startTime":"2016-05-02 08:00",
        "appraises":[{"score":1,"content":"好人","createTime":"01-07 11:10"},{"score":0,"content":"一般"},{"score":-1,"content":"迟到"}]})")}));
    open(kInProgressPath, postsReply(1, 2, json(R"({"memberId":"M7"})")));
    EXPECT_TRUE(d.sees("Ta的约伴"));
    EXPECT_EQ(lastFields(kInProgressPath), json(R"({"toPage":"0","pageSize":"10","memberId":"M7"})"));

    ASSERT_TRUE(d.tap("已参与的")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(lastFields(kParticipatedPath), json(R"({"toPage":"0","pageSize":"10","memberId":"M7"})"));
    EXPECT_TRUE(d.sees("发起者：张**"));
    EXPECT_TRUE(d.sees("参与者：李* 138****5678"));
    EXPECT_TRUE(d.sees("约伴时间：2016-05-01 08:00"));
    auto none = d.find("暂无评价");
    ASSERT_TRUE(none);
    for (auto v = none; v; v = v->superview()) {
        if (auto row = std::dynamic_pointer_cast<pf::TableViewCell>(v)) {
            EXPECT_EQ(row->frame().height(), 50) << "the empty appraisal row";
            break;
        }
    }
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->rectForRowAtIndexPath({0, 0}).height(), 130);
    EXPECT_TRUE(d.sees("发起者：李"));
    const struct {
        const char* word;
        pf::Color colour;
    } scores[] = {{"好评", pf::Color::rgb255(255, 55, 96)}, {"中评", pf::Color::rgb255(56, 180, 229)},
                  {"差评", pf::Color::rgb255(254, 196, 49)}};
    for (const auto& score : scores) {
        auto label = d.findAs<pf::Label>(score.word);
        ASSERT_TRUE(label) << score.word << "\n" << d.describe();
        EXPECT_EQ(label->textColor(), score.colour) << score.word;
    }
    EXPECT_TRUE(d.sees("01-07 11:10"));
    ASSERT_TRUE(d.tap("发起者：张**"));
    d.pump(1);
    EXPECT_EQ(topAs<ZQPartersListViewController>(), lists) << "a participated row opens nothing";

    // A later in-progress page comes late; the member has switched to the participated posts.
    service.reply(kInProgressPath, postsReply(1, 10, json(R"({"memberId":"M7"})")));
    ASSERT_TRUE(d.tap("进行中的"));
    d.pump(1);
    service.delay(kInProgressPath, 2);
    service.reply(kInProgressPath, postsReply(11, 10, json(R"({"memberId":"M7"})")));
    pullUp();
    EXPECT_EQ(lastFields(kInProgressPath)["toPage"].asString(), "1");
    ASSERT_TRUE(d.tap("已参与的")) << d.lastError();
    d.pump(3);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 2);
    EXPECT_TRUE(d.sees("发起者：张**")) << "the late reply for the tab left is dropped";
    ASSERT_TRUE(d.tap("进行中的"));
    d.pump(1);
    EXPECT_EQ(lastFields(kInProgressPath)["toPage"].asString(), "0");
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 10);
}

TEST_F(CompanionMemberLists, EachRowShowsTheButtonsOfItsStateAndList) {
    const Value posts = rootReply({listPost(1), listPost(2, json(R"({"isComplete":1})")),
                                   listPost(3, json(R"({"isCancel":1})"))});
    const struct {
        bool own;
        const char* tab;
        std::vector<std::vector<std::string>> shown;  // per row
        std::vector<std::vector<std::string>> hidden;
    } cases[] = {
        {true, "我发起的", {{"进行中", "查看报名", "取消行程"}, {"已完成", "去评价"}, {"已取消"}},
         {{}, {"取消行程", "查看报名"}, {"取消行程", "查看报名", "去评价"}}},
        {true, "我报名的", {{"进行中"}, {"已完成"}, {"已取消"}}, {{"查看报名", "取消行程"}, {"去评价"}, {}}},
        {false, "进行中的", {{"进行中"}, {"已完成", "去评价"}, {"已取消"}}, {{"查看报名", "取消行程"}, {"取消行程"}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        lists = std::make_shared<ZQPartersListViewController>();
        lists->setIsMyPartner(c.own);
        if (!c.own) lists->setMemberId("M7");
        service.reply(kAppliedPath, posts);
        open(c.own ? kLaunchedPath : kInProgressPath, posts);
        if (std::string(c.tab) == "我报名的") {
            ASSERT_TRUE(d.tap(c.tab));
            d.pump(1);
        }
        for (long row = 0; row < 3; ++row) {
            for (const auto& text : c.shown[size_t(row)]) EXPECT_TRUE(rowShows(row, text)) << row << " " << text;
            for (const auto& text : c.hidden[size_t(row)]) EXPECT_FALSE(rowShows(row, text)) << row << " " << text;
        }
    }
}

TEST_F(CompanionMemberLists, TheLaunchedTabsButtonsOpenApplicantsAppraisalsAndTheDetail) {
    lists->setIsMyPartner(true);
    open(kLaunchedPath, rootReply({listPost(1), listPost(2, json(R"({"isComplete":1,"memberId":"M1"})"))}));
    ASSERT_TRUE(d.tap("查看报名"));
    d.pump(1);
    ASSERT_TRUE(topAs<SignUpListViewController>());
    ASSERT_TRUE(d.back());
    d.pump(1);
    ASSERT_TRUE(d.tap("去评价"));
    d.pump(1);
    ASSERT_TRUE(topAs<AssessPageViewController>());
    ASSERT_TRUE(d.back());
    d.pump(1);
    ASSERT_TRUE(d.tap(title(2)));
    d.pump(1);
    ASSERT_TRUE(topAs<MateDetailViewController>());
    EXPECT_EQ(lastFields(companiontest::kMateDetail)["mateId"].asString(), "2");
}

TEST_F(CompanionMemberLists, CancellingAPostTurnsItsRowCancelledOnlyWhenTheServiceAgrees) {
    lists->setIsMyPartner(true);
    open(kLaunchedPath, rootReply({listPost(1), listPost(2)}));
    // The service refuses a post the member does not own; then it agrees.
    for (const char* code : {"2002", "1000"}) {
        SCOPED_TRACE(code);
        service.reply(companiontest::kCancelMate, reply(code, Value::makeDict(), "会员信息不符"));
        ASSERT_TRUE(d.tapView(inRow(1, "取消行程")));
        d.pump(1);
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->alertTitle(), "信息提示");
        EXPECT_EQ(alert()->alertMessage(), "您确定取消行程吗？");
        ASSERT_TRUE(d.pressAlertButton("确认"));
        d.pump(0.5);
        EXPECT_EQ(lastFields(companiontest::kCancelMate), json(R"({"mateId":"2"})"));
        const bool agreed = std::string(code) == "1000";
        EXPECT_EQ(NoticeCommon::statusBarText(), agreed ? "取消约伴成功！" : "");
        d.pump(2);
        EXPECT_EQ(rowShows(1, "已取消"), agreed);
        EXPECT_EQ(rowShows(1, "进行中"), !agreed);
    }
    EXPECT_EQ(service.requestCount(kLaunchedPath), 1u) << "the list is not reloaded";
    ASSERT_TRUE(d.tap("取消行程"));
    d.pump(1);
    ASSERT_TRUE(d.pressAlertButton("取消"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(companiontest::kCancelMate), 2u) << "取消 sends nothing";
}

TEST_F(CompanionMemberLists, ALikeIsTakenBackFromTheLikedTabOnceTheServiceConfirms) {
    lists->setIsMyPartner(true);
    open(kLaunchedPath, rootReply({listPost(1)}));
    ASSERT_NE(table(), nullptr);
    EXPECT_FALSE(table()->swipeToDelete({0, 0})) << "only the liked tab";
    service.reply(kLikedPath, rootReply({listPost(1), listPost(2)}));
    ASSERT_TRUE(d.tap("我喜欢的"));
    d.pump(1);
    for (const char* code : {"2002", "1000"}) {
        SCOPED_TRACE(code);
        service.reply(companiontest::kCancelFavMate, reply(code, Value::makeDict()));
        ASSERT_NE(table(), nullptr);
        ASSERT_TRUE(table()->swipeToDelete({0, 1}));
        ASSERT_TRUE(table()->confirmDelete());
        d.pump(1);
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->alertTitle(), "提示");
        EXPECT_EQ(alert()->alertMessage(), "您确定要取消喜欢吗");
        ASSERT_TRUE(d.pressAlertButton("确定"));
        d.pump(1);
        EXPECT_EQ(lastFields(companiontest::kCancelFavMate), json(R"({"mateId":"2"})"));
        EXPECT_EQ(d.sees(title(2)), std::string(code) != "1000");
    }
}

TEST_F(CompanionMemberLists, TheUnreadDotGoesForItsRowAndARefusedFirstPageEmptiesTheList) {
    lists->setIsMyPartner(true);
    lists->setMemberId("M2");  // not the member logged in: the service refuses the launched tab
    service.reply(kAppliedPath, rootReply({listPost(1, json(R"({"isRead":1})")), listPost(2, json(R"({"isRead":1})")),
                                       listPost(3, json(R"({"isRead":1})"))}));
    open(kLaunchedPath, rootReply({}));
    EXPECT_FALSE(alert()) << "an empty list shows no message";
    ASSERT_TRUE(d.tap("我报名的"));
    d.pump(1);
    auto dotShown = [&](long row) { return rowShows(row, "未读"); };
    EXPECT_TRUE(dotShown(2));
    pf::NotificationCenter::defaultCenter().post(ZQPartersListViewController::kCellIndexNotification, nullptr,
                                                 Value::makeDict({{"index", 2}}));
    d.pump(0);
    EXPECT_FALSE(dotShown(2));
    EXPECT_TRUE(dotShown(1));
    pf::NotificationCenter::defaultCenter().post(ZQPartersListViewController::kCellIndexNotification, nullptr,
                                                 Value::makeDict({{"index", 7}}));
    d.pump(0);
    EXPECT_TRUE(dotShown(0) && dotShown(1));
    // Opening row 1's post: once the detail has loaded, the row's dot is gone on the way back.
    service.reply(companiontest::kMateDetail, harness::replyWithData("1000", companiontest::post(2)));
    ASSERT_TRUE(d.tap(title(2)));
    d.pump(1);
    EXPECT_EQ(lastFields(companiontest::kMateDetail)["mateId"].asString(), "2");
    ASSERT_TRUE(d.back());
    d.pump(1);
    EXPECT_FALSE(dotShown(1)) << d.describe();
    EXPECT_TRUE(dotShown(0));

    ASSERT_TRUE(d.tap("我发起的"));
    d.pump(1);
    EXPECT_EQ(lastFields(kLaunchedPath)["memberId"].asString(), "M2");
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 0) << "the refused page empties the list";
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "提示");
    EXPECT_EQ(alert()->alertMessage(), "会员信息不符");
}

// The companion post detail through the driver, against the fake service: what it asks for,
// what it shows by viewer and state, and what each action sends.
#include <gtest/gtest.h>

#include <algorithm>

#include "CompanionsFixture.h"
#include "base/Contracts.h"
#include "base/KTBTabBarController.h"
#include "community/companions/MateDetailViewController.h"
#include "community/companions/ZQComPartnerViewController.h"
#include "community/companions/DescribeCell.h"
#include "community/companions/MateDetailAnswerCell.h"
#include "community/companions/MateHeadView.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "core/DisplayHelpers.h"
#include "platform/ui/Button.h"
#include "platform/vendor/SocialShare.h"
#include "platform/vendor/WeChatClient.h"
#include "platform/ui/Label.h"
#include "support/FrontAlert.h"
#include "widgets/NoticeCommon.h"

using namespace companiontest;

namespace {

class MateDetail : public communitytest::CommunityTest {
protected:
    std::function<void(const Contracts::LoggedIn&)> loginDone;
    int loginsAsked = 0;

    void SetUp() override {
        CommunityTest::SetUp();
        Router::registerAction(Contracts::kLogin, [this](const NoParams&, const auto&, auto done) {
            ++loginsAsked;
            loginDone = std::move(done);
        });
    }
    // Opens post 7 by its route over the opener, `detailReply` answering its load.
    void open(const Value& detailReply) {
        if (!detailReply.isNil()) service.reply(kMateDetail, detailReply);
        push(Router::screen(Routes::kMateDetail, {.mateId = "7"}));
    }
    void openPost(const Value& fields = Value::makeDict()) { open(postReply(7, fields)); }
    // The opener alone on the stack and nobody logged in, for the next case of a table.
    void fresh() {
        harness::logOut();
        nav->popToRootViewController(false);
        d.pump(0);
    }
    // The text of the front-most alert as "title / message"; "" without one.
    std::string alertText() const {
        const auto a = harness::frontAlert();
        return a.shown ? a.title + " / " + a.message : std::string();
    }
    // The value shown against a description title.
    std::string describedAs(const std::string& title) const {
        for (auto v = d.find(title); v; v = v->superview()) {
            if (auto cell = std::dynamic_pointer_cast<DescribeCell>(v)) return cell->body_label()->text();
        }
        return "(no row)";
    }
    // Scrolls the list to its end, where the comments are.
    void scrollToComments() {
        ASSERT_TRUE(d.dragList(0, -3000, MateDetailViewController::kListId)) << d.lastError();
        d.pump(1);
    }
    // The comment rows on the screen, top to bottom, by their commenter.
    std::vector<std::shared_ptr<MateDetailAnswerCell>> commentRows() const {
        std::vector<std::shared_ptr<MateDetailAnswerCell>> rows;
        for (const auto& v : d.visibleViews()) {
            if (auto row = std::dynamic_pointer_cast<MateDetailAnswerCell>(v)) rows.push_back(row);
        }
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a->convertRectTo(a->bounds(), nullptr).y() < b->convertRectTo(b->bounds(), nullptr).y();
        });
        return rows;
    }
    // The comment footer "评论" (not the comment button's title).
    std::shared_ptr<pf::View> commentFooter() const {
        for (const auto& v : d.findAll("评论")) {
            if (std::dynamic_pointer_cast<pf::Label>(v) && !std::dynamic_pointer_cast<pf::Button>(v->superview())) return v;
        }
        return nullptr;
    }
    std::vector<std::string> commenters() const {
        std::vector<std::string> ids;
        for (const auto& row : commentRows()) ids.push_back(row->memberId);
        return ids;
    }
    // Taps a comment's text (its avatar and name open the commenter's home page).
    bool tapComment(size_t index) {
        auto rows = commentRows();
        return index < rows.size() && d.tapView(rows[index]->body_label);
    }
    std::shared_ptr<pf::Button> button(const std::string& id) const { return d.findAs<pf::Button>(id); }
    bool shows(const std::string& id) const { return d.find(id) != nullptr; }
};

}  // namespace

TEST_F(MateDetail, AsksForThePostWithTheViewer) {
    harness::logIn("M100");
    openPost();
    EXPECT_EQ(callerFields(*service.lastRequest(kMateDetail)), json(R"({"mateId":"7","memberId":"M100"})"));
    EXPECT_TRUE(d.sees("小林的约伴"));
    EXPECT_TRUE(d.sees("#三亚 05月01日求约伴# 一起看海")) << d.describe();
}

TEST_F(MateDetail, ALoggedOutViewerIsSentEmpty) {
    openPost();
    EXPECT_EQ(callerFields(*service.lastRequest(kMateDetail)), json(R"({"mateId":"7","memberId":""})"));
    EXPECT_TRUE(d.sees("报名")) << "a logged-out viewer counts as another member";
}

TEST_F(MateDetail, TheBottomBarFollowsTheViewerAndTheState) {
    struct Case {
        const char* viewer;
        const char* fields;
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {kAuthor, "{}", {"likeButton", "commentButton", "查看报名", "取消行程"}, {"baoMingBtn", "assessBtn"}},
        {"M100", "{}", {"likeButton", "commentButton", "报名"}, {"查看报名", "取消行程", "assessBtn"}},
        {kAuthor, R"({"isCancel":1})", {}, {"likeButton", "commentButton", "baoMingBtn", "查看报名", "取消行程", "assessBtn"}},
        {"M100", R"({"isCancel":1})", {}, {"likeButton", "commentButton", "baoMingBtn", "assessBtn"}},
        {kAuthor, R"({"isComplete":1,"isCancel":1})", {"评  价"}, {"likeButton", "查看报名", "取消行程"}},
        {"M100", R"({"isComplete":1})", {"评  价"}, {"likeButton", "commentButton", "baoMingBtn"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.viewer) + " " + c.fields);
        fresh();
        harness::logIn(c.viewer);
        openPost(json(c.fields));
        for (const char* id : c.shown) EXPECT_TRUE(shows(id)) << id << "\n" << d.describe();
        for (const char* id : c.hidden) EXPECT_FALSE(shows(id)) << id;
        ASSERT_NE(d.find(MateDetailViewController::kListId), nullptr);
        const double listHeight = d.find(MateDetailViewController::kListId)->frame().height();
        const double screenHeight = top()->view()->bounds().height();
        if (std::string(c.fields).find("isCancel\":1") != std::string::npos && std::string(c.fields).find("isComplete") == std::string::npos) {
            EXPECT_EQ(listHeight, screenHeight) << "a cancelled post has no bar";
        } else {
            EXPECT_LT(listHeight, screenHeight);
        }
    }
}

TEST_F(MateDetail, TheApplyButtonReadsTheViewersApplication) {
    const std::pair<int, const char*> cases[] = {
        {-1, "报名"}, {0, "取消报名"}, {1, "取消报名\n(约主已同意)"}, {2, "取消报名\n(约主已拒绝)"}};
    for (const auto& [status, title] : cases) {
        SCOPED_TRACE(title);
        fresh();
        harness::logIn("M100");
        openPost(Value::makeDict({{"applyStatus", status}}));
        auto apply = button("baoMingBtn");
        ASSERT_TRUE(apply);
        EXPECT_EQ(apply->currentTitle(), title);
        const double step = DisplayHelpers::fontStepForScreen();
        EXPECT_EQ(apply->titleLabel()->font().size, (status >= 1 ? 14 : 16) + step);
    }
}

TEST_F(MateDetail, TitleAndDescriptionsFillWhatIsMissing) {
    harness::logIn("M100");
    openPost(json(R"({"memberName":null,"meetAddress":"","mateConditions":null,"mateType":"","mateAmount":-1})"));
    EXPECT_TRUE(d.sees("TA的约伴")) << "the masked mobile number 137****5678 titles the screen as TA";
    EXPECT_EQ(describedAs("集合地点："), "暂无");
    EXPECT_EQ(describedAs("约伴要求："), "暂无");
    EXPECT_EQ(describedAs("约伴项目："), "旅游");
    EXPECT_EQ(describedAs("人数："), "-1");
    EXPECT_EQ(describedAs("所在城市："), "三亚");
    EXPECT_EQ(describedAs("约伴时间："), "2016-05-01 08:00");
    EXPECT_TRUE(d.sees("暂无人员喜欢"));
    EXPECT_TRUE(d.sees(" 喜欢 0"));
    EXPECT_TRUE(d.sees(" 报名 0"));
}

TEST_F(MateDetail, FirstThreeCommentsBetweenTheCountAndTheFooter) {
    harness::logIn("M100");
    Value list = comments(5);
    for (int i = 0; i < 5; ++i) list.arr()[size_t(i)].set("memberId", "C" + std::to_string(i + 1));
    openPost(Value::makeDict({{"comments", list}, {"commentAmount", 5}}));
    scrollToComments();
    EXPECT_TRUE(d.sees("全部评论(5)"));
    EXPECT_EQ(commenters(), (std::vector<std::string>{"C1", "C2", "C3"}));
    EXPECT_TRUE(commentFooter());
}

TEST_F(MateDetail, NoCommentsReadsNone) {
    harness::logIn("M100");
    openPost();
    scrollToComments();
    EXPECT_TRUE(d.sees("暂无评论"));
    EXPECT_TRUE(commentRows().empty());
    EXPECT_TRUE(commentFooter());
}

TEST_F(MateDetail, ARefusedOrFailedLoadIsShown) {
    open(harness::reply("9999", "{}", "出错"));
    EXPECT_EQ(alertText(), "提示 / 9999");
    ASSERT_TRUE(d.pressAlertButton("确定"));
    fresh();
    service.drop(kMateDetail);
    open(Value());
    EXPECT_EQ(alertText(), "提示 / 网络连接异常,请检查网络设置");
}

TEST_F(MateDetail, LikingAndUnlikingReloadThePost) {
    harness::logIn("M100");
    openPost();
    service.reply(kFavMate, harness::okReply());
    service.delay(kFavMate, 0.5);
    service.reply(kMateDetail, postReply(7, json(R"({"favStatus":1,"favMembers":[{"memberId":"M100"}]})")));
    ASSERT_TRUE(d.tap("喜欢"));
    d.pump(0.1);
    EXPECT_TRUE(d.sees("加载中..."));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kFavMate)), json(R"({"mateId":"7"})"));
    EXPECT_EQ(service.requestCount(kMateDetail), 2u);
    EXPECT_TRUE(d.sees("取消喜欢"));
    EXPECT_TRUE(d.sees(" 喜欢 1"));

    service.reply(kCancelFavMate, harness::refusedReply("不行"));
    ASSERT_TRUE(d.tap("取消喜欢"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kCancelFavMate)), json(R"({"mateId":"7"})"));
    EXPECT_EQ(service.requestCount(kMateDetail), 2u) << "a refused unlike changes nothing";
    EXPECT_FALSE(d.sees("加载中..."));
    EXPECT_FALSE(alert());
}

TEST_F(MateDetail, ALoggedOutLikeAsksForTheLoginAndReturnsToTheRoot) {
    openPost();
    ASSERT_TRUE(d.tap("喜欢"));
    d.pump(1);
    EXPECT_EQ(loginsAsked, 1);
    EXPECT_EQ(service.requestCount(kFavMate), 0u);
    harness::logIn("M100");
    loginDone({});
    d.pump(1);
    EXPECT_EQ(top(), opener);
}

TEST_F(MateDetail, WithdrawingTheApplicationAsksFirst) {
    harness::logIn("M100");
    openPost(json(R"({"applyStatus":1})"));
    service.reply(kCancelApplyMate, harness::okReply());
    service.reply(kMateDetail, postReply(7));
    ASSERT_TRUE(d.tap("baoMingBtn"));
    d.pump(0.5);
    EXPECT_EQ(alertText(), "提示 / 您确定取消报名吗？");
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kCancelApplyMate)), json(R"({"mateId":"7"})"));
    EXPECT_EQ(service.requestCount(kMateDetail), 2u);
    ASSERT_NE(button("baoMingBtn"), nullptr);
    EXPECT_EQ(button("baoMingBtn")->currentTitle(), "报名");
}

TEST_F(MateDetail, AnAcceptedApplicationTurnsTheButtonAtOnceAndReloadsASecondLater) {
    harness::logIn("M100");
    openPost();
    ASSERT_TRUE(d.tap("报名"));
    d.pump(1);
    EXPECT_EQ(top()->title(), "报名参加");
    service.reply("tripmate/applyMate", harness::okReply());
    service.reply(kMateDetail, postReply(7, json(R"({"applyStatus":0,"applicants":[{"memberId":"M100"}]})")));
    ASSERT_TRUE(d.typeInto("请输入参与者姓名", "张三")) << d.lastError();
    ASSERT_TRUE(d.tap("确定报名")) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(callerFields(*service.lastRequest("tripmate/applyMate")),
              json(R"({"memberId":"M100","mateId":"7","name":"张三","mobile":"13800138000","content":""})"));
    EXPECT_EQ(top(), nav->viewControllers().back());
    EXPECT_EQ(top()->typeName(), "MateDetailViewController");
    ASSERT_NE(button("baoMingBtn"), nullptr);
    EXPECT_EQ(button("baoMingBtn")->currentTitle(), "取消报名") << "at once";
    EXPECT_EQ(service.requestCount(kMateDetail), 1u);
    d.pump(0.4);
    EXPECT_EQ(service.requestCount(kMateDetail), 1u) << "not before a second has passed";
    d.pump(0.3);
    EXPECT_EQ(service.requestCount(kMateDetail), 2u);
    EXPECT_TRUE(d.sees(" 报名 1"));
}

TEST_F(MateDetail, TheAuthorClosesThePost) {
    harness::logIn(kAuthor);
    openPost();
    service.reply(kCancelMate, harness::okReply());
    ASSERT_TRUE(d.tap("取消行程"));
    d.pump(0.5);
    EXPECT_EQ(alertText(), "信息提示 / 您确定要取消行程吗？");
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(0.5);
    EXPECT_EQ(callerFields(*service.lastRequest(kCancelMate)), json(R"({"mateId":"7"})"));
    EXPECT_EQ(NoticeCommon::statusBarText(), "取消约伴成功！");
    d.pump(1);
    EXPECT_EQ(top(), opener);
}

TEST_F(MateDetail, ClosingAPostOfAnotherMemberIsRefusedAndShown) {
    // The reply says the viewer wrote the post; the service knows better.
    harness::logIn("M100");
    openPost(json(R"({"memberId":"M100"})"));
    service.reply(kCancelMate, harness::okReply());
    service.refuseUnlessOwner(kCancelMate, "mateId", {{"7", kAuthor}});
    ASSERT_TRUE(d.tap("取消行程"));
    d.pump(0.5);
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);
    EXPECT_EQ(alertText(), "提示 / 2002");
    EXPECT_NE(top(), opener);
    EXPECT_EQ(NoticeCommon::statusBarText(), "");
}

TEST_F(MateDetail, DeletingAnOwnCommentKeepsTheCount) {
    harness::logIn("M100");
    Value list = comments(3);
    list.arr()[1].set("memberId", "M100");
    openPost(Value::makeDict({{"comments", list}, {"commentAmount", 3}}));
    service.reply("tripmate/deleteComment", harness::okReply());
    scrollToComments();
    ASSERT_TRUE(tapComment(1));
    d.pump(0.5);
    EXPECT_EQ(alertText(), "提示 / 您确定删除该条评论吗？");
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest("tripmate/deleteComment")), json(R"({"commentId":"2"})"));
    EXPECT_EQ(NoticeCommon::statusBarText(), "删除评论成功！");
    EXPECT_EQ(commenters(), (std::vector<std::string>{"M8", "M8"}));
    EXPECT_TRUE(d.sees("全部评论(3)"));
}

TEST_F(MateDetail, ARefusedDeletionKeepsTheCommentAndShowsTheCode) {
    harness::logIn("M100");
    Value list = comments(1);
    list.arr()[0].set("memberId", "M100");
    openPost(Value::makeDict({{"comments", list}, {"commentAmount", 1}}));
    service.reply("tripmate/deleteComment", harness::okReply());
    service.refuseUnlessOwner("tripmate/deleteComment", "commentId", {{"1", "M8"}});
    scrollToComments();
    ASSERT_TRUE(tapComment(0));
    d.pump(0.5);
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_EQ(alertText(), "提示 / 2002");
    EXPECT_EQ(commentRows().size(), 1u);
}

TEST_F(MateDetail, AnotherMembersCommentAndTheFooterOpenTheComments) {
    harness::logIn("M100");
    openPost(Value::makeDict({{"comments", comments(1)}, {"commentAmount", 1}}));
    service.notFound({"tripmate/listComments"});
    scrollToComments();
    ASSERT_TRUE(tapComment(0));
    d.pump(1);
    EXPECT_EQ(top()->typeName(), "ZQTotalCommonViewController");
    ASSERT_TRUE(d.back());
    d.pump(1);
    ASSERT_TRUE(d.tapView(commentFooter()));
    d.pump(1);
    EXPECT_EQ(top()->typeName(), "ZQTotalCommonViewController");
}

TEST_F(MateDetail, CommentTapsDoNothingOnAClosedPost) {
    harness::logIn("M100");
    openPost(Value::makeDict({{"comments", comments(1)}, {"commentAmount", 1}, {"isCancel", 1}}));
    scrollToComments();
    ASSERT_TRUE(tapComment(0));
    d.pump(1);
    EXPECT_EQ(top()->typeName(), "MateDetailViewController");
}

TEST_F(MateDetail, TheMenuReportsThePost) {
    harness::logIn("M100");
    openPost();
    ASSERT_TRUE(d.tap("更多"));
    d.pump(0.5);
    ASSERT_TRUE(d.tap("举报"));
    d.pump(0.5);
    ASSERT_TRUE(d.pressAlertButton("举报")) << d.describe();
    d.pump(1);
    EXPECT_EQ(top()->typeName(), "ZQTrendReportViewController");
    service.reply("report/createReport", harness::okReply());
    ASSERT_TRUE(d.tap("虚假诈骗"));
    ASSERT_TRUE(d.tap("提交"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest("report/createReport")),
              json(R"({"memberId":"M100","content":"虚假诈骗","type":"约伴","targetId":"7"})"));
}

TEST_F(MateDetail, SharingSpreadsThePostsShareContentOverTheTargets) {
    harness::logIn("M100");
    openPost();
    service.reply(kCommunityShare, harness::okReply(R"({"shareContent":"一起看海吧","shareLink":"https://s.example/约伴?id=7"})"));
    service.delay(kCommunityShare, 0.5);
    ASSERT_TRUE(d.tap("分享"));
    d.pump(0.1);
    EXPECT_TRUE(d.sees("数据加载中..."));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kCommunityShare)), json(R"({"shareType":"13","targetId":"7"})"));
    EXPECT_FALSE(d.sees("数据加载中..."));
    ASSERT_TRUE(d.sees("新浪微博")) << d.describe();

    auto& share = pf::SocialShare::shared();
    const std::string link = "https://s.example/约伴?id=7";
    const auto session = share.contentFor(pf::SharePlatform::WechatSession);
    EXPECT_EQ(session.title, "下载澜享汇，积分赚不停");
    EXPECT_EQ(session.text, "一起看海吧");
    EXPECT_EQ(session.imageName, "shareImage");
    EXPECT_EQ(session.name, "澜享汇");
    EXPECT_EQ(share.contentFor(pf::SharePlatform::WechatTimeline).title, "一起看海吧");
    EXPECT_EQ(share.contentFor(pf::SharePlatform::QQ).url, "https://s.example/%E7%BA%A6%E4%BC%B4?id=7");
    EXPECT_EQ(share.contentFor(pf::SharePlatform::Sina).text, "一起看海吧" + link);
    EXPECT_EQ(share.contentFor(pf::SharePlatform::Sms).image, nullptr);
    EXPECT_EQ(share.contentFor(pf::SharePlatform::Sms).imageName, "");

    ASSERT_TRUE(d.tap("新浪微博"));
    d.pump(1);
    ASSERT_EQ(share.shares().size(), 1u);
    EXPECT_EQ(share.shares()[0].platform, pf::SharePlatform::Sina);
}

TEST_F(MateDetail, WithoutWeChatMomentsOnlyTellsSo) {
    harness::logIn("M100");
    pf::WeChatClient::shared().setInstalled(false);
    openPost();
    service.reply(kCommunityShare, harness::okReply(R"({"shareTitle":"T"})"));
    ASSERT_TRUE(d.tap("分享"));
    d.pump(1);
    ASSERT_TRUE(d.tap("朋友圈")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(alertText(), "信息提示 / 您还没有安装微信客户端,暂不能使用该分享");
    EXPECT_TRUE(pf::SocialShare::shared().shares().empty());
}

TEST_F(MateDetail, ARefusedShareOnlyHidesTheOverlay) {
    harness::logIn("M100");
    openPost();
    service.reply(kCommunityShare, harness::refusedReply("没有"));
    ASSERT_TRUE(d.tap("分享"));
    d.pump(1);
    EXPECT_FALSE(d.sees("数据加载中..."));
    EXPECT_FALSE(d.sees("新浪微博"));
    EXPECT_FALSE(alert());
}

TEST_F(MateDetail, HeaderHeadingAndPictureGrid) {
    const double w = 375;
    const double row = (w - 40) / 3 + 10;
    const std::pair<int, double> cases[] = {{0, 0}, {1, row}, {2, row}, {3, 2 * row}, {5, 2 * row}};
    for (const auto& [count, height] : cases) {
        SCOPED_TRACE(count);
        fresh();
        harness::logIn("M100");
        Value pictures = Value::makeArray();
        for (int i = 0; i < count; ++i) pictures.push(service.url("/p/" + std::to_string(i) + ".jpg"));
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) paths.push_back("/p/" + std::to_string(i) + "_small.jpg");
        service.notFound(paths);
        openPost(Value::makeDict({{"pictures", pictures}}));
        std::shared_ptr<MateHeadView> header;
        for (const auto& v : d.visibleViews()) {
            if (auto h = std::dynamic_pointer_cast<MateHeadView>(v)) header = h;
        }
        ASSERT_TRUE(header);
        EXPECT_DOUBLE_EQ(header->collection_view()->frame().height(), height);
        EXPECT_EQ(header->collection_view()->numberOfItemsInSection(0), count);
    }
    auto title = d.findAs<pf::Label>("#三亚 05月01日求约伴# 一起看海");
    ASSERT_TRUE(title);
    const std::string heading = "#三亚 05月01日求约伴#";
    const size_t headingLength = pf::utf16Length(heading);
    const auto& text = title->attributedText();
    EXPECT_EQ(text.attributesAt(0).foregroundColor, std::optional<pf::Color>(pf::Color::rgb255(253, 55, 96)));
    EXPECT_EQ(text.attributesAt(headingLength - 1).foregroundColor, std::optional<pf::Color>(pf::Color::rgb255(253, 55, 96)));
    EXPECT_NE(text.attributesAt(headingLength).foregroundColor, std::optional<pf::Color>(pf::Color::rgb255(253, 55, 96)));
}

TEST_F(MateDetail, TheAuthorsAvatarOpensTheHomePage) {
    harness::logIn("M100");
    openPost();
    service.notFound({"snsindex/getIndexDetail"});
    ASSERT_TRUE(d.tap("小林"));
    d.pump(1);
    EXPECT_NE(top()->typeName(), "MateDetailViewController");
}

TEST_F(MateDetail, OpenedFromTheMembersListReportsTheRowAfterTheLoad) {
    harness::logIn("M100");
    std::vector<Value> reported;
    int token = 0;
    pf::NotificationCenter::defaultCenter().addObserver(
        &token, MateDetailViewController::kPartnerListViewCellIndex,
        [&](const pf::Notification& note) { reported.push_back(note.userInfo); });
    service.reply(kMateDetail, postReply(7));
    service.delay(kMateDetail, 1);
    auto detail = std::make_shared<MateDetailViewController>();
    detail->setMateId("7");
    detail->setIsComePartnerListView(true);
    detail->setRowIndex(4);
    detail->setPushType(2);
    push(detail, 0.5);
    EXPECT_FALSE(d.sees("取消喜欢")) << "the bar waits for the reply";
    EXPECT_TRUE(reported.empty());
    d.pump(1);
    ASSERT_NE(button("likeButton"), nullptr);
    EXPECT_EQ(button("likeButton")->currentTitle(), "喜欢") << "the reply's favStatus 0";
    EXPECT_EQ(reported, std::vector<Value>{json(R"({"index":4})")});
    pf::NotificationCenter::defaultCenter().removeObserver(&token);
}

TEST_F(MateDetail, APictureOfTheHeaderOpensThePhotoBrowser) {
    harness::logIn("M100");
    Value pictures = Value::makeArray();
    for (int i = 0; i < 2; ++i) pictures.push(service.url("/p/" + std::to_string(i) + ".jpg"));
    service.notFound({"/p/0_small.jpg", "/p/1_small.jpg", "/p/0.jpg", "/p/1.jpg"});
    openPost(Value::makeDict({{"pictures", pictures}}));
    std::vector<std::shared_ptr<pf::View>> cells;
    for (const auto& v : d.visibleViews()) {
        if (v->typeName() == "PhotoImageCell") cells.push_back(v);
    }
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_TRUE(d.tapView(cells[1]));
    d.pump(1);
    EXPECT_TRUE(d.sees("2/2")) << d.describe();
}

TEST_F(MateDetail, ClosingAPostAsksTheSquareForItsFirstPage) {
    harness::logIn(kAuthor);
    auto tabs = std::make_shared<KTBTabBarController>();
    auto square = std::make_shared<ZQComPartnerViewController>();
    square->weakLastVC = tabs;
    tabs->setViewControllers({square});
    const Value emptyPage = harness::replyWithData("1000", json(R"({"root":[]})"));
    service.reply("tripmate/searchMate", emptyPage);
    service.reply("common/ad", harness::replyWithData("1000", Value::makeArray()));
    service.reply(kMateDetail, postReply(7));
    service.reply(kCancelMate, harness::okReply());
    service.reply("tripmate/searchMate", harness::replyWithData("1000", json(
        R"({"root":[{"mateId":7,"memberId":"M9","fromCity":"三亚","startTime":"2016-05-01 08:00","tripExplain":"一起看海"}]})")));
    push(tabs, 1);
    const size_t squareLoads = service.requestCount("tripmate/searchMate");
    // The square's row opens the detail.
    ASSERT_TRUE(d.tap("#三亚 05月01日求约伴# 一起看海")) << d.describe();
    d.pump(1);
    ASSERT_TRUE(topAs<MateDetailViewController>());
    service.reply("tripmate/searchMate", emptyPage);
    ASSERT_TRUE(d.tap("取消行程"));
    d.pump(0.5);
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1.5);
    EXPECT_EQ(service.requestCount("tripmate/searchMate"), squareLoads + 1);
    EXPECT_EQ(service.lastRequest("tripmate/searchMate")->fields["toPage"].asString(), "0");
    EXPECT_EQ(tabs->navigationController()->topViewController(), tabs);
}

// The comments screen of a companion post: the pages, writing a comment (also logged out) and
// deleting one's own.
#include <gtest/gtest.h>

#include "CompanionApplyFixture.h"
#include "account/LoginView.h"
#include "community/companions/ZQTotalCommonViewController.h"
#include "personal/ZQPersonCenterViewController.h"
#include "support/FrontAlert.h"

using namespace communitytest;

namespace {

constexpr const char* kMateComments = "tripmate/listComments";
constexpr const char* kCreateMateComment = "tripmate/createComment";
constexpr const char* kDeleteMateComment = "tripmate/deleteComment";

Value commentOfMate(long id, const std::string& memberId, const std::string& name = "") {
    return Value::makeDict({{"commentId", id},
                            {"memberId", memberId},
                            {"name", name},
                            {"mobile", "13812345678"},
                            {"content", "评论" + std::to_string(id)},
                            {"createTime", "2026-01-15 09:59:30"}});
}

Value commentsPage(long first, long count, const std::string& memberId = "M9") {
    Value root = Value::makeArray();
    for (long i = 0; i < count; ++i) root.push(commentOfMate(first + i, memberId));
    return reply("1000", Value::makeDict({{"root", root}}));
}

// Comment 5 of the logged-in member M100, comment 6 of another member.
Value ownAndOtherComment() {
    Value root = Value::makeArray();
    root.push(commentOfMate(5, "M100", "我"));
    root.push(commentOfMate(6, "M9", "他"));
    return reply("1000", Value::makeDict({{"root", root}}));
}

class CompanionComments : public CompanionApplyTest {
protected:
    void open() {
        auto screen = ZQTotalCommonViewController::create();
        screen->setMateId("31");
        pushOverHost(screen);
        d.pump(1);
    }
    void pullToTheEnd() {
        ASSERT_TRUE(d.dragList(0, -5000, "comments")) << d.lastError();
        d.pump(1);
    }
    bool footerShown() const { return d.sees("加载中...") || d.sees("已显示全部回复"); }
};

}  // namespace

TEST_F(CompanionComments, AFullFirstPageKeepsTheFooterAndAnEmptyNextPageSaysSoUntilTheNextPull) {
    harness::logIn("M100");
    service.replySequence(kMateComments, {commentsPage(1, 10), commentsPage(11, 0), commentsPage(11, 1)});
    open();
    EXPECT_EQ(sent(kMateComments), json(R"({"mateId":"31","pageSize":"10","toPage":"0"})"));
    EXPECT_TRUE(d.sees("全部评论"));
    EXPECT_TRUE(d.sees("  评论1")) << d.describe();
    EXPECT_TRUE(d.sees("138****5678")) << "no name: the masked mobile";
    EXPECT_TRUE(d.sees("刚刚"));
    pullToTheEnd();
    EXPECT_EQ(sent(kMateComments), json(R"({"mateId":"31","pageSize":"10","toPage":"1"})"));
    EXPECT_TRUE(d.sees("已显示全部回复")) << d.describe();
    EXPECT_TRUE(d.sees("  评论10"));
    // The next pull asks for the next page again.
    pullToTheEnd();
    EXPECT_EQ(sent(kMateComments), json(R"({"mateId":"31","pageSize":"10","toPage":"2"})"));
    EXPECT_TRUE(d.sees("  评论11")) << d.describe();
}

TEST_F(CompanionComments, AShortFirstPageHidesTheFooterAndNoCommentsStillGetTheInputBar) {
    harness::logIn("M100");
    service.reply(kMateComments, commentsPage(1, 9));
    open();
    EXPECT_TRUE(d.sees("  评论1"));
    EXPECT_FALSE(footerShown()) << d.describe();

    service.reply(kMateComments, commentsPage(1, 0));
    ASSERT_TRUE(d.back());
    open();
    EXPECT_TRUE(d.sees("暂无评论")) << d.describe();
    EXPECT_TRUE(d.sees("发送"));

    // A refused first page is an empty list too: the blank page and the input bar, no error page.
    service.reply(kMateComments, harness::refusedReply("繁忙"));
    ASSERT_TRUE(d.back());
    open();
    EXPECT_TRUE(d.sees("暂无评论")) << d.describe();
    EXPECT_FALSE(d.sees("重新加载"));
    EXPECT_TRUE(d.sees("发送"));

    service.drop(kMateComments);
    ASSERT_TRUE(d.back());
    open();
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置")) << d.describe();
    EXPECT_FALSE(d.sees("发送")) << "no input bar after a failed first page";
}

TEST_F(CompanionComments, ASentCommentReloadsTheFirstPageAndARefusedOneKeepsItsText) {
    harness::logIn("M100");
    service.refuseOtherMember(kCreateMateComment, "memberId");
    service.reply(kMateComments, commentsPage(1, 2));
    open();
    ASSERT_TRUE(d.tap("发送"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kCreateMateComment), 0u) << "an empty text sends nothing";

    service.reply(kCreateMateComment, harness::refusedReply("内容违规"));
    ASSERT_TRUE(d.typeInto("commentInput", "一起去")) << d.lastError();
    ASSERT_TRUE(d.tap("发送"));
    d.pump(0.3);
    EXPECT_EQ(noticeIcon("评论失败"), ProgressOverlayPCM::kErrorIcon) << d.describe();
    EXPECT_TRUE(d.sees("一起去"));
    d.pump(2);

    service.reply(kCreateMateComment, harness::okReply());
    service.reply(kMateComments, commentsPage(1, 3));
    ASSERT_TRUE(d.tap("发送"));
    d.pump(0.3);
    EXPECT_EQ(sent(kCreateMateComment), json(R"({"mateId":"31","memberId":"M100","content":"一起去"})"));
    EXPECT_EQ(noticeIcon("评论成功"), ProgressOverlayPCM::kSuccessIcon);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kMateComments), 2u);
    EXPECT_EQ(sent(kMateComments)["toPage"], Value("0"));
    EXPECT_TRUE(d.sees("  评论3"));
    EXPECT_FALSE(d.sees("一起去")) << "the text field is cleared";
}

TEST_F(CompanionComments, ALoggedOutSendLogsInFirstAndNamesTheMember) {
    service.reply(kMateComments, commentsPage(1, 1));
    service.reply(kCreateMateComment, harness::okReply());
    service.refuseOtherMember(kCreateMateComment, "memberId");
    scriptSheetLogin(service);
    open();
    ASSERT_TRUE(d.typeInto("commentInput", "同去")) << d.lastError();
    ASSERT_TRUE(d.tap("发送"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kCreateMateComment), 0u);
    ASSERT_TRUE(d.typeInto(LoginView::kPhonePlaceholder, "13800138000")) << d.describe();
    ASSERT_TRUE(d.typeInto(LoginView::kPwdPlaceholder, "abc123"));
    ASSERT_TRUE(d.tap("登录"));
    d.pump(2);
    EXPECT_EQ(sent(kCreateMateComment), json(R"({"mateId":"31","memberId":"M100","content":"同去"})"));
}

TEST_F(CompanionComments, OnlyOnesOwnCommentIsDeletedAndARefusalShowsItsCode) {
    harness::logIn("M100");
    service.reply(kMateComments, ownAndOtherComment());
    open();
    ASSERT_TRUE(d.tap("  评论6"));
    d.pump(0.5);
    EXPECT_FALSE(harness::frontAlert().shown) << "another member's comment";

    // The service refuses a comment the member does not own.
    service.reply(kDeleteMateComment, json(harness::FakeService::kOtherMemberReply));
    ASSERT_TRUE(d.tap("  评论5"));
    d.pump(0.5);
    EXPECT_EQ(harness::frontAlert().message, "您确定删除该条评论吗？");
    EXPECT_EQ(harness::frontAlert().buttons, (std::vector<std::string>{"确定", "取消"}));
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_EQ(sent(kDeleteMateComment), json(R"({"commentId":"5"})"));
    EXPECT_EQ(harness::frontAlert().title, "提示");
    EXPECT_EQ(harness::frontAlert().message, "2002");
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(0.5);
    EXPECT_TRUE(d.sees("  评论5"));

    service.reply(kDeleteMateComment, harness::okReply());
    ASSERT_TRUE(d.tap("  评论5"));
    d.pump(0.5);
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(0.6);
    EXPECT_TRUE(d.sees("删除评论成功！")) << d.describe();
    EXPECT_FALSE(d.sees("  评论5"));
    EXPECT_TRUE(d.sees("  评论6"));
}

TEST_F(CompanionComments, AnAvatarOpensTheCommentersHomePage) {
    harness::logIn("M100");
    service.notFound({"snsindex/getIndexDetail"});  // the home page's own request
    service.reply(kMateComments, ownAndOtherComment());
    open();
    auto avatars = d.findAll("头像");
    ASSERT_EQ(avatars.size(), 2u);
    ASSERT_TRUE(d.tapView(avatars[1]));
    d.pump(1);
    auto other = topAs<ZQPersonCenterViewController>();
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->isSelfHomePage);
    EXPECT_TRUE(other->isFromPCM);
    EXPECT_EQ(other->memberId, "M9");
    ASSERT_TRUE(d.back());
    d.pump(1);
    ASSERT_TRUE(d.tapView(d.findAll("头像")[0]));
    d.pump(1);
    ASSERT_TRUE(topAs<ZQPersonCenterViewController>());
    EXPECT_TRUE(topAs<ZQPersonCenterViewController>()->isSelfHomePage);
}

TEST_F(CompanionComments, TheKeyboardLiftsTheBarOverADimmingLayerThatClosesIt) {
    harness::logIn("M100");
    service.reply(kMateComments, commentsPage(1, 2, "M100"));
    open();
    auto send = d.find("发送");
    ASSERT_TRUE(send);
    auto windowY = [&] { return send->convertRectTo(send->bounds(), nullptr).minY(); };
    const double resting = windowY();
    ASSERT_TRUE(d.typeInto("commentInput", "好")) << d.lastError();
    d.pump(0.5);
    EXPECT_DOUBLE_EQ(windowY(), resting - 216) << "lifted by the keyboard's height";
    EXPECT_TRUE(d.coverOf(d.find("  评论1"))) << "the dimming layer lies over the list";
    ASSERT_TRUE(d.tapAt({100, 200}));
    d.pump(0.5);
    EXPECT_DOUBLE_EQ(windowY(), resting);
    EXPECT_FALSE(d.coverOf(d.find("  评论1")));
    EXPECT_FALSE(harness::frontAlert().shown) << "the tap closed the keyboard and selected no row";
}

// The follows and fans lists: opened from a push and from a member's page, paged ten rows at a
// time per tab, the empty, refused and failed first pages, the follow button's title and request
// per relation, and where a row leads.
#include "FriendsFixture.h"

#include "app/AppDelegate.h"
#include "friends/PersonCenterFriendListViewController.h"
#include "platform/lists/TableView.h"
#include "platform/vendor/Analytics.h"

namespace friends_test {
namespace {

constexpr const char* kFocusPath = "fans/searchFocus";
constexpr const char* kFansPath = "fans/searchFans";

// A row of a list: `fan` follows `followed`.
pf::Value row(const std::string& fan, const std::string& followed, const std::string& name,
              const std::string& focusState = "0", const std::string& grade = "1002") {
    pf::Value r = pf::Value::makeDict({{"memberId", fan}, {"focusMemberId", followed}, {"userName", name},
                                       {"sex", "0"}, {"focusState", focusState}, {"headportrait", ""}});
    if (!grade.empty()) r.set("mrgrade", grade);
    return r;
}

// `count` follows of the logged-in member, named 关注1, 关注2, … from `first`.
pf::Value followsPage(int count, int first = 1) {
    pf::Value rows = pf::Value::makeArray();
    for (int i = first; i < first + count; ++i) {
        rows.push(row(kMe, "f" + std::to_string(i), "关注" + std::to_string(i)));
    }
    return harness::replyWithData("1000", rows);
}

pf::Value listReply(std::initializer_list<pf::Value> rows) {
    pf::Value list = pf::Value::makeArray();
    for (const auto& r : rows) list.push(r);
    return harness::replyWithData("1000", list);
}

class FollowsAndFans : public FriendsTest {
protected:
    void open(bool follows, const std::string& memberId = "") {
        push(Router::screen(Routes::kFollowsAndFans, {.isShow = follows, .memberId = memberId}));
    }
    std::shared_ptr<pf::View> list(const char* id) const { return d.find(id); }
    // The list's left edge in the window: 0 when it is the one in view.
    double listX(const char* id) const {
        auto l = list(id);
        return l ? l->convertRectTo(l->bounds(), nullptr).x() : -1;
    }
};

TEST_F(FollowsAndFans, ANewFollowerPushOpensTheOwnFansListInView) {
    service.reply(kFansPath, listReply({row("m9", kMe, "新粉丝", "0")}));
    push(AppDelegate::notificationDetailVCWithNotificationType("newFocus", "m9"));
    EXPECT_EQ(sent(kFansPath), json(R"({"toPage":"0","pageSize":"10","memberId":"M100"})"));
    EXPECT_EQ(service.requestCount(kFocusPath), 0u);
    EXPECT_EQ(pf::Analytics::shared().events(), std::vector<std::string>{"fans_list"});
    EXPECT_EQ(listX(PersonCenterFriendListViewController::kFansListId), 0);
    EXPECT_TRUE(d.within(PersonCenterFriendListViewController::kFansListId).sees("新粉丝")) << d.describe();
    // The screen's own header stands for the navigation bar while it shows.
    EXPECT_TRUE(nav->isNavigationBarHidden());
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(1);
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

TEST_F(FollowsAndFans, AMembersFollowsListNamesThatMemberAndHidesTheViewersOwnButton) {
    service.reply(kFocusPath, listReply({row("m5", "a1", "小甲", "0"), row("m5", kMe, "我自己", "1")}));
    open(true, "m5");
    EXPECT_EQ(sent(kFocusPath), json(R"({"toPage":"0","pageSize":"10","memberId":"m5"})"));
    EXPECT_EQ(pf::Analytics::shared().events(), std::vector<std::string>{"follow_list"});
    EXPECT_EQ(listX(PersonCenterFriendListViewController::kFollowsListId), 0);
    EXPECT_TRUE(d.within("friendRow0").sees("关注")) << d.describe();
    EXPECT_TRUE(d.within("friendRow1").sees("我自己"));
    EXPECT_FALSE(d.within("friendRow1").sees("互相关注")) << d.describe();
}

// The grade badge: the integer value of `mrgrade` (blanks, a sign, what follows the digits)
// modulo 1000.
TEST_F(FollowsAndFans, TheGradeBadgeIsTheGradesIntegerValueModuloAThousand) {
    const struct {
        const char* grade;
        const char* badge;
    } cases[] = {{"1002", "2"}, {" 1015", "15"}, {"2003级", "3"}, {"+7", "7"}, {"级", "0"}, {"-1005", "-5"}};
    pf::Value rows = pf::Value::makeArray();
    for (const auto& c : cases) rows.push(row(kMe, "f", "甲", "0", c.grade));
    service.reply(kFocusPath, harness::replyWithData("1000", rows));
    open(true);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].grade);
        EXPECT_TRUE(d.within("friendRow" + std::to_string(i)).sees(cases[i].badge)) << d.describe();
    }
}

TEST_F(FollowsAndFans, TenRowsKeepTheFooterAndAnEmptyNextPageEndsTheList) {
    service.replySequence(kFocusPath, {followsPage(10), followsPage(0)});
    open(true);
    ASSERT_TRUE(d.dragList(0, -5000, PersonCenterFriendListViewController::kFollowsListId)) << d.lastError();
    d.pump(1);
    ASSERT_EQ(service.requestCount(kFocusPath), 2u);
    EXPECT_EQ(sent(kFocusPath), json(R"({"toPage":"1","pageSize":"10","memberId":"M100"})"));
    EXPECT_TRUE(d.sees(PersonCenterFriendListViewController::kFollowsEnd)) << d.describe();
    EXPECT_TRUE(d.sees("关注10"));

    // Nine rows are the whole list: no footer, nothing more asked for.
    service.reply(kFansPath, followsPage(9));
    ASSERT_TRUE(d.tap("friendButton")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.dragList(0, -5000, PersonCenterFriendListViewController::kFansListId)) << d.lastError();
    d.pump(1);
    EXPECT_EQ(service.requestCount(kFansPath), 1u);
}

TEST_F(FollowsAndFans, EmptyAndRefusedFirstPagesShowTheTabsEmptyPage) {
    struct Case {
        bool follows;
        pf::Value reply;
        const char* text;
    } cases[] = {
        {true, listReply({}), "暂无关注"},
        {true, refusedReply("系统繁忙"), "暂无关注"},
        {false, listReply({}), "暂无粉丝"},
        {false, refusedReply("系统繁忙"), "暂无粉丝"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        service.reply(c.follows ? kFocusPath : kFansPath, c.reply);
        open(c.follows);
        EXPECT_TRUE(d.sees(c.text)) << d.describe();
        EXPECT_FALSE(d.sees("重新加载"));
        EXPECT_FALSE(harness::frontAlert().shown);
        nav->popToRootViewController(false);
        d.pump(1);
    }
}

TEST_F(FollowsAndFans, AFailedFirstPageOffersAReloadOfThatPage) {
    service.drop(kFansPath);
    open(false);
    ASSERT_TRUE(d.sees("重新加载")) << d.describe();
    service.reply(kFansPath, listReply({row("m3", kMe, "粉丝甲")}));
    ASSERT_TRUE(d.tap("重新加载")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(service.requestCount(kFansPath), 2u);
    EXPECT_EQ(sent(kFansPath), json(R"({"toPage":"0","pageSize":"10","memberId":"M100"})"));
    EXPECT_TRUE(d.sees("粉丝甲")) << d.describe();
    EXPECT_FALSE(d.sees("重新加载"));
}

TEST_F(FollowsAndFans, EachTabKeepsItsOwnPagesAndALateReplyStaysOffTheOtherList) {
    service.reply(kFocusPath, followsPage(10));
    open(true);
    ASSERT_TRUE(d.dragList(0, -5000, PersonCenterFriendListViewController::kFollowsListId));
    d.pump(1);
    ASSERT_EQ(sent(kFocusPath)["toPage"], pf::Value("1"));

    // The fans tab starts at its own page 0.
    service.reply(kFansPath, listReply({row("m3", kMe, "粉丝甲")}));
    ASSERT_TRUE(d.tap("friendButton")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(sent(kFansPath), json(R"({"toPage":"0","pageSize":"10","memberId":"M100"})"));
    EXPECT_EQ(listX(PersonCenterFriendListViewController::kFansListId), 0);

    // Back to follows, whose first page is slow; leaving for fans again drops it.
    service.delay(kFocusPath, 3);
    ASSERT_TRUE(d.tap("attentionButton")) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(sent(kFocusPath)["toPage"], pf::Value("0"));
    ASSERT_TRUE(d.tap("friendButton")) << d.lastError();
    d.pump(5);
    EXPECT_TRUE(d.within(PersonCenterFriendListViewController::kFansListId).sees("粉丝甲"));
    EXPECT_FALSE(d.within(PersonCenterFriendListViewController::kFansListId).sees("关注1")) << d.describe();
    EXPECT_FALSE(d.sees("暂无关注"));
}

TEST_F(FollowsAndFans, TheFollowButtonSaysTheRelationAndAsksForWhatItSays) {
    struct Case {
        const char* state;
        const char* title;
        const char* path;
    } cases[] = {
        {"0", "关注", "fans/focusOther"},
        {"1", "互相关注", "fans/deleteFocus"},
        {"2", "取消关注", "fans/deleteFocus"},
        {"9", "关注", "fans/focusOther"},
    };
    for (bool follows : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(follows ? "follows " : "fans ") + c.state);
            service.clearRequests();
            // The row's member is the one followed on the follows tab, the follower on the fans tab.
            const pf::Value r = follows ? row(kMe, "x7", "小七", c.state) : row("x7", kMe, "小七", c.state);
            service.reply(follows ? kFocusPath : kFansPath, listReply({r}));
            service.reply(c.path, okReply());
            open(follows);
            ASSERT_TRUE(d.within("friendRow0").tap(c.title)) << d.lastError() << d.describe();
            d.pump(1);
            EXPECT_EQ(sent(c.path), json(R"({"memberId":"M100","focusMemberId":"x7"})"));
            EXPECT_EQ(service.requestCount("fans/focusOther") + service.requestCount("fans/deleteFocus"), 1u);
            // "1000" loads the tab's first page again.
            EXPECT_EQ(service.requestCount(follows ? kFocusPath : kFansPath), 2u);
            EXPECT_EQ(service.requestCount(follows ? kFansPath : kFocusPath), 0u);
            nav->popToRootViewController(false);
            d.pump(1);
        }
    }
}

TEST_F(FollowsAndFans, ARefusedFollowShowsTheServiceMessageAndAFailedOneNothing) {
    service.reply(kFocusPath, listReply({row(kMe, "x7", "小七", "0")}));
    service.reply("fans/focusOther", refusedReply("关注太频繁", "1002"));
    open(true);
    ASSERT_TRUE(d.within("friendRow0").tap("关注")) << d.lastError();
    d.pump(1);
    const auto alert = harness::frontAlert();
    EXPECT_EQ(alert.title, "提示");
    EXPECT_EQ(alert.message, "关注太频繁");
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"确认"});
    press("确认");
    EXPECT_EQ(service.requestCount(kFocusPath), 1u);

    service.drop("fans/focusOther");
    ASSERT_TRUE(d.within("friendRow0").tap("关注")) << d.lastError();
    d.pump(1);
    EXPECT_FALSE(harness::frontAlert().shown);
    EXPECT_EQ(service.requestCount(kFocusPath), 1u);
}

TEST_F(FollowsAndFans, TheGradeBadgeIsTheGradeWithinItsThousandAndRowsLeadToTheirMembers) {
    service.reply(kFansPath, listReply({row("m8", kMe, "八号", "0", "1005"), row("m9", kMe, "九号", "0", ""),
                                        row(kMe, kMe, "我", "1", "2012")}));
    open(false);
    EXPECT_TRUE(d.within("friendRow0").sees("5")) << d.describe();
    EXPECT_TRUE(d.within("friendRow1").sees("0"));
    EXPECT_TRUE(d.within("friendRow2").sees("12"));
    ASSERT_TRUE(d.tap("八号")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(topName(), R"(personal/homePage {"isFromPCM":false,"isSelfHomePage":false,"memberId":"m8"})");
    nav->popViewController(false);
    d.pump(1);
    ASSERT_TRUE(d.tap("我")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(topName(), R"(personal/homePage {"isFromPCM":true,"isSelfHomePage":true,"memberId":""})");
}

}  // namespace
}  // namespace friends_test

// The friends screen: the summary of the intimate and invited friends and their points, the rows'
// names, binding by code or mobile number through the bind pop-up, unbinding through the unbind
// pop-up, the points-return rules and the way to the invite screen.
#include "FriendsFixture.h"

#include "friends/myFriendViewController.h"
#include "platform/ui/TextField.h"
#include "platform/vendor/Analytics.h"

namespace friends_test {
namespace {

constexpr const char* kListPath = "share/searchMemberBind";
constexpr const char* kBindPath = "share/addMemberBand";
constexpr const char* kUnbindPath = "share/unbindMember";

pf::Value invited(const std::string& name, const std::string& mobile, const std::string& month,
                  const std::string& all = "0") {
    return pf::Value::makeDict({{"memberName", name}, {"mobile", mobile}, {"monthScore", month}, {"allScore", all},
                                {"activityTime", "200"}, {"headportrait", ""}});
}

pf::Value friendsReply(const pf::Value& intimate, std::initializer_list<pf::Value> invitedFriends) {
    pf::Value list = pf::Value::makeArray();
    for (const auto& f : invitedFriends) list.push(f);
    pf::Value data = pf::Value::makeDict({{"shareBeanlist", list}});
    if (!intimate.isNil()) data.set("shareBean", intimate);
    return harness::replyWithData("1000", data);
}

pf::Value intimate(const std::string& mainMember, const std::string& name, const std::string& mobile) {
    return pf::Value::makeDict({{"mainMember", mainMember}, {"memberName", name}, {"mobile", mobile}});
}

class MyFriends : public FriendsTest {
protected:
    void SetUp() override {
        FriendsTest::SetUp();
        harness::standIn(Routes::kInviteFriends);
    }
    void open(const pf::Value& firstReply) {
        service.reply(kListPath, firstReply);
        push(Router::screen(Routes::kMyFriends));
    }
    // Opens the bind pop-up and confirms `entry`.
    void bind(const std::string& entry) {
        ASSERT_TRUE(d.tap("添加好友")) << d.lastError() << d.describe();
        d.pump(0.5);
        if (!entry.empty()) {
            ASSERT_TRUE(d.typeInto("好友邀请码或手机号", entry)) << d.lastError();
        }
        ASSERT_TRUE(d.tap("确定")) << d.lastError();
        d.pump(1);
    }
};

TEST_F(MyFriends, WithNobodyTheSummaryInvitesToAddFriends) {
    open(friendsReply(pf::Value(), {}));
    EXPECT_EQ(sent(kListPath), json(R"({"mainMember":"M100"})"));
    EXPECT_EQ(top()->title(), "我的好友");
    EXPECT_TRUE(d.sees("您有0位好友快去添加好友吧!")) << d.describe();
    EXPECT_TRUE(d.sees("添加好友"));
    EXPECT_FALSE(d.sees("取消关联"));
    EXPECT_FALSE(d.sees("积分返还规则"));
}

TEST_F(MyFriends, InvitedFriendsAddUpTheirWholePointsAndShowTheirNames) {
    open(friendsReply(intimate("m7", "", "13812345678"),
                      {invited("一二三四五六七八九十", "", "12.7", "30.9"), invited("", "13812345678", "3", "4"),
                       invited("一二三四五六七八九十壹", "", "0")}));
    EXPECT_TRUE(d.sees("我已有4位好友")) << d.describe();
    // The intimate friend counts among the friends, not in the points.
    EXPECT_TRUE(d.seesContaining("15/34")) << d.describe();
    EXPECT_TRUE(d.within("invitedFriend0").sees("本月已经帮我赚了12积分"));
    EXPECT_TRUE(d.within("invitedFriend0").sees("返还积分活动结束还有200天"));
    EXPECT_TRUE(d.within("invitedFriend0").sees("一二三四五六七八九十"));
    EXPECT_TRUE(d.within("invitedFriend1").sees("138****5678"));
    EXPECT_TRUE(d.within("invitedFriend2").sees("一二三四五六七八九十...")) << d.describe();
    EXPECT_TRUE(d.sees("取消关联"));
}

TEST_F(MyFriends, TheRulesCoverOpensFromItsIconAndFadesOnATap) {
    open(friendsReply(pf::Value(), {invited("小王", "", "1")}));
    ASSERT_TRUE(d.tap(myFriendViewController::kRulesIcon)) << d.lastError();
    d.pump(0.1);
    ASSERT_TRUE(d.find(myFriendViewController::kRulesCoverId)) << d.describe();
    ASSERT_TRUE(d.tap(myFriendViewController::kRulesCoverId)) << d.lastError();
    d.pump(0.15);
    EXPECT_TRUE(d.find(myFriendViewController::kRulesCoverId)) << "still fading";
    d.pump(0.1);
    EXPECT_FALSE(d.find(myFriendViewController::kRulesCoverId)) << d.describe();
    ASSERT_TRUE(d.tap(myFriendViewController::kRulesIcon)) << d.lastError();
    d.pump(0.1);
    EXPECT_TRUE(d.find(myFriendViewController::kRulesCoverId));
}

TEST_F(MyFriends, ThePopUpsCloseWithoutReportingUnlessConfirmed) {
    open(friendsReply(pf::Value(), {}));
    for (const char* close : {"取消", "关闭"}) {
        SCOPED_TRACE(close);
        ASSERT_TRUE(d.tap("添加好友")) << d.lastError();
        d.pump(0.5);
        ASSERT_TRUE(d.typeInto("好友邀请码或手机号", "883921")) << d.lastError();
        ASSERT_TRUE(d.tap(close)) << d.lastError();
        d.pump(1);
        EXPECT_FALSE(d.sees("好友邀请码或手机号"));
        EXPECT_FALSE(harness::frontAlert().shown);
    }
    // An empty entry is still confirmed; the screen answers and the pop-up is gone.
    bind("");
    EXPECT_EQ(harness::frontAlert().message, "请输入好友邀请码");
    EXPECT_FALSE(d.sees("好友邀请码或手机号"));
    EXPECT_EQ(service.requestCount(kBindPath), 0u);
}

TEST_F(MyFriends, APastedEntryKeepsItsFirstElevenCharacters) {
    open(friendsReply(pf::Value(), {}));
    ASSERT_TRUE(d.tap("添加好友")) << d.lastError();
    d.pump(0.5);
    auto field = std::dynamic_pointer_cast<pf::TextField>(d.find("好友邀请码或手机号"));
    ASSERT_TRUE(field);
    ASSERT_TRUE(d.typeInto("好友邀请码或手机号", "123")) << d.lastError();
    field->pasteText("45678901234");
    EXPECT_EQ(field->text(), "12345678901");
    field->pasteText("5");
    EXPECT_EQ(field->text(), "12345678901");
}

TEST_F(MyFriends, AnElevenCharacterEntryMustBeAMobileNumberAndAnyOtherIsSentAsACode) {
    struct Case {
        const char* entry;
        bool sent;
    } cases[] = {
        {"12345678901", false}, {"17112345678", false}, {"17051234567", true},
        {"13812345678", true},  {"1234567890", true},   {"883921", true},
    };
    open(friendsReply(pf::Value(), {}));
    service.reply(kBindPath, refusedReply("邀请码不存在", "1022"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        service.clearRequests();
        bind(c.entry);
        if (c.sent) {
            EXPECT_EQ(sent(kBindPath), pf::Value::makeDict({{"minorMember", kMe}, {"chars", c.entry}}));
            EXPECT_EQ(harness::frontAlert().message, "邀请码不存在");
        } else {
            EXPECT_EQ(service.requestCount(kBindPath), 0u);
            EXPECT_EQ(harness::frontAlert().message, "请输入正确的手机号码");
        }
        press("确认");
    }
}

TEST_F(MyFriends, AnAcceptedBindReloadsAndAFailedOneSaysSo) {
    open(friendsReply(pf::Value(), {}));
    service.reply(kBindPath, okReply());
    service.reply(kListPath, friendsReply(intimate("m7", "小七", ""), {}));
    bind("883921");
    EXPECT_EQ(service.requestCount(kListPath), 2u);
    EXPECT_FALSE(harness::frontAlert().shown);
    EXPECT_TRUE(d.sees("小七")) << d.describe();
    EXPECT_TRUE(d.sees("我已有1位好友"));

    // A refused load empties everything and says nothing.
    service.reply(kListPath, refusedReply("系统繁忙"));
    service.reply(kUnbindPath, okReply());
    ASSERT_TRUE(d.tap("取消关联")) << d.lastError();
    d.pump(0.5);
    ASSERT_TRUE(d.tap("狠心断绝")) << d.lastError();
    d.pump(1);
    EXPECT_TRUE(d.sees("您有0位好友快去添加好友吧!")) << d.describe();
    EXPECT_FALSE(harness::frontAlert().shown);

    service.drop(kBindPath);
    bind("883921");
    EXPECT_EQ(harness::frontAlert().message, "好友邀请失败");
}

TEST_F(MyFriends, UnbindingNamesTheFriendAndSendsBothMembers) {
    open(friendsReply(intimate("m7", "", "13812345678"), {}));
    ASSERT_TRUE(d.tap("取消关联")) << d.lastError();
    d.pump(0.5);
    EXPECT_TRUE(d.sees("亲~解除后138****5678将不再享受您的消费额等同积分返还特权.")) << d.describe();
    ASSERT_TRUE(d.tap("再想想")) << d.lastError();
    d.pump(0.5);
    EXPECT_FALSE(d.sees("狠心断绝"));
    EXPECT_EQ(service.requestCount(kUnbindPath), 0u);

    service.reply(kUnbindPath, refusedReply("解绑失败", "1002"));
    ASSERT_TRUE(d.tap("取消关联")) << d.lastError();
    d.pump(0.5);
    ASSERT_TRUE(d.tap("狠心断绝")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(sent(kUnbindPath), json(R"({"mainMember":"m7","minorMember":"M100"})"));
    EXPECT_EQ(harness::frontAlert().message, "解绑失败");
    press("确认");
    EXPECT_EQ(service.requestCount(kListPath), 1u);

    service.reply(kUnbindPath, okReply());
    service.reply(kListPath, friendsReply(pf::Value(), {}));
    ASSERT_TRUE(d.tap("取消关联")) << d.lastError();
    d.pump(0.5);
    ASSERT_TRUE(d.tap("狠心断绝")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(service.requestCount(kListPath), 2u);
    EXPECT_TRUE(d.sees("添加好友")) << d.describe();
}

TEST_F(MyFriends, BothInviteButtonsOpenTheInviteScreen) {
    open(friendsReply(pf::Value(), {invited("小王", "", "1")}));
    for (const char* button : {"inviteBarButton", "inviteHeaderButton"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(d.tap(button)) << d.lastError();
        d.pump(1);
        EXPECT_EQ(topName(), R"(friends/invite {"isFromGameWebController":false,"isTask":"","pushFormDiscover":false})");
        nav->popViewController(false);
        d.pump(1);
    }
    // Only the navigation bar's button is reported.
    EXPECT_EQ(pf::Analytics::shared().events(), std::vector<std::string>{"invitation_friends"});
}

}  // namespace
}  // namespace friends_test

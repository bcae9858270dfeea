// The chat contacts: the request, the order, picture messages, the unread dot, the row height,
// what a row and an avatar open, and the empty, refused and failed lists.
#include "NoticesFixture.h"

#include "messages/PersonCenterChatViewController.h"
#include "messages/SystemChatCell.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

using namespace messages_test;

namespace {

inline pf::Value contact(const std::string& id, const std::string& name, const std::string& time,
                         const std::string& message = "你好", long unread = 0, const std::string& picture = "") {
    return pf::Value::makeDict({{"contactId", id},
                                {"name", name},
                                {"lastMsgTime", time},
                                {"lastMessage", message},
                                {"newMsgAmount", unread},
                                {"lastImgUrl", picture},
                                {"headImgUrl", ""}});
}

struct Contacts : ListsTest {
    std::shared_ptr<SystemChatCell> row(long r) const { return cellAt<SystemChatCell>(r); }
    // Whether each row, top to bottom, shows the name given for it.
    bool showNames(const std::vector<std::string>& names) {
        if (rows() != long(names.size())) return false;
        for (long r = 0; r < rows(); ++r) {
            if (!d.within(std::shared_ptr<pf::View>(row(r))).sees(names[size_t(r)])) return false;
        }
        return true;
    }
};

TEST_F(Contacts, NewestFirstWithPicturesAndUnreadMarks) {
    service.reply(kContactsPath, listOf({contact("M201", "小王", "2016-05-03 09:00:00", "早[微笑]"),
                                         contact("M202", "小赵", "2016-05-04 08:00:00", "", 2, "http://x/p.png"),
                                         contact("M203", "小钱", "2016-05-03 21:00:00")}));
    openLists(false, "我的聊天");
    auto sent = service.lastRequest(kContactsPath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(ownFields(*sent), std::set<std::string>{"memberId"});
    EXPECT_EQ(sent->fields["memberId"].asString(), kMemberId);
    EXPECT_EQ(lists->title(), "我的聊天");
    EXPECT_TRUE(showNames({"小赵", "小钱", "小王"})) << d.describe();
    EXPECT_TRUE(d.within(std::shared_ptr<pf::View>(row(0))).sees("[图片]"));
    EXPECT_TRUE(showsDot(row(0)));
    EXPECT_FALSE(showsDot(row(1)));
    EXPECT_TRUE(d.within(std::shared_ptr<pf::View>(row(0))).sees("2016-05-04"));
    EXPECT_FALSE(d.within(std::shared_ptr<pf::View>(row(2))).sees("早[微笑]"));  // the face is a picture
    EXPECT_DOUBLE_EQ(table()->rectForRowAtIndexPath({0, 0}).height(), pf::Screen::main().bounds().width() / 320 * 70);
    EXPECT_FALSE(table()->swipeToDelete({0, 0}));  // contacts are not deleted here
}

TEST_F(Contacts, ARowOpensTheChatAndAnAvatarTheContactsPage) {
    service.reply(kContactsPath, listOf({contact("M201", "小王", "2016-05-04 09:00:00"),
                                         contact(kMemberId, "小王", "2016-05-03 09:00:00"), contact("M203", "", "2016-05-02 09:00:00")}));
    openLists(false, "我的聊天");
    // A contact without a name shows none; nothing stands in for it: its message and day alone.
    auto texts = textsIn(row(2));
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"2016-05-02", "你好"}));
    tapRow(0);
    ASSERT_TRUE(topAs<PersonCenterChatViewController>());
    EXPECT_EQ(chatAskedFor(), "M201");
    EXPECT_EQ(top()->title(), "小王");
    nav->popViewController(false);
    d.pump(1);
    // The member's own page exactly when the contact is the member, whatever the names.
    struct Case {
        long row;
        std::string page;
    } cases[] = {{0, "self=0 pcm=1 M201"}, {1, std::string("self=1 pcm=1 ") + kMemberId}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(d.tapView(row(c.row)->headerButton())) << d.lastError();
        d.pump(1);
        EXPECT_EQ(memberPageOnTop(nav->topViewController()), c.page);
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(Contacts, EmptyRefusedAndFailedLists) {
    openLists(false, "我的聊天");
    EXPECT_TRUE(d.sees("暂无消息数据"));
    EXPECT_FALSE(d.sees("重新加载"));
    // Back from the chat the list is asked again; a refusal leaves it as it was.
    service.reply(kContactsPath, listOf({contact("M201", "小王", "2016-05-04 09:00:00")}));
    nav->pushViewController(std::make_shared<BaseViewController>(), false);
    d.pump(0.5);
    nav->popViewController(false);
    d.pump(1);
    EXPECT_EQ(rows(), 1);
    EXPECT_FALSE(d.sees("暂无消息数据"));
    service.reply(kContactsPath, refusedReply("稍后再试"));
    nav->pushViewController(std::make_shared<BaseViewController>(), false);
    d.pump(0.5);
    nav->popViewController(false);
    d.pump(1);
    EXPECT_EQ(rows(), 1);
    // A failure: the error page, whose reload asks for the list again.
    service.drop(kContactsPath);
    nav->pushViewController(std::make_shared<BaseViewController>(), false);
    d.pump(0.5);
    nav->popViewController(false);
    d.pump(1);
    ASSERT_TRUE(d.sees("重新加载"));
    service.reply(kContactsPath, listOf({contact("M201", "小王", "2016-05-04 09:00:00"), contact("M202", "小赵", "2016-05-03 09:00:00")}));
    const size_t asked = service.requestCount(kContactsPath);
    ASSERT_TRUE(d.tap("重新加载"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kContactsPath), asked + 1);
    EXPECT_EQ(rows(), 2);
    EXPECT_FALSE(d.sees("重新加载"));
}

}  // namespace

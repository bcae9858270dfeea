// The older two-tab "我的消息" screen: the contacts by day, the two notice rows and their times,
// the badges, what a row opens, and the empty, refused and failed lists.
#include "NoticesFixture.h"

#include "base/screens/CommunityScreens.h"
#include "messages/MyMessageCells.h"
#include "messages/NotificationPersonalModel.h"
#include "messages/PersonCenterChatViewController.h"
#include "messages/ZqvMyMessageViewController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "widgets/EaseLoadingView.h"

using namespace messages_test;

namespace {

constexpr const char* kQuestionPath = "qa/getQuestionsById";
constexpr const char* kErrorText = "网络连接异常,请检查网络设置";

pf::Value contactOn(const std::string& id, const std::string& name, const std::string& time, long unread = 0) {
    return pf::Value::makeDict({{"contactId", id}, {"name", name}, {"lastMsgTime", time}, {"lastMessage", "在吗"},
                                {"newMsgAmount", unread}, {"headImgUrl", ""}});
}

pf::Value questionNotice(const std::string& type, const std::string& userName, const std::string& created,
                         long notReadCount = 0) {
    pf::Value n = notice("s-" + type, type, userName, "", "好答案", created);
    n.set("questionTitle", "Q");
    n.set("mobile", "13912345678");
    n.set("notReadCount", notReadCount);
    return n;
}

struct MyMessages : ListsTest {
    std::shared_ptr<ZqvMyMessageViewController> screen;

    void SetUp() override {
        ListsTest::SetUp();
        service.reply(kQuestionPath, okReply(R"({"qtId":"77","memberId":"M300"})"));
    }
    void open() {
        screen = std::make_shared<ZqvMyMessageViewController>();
        lists = screen;
        nav->pushViewController(screen, false);
        d.pump(1);
    }
    // Covered by another screen and shown again.
    void reappear() {
        nav->pushViewController(std::make_shared<BaseViewController>(), false);
        d.pump(1);
        nav->popViewController(false);
        d.pump(1);
    }
    void tapTab(const std::string& title) {
        ASSERT_TRUE(d.tap(title)) << d.lastError();
        d.pump(1);
    }
    std::shared_ptr<pf::TableViewCell> cell(long section, long row) const {
        table()->scrollToRowAtIndexPath({section, row}, pf::TableViewScrollPosition::None, false);
        return table()->cellForRowAtIndexPath({section, row});
    }
    // The badge of a tab: its text, or "" while hidden.
    std::string badge(const std::string& tab) const {
        auto button = d.find(tab);
        while (button && !std::dynamic_pointer_cast<pf::Button>(button)) button = button->superview();
        if (!button) return "?";
        for (const auto& v : button->subviews()) {
            if (auto l = std::dynamic_pointer_cast<pf::Label>(v); l && l->frame().width() == 14) return l->hidden ? "" : l->text();
        }
        return "?";
    }
    bool loading() const {
        for (const auto& v : d.visibleViews()) {
            if (std::dynamic_pointer_cast<EaseLoadingView>(v)) return true;
        }
        return false;
    }
};

TEST_F(MyMessages, ContactsStandByDayWithTheUnreadBadge) {
    service.reply(kContactsPath, listOf({contactOn("M201", "小王", "2016-05-03 09:10:00"),
                                         contactOn("M202", "小赵", "2016-05-04 08:00:00", 2),
                                         contactOn("M203", "小钱", "2016-05-03 21:00:00")}));
    open();
    EXPECT_EQ(screen->title(), "我的消息");
    // Both lists on appearance: the contacts of the member, the notices with no field.
    auto contacts = service.lastRequest(kContactsPath);
    auto notices = service.lastRequest(kNoticesPath);
    ASSERT_TRUE(contacts && notices);
    EXPECT_EQ(ownFields(*contacts), std::set<std::string>{"memberId"});
    EXPECT_EQ(contacts->fields["memberId"].asString(), kMemberId);
    EXPECT_TRUE(ownFields(*notices).empty());

    EXPECT_EQ(badge("私信"), "1");
    tapTab("私信");
    ASSERT_EQ(table()->numberOfSections(), 2);
    EXPECT_TRUE(d.sees("2016.05.03"));
    EXPECT_TRUE(d.sees("2016.05.04"));
    ASSERT_NE(d.find("2016.05.03"), nullptr);
    ASSERT_NE(d.find("2016.05.04"), nullptr);
    EXPECT_LT(d.find("2016.05.03")->convertPointTo({0, 0}, nullptr).y, d.find("2016.05.04")->convertPointTo({0, 0}, nullptr).y);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 2);
    auto first = std::dynamic_pointer_cast<MyMessageTableViewCell>(cell(0, 1));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->productTitle->text(), "小钱");
    EXPECT_EQ(first->showdate->text(), "21:00:00");
    EXPECT_TRUE(first->messageCount->hidden);
    auto unread = std::dynamic_pointer_cast<MyMessageTableViewCell>(cell(1, 0));
    EXPECT_FALSE(unread->messageCount->hidden);
    EXPECT_EQ(unread->messageCount->text(), "2");
    const double W = pf::Screen::main().bounds().width();
    EXPECT_DOUBLE_EQ(table()->rectForRowAtIndexPath({0, 0}).height(), W == 320 ? 65 : W / 320 * 60);

    // A contact opens the private chat with that member.
    ASSERT_TRUE(table()->tapRow({1, 0}));
    d.pump(1);
    ASSERT_TRUE(topAs<PersonCenterChatViewController>());
    EXPECT_EQ(chatAskedFor(), "M202");
    EXPECT_EQ(top()->title(), "小赵");

    // Back again, nobody has unread messages: the badge goes.
    service.reply(kContactsPath, listOf({contactOn("M201", "小王", "2016-05-03 09:10:00")}));
    nav->popViewController(false);
    d.pump(1);
    EXPECT_EQ(badge("私信"), "");
    EXPECT_EQ(table()->numberOfSections(), 1);
}

TEST_F(MyMessages, TwoKindsOfNoticeWithTheirTimesAndNames) {
    service.reply(kNoticesPath, listOf({questionNotice("answerQt", "小李", "2026-01-15 08:30:00"),  // 90 min
                                        questionNotice("newFocus", "小李", "2026-01-15 09:59:30"),
                                        questionNotice("answerAs", "", "2026-01-14 09:00:00", 3)}));  // 25 h
    open();
    const double W = pf::Screen::main().bounds().width();
    ASSERT_EQ(table()->numberOfRowsInSection(0), 3);
    EXPECT_DOUBLE_EQ(table()->rectForRowAtIndexPath({0, 0}).height(), W == 320 ? 85 : W / 320 * 76);
    EXPECT_DOUBLE_EQ(table()->rectForRowAtIndexPath({0, 1}).height(), 0);  // another kind takes no room
    EXPECT_DOUBLE_EQ(table()->rectForRowAtIndexPath({0, 2}).height(), W == 320 ? 100 : W / 320 * 95);

    auto answer = std::dynamic_pointer_cast<MyMessagePublicTableViewCell>(cell(0, 0));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->userNameLabel->text(), "小李");
    EXPECT_EQ(answer->easyTitleLabel->text(), "回答了您的问题《Q》");
    EXPECT_EQ(answer->easyTitleLabel->attributedText().attributesAt(0).foregroundColor, pf::Color::rgb255(253, 55, 96));
    EXPECT_NE(answer->easyTitleLabel->attributedText().attributesAt(7).foregroundColor, pf::Color::rgb255(253, 55, 96));
    EXPECT_EQ(answer->easyContentLabel->text(), "好答案");
    EXPECT_EQ(answer->dateLabel->text(), "1小时前");
    EXPECT_FALSE(answer->messagecircle->hidden);

    auto comment = std::dynamic_pointer_cast<SysMessageTableViewCell>(cell(0, 2));
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->productTitle->text(), "139****5678");  // no name: the masked mobile
    EXPECT_EQ(comment->pinglunTitle->text(), "挺好啊");
    EXPECT_EQ(comment->pinglunContent->text(), "好答案");
    EXPECT_EQ(comment->dateLabel->text(), "2026-01-14");
    // The notices badge follows the last notice drawn.
    EXPECT_EQ(badge("通知"), "3");
}

TEST_F(MyMessages, ANoticeOpensItsQuestionAsTheServiceSentIt) {
    // The question details by route: what the screen hands them.
    struct {
        std::string route;
        Routes::QuestionDetail params;
    } opened;
    for (const auto* route : {&Routes::kQuestionDetailMy, &Routes::kQuestionDetail}) {
        Router::registerScreen(*route, [&opened, name = std::string(route->name)](const Routes::QuestionDetail& p) {
            opened = {name, p};
            return std::make_shared<BaseViewController>();
        });
    }
    service.reply(kNoticesPath, listOf({questionNotice("answerQt", "小李", "2026-01-15 08:30:00")}));
    open();
    struct Case {
        std::string asker;
        bool own;
    } cases[] = {{"M300", false}, {kMemberId, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asker);
        service.reply(kQuestionPath, okReply(R"({"qtId":"77","questionTitle":"Q","memberId":")" + c.asker + R"("})"));
        ASSERT_TRUE(table()->tapRow({0, 0}));
        d.pump(1);
        auto sent = service.lastRequest(kQuestionPath);
        ASSERT_TRUE(sent);
        EXPECT_EQ(ownFields(*sent), std::set<std::string>{"qtId"});
        EXPECT_EQ(sent->fields["qtId"].asString(), "77");
        EXPECT_EQ(opened.route, c.own ? Routes::kQuestionDetailMy.name : Routes::kQuestionDetail.name);
        ASSERT_TRUE(opened.params.questionModel);
        EXPECT_EQ(opened.params.qtId, "77");
        EXPECT_EQ(opened.params.questionModel->questionTitle, "Q");
        EXPECT_EQ(opened.params.questionModel->memberId, c.asker);
        nav->popViewController(false);
        d.pump(1);
    }
    // A refused question opens nothing; the notice is never marked read here.
    service.reply(kQuestionPath, refusedReply("问题已删除"));
    ASSERT_TRUE(table()->tapRow({0, 0}));
    d.pump(1);
    EXPECT_EQ(nav->topViewController(), screen);
    EXPECT_EQ(service.requestCount(kReadPath), 0u);
}

TEST_F(MyMessages, EmptyRefusedAndFailedLists) {
    // A refusal changes nothing but ends the loading view.
    service.reply(kNoticesPath, refusedReply("忙"));
    service.reply(kContactsPath, refusedReply("忙"));
    open();
    EXPECT_FALSE(loading());
    EXPECT_FALSE(d.sees("暂无消息数据"));

    // Failed notices: the error page, whose reload asks again; a list with rows takes it away.
    service.drop(kNoticesPath);
    service.drop(kContactsPath);
    reappear();
    EXPECT_FALSE(loading());
    EXPECT_TRUE(d.sees(kErrorText));
    service.reply(kNoticesPath, listOf({questionNotice("answerQt", "小李", "2026-01-15 08:30:00")}));
    const size_t asked = service.requestCount(kNoticesPath);
    ASSERT_TRUE(d.tap("重新加载")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(service.requestCount(kNoticesPath), asked + 1);
    EXPECT_FALSE(d.sees(kErrorText));
    EXPECT_TRUE(d.sees("小李"));
    // Failed again, then shown again with rows: the error page goes with the rows' arrival.
    service.drop(kNoticesPath);
    reappear();
    EXPECT_TRUE(d.sees(kErrorText));
    service.reply(kNoticesPath, listOf({questionNotice("answerQt", "小李", "2026-01-15 08:30:00")}));
    reappear();
    EXPECT_FALSE(d.sees(kErrorText));
    EXPECT_TRUE(d.sees("小李"));

    // The contacts failed while the notices were shown: their tab shows its empty page on a switch.
    tapTab("私信");
    EXPECT_TRUE(d.sees("暂无消息数据"));
    EXPECT_FALSE(d.sees("重新加载"));  // switching shows the empty page without a reload
    const size_t contactsAsked = service.requestCount(kContactsPath);
    tapTab("私信");  // already selected: nothing
    EXPECT_EQ(service.requestCount(kContactsPath), contactsAsked);
    tapTab("通知");
    EXPECT_FALSE(d.sees("暂无消息数据"));
    EXPECT_TRUE(d.sees("小李"));
    EXPECT_EQ(service.requestCount(kContactsPath), contactsAsked);
}

}  // namespace

// The badge row no screen shows yet: a square as wide as its count in the 14-point font plus 4,
// never narrower than it is high, hidden for a count whose integer value is 0.
TEST(SystemPersonalRow, TheBadgeIsASquareAsWideAsItsCountAndHiddenAtZero) {
    const double high = 20;
    const double wide = pf::TextMetrics::current().widthOf("123456789", pf::Font::system(14)) + 4;
    ASSERT_GT(wide, high);
    struct Case {
        std::string count;
        bool hidden;
        double side;
    } cases[] = {{"3", false, high}, {"123456789", false, wide}, {"0", true, high}, {"00", true, high},
                 {"", true, high}, {"-2", false, high}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto cell = std::make_shared<SystemPersonalCell>();
        cell->setFrame({0, 0, 375, 44});
        cell->pointLabel->setText(c.count);
        cell->layoutSubviews();
        EXPECT_EQ(cell->pointLabel->hidden, c.hidden);
        EXPECT_DOUBLE_EQ(cell->pointLabel->frame().width(), c.side);
        EXPECT_DOUBLE_EQ(cell->pointLabel->frame().height(), c.side);
        EXPECT_DOUBLE_EQ(cell->pointLabel->layer().cornerRadius, 2);
    }
    // The count's integer value: blanks, a sign and what follows the digits.
    const std::pair<const char*, bool> read[] = {{" 0", true}, {"+0", true}, {"0条", true}, {"条3", true},
                                                  {" 3", false}, {"3条", false}, {"+3", false}};
    for (const auto& [count, hidden] : read) {
        SCOPED_TRACE(count);
        auto cell = std::make_shared<SystemPersonalCell>();
        cell->setFrame({0, 0, 375, 44});
        cell->pointLabel->setText(count);
        cell->layoutSubviews();
        EXPECT_EQ(cell->pointLabel->hidden, hidden);
    }
    auto notice = NotificationPersonalModel::fromDictionary(
        pf::Value::makeDict({{"content", "c"}, {"title", "t"}, {"name", "n"}, {"rank", "r"}, {"type", "7"}}));
    EXPECT_EQ(notice->type, 7);
    EXPECT_EQ(notice->rank, "r");
}

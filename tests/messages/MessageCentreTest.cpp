// The three-segment message centre and its pages: what an appearance asks for, the title and
// segments, the feed without the system messages and the system page, the community menu with
// its counts and where its rows lead, the reveal counting the system messages, the failure page,
// and the "我的消息" menu.
#include "NoticesFixture.h"

#include "base/screens/MessagesScreens.h"
#include "community/questions/ZQCommunityListViewController.h"
#include "community/companions/ZQPartersListViewController.h"
#include "messages/NotificationCollectionViewCell.h"
#include "messages/NotificationDataCell.h"
#include "messages/NotificationDataFrameModel.h"
#include "messages/NotificationDataModel.h"
#include "messages/NotificationNewTableViewController.h"
#include "messages/NotificationTableViewController.h"
#include "messages/PCMNotificationCenterNewViewController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/RangeTapLabel.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PersonalCenterCell.h"

using namespace messages_test;

namespace {

inline constexpr const char* kCountsPath = "snsindex/getIndexDetail";

Message system(const std::string& text, const std::string& time) {
    Message m{text, time};
    return m;
}

pf::Value withTitles(std::vector<Message> messages, const std::vector<std::string>& titles) {
    pf::Value reply = listReply(messages);
    for (size_t i = 0; i < titles.size(); ++i) {
        pf::Value item = reply["data"][i];
        item.set("ntfTitle", titles[i]);
        reply.dict()["data"].arr()[i] = item;
    }
    return reply;
}

struct MessageCentre : ListsTest {
    std::shared_ptr<PCMNotificationCenterNewViewController> centre;

    void SetUp() override {
        ListsTest::SetUp();
        service.reply(kCountsPath, okReply(R"({"qaCount":3,"meteCount":1,"dtCount":0,"chatCount":null})"));
    }
    void openCentre() {
        ASSERT_TRUE(Router::push(*root, Routes::kNotificationCenterNew, {.isRefresh = true}, false));
        d.pump(1);
        centre = std::dynamic_pointer_cast<PCMNotificationCenterNewViewController>(nav->topViewController());
        ASSERT_TRUE(centre);
    }
    std::shared_ptr<pf::CollectionView> pages() const {
        for (const auto& v : centre->view()->subviews()) {
            if (auto c = std::dynamic_pointer_cast<pf::CollectionView>(v)) return c;
        }
        return nullptr;
    }
    // The list of the page shown now.
    std::shared_ptr<pf::TableView> pageList() const {
        auto c = pages();
        c->layoutIfNeeded();
        const long item = long(c->contentOffset().x / c->bounds().width() + 0.5);
        std::function<std::shared_ptr<pf::TableView>(const std::shared_ptr<pf::View>&)> find =
            [&](const std::shared_ptr<pf::View>& v) -> std::shared_ptr<pf::TableView> {
            if (auto t = std::dynamic_pointer_cast<pf::TableView>(v)) return t;
            for (const auto& sub : v->subviews()) {
                if (auto t = find(sub)) return t;
            }
            return nullptr;
        };
        auto cell = c->cellForItemAtIndexPath({0, item});
        auto list = cell ? find(cell) : nullptr;
        if (list && list->window()) list->window()->layoutIfNeeded();
        return list;
    }
    long pageRows() const { return pageList()->numberOfRowsInSection(0); }
    void segment(const std::string& title) {
        ASSERT_TRUE(d.tap(title)) << d.lastError();
        d.pump(1);
    }
    // The bubble texts of the page shown, top to bottom.
    std::vector<std::string> bubbles() const {
        std::vector<std::string> out;
        auto t = pageList();
        for (long r = 0; t && r < t->numberOfRowsInSection(0); ++r) {
            t->scrollToRowAtIndexPath({0, r}, pf::TableViewScrollPosition::None, false);
            auto cell = t->cellForRowAtIndexPath({0, r});
            auto label = cell ? std::dynamic_pointer_cast<pf::RangeTapLabel>(cell->viewWithTag(1000)) : nullptr;
            out.push_back(label ? label->text() : "?");
        }
        return out;
    }
};

TEST_F(MessageCentre, EachAppearanceAsksForTheSettingsTheTasksAndTheList) {
    service.reply(kSettingsPath, okReply(R"({"messageTitle":"小喵的家"})"));
    openCentre();
    EXPECT_EQ(centre->title(), "我的御用信使");
    for (const char* title : {"我的信使", "星享册", "系统消息"}) EXPECT_TRUE(d.sees(title)) << title;
    EXPECT_EQ(service.requestCount(kSettingsPath), 1u);
    EXPECT_EQ(service.requestCount(kTaskPath), 1u);
    EXPECT_EQ(service.requestCount(kListPath), 1u);
    EXPECT_EQ(service.lastRequest(kListPath)->fields["memberId"].asString(), kMemberId);
    // The page shown asks for its counts each time it is configured: when it is made, and again
    // when the list's reply reloads the pages.
    EXPECT_EQ(service.requestCount(kCountsPath), 2u);
    const auto events = pf::Analytics::shared().events();
    EXPECT_NE(std::find(events.begin(), events.end(), "home_messages"), events.end());
    // Once the settings stored a title, the next appearance shows it.
    nav->pushViewController(std::make_shared<BaseViewController>(), false);
    d.pump(1);
    nav->popViewController(false);
    d.pump(1);
    EXPECT_EQ(centre->title(), "小喵的家");
    EXPECT_EQ(service.requestCount(kListPath), 2u);
}

TEST_F(MessageCentre, SystemMessagesStandOnlyOnTheThirdPageInReplyOrder) {
    const std::string split = "邀请一个好友一起来吧这可真是好事";
    service.reply(kListPath, withTitles({system("系统二", "2026-01-15 09:03:00"), {"欢迎", "2026-01-15 09:01:00"},
                                         system("系统一", "2026-01-15 09:02:00"), {split, "2026-01-15 09:04:00"}},
                                        {"系统消息", "", "系统消息", "系统消息"}));
    openCentre();
    // The first page: the messenger's rows by time, the split message (so titled) as two bubbles.
    EXPECT_EQ(bubbles(), (std::vector<std::string>{"欢迎", "邀请一个好友一起来吧", "这可真是好事"}));
    segment("系统消息");
    EXPECT_EQ(bubbles(), (std::vector<std::string>{"系统二", "系统一"}));
    // Swiping back follows on the bar without loading again; tapping the first tab loads again.
    const size_t lists = service.requestCount(kListPath);
    pages()->setContentOffset({0, 0});
    d.pump(1);
    EXPECT_EQ(service.requestCount(kListPath), lists);
    segment("我的信使");
    EXPECT_EQ(service.requestCount(kListPath), lists + 1);
}

TEST_F(MessageCentre, OnlySystemMessagesLeaveTheFirstPageEmpty) {
    service.reply(kListPath, withTitles({{"系统一", "2026-01-15 09:02:00"}}, {"系统消息"}));
    openCentre();
    EXPECT_TRUE(bubbles().empty());
    EXPECT_TRUE(d.sees("暂无消息"));
    segment("系统消息");
    EXPECT_EQ(bubbles(), std::vector<std::string>{"系统一"});
}

TEST_F(MessageCentre, TheMenuCountsItsUnreadItemsAndItsRowsLeadOn) {
    // A feed long enough to scroll: the menu still shows from its top.
    std::vector<Message> many;
    for (int i = 0; i < 12; ++i) many.push_back(Message("消息" + std::to_string(i), pf::format("2026-01-15 09:%02d:00", i)));
    service.reply(kListPath, listReply(many));
    openCentre();
    segment("星享册");
    EXPECT_TRUE(d.sees("我的通知")) << d.describe();
    auto table = pageList();
    ASSERT_EQ(table->numberOfRowsInSection(0), 5);
    auto badge = [&](long row) {
        auto cell = std::dynamic_pointer_cast<PersonalCenterCell>(table->cellForRowAtIndexPath({0, row}));
        return cell->number_label()->hidden ? std::string("-") : cell->number_label()->text();
    };
    EXPECT_EQ(badge(0), "3");  // qaCount
    EXPECT_EQ(badge(1), "1");  // meteCount
    EXPECT_EQ(badge(2), "-");  // 0
    EXPECT_EQ(badge(3), "-");  // null
    EXPECT_EQ(badge(4), "-");  // missing
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({0, 0}).height(), pf::Screen::main().bounds().width() / 320 * 60);

    struct Case {
        long row;
        std::string opens;
    } cases[] = {{0, "ZQCommunityListViewController 我的问答"},
                 {1, "ZQPartersListViewController 我的约伴"},
                 {2, "ZQTrendMyViewController"},
                 {3, "NotificationNewTableViewController 我的聊天 notices=0"},
                 {4, "NotificationNewTableViewController 我的通知 notices=1"}};
    service.notFound({"dt/findMyAllList", "tripmate/listMyMate"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(table->tapRow({0, c.row}));
        d.pump(1);
        auto top = nav->topViewController();
        std::string opened = top->typeName();
        if (auto s = std::dynamic_pointer_cast<ZQCommunityListViewController>(top)) opened += " " + s->title();  // the own lists' title
        if (auto s = std::dynamic_pointer_cast<ZQPartersListViewController>(top)) opened += " " + s->title();  // own: 我的约伴
        if (std::dynamic_pointer_cast<NotificationNewTableViewController>(top)) {
            // The lists show their opener's title and ask for the notices or the contacts.
            const bool notices = service.lastRequest(kNoticesPath) && !service.lastRequest(kContactsPath);
            opened += pf::format(" %s notices=%d", top->title().c_str(), notices);
            service.clearRequests();
        }
        EXPECT_EQ(opened, c.opens);
        // The posts page lays its own bar over its cover and hides the platform's.
        EXPECT_EQ(nav->isNavigationBarHidden(), c.row == 2);
        nav->popViewController(false);
        d.pump(1);
    }
}

// The pages are cells of one list: the page that showed the empty feed may come back as the menu.
// Whichever way the member goes to the menu, its five rows show and take taps.
TEST_F(MessageCentre, AnEmptyFeedLeavesTheMenuRowsToTap) {
    const std::vector<std::vector<std::string>> roads = {
        {"星享册"}, {"系统消息", "星享册"}, {"系统消息", "我的信使", "星享册"}, {"星享册", "系统消息", "星享册"}};
    for (const char* data : {"{}", "[]"}) {
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(data) + " by " + pf::join(road, ", "));
            service.reply(kListPath, okReply(data));
            openCentre();
            EXPECT_TRUE(d.sees("暂无消息")) << "the first page: no messages";
            const size_t counts = service.requestCount(kCountsPath);
            for (const auto& title : road) segment(title);
            EXPECT_FALSE(d.sees("暂无消息")) << d.describe();
            EXPECT_EQ(pageRows(), 5);
            EXPECT_GT(service.requestCount(kCountsPath), counts) << "the menu asks for its counts";
            ASSERT_TRUE(d.tap("我的聊天")) << d.lastError();
            d.pump(1);
            EXPECT_EQ(nav->topViewController()->typeName(), "NotificationNewTableViewController");
            nav->popViewController(false);
            d.pump(1);
            nav->popViewController(false);
            d.pump(1);
        }
    }
}

TEST_F(MessageCentre, TheRevealCountsTheSystemMessagesApart) {
    // Six rows (two split messages, two plain), the last two the messenger's after the member's.
    auto reply = [](int systemCount) {
        std::vector<Message> list{{"邀请一个好友A这可真是B", "2026-01-15 09:00:00"},
                                  {"邀请一个好友C这可真是D", "2026-01-15 09:01:00"},
                                  {"我来了", "2026-01-15 09:02:00", "", "2"},
                                  {"新一", "2026-01-15 09:03:00"}};
        std::vector<std::string> titles(list.size(), "");
        for (int i = 0; i < systemCount; ++i) {
            list.push_back({"系统" + std::to_string(i), "2026-01-15 09:0" + std::to_string(4 + i) + ":00"});
            titles.push_back("系统消息");
        }
        return withTitles(list, titles);
    };
    struct Case {
        const char* stored;  // the count kept, read by its integer value
        int system;
        size_t rowsAtOnce;
        const char* storedAfter;
    } cases[] = {
        {"5", 3, 5, "9"},  // 6 > 5 + 2 − 3: "新一" held back
        {"5", 8, 6, "14"},  // 5 + 2 − 8 < 0: nothing
        {" 5", 3, 5, "9"},
        {"5条", 3, 5, "9"},
        {"+5", 3, 5, "9"},
        {"6", 3, 5, "9"},  // 6 > 6 + 2 − 3
        {"7", 3, 6, "9"},  // 6 > 7 + 2 − 3 no more
        {"1", 3, 5, "9"},  // 6 > 1 + 2 − 3 = 0
        {"0", 3, 6, "9"},  // 0 + 2 − 3 < 0
        {"99999999999999999999", 3, 6, "9"},  // held at the largest long, which no row count passes
        {"-99999999999999999999", 3, 6, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + ", " + std::to_string(c.system));
        defaults().setString("arrayCount", c.stored);
        service.reply(kListPath, reply(c.system));
        ASSERT_TRUE(Router::push(*root, Routes::kNotificationCenterNew, {.isRefresh = true}, false));
        d.pump(0.2);
        centre = std::dynamic_pointer_cast<PCMNotificationCenterNewViewController>(nav->topViewController());
        EXPECT_EQ(pageRows(), long(c.rowsAtOnce));
        d.pump(1);
        EXPECT_EQ(pageRows(), 6);
        EXPECT_EQ(stored("arrayCount"), c.storedAfter);
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(MessageCentre, AFailedListShowsTheErrorPageUntilAGoodOne) {
    service.drop(kListPath);
    openCentre();
    ASSERT_TRUE(d.sees("重新加载"));
    // A good list (here by the first tab) takes the error page away.
    service.reply(kListPath, listReply({{"你好"}}));
    segment("我的信使");
    EXPECT_FALSE(d.sees("重新加载"));
    EXPECT_EQ(bubbles(), std::vector<std::string>{"你好"});
    // A refused list reloads the pages from the list kept.
    service.reply(kListPath, refusedReply("稍后再试"));
    segment("我的信使");
    EXPECT_EQ(bubbles(), std::vector<std::string>{"你好"});
}

TEST_F(MessageCentre, AFeedPhraseIsRoutedByTheCentre) {
    service.notFound({"score/querymemList"});  // the points record's own first page
    service.reply(kListPath, listReply({{"积分有变动，去看积分记录", "2026-01-15 09:00:00", "", "1", "redirectType:scoreList"}}));
    openCentre();
    ASSERT_TRUE(d.tap("积分记录")) << d.describe();
    d.pump(1);
    EXPECT_EQ(nav->topViewController()->typeName(), "ScoreRecordlViewController");
}

struct MyMessagesMenu : ListsTest {};

TEST_F(MyMessagesMenu, ShowsTheUnreadNoticesAndChatsAndOpensTheirLists) {
    service.reply(kCountsPath, okReply(R"({"noticeCount":3})"));
    ASSERT_TRUE(Router::push(*root, Routes::kPersonalNews, {}, false));
    d.pump(1);
    auto menu = nav->topViewController();
    EXPECT_EQ(menu->title(), "我的消息");
    EXPECT_EQ(service.requestCount(kCountsPath), 1u);
    EXPECT_TRUE(d.sees("3"));
    std::shared_ptr<pf::TableView> table;
    for (const auto& v : menu->view()->subviews()) {
        if (auto t = std::dynamic_pointer_cast<pf::TableView>(v)) table = t;
    }
    ASSERT_TRUE(table);
    auto chats = std::dynamic_pointer_cast<PersonalCenterCell>(table->cellForRowAtIndexPath({0, 1}));
    EXPECT_EQ(chats->name_label()->text(), "我的聊天");
    EXPECT_TRUE(chats->number_label()->hidden);
    struct Case {
        long row;
        const char* event;
        const char* title;
        bool notices;
    } cases[] = {{0, "my_notice", "我的通知", true}, {1, "my_chat", "我的聊天", false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(table->tapRow({0, c.row}));
        d.pump(1);
        EXPECT_EQ(pf::Analytics::shared().events().back(), c.event);
        auto lists = std::dynamic_pointer_cast<NotificationNewTableViewController>(nav->topViewController());
        ASSERT_TRUE(lists);
        EXPECT_EQ(lists->title(), c.title);
        EXPECT_EQ(service.requestCount(c.notices ? kNoticesPath : kContactsPath), 1u);
        EXPECT_EQ(service.requestCount(c.notices ? kContactsPath : kNoticesPath), 0u);
        service.clearRequests();
        // Back on the menu, the counts are asked again; a refusal keeps them.
        service.reply(kCountsPath, refusedReply("稍后再试"));
        nav->popViewController(false);
        d.pump(1);
        EXPECT_TRUE(d.sees("3"));
    }
}

}  // namespace

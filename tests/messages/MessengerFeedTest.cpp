// The messenger feed: what each appearance asks for and in which order, the title, the loading,
// refusal, failure and empty states, how the pushed list becomes rows (time lines, split
// messages, order, faces, coupon codes) and the staged reveal of new rows.
#include "MessagesFixture.h"

#include "core/NotificationDataManager.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/ui/RangeTapLabel.h"
#include "platform/vendor/Pasteboard.h"
#include "widgets/EaseBlankPageView.h"
#include "widgets/EaseLoadingView.h"

using namespace messages_test;

namespace {

struct MessengerFeed : MessagesTest {
    std::shared_ptr<pf::TableView> table() const {
        for (const auto& v : d.visibleViews()) {
            if (auto t = std::dynamic_pointer_cast<pf::TableView>(v)) return t;
        }
        return nullptr;
    }
    long rows() const {
        auto t = table();
        return t ? t->numberOfRowsInSection(0) : -1;
    }
    // The texts of the bubbles, top to bottom.
    std::vector<std::string> bubbles() const {
        std::vector<std::string> texts;
        auto t = table();
        for (long r = 0; t && r < t->numberOfRowsInSection(0); ++r) {
            t->scrollToRowAtIndexPath({0, r}, pf::TableViewScrollPosition::None, false);
            auto cell = t->cellForRowAtIndexPath({0, r});
            auto label = cell ? std::dynamic_pointer_cast<pf::RangeTapLabel>(cell->viewWithTag(1000)) : nullptr;
            texts.push_back(label ? label->text() : "?");
        }
        return texts;
    }
    // How many time lines show among the rows.
    long timeLines() const {
        long count = 0;
        auto t = table();
        for (long r = 0; t && r < t->numberOfRowsInSection(0); ++r) {
            t->scrollToRowAtIndexPath({0, r}, pf::TableViewScrollPosition::None, false);
            for (const auto& v : t->cellForRowAtIndexPath({0, r})->contentView()->subviews()) {
                auto label = std::dynamic_pointer_cast<pf::Label>(v);
                if (label && pf::hasPrefix(label->text(), "20") && label->frame().height() > 0) ++count;
            }
        }
        return count;
    }
    // `count` messenger messages a minute apart from 09:00, the member's message at `memberAt`.
    static std::vector<Message> minuteApart(int count, int memberAt = -1) {
        std::vector<Message> list;
        for (int i = 0; i < count; ++i) {
            Message m{"消息" + std::to_string(i)};
            m.time = pf::format("2026-01-15 09:%02d:00", i);
            if (i == memberAt) m.role = "2";
            list.push_back(m);
        }
        return list;
    }
};

TEST_F(MessengerFeed, EachAppearanceAsksForTheSettingsTheTasksAndThenTheList) {
    NotificationDataManager::sharedDataManager()->numberValue.set(std::string("5"));
    service.reply(kListPath, listReply({{"欢迎"}}));
    auto feed = openFeed();
    // The settings and the tasks go out together (over two connections, in either order); the
    // list only after the tasks' acceptance.
    auto sent = service.requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ((std::set<std::string>{sent[0].path, sent[1].path}), (std::set<std::string>{kSettingsPath, kTaskPath}));
    EXPECT_EQ(sent[2].path, kListPath);
    EXPECT_EQ(ownFields(*service.lastRequest(kSettingsPath)), std::set<std::string>{"mumberId"});
    EXPECT_EQ(service.lastRequest(kSettingsPath)->fields["mumberId"].asString(), kMemberId);
    EXPECT_EQ(ownFields(*service.lastRequest(kTaskPath)), std::set<std::string>{});
    EXPECT_EQ(ownFields(sent[2]), std::set<std::string>{"memberId"});
    EXPECT_EQ(sent[2].fields["memberId"].asString(), kMemberId);
    EXPECT_EQ(NotificationDataManager::sharedDataManager()->numberValue.get(), "0");
    EXPECT_TRUE(d.sees("我的御用信使"));
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(nav->isNavigationBarHidden());

    // Coming back posts all three again; the title is read when the screen loads.
    defaults().setString("messageTitle", "小窝");
    nav->pushViewController(std::make_shared<BaseViewController>(), false);
    d.pump(1);
    EXPECT_FALSE(nav->isNavigationBarHidden());
    nav->popViewController(false);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kListPath), 2u);
    EXPECT_TRUE(d.sees("我的御用信使"));
    nav->popViewController(false);
    openFeed();
    EXPECT_TRUE(d.sees("小窝"));
    // The back arrow shows the bar again and pops.
    tapAndWait("返回");
    EXPECT_EQ(top(), root);
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

TEST_F(MessengerFeed, SettingsRepliesAreStoredUnlessEmpty) {
    defaults().setString("messageTitle", "旧名");
    service.reply(kSettingsPath, okReply(R"({"systemNickName":"小澜","oneselfNickName":"少侠","messageTitle":"",
                                             "portraitUrl":"https://img.example.com/a.png"})"));
    openFeed();
    EXPECT_EQ(stored("systemNickName"), "小澜");
    EXPECT_EQ(stored("oneselfNickName"), "少侠");
    EXPECT_EQ(stored("messageTitle"), "旧名");
    EXPECT_EQ(stored("portraitUrl"), "https://img.example.com/a.png");
}

TEST_F(MessengerFeed, RefusalsFailuresAndAnEmptyList) {
    // The first task request shows the loading view; a refusal with a code shows its message.
    service.reply(kTaskPath, refusedReply("任务服务忙"));
    service.delay(kTaskPath, 1);
    ASSERT_TRUE(Router::push(*root, Routes::kNotificationCenter, {.isRefresh = true}, false));
    d.pump(0.5);
    bool loading = false;
    for (const auto& v : d.visibleViews()) loading = loading || std::dynamic_pointer_cast<EaseLoadingView>(v);
    EXPECT_TRUE(loading);
    d.pump(1);
    auto alert = frontAlert();
    EXPECT_EQ(alert.title, "提示");
    EXPECT_EQ(alert.message, "任务服务忙");
    EXPECT_EQ(service.requestCount(kListPath), 0u);
    press("确认");

    // A failed list: the error page, whose button asks for the list again.
    service.delay(kTaskPath, 0);
    service.reply(kTaskPath, okReply());
    service.drop(kListPath);
    nav->popViewController(false);
    openFeed();
    ASSERT_TRUE(d.sees("网络连接异常,请检查网络设置")) << d.describe();
    service.reply(kListPath, listReply({}));
    tapAndWait(EaseBlankPageView::kReloadTitle);
    EXPECT_EQ(service.requestCount(kListPath), 2u);
    // An empty list says so.
    EXPECT_TRUE(d.sees("暂无消息")) << d.describe();
}

TEST_F(MessengerFeed, ATimeLineShows301SecondsAfterTheLastOneAlsoAcrossNewYear) {
    struct Case {
        const char* first;
        const char* second;
        long lines;
    } cases[] = {
        {"2026-01-15 09:00:00", "2026-01-15 09:05:00", 1},
        {"2026-01-15 09:00:00", "2026-01-15 09:05:01", 2},
        {"2019-12-31 23:58:00", "2020-01-01 00:03:00", 1},
        {"2019-12-31 23:58:00", "2020-01-01 00:03:01", 2},
        {"2020-12-31 23:58:00", "2021-01-01 00:03:00", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        service.reply(kListPath, listReply({{"一", c.first}, {"二", c.second}}));
        openFeed();
        EXPECT_EQ(timeLines(), c.lines);
        nav->popViewController(false);
        d.pump(0.5);
    }
}

TEST_F(MessengerFeed, SplitMessagesOrderAndFaces) {
    service.reply(kListPath, listReply({
        {"早上好", "2026-01-15 09:00:00"},
        {"五分钟后", "2026-01-15 09:05:00"},
        {"快去邀请一个好友吧，这可真是好机会", "2026-01-15 09:10:30", "FXHY"},
        {"你绝不偷懒，积分就会一直赚下去！加油", "2026-01-15 09:10:30"},
        {"年底", "2019-12-31 23:58:00"},
        {"笑一个/:v", "2026-01-15 09:10:30"},
    }));
    openFeed();
    // Sorted by time, stably: the bubbles of one time keep the reply's order.
    EXPECT_EQ(bubbles(), (std::vector<std::string>{"年底", "早上好", "五分钟后", "快去邀请一个好友吧，", "这可真是好机会",
                                                   "你绝不偷懒，积分就会一直赚下去！", "加油", "笑一个😊"}));
}

TEST_F(MessengerFeed, OnlyTheSecondBubbleOfASplitMessageLeadsOnward) {
    service.reply(kListPath, listReply({{"快去邀请一个好友吧，这可真是好机会", "2026-01-15 09:00:00", "FXHY"}}));
    openFeed();
    // "FXHY" reds its last six characters: of the second bubble only.
    EXPECT_TRUE(d.sees("真是好机会") || d.sees("这可真是好机会"));
    auto zones = d.findAll("是好机会");
    EXPECT_TRUE(zones.empty());
    ASSERT_TRUE(d.sees("可真是好机会")) << d.describe();
    EXPECT_FALSE(d.sees("请一个好友吧，"));
    tapAndWait("可真是好机会");
    EXPECT_EQ(top()->typeName(), "PCMInviteFriendViewController");
}

TEST_F(MessengerFeed, EachCouponCopiesItsOwnCode) {
    service.reply(kListPath, listReply({
        {"恭喜获得优惠券一张，请在下单时使用哦，点击这里完善称呼", "2026-01-15 09:00:00", "HYNC", "1", "AB12"},
        {"再送您优惠券一张，请在下单时使用哦，点击这里完善称呼", "2026-01-15 09:01:00", "HYNC", "1", "CD34"},
    }));
    openFeed();
    auto copies = d.findAll("copyCoupon");
    ASSERT_EQ(copies.size(), 2u) << d.describe();
    for (const auto& copy : copies) {
        // The bubble's own text says which message the copy area belongs to.
        auto label = std::dynamic_pointer_cast<pf::RangeTapLabel>(copy->superview()->viewWithTag(1000));
        ASSERT_TRUE(label);
        const std::string code = pf::hasPrefix(label->text(), "恭喜") ? "AB12" : "CD34";
        ASSERT_TRUE(d.tapView(copy));
        d.pump(0.5);
        EXPECT_EQ(pf::Pasteboard::general().string(), code);
        auto alert = frontAlert();
        EXPECT_EQ(alert.title, "提示");
        EXPECT_EQ(alert.message, "优惠码" + code + "复制成功");
        EXPECT_EQ(alert.buttons, std::vector<std::string>{"确定"});
        press("确定");
    }
}

TEST_F(MessengerFeed, NewRowsAfterTheMembersLastOneAreRevealedBySlowScrolling) {
    defaults().setString("arrayCount", "10");
    service.reply(kListPath, listReply(minuteApart(12, 9)));
    nav->pushViewController(std::make_shared<PCMNotificationCenterViewController>(), false);
    d.pump(0.4);  // the reply, and the animated scroll of 0.3 s
    EXPECT_EQ(rows(), 10);
    auto t = table();
    const double held = t->contentOffset().y;
    EXPECT_DOUBLE_EQ(held, t->maximumContentOffset().y);  // the tenth row as high as the list allows
    EXPECT_EQ(stored("arrayCount"), "10");
    d.pump(0.1);
    EXPECT_EQ(rows(), 12);
    EXPECT_EQ(stored("arrayCount"), "12");
    // A point every 0.01 s, 100 points a second, until the end.
    const double start = t->contentOffset().y;
    d.pump(0.1);
    EXPECT_NEAR(t->contentOffset().y - start, 10, 1.01);
    d.pump(10);
    EXPECT_NEAR(t->contentOffset().y, t->contentSize().height - t->frame().height(), 1.01);
    const double end = t->contentOffset().y;
    d.pump(1);
    EXPECT_EQ(t->contentOffset().y, end);
}

TEST_F(MessengerFeed, AFirstVisitStoresTheCountAndAReturnFromTheSettingsDoesNotScroll) {
    service.reply(kListPath, listReply(minuteApart(12)));
    openFeed();
    EXPECT_EQ(rows(), 12);
    EXPECT_EQ(stored("arrayCount"), "12");
    auto t = table();
    EXPECT_DOUBLE_EQ(t->contentOffset().y, t->maximumContentOffset().y);

    t->setContentOffset({0, 0});
    tapAndWait("消息设置");
    EXPECT_EQ(top()->typeName(), "PCMNotificationSetViewController");
    EXPECT_FALSE(nav->isNavigationBarHidden());
    ASSERT_TRUE(d.back());
    d.pump(1);
    EXPECT_EQ(service.requestCount(kListPath), 2u);
    EXPECT_EQ(t->contentOffset().y, 0);
    // The next load scrolls again.
    nav->pushViewController(std::make_shared<BaseViewController>(), false);
    d.pump(0.5);
    nav->popViewController(false);
    d.pump(1);
    EXPECT_DOUBLE_EQ(t->contentOffset().y, t->maximumContentOffset().y);
}

}  // namespace

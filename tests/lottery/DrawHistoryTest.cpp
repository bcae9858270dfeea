// The participation history of a draw: the pages asked for, the footer, the day groups and their
// heights, what a row reads and opens, and the list kept right across failures and reloads.
#include "LotteryFixture.h"
#include "platform/lists/TableView.h"
#include "support/ViewTree.h"
#include "widgets/QKSVInfiniteScrollingView.h"

using namespace lotterytest;

namespace {

class DrawHistory : public LotteryTest {
protected:
    using LotteryTest::LotteryTest;
    void SetUp() override {
        LotteryTest::SetUp();
        harness::standIn(Routes::kLotteryOtherPerson);
    }
    // An entry of member `name` at `time` ("yyyy-MM-dd HH:mm:ss").
    static std::string entry(const std::string& name, const std::string& time, std::string_view more = "") {
        std::string json = R"({"name":")" + name + R"(","createDate":")" + time +
                           R"(","inputNumber":"12","ipAddress":"上海","memberId":"M)" + name + R"(")";
        if (!more.empty()) json += std::string(",") + std::string(more);
        return json + "}";
    }
    static pf::Value page(const std::vector<std::string>& entries) {
        std::string list;
        for (const auto& e : entries) list += (list.empty() ? "" : ",") + e;
        return harness::okReply(R"({"root":[)" + list + "]}");
    }
    static std::vector<std::string> entries(int count, const std::string& prefix = "会员") {
        std::vector<std::string> made;
        for (int i = 0; i < count; ++i) made.push_back(entry(prefix + std::to_string(i), "2016-05-01 10:00:00"));
        return made;
    }
    double historyHeight() { return harness::found(table(), "the draw's table") ? table()->rectForRowAtIndexPath({1, 0}).height() : 0; }
    bool footerShown() { return harness::found(table(), "the draw's table") && InfiniteScrolling::qkshowsInfiniteScrolling(*table()); }
    void showHistory() {
        ASSERT_NE(table(), nullptr);
        table()->scrollToRowAtIndexPath({1, 0}, pf::TableViewScrollPosition::Top, false);
        d.pump(0.2);
    }
    void pullUp() {
        auto list = table();
        ASSERT_NE(list, nullptr);
        list->setContentOffset(list->maximumContentOffset());
        list->simulateDrag(0, -5000);
        d.pump(1);
    }
    // A join the service answers "1030": the draw, the roll and the history's first page again.
    void joinFull() {
        service.reply(kJoin, harness::refusedReply("本期已满", "1030"));
        tapAndWait("立即参与");
        tapAndWait("确定");
        press("确定");
        d.pump(1);
    }
    std::string sentPage(size_t nth, const char* path = kHistory) {
        return harness::callerFields(service.requests(path).at(nth))["pageIndex"].asString();
    }
};

TEST_F(DrawHistory, TheFirstPageIsAskedOnLoadAndAShortOneHidesTheFooter) {
    struct Case {
        int entries;
        bool footer;
    } cases[] = {{1, false}, {9, false}, {10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        nav->popToRootViewController(false);
        service.reply(kHistory, page(entries(c.entries)));
        openCount();
        EXPECT_EQ(harness::callerFields(*service.lastRequest(kHistory)),
                  harness::json(R"({"gameId":"G7","pageIndex":"0","limit":"10"})"));
        EXPECT_EQ(footerShown(), c.footer);
        EXPECT_EQ(historyHeight(), c.entries * 60 + 40);
    }
    // The happy draw asks its own path.
    nav->popToRootViewController(false);
    open(Routes::kLotteryHappyDetail, draw());
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kHappyHistory)),
              harness::json(R"({"gameId":"G7","pageIndex":"0","limit":"10"})"));
}

TEST_F(DrawHistory, EachDayIsOneGroupInTheOrderOfItsFirstEntry) {
    service.reply(kHistory, page({entry("甲", "2016-05-01 10:00:00"), entry("乙", "2016-05-02 09:00:00"),
                                  entry("丙", "2016-05-01 08:00:00"), entry("丁", "2016")}));
    openCount();
    EXPECT_EQ(historyHeight(), 4 * 60 + 3 * 40);
    showHistory();
    EXPECT_EQ(d.findAll("2016-05-01").size(), 1u);
    EXPECT_EQ(d.findAll("2016-05-02").size(), 1u);
    EXPECT_EQ(d.findAll("2016").size(), 1u) << "a short date is a day of its own";
    for (const char* name : {"甲", "乙", "丙", "丁"}) EXPECT_EQ(d.findAll(name).size(), 1u) << name;
    // Reading order: the first day's two entries, then the second day's.
    const auto bing = d.find("丙");
    const auto yi = d.find("乙");
    ASSERT_TRUE(bing && yi);
    EXPECT_LT(bing->convertRectTo(bing->bounds(), nullptr).y(), yi->convertRectTo(yi->bounds(), nullptr).y());
}

TEST_F(DrawHistory, ARowReadsTheMemberThePlaceAndTheParticipations) {
    service.reply(kHistory, page({entry("", "2016-05-01 10:00:00", R"("mobile":"13812345678")")}));
    openCount();
    showHistory();
    EXPECT_TRUE(d.sees("138****5678"));
    EXPECT_TRUE(d.sees("(上海)"));
    auto line = std::dynamic_pointer_cast<pf::Label>(d.find("参与了12人次 2016-05-01 10:00:00"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->attributedText().attributesAt(3).foregroundColor, pf::Color::rgb255(213, 37, 73));
    EXPECT_EQ(line->attributedText().attributesAt(0).foregroundColor, pf::Color::rgb255(134, 132, 135));
}

TEST_F(DrawHistory, NextPagesFollowTheFooterAndKeepTheRowsOnFailure) {
    service.reply(kHistory, page(entries(10)));
    openCount();
    ASSERT_TRUE(footerShown());

    service.replyRaw(kHistory, 500, "");
    pullUp();
    EXPECT_EQ(sentPage(1), "1");
    EXPECT_EQ(historyHeight(), 10 * 60 + 40) << "a failed next page keeps the rows";
    service.reply(kHistory, page(entries(3, "新")));
    pullUp();
    EXPECT_EQ(sentPage(2), "1") << "the failed page is asked for again";
    EXPECT_EQ(historyHeight(), 13 * 60 + 40);

    service.reply(kHistory, page({}));
    pullUp();
    EXPECT_EQ(sentPage(3), "2");
    EXPECT_EQ(historyHeight(), 13 * 60 + 40);
    ASSERT_NE(table(), nullptr);
    auto footer = InfiniteScrolling::qkinfiniteScrollingView(*table());
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->rightLabel()->text(), "已显示全部内容");
    EXPECT_FALSE(footer->rightLabel()->hidden);

    // The list stays open after an empty page: each pull asks for the page after it.
    pullUp();
    ASSERT_EQ(service.requestCount(kHistory), 5u) << "a pull after the empty page asks again";
    EXPECT_EQ(sentPage(4), "3");
    service.reply(kHistory, page(entries(2, "再")));
    pullUp();
    EXPECT_EQ(sentPage(5), "4");
    EXPECT_EQ(historyHeight(), 15 * 60 + 40);
}

TEST_F(DrawHistory, ANextPageAnsweredAfterAReloadIsDropped) {
    service.replySequence(kHistory, {page(entries(10)), page(entries(1, "迟到")), page(entries(10, "新"))});
    openCount();
    service.delay(kHistory, 2);
    pullUp();
    joinFull();
    d.pump(3);
    service.delay(kHistory, 0);
    EXPECT_EQ(service.requestCount(kHistory), 3u);
    EXPECT_EQ(historyHeight(), 10 * 60 + 40);
    showHistory();
    EXPECT_FALSE(d.sees("迟到0"));
    EXPECT_TRUE(d.sees("新0"));
}

TEST_F(DrawHistory, OnlyAReloadAfterTheFirstLoadScrollsTheTableToItsTop) {
    service.reply(kHistory, page(entries(10)));
    service.delay(kHistory, 2);
    openCount();
    ASSERT_NE(table(), nullptr);
    table()->setContentOffset({0, 200});
    d.pump(3);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->contentOffset().y, 200) << "the first load leaves the table where it is";
    service.delay(kHistory, 0);
    table()->setContentOffset({0, 200});
    joinFull();
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->contentOffset().y, table()->minimumContentOffset().y);
}

TEST_F(DrawHistory, AFailedFirstPageEmptiesTheHistoryAndARefusalKeepsIt) {
    service.reply(kHistory, page(entries(10)));
    openCount();
    service.reply(kHistory, harness::refusedReply());
    joinFull();
    EXPECT_EQ(historyHeight(), 10 * 60 + 40);
    EXPECT_TRUE(footerShown());
    service.replyRaw(kHistory, 500, "");
    joinFull();
    EXPECT_EQ(historyHeight(), 0);
    EXPECT_FALSE(footerShown());
}

TEST_F(DrawHistory, ARowOpensItsMembersRecords) {
    struct Case {
        bool happy;
        const char* more;
        std::string opened;  // empty: nothing opens
    } cases[] = {
        {false, R"("memberId":"M9","headportrait":"http://h/a.png")",
         R"(lottery/otherPerson {"gameTypes":0,"headportrait":"http://h/a.png","isSel":false,"memberId":"M9","mobile":"","name":"甲"})"},
        {false, R"("memberId":null)", ""},
        {true, R"("memberId":null)",
         R"(lottery/otherPerson {"gameTypes":1,"headportrait":"","isSel":false,"memberId":"","mobile":"","name":"甲"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.more);
        nav->popToRootViewController(false);
        service.reply(c.happy ? kHappyHistory : kHistory, page({entry("甲", "2016-05-01 10:00:00", c.more)}));
        open(c.happy ? Routes::kLotteryHappyDetail : Routes::kLotteryDetail, draw());
        showHistory();
        auto screen = top();
        tapAndWait("甲");
        if (c.opened.empty()) {
            EXPECT_EQ(top(), screen);
        } else {
            EXPECT_EQ(top()->typeName(), c.opened);
        }
    }
}

}  // namespace

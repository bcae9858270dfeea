// The received and sent envelope lists: the request of each page, the totals header, the rows of
// both kinds, the paging with its footer, failures and the way to the detail.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "redenvelope/MyRedEnvelopeListViewController.h"
#include "support/ViewTree.h"
#include "tests/redenvelope/RedEnvelopeFixture.h"

namespace redenvelopetest {
namespace {

constexpr const char* kList = "redEnvelopeList";

// A page of the list: `pageKey` "receiveList" or "redpacketlist" holding the rows and the page count.
pf::Value page(const char* pageKey, const std::string& rows, const std::string& totalPages,
               const std::string& totals = R"("totalRedPckAmount":"1000","totalCount":"1","isOptiCount":"1")") {
    return harness::okReply("{" + totals + R"(,")" + pageKey + R"(":{"root":)" + rows + R"(,"totalPages":)" +
                            totalPages + "}}");
}

std::string rows(int from, int count) {
    std::string out = "[";
    for (int i = from; i < from + count; ++i) {
        if (i > from) out += ",";
        out += R"({"redpt_number":"R)" + std::to_string(i) + R"(","wechat_name":"好友)" + std::to_string(i) +
               R"(","type":"1","get_amount":"10","get_time":"2026-01-1)" + std::to_string(i % 10) + R"("})";
    }
    return out + "]";
}

class EnvelopeList : public RedEnvelopeTest {
protected:
    void openReceived() {
        logIn("M1", json(R"({"name":"阿明"})"));
        push(std::make_shared<MyReceivedRedEnvelopeViewController>());
    }
    void openSent() {
        logIn("M1", json(R"({"name":"阿明"})"));
        push(std::make_shared<MySendedRedEnvelopeViewController>());
    }
    void more() {
        ASSERT_TRUE(d.dragList(0, -5000, kList)) << d.lastError();
        d.pump(1.5);
    }
};

TEST_F(EnvelopeList, TheReceivedListAsksForItsFirstPageAndShowsTheTotals) {
    service.reply(kRecord, page("receiveList", rows(1, 1), R"("1")",
                                R"("totalRedPckAmount":1000,"totalCount":12,"isOptiCount":"3")"));
    openReceived();
    EXPECT_EQ(callerFields(*service.lastRequest(kRecord)),
              json(R"({"memberId":"M1","Redpt_type":"1","limit":"10","pageIndex":"0"})"));
    EXPECT_TRUE(d.sees("收到的红包"));
    EXPECT_TRUE(d.sees("阿明共收到")) << d.describe();
    EXPECT_TRUE(d.sees("1000积分约值2.00元")) << "a number reads as its decimal text";
    EXPECT_TRUE(d.sees("收到红包"));
    EXPECT_TRUE(d.sees("12"));
    EXPECT_TRUE(d.sees("手气最佳"));
    EXPECT_TRUE(d.sees("3"));
    EXPECT_TRUE(d.sees("好友1"));
    EXPECT_TRUE(d.sees("10积分"));
    EXPECT_FALSE(d.sees("加载中...")) << "one page: no footer";
}

TEST_F(EnvelopeList, ReceivedRowsShowTheKindAndTheBestLuck) {
    service.reply(kRecord, page("receiveList", R"([
        {"wechat_name":"甲","type":"1","isOptimum":"1","get_amount":"5","get_time":"t1"},
        {"wechat_name":"乙","type":"0","get_amount":"6","get_time":"t2"},
        {"wechat_name":"丙","type":"0","isOptimum":1,"get_amount":"7","get_time":"t3"},
        {"wechat_name":"丁","type":"0","isOptimum":" 1.0","get_amount":"8","get_time":"t4"},
        {"wechat_name":"戊","type":"0","isOptimum":"10","get_amount":"9","get_time":"t5"}])", "1"));
    openReceived();
    const struct {
        const char* name;
        std::vector<std::string> icons;
    } cases[] = {{"甲", {"pu"}}, {"乙", {"redEnvelope_pin"}}, {"丙", {"redEnvelope_pin", "redEnvelope_jia"}}};
    const auto iconsOf = [&](const char* who) {
        std::vector<std::string> shown;
        auto name = d.find(who);
        if (!harness::found(name, who)) return shown;
        for (const auto& view : name->superview()->subviews()) {
            auto icon = std::dynamic_pointer_cast<pf::ImageView>(view);
            if (icon && !icon->hidden && icon->image()) shown.push_back(icon->image()->name());
        }
        return shown;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(iconsOf(c.name), c.icons);
    }
    // The points sit on the title line of a normal envelope and centred on a lucky one's row.
    ASSERT_NE(d.find("甲"), nullptr);
    const double titleLine = d.find("甲")->convertRectTo(d.find("甲")->bounds(), nullptr).midY();
    const auto points = d.find("5积分");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->convertRectTo(points->bounds(), nullptr).midY(), titleLine);
    const auto lucky = d.find("6积分");
    ASSERT_NE(lucky, nullptr);
    const auto row = lucky->superview();
    EXPECT_EQ(lucky->frame().midY(), row->bounds().midY());
    // The mark is the integer value of `isOptimum`: " 1.0" is 1, "10" is not.
    ASSERT_TRUE(d.dragList(0, -5000, kList)) << d.lastError();  // the last rows in view
    d.pump(1);
    EXPECT_EQ(iconsOf("丁"), (std::vector<std::string>{"redEnvelope_pin", "redEnvelope_jia"}));
    EXPECT_EQ(iconsOf("戊"), (std::vector<std::string>{"redEnvelope_pin"}));
}

TEST_F(EnvelopeList, AReusedRowPlacesThePointsByItsNewEnvelope) {
    std::string list = "[";
    for (int i = 0; i < 16; ++i) {
        list += std::string(i ? "," : "") + R"({"wechat_name":"人)" + std::to_string(i) + R"(","type":")" +
                (i < 8 ? "0" : "1") + R"(","get_amount":")" + std::to_string(100 + i) + R"("})";
    }
    service.reply(kRecord, page("receiveList", list + "]", "1"));
    openReceived();
    ASSERT_TRUE(d.dragList(0, -5000, kList));
    d.pump(1);
    // The last rows are normal envelopes drawn in rows the lucky ones left.
    for (int i : {14, 15}) {
        SCOPED_TRACE(i);
        const auto name = d.find("人" + std::to_string(i));
        const auto points = d.find(std::to_string(100 + i) + "积分");
        ASSERT_TRUE(name && points) << d.describe();
        EXPECT_EQ(points->frame().midY(), name->frame().midY());
    }
}

TEST_F(EnvelopeList, SentRowsShowTheKindThePointsAndTheClaimedShares) {
    service.reply(kRecord, page("redpacketlist", R"([
        {"redpt_number":"S1","type":"0","redpt_type":"0","redpt_amount":"1000","redpt_count":"5","remaining_count":"2","creation_time":"2026-01-10 12:00"},
        {"redpt_number":"S2","type":"1","redpt_type":"0","redpt_amount":"2000","redpt_count":4},
        {"redpt_number":"S3","type":"1","redpt_type":"1","redpt_amount":"3000","redpt_count":"4","remaining_count":"4"}])",
                                "1", R"("totalRedPckAmount":"6000","totalCount":"3")"));
    openSent();
    EXPECT_EQ(callerFields(*service.lastRequest(kRecord))["Redpt_type"], json(R"("0")"));
    EXPECT_TRUE(d.sees("发出的红包"));
    EXPECT_TRUE(d.sees("阿明共发出")) << d.describe();
    EXPECT_TRUE(d.sees("发出红包3个"));
    EXPECT_FALSE(d.sees("收到红包"));
    EXPECT_TRUE(d.sees("拼手气红包"));
    EXPECT_TRUE(d.sees("1000积分"));
    EXPECT_TRUE(d.sees("2026-01-10 12:00"));
    EXPECT_TRUE(d.sees("已领取3/5个红包"));
    EXPECT_TRUE(d.sees("已领取4/4个红包")) << "without a remaining count every share is claimed";
    EXPECT_EQ(d.findAll("普通红包").size(), 2u);
    EXPECT_FALSE(d.sees("已领取0/4个红包")) << "another class shows no claimed line";
}

// Points show as the service wrote them, whatever they read as; what was neither a text nor a
// number shows as missing points do.
TEST_F(EnvelopeList, PointsShowAsWritten) {
    // The rows of each list by name (received) or time (sent), with their points as the reply holds
    // them; the totals as the reply holds them.
    struct Row {
        const char* name;
        const char* points;
        const char* shown;
    };
    const struct {
        bool received;
        const char* total;
        const char* header;
        std::vector<Row> rows;
    } cases[] = {
        {true, "true", "0积分约值0.00元",
         {{"甲", R"("1e39")", "1e39积分"}, {"乙", "true", "积分"}, {"丙", R"("120")", "120积分"},
          {"丁", R"("0120.555")", "0120.555积分"}}},
        {false, R"("-999")", "-999积分约值0.00元",
         {{"t1", R"("-999")", "-999积分"}, {"t2", "true", "积分"}, {"t3", R"("120")", "120积分"},
          {"t4", R"("120.555")", "120.555积分"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.received ? "received" : "sent");
        std::string rows = "[";
        for (const auto& r : c.rows) {
            rows += std::string(rows.size() > 1 ? "," : "") + "{" +
                    (c.received ? R"("wechat_name":")" + std::string(r.name) + R"(","get_amount":)"
                                : R"("creation_time":")" + std::string(r.name) + R"(","redpt_type":"1","redpt_amount":)") +
                    r.points + R"(,"type":"1"})";
        }
        service.reply(kRecord, page(c.received ? "receiveList" : "redpacketlist", rows + "]", "1",
                                    R"("totalRedPckAmount":)" + std::string(c.total) + R"(,"totalCount":"3")"));
        if (c.received) openReceived();
        else openSent();
        EXPECT_TRUE(d.sees(c.header)) << d.describe();
        ASSERT_TRUE(d.dragList(0, -5000, kList)) << d.lastError();  // the last row in view
        d.pump(1);
        for (const auto& r : c.rows) {
            SCOPED_TRACE(r.name);
            auto row = d.find(r.name);
            ASSERT_TRUE(row) << d.describe();
            EXPECT_TRUE(d.within(row->superview()).sees(r.shown)) << d.describe();
        }
        nav->popToRootViewController(false);
        d.pump(1);
    }
}

TEST_F(EnvelopeList, PagesFollowUntilTheLastAndAFailedPageKeepsTheRows) {
    service.replySequence(kRecord, {page("receiveList", rows(0, 10), "3"), harness::refusedReply(),
                                    page("receiveList", rows(10, 10), "3"), page("receiveList", rows(20, 3), "3")});
    openReceived();
    more();
    ASSERT_EQ(service.requestCount(kRecord), 2u);
    EXPECT_EQ(callerFields(*service.lastRequest(kRecord))["pageIndex"], json(R"("1")"));
    EXPECT_TRUE(d.sees("好友9")) << "the rows stay after a failed page\n" << d.describe();
    EXPECT_TRUE(d.sees("加载中..."));
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
    more();
    EXPECT_EQ(callerFields(*service.lastRequest(kRecord))["pageIndex"], json(R"("1")")) << "the same page again";
    more();
    EXPECT_EQ(callerFields(*service.lastRequest(kRecord))["pageIndex"], json(R"("2")"));
    EXPECT_TRUE(d.sees("已显示全部内容")) << d.describe();
    more();
    EXPECT_EQ(service.requestCount(kRecord), 4u) << "the end asks for nothing";
    EXPECT_TRUE(d.sees("好友22"));
}

// The page count is read by its integer value, the leading digits after blanks and a sign: a pull
// after the first page asks for the next one only while the count is above 1.
TEST_F(EnvelopeList, ThePageCountCountsByItsIntegerValue) {
    for (const auto& [pages, asks] : std::vector<std::pair<std::string, bool>>{
             {R"("2")", true}, {R"(" 2")", true}, {R"("2页")", true}, {R"("+2")", true}, {"2", true},
             {R"("99999999999999999999")", true}, {R"("1.9")", false}, {R"("1e3")", false}, {R"("-5")", false},
             {R"("")", false}}) {
        SCOPED_TRACE(pages);
        nav->popToRootViewController(false);
        d.pump(1);
        service.reply(kRecord, page("receiveList", rows(0, 10), pages));
        service.clearRequests();
        openReceived();
        more();
        EXPECT_EQ(service.requestCount(kRecord), asks ? 2u : 1u);
    }
}

TEST_F(EnvelopeList, AFailedFirstLoadShowsTheErrorPageWhoseReloadAsksForTheFirstPage) {
    service.replySequence(kRecord, {harness::refusedReply(), page("receiveList", "[]", "0", R"("totalCount":"0")")});
    openReceived();
    ASSERT_TRUE(d.sees("网络连接异常,请检查网络设置")) << d.describe();
    ASSERT_TRUE(d.tap("重新加载"));
    d.pump(1);
    ASSERT_EQ(service.requestCount(kRecord), 2u);
    EXPECT_EQ(callerFields(*service.lastRequest(kRecord))["pageIndex"], json(R"("0")"));
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
    EXPECT_TRUE(d.sees("0积分约值0.00元")) << "absent totals read 0";
    EXPECT_FALSE(d.sees("加载中..."));
}

TEST_F(EnvelopeList, ATapOpensTheDetailOfThatEnvelope) {
    const struct {
        bool received;
        const char* type;
    } cases[] = {{true, "1"}, {false, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        service.reply(kRecord, page(c.received ? "receiveList" : "redpacketlist",
                                    R"([{"redpt_number":"R9","wechat_name":"好友9","type":"1","redpt_count":"1"}])", "1"));
        service.reply(kDetails, harness::refusedReply());
        if (c.received) openReceived();
        else openSent();
        ASSERT_TRUE(d.tap(c.received ? "好友9" : "普通红包"));
        d.pump(1);
        EXPECT_EQ(top()->typeName(), "MyRedEnvelopeDetailViewController");
        EXPECT_EQ(callerFields(*service.lastRequest(kDetails)),
                  json(std::string(R"({"redpt_number":"R9","memberId":"M1","type":")") + c.type +
                       R"(","limit":"10","pageIndex":"0"})"));
        nav->popToRootViewController(false);
        d.pump(1);
    }
}

}  // namespace
}  // namespace redenvelopetest

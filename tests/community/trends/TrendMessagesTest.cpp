// The trend messages: pages, the rows' names and pictures, deleting one or all, and where rows lead.
#include "TrendsFixture.h"

#include "community/trends/ZQTrendsDetailViewController.h"
#include "community/trends/ZQTrendMyMessageListViewController.h"
#include "platform/lists/TableView.h"
#include "platform/ui/ImageView.h"
#include "widgets/QRVRefresh.h"

using namespace communitytest;

namespace {

constexpr const char* kMessages = "msg/findMessagesList";
constexpr const char* kDeleteMessage = "msg/deleteMsg";

Value message(const std::string& id, const Value& fields = Value::makeDict()) {
    Value m = Value::makeDict({{"snsNewsId", id},
                               {"memberId", "M5"},
                               {"userName", "小明" + id},
                               {"frontContent", "赞了你的炫炫" + id},
                               {"returnId", "P" + id},
                               {"createDate", "2026-01-15 09:00:00"}});
    for (const auto& [key, value] : fields.dict()) m.set(key, value);
    return m;
}

std::vector<Value> messages(int count) {
    std::vector<Value> out;
    for (int i = 1; i <= count; ++i) out.push_back(message("S" + std::to_string(i)));
    return out;
}

class TrendMessages : public CommunityTest {
protected:
    void open(const std::vector<Value>& rows) {
        harness::logIn("M1");
        service.reply(kMessages, rowsReply(rows));
        push(Router::screen(Routes::kTrendMessages));
    }
    std::shared_ptr<pf::TableView> table() const {
        return d.findAs<pf::TableView>(ZQTrendMyMessageListViewController::kListId);
    }
};

}  // namespace

TEST_F(TrendMessages, PagesOfFifteenAndAnEmptyList) {
    open(messages(15));
    EXPECT_EQ(top()->title(), "炫炫消息列表");
    EXPECT_EQ(callerFields(*service.lastRequest(kMessages)), json(R"({"toPage":"0"})"));
    EXPECT_TRUE(d.sees("小明S1"));
    EXPECT_TRUE(d.sees("1小时前"));
    ASSERT_NE(table(), nullptr);
    EXPECT_FALSE(QRVRefresh::qrvRefreshFooter(*table())->hidden);

    auto empty = std::make_shared<ZQTrendMyMessageListViewController>();
    service.reply(kMessages, rowsReply({}));
    push(empty, 1);
    EXPECT_TRUE(d.sees("暂无炫炫消息"));
}

TEST_F(TrendMessages, RowsShowTheNameOrTheContentAndThePostsPicture) {
    open({message("A", json(R"({"userName":"","content":"abcdefghijkl","pcList":[{"bigpicPath":"http://x/p.png"}]})")),
          message("B", json(R"({"userName":"","content":"abcdefghijk"})"))});
    EXPECT_TRUE(d.sees("abcdefghijk")) << "12 characters: the first 11 stand for the name";
    EXPECT_FALSE(d.sees("abcdefghijkl"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 2);
    EXPECT_GE(table()->rectForRowAtIndexPath({0, 1}).height(), 80);

    service.notFound({"dt/getContentsById", "cm/commentList"});
    ASSERT_TRUE(table()->tapRow({0, 0}));
    d.pump(1);
    ASSERT_TRUE(topAs<ZQTrendsDetailViewController>());
    EXPECT_EQ(service.lastRequest("dt/getContentsById")->fields["ctId"].asString(), "PA");
}

TEST_F(TrendMessages, ARowGoesOnlyAfterTheServiceTookItsDeletion) {
    open({message("A"), message("B"), message("C", json(R"({"snsNewsId":""})"))});
    ASSERT_NE(table(), nullptr);
    EXPECT_FALSE(table()->swipeToDelete({0, 2})) << "no id: no deletion";

    ASSERT_TRUE(table()->swipeToDelete({0, 0}));
    ASSERT_TRUE(table()->confirmDelete());
    d.pump(0.5);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertMessage(), "您确认要删除这条消息吗");
    ASSERT_TRUE(d.pressAlertButton("取消"));
    d.pump(0.5);
    EXPECT_EQ(service.requestCount(kDeleteMessage), 0u);

    service.reply(kDeleteMessage, reply("2001"));
    ASSERT_NE(table(), nullptr);
    ASSERT_TRUE(table()->swipeToDelete({0, 0}));
    ASSERT_TRUE(table()->confirmDelete());
    d.pump(0.5);
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kDeleteMessage)), json(R"({"snsNewsId":"A"})"));
    EXPECT_TRUE(d.sees("小明A")) << "refused: the row stays";

    service.reply(kDeleteMessage, reply("1000"));
    ASSERT_NE(table(), nullptr);
    ASSERT_TRUE(table()->swipeToDelete({0, 0}));
    ASSERT_TRUE(table()->confirmDelete());
    d.pump(0.5);
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_FALSE(d.sees("小明A"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 2);

    // "清空": every message, without parameters.
    ASSERT_TRUE(d.tap("清空"));
    d.pump(0.5);
    EXPECT_EQ(alert()->alertMessage(), "您确认要删除全部消息吗");
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kDeleteMessage)), Value::makeDict());
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 0);
}

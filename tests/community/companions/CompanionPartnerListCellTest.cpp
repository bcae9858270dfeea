// The collection cell hosting a member's post list: the posts it is handed, the empty page, the
// row action and the further pages of the hosted list.
#include "CompanionsFixture.h"

#include "community/companions/ZQPartnerListCell.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "widgets/QKSVInfiniteScrollingView.h"

using namespace communitytest;

namespace {

constexpr const char* kHostedMine = "tripmate/listMyMate";

std::shared_ptr<ZQPartenerListModel> hostedPost(long id, const std::string& extra = "") {
    return ZQPartenerListModel::fromDictionary(json(R"({"mateId":)" + std::to_string(id) +
                                                    R"(,"fromCity":"上海","startTime":"2016-05-20 08:30","tripExplain":"帖)" +
                                                    std::to_string(id) + "\"" + extra + "}"));
}

std::string hostedTitle(long id) { return "#上海 05月20日求约伴# 帖" + std::to_string(id); }

class CompanionPartnerListCell : public CommunityTest {
protected:
    std::shared_ptr<pf::ViewController> host = std::make_shared<pf::ViewController>();
    std::shared_ptr<ZQPartnerListCell> cell = ZQPartnerListCell::create();
    std::vector<long> opened;

    void SetUp() override {
        CommunityTest::SetUp();
        cell->setList({.isMine = true, .tabNumber = 1, .currentMbId = "M1"});
        cell->setSelectRowPushWithSectionAndRow([this](const std::shared_ptr<ZQPartenerListModel>& post) {
            opened.push_back(long(post->mateId));
        });
        push(host, 0);
        cell->setFrame(host->view()->bounds());
        host->view()->addSubview(cell);
        d.pump(0);
    }
    void hand(long first, int count) {
        ZQPartnerTableViewController::Mates posts;
        for (int i = 0; i < count; ++i) posts.push_back(hostedPost(first + i, i == 1 ? R"(,"isComplete":1)" : ""));
        cell->setDataList(posts);
        cell->layoutIfNeeded();
        d.pump(0);
    }
    std::shared_ptr<pf::TableView> table() const {
        for (auto& v : d.visibleViews()) {
            if (auto t = std::dynamic_pointer_cast<pf::TableView>(v)) return t;
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(CompanionPartnerListCell, ShowsItsPostsAndHandsATappedOneToTheHost) {
    hand(1, 0);
    EXPECT_TRUE(d.sees("暂无约伴"));
    hand(1, 3);
    EXPECT_FALSE(d.sees("暂无约伴"));
    EXPECT_TRUE(d.sees(hostedTitle(1))) << d.describe();
    EXPECT_TRUE(d.sees("报名中"));
    EXPECT_TRUE(d.sees("已完成"));
    EXPECT_FALSE(d.sees("查看报名")) << "the hosted rows have no buttons";
    EXPECT_FALSE(InfiniteScrolling::qkshowsInfiniteScrolling(*table())) << "three posts: no footer";
    ASSERT_TRUE(d.tap(hostedTitle(3)));
    EXPECT_EQ(opened, std::vector<long>{3});
}

TEST_F(CompanionPartnerListCell, MoreThanNinePostsLoadTheNextPageOfTheHostsList) {
    hand(1, 10);
    ASSERT_TRUE(InfiniteScrolling::qkshowsInfiniteScrolling(*table()));
    service.reply(kHostedMine, reply("1000", Value::makeDict({{"root", Value::makeArray({json(
        R"({"mateId":11,"fromCity":"上海","startTime":"2016-05-20 08:30","tripExplain":"帖11"})")})}})));
    auto list = table();
    list->setContentOffset(list->minimumContentOffset());
    ASSERT_TRUE(d.dragList(0, -50000));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kHostedMine)), json(R"({"toPage":"1","pageSize":"10","memberId":"M1"})"));
    EXPECT_EQ(table()->numberOfRowsInSection(0), 11);

    // A new batch starts the pages again.
    hand(20, 10);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 10);
    service.reply(kHostedMine, reply("1000", Value::makeDict({{"root", Value::makeArray()}})));
    list->setContentOffset(list->minimumContentOffset());
    ASSERT_TRUE(d.dragList(0, -50000));
    d.pump(1);
    EXPECT_EQ(service.lastRequest(kHostedMine)->fields["toPage"].asString(), "1");
    EXPECT_EQ(InfiniteScrolling::qkinfiniteScrollingView(*table())->rightLabel()->text(), "已显示全部约伴");
}

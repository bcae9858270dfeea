// The discover pages' rows on a 320-point screen: the channel shortcuts, the picture rows and the
// logo grid's height; and the picture row on its own (placeholder, refill, taps without a block).
#include <gtest/gtest.h>

#include "app/AppRoutes.h"
#include "core/AppSettings.h"
#include "core/CompanyModel.h"
#include "core/ComProductModel.h"
#include "core/QorvaneDatabase.h"
#include "home/DiscoverChannelCollectionCell.h"
#include "home/HUProductsPecommended.h"
#include "home/discover/DiscoverChannelCell.h"
#include "home/discover/Discover_RootViewController.h"
#include "home/discover/HUProductsPecommendedCollectionViewCell.h"
#include "home/discover/ScoreTableViewCell.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/Reachability.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "support/FakeService.h"
#include "support/ScreenFixture.h"
#include "support/Json.h"
#include "support/ViewTree.h"

namespace {

pf::ScreenDriver::Options narrowScreen() {
    pf::ScreenDriver::Options options;
    options.device = pf::DeviceProfile::Screen320x568;
    return options;
}

class DiscoverCellsTest : public harness::ScreenTest {
protected:
    DiscoverCellsTest() : ScreenTest(narrowScreen()) {}

    void SetUp() override {
        ScreenTest::SetUp();
        // The pane's banners and recommendations: these tests read the cells around them.
        service.notFound({"common/ad", "recommend/recommendList"});
        pf::Reachability::shared()->setReachable(true);
        AppRoutes::registerAll();
    }

    // The pushed pane with `companies` companies in the table.
    std::shared_ptr<Discover_RootViewController> openPane(size_t companies) {
        std::vector<std::shared_ptr<CompanyModel>> list;
        for (size_t i = 0; i < companies; ++i) {
            list.push_back(CompanyModel::fromDictionary(harness::json(R"({"subTitle":"C)" + std::to_string(i) + R"("})")));
        }
        QorvaneDatabase::sharedInstance()->updateCompanyModels(list);
        pf::UserDefaults::standard().setBool(DiscoverChannelViewController::kCompanyLoadedKey, true);
        auto pane = std::make_shared<Discover_RootViewController>();
        pane->isPushView = true;
        push(pane);
        return pane;
    }
};

TEST_F(DiscoverCellsTest, TheChannelShortcutsAndThePicturesFollowTheWidth) {
    auto pane = openPane(4);
    auto table = harness::firstOf<pf::TableView>(pane->view());
    ASSERT_TRUE(table);
    auto channels = std::dynamic_pointer_cast<DiscoverChannelCell>(table->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(channels);
    const char* titles[] = {"机票", "酒店", "出境游", "免税品"};
    for (long i = 0; i < 4; ++i) {
        ASSERT_NE(harness::firstOf<pf::CollectionView>(channels), nullptr) << i;
        auto item = std::dynamic_pointer_cast<DiscoverChannelCollectionCell>(
            harness::firstOf<pf::CollectionView>(channels)->cellForItemAtIndexPath({0, i}));
        ASSERT_TRUE(item) << i;
        EXPECT_EQ(item->titleLabel->text(), titles[i]);
        EXPECT_EQ(item->imageView->image()->name(), "category" + std::to_string(i + 1));
        EXPECT_EQ(item->frame(), pf::Rect(80.0 * double(i), 0, 80, 80));
    }
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({0, 0}).height(), 100);

    table->scrollToRowAtIndexPath({3, 0}, pf::TableViewScrollPosition::Top, false);
    d.pump(0.1);
    auto pictures = std::dynamic_pointer_cast<ScoreTableViewCell>(table->cellForRowAtIndexPath({3, 0}));
    ASSERT_TRUE(pictures);
    ASSERT_NE(harness::firstOf<pf::CollectionView>(pictures), nullptr);
    auto first = harness::firstOf<pf::CollectionView>(pictures)->cellForItemAtIndexPath({0, 0});
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->frame().width(), 93.33, 0.01);
    EXPECT_NEAR(first->frame().height(), 155.56, 0.01);
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({3, 0}).height(), first->frame().height());
}

TEST_F(DiscoverCellsTest, TheLogoGridIsAsHighAsItsRowsOfFour) {
    struct Case {
        long companies;
        long height;
    } cases[] = {{0, 0}, {1, 86}, {3, 86}, {4, 86}, {5, 171}, {8, 171}, {9, 256}};
    for (const auto& c : cases) {
        EXPECT_EQ(DiscoverChannelViewController::rowHeightWithItemsCount(c.companies), c.height) << c.companies;
    }
    for (size_t companies : {0u, 9u}) {
        auto pane = openPane(companies);
        ASSERT_NE(harness::firstOf<pf::TableView>(pane->view()), nullptr) << companies;
        EXPECT_DOUBLE_EQ(harness::firstOf<pf::TableView>(pane->view())->rectForRowAtIndexPath({1, 0}).height(), companies ? 301 : 45) << companies;
    }
}

TEST_F(DiscoverCellsTest, APictureRowShowsItsListAtOnceAndTapsOnlyWithABlock) {
    pf::TableView table;
    auto row = ScoreTableViewCell::scoreTableViewCellToTableView(table, "row");
    row->setFrame({0, 100, 320, ScoreTableViewCell::itemSize().height});
    d.window()->addSubview(row);
    row->setIsCom(true);
    row->setArr(std::vector<std::shared_ptr<ComProductModel>>{});
    ASSERT_NE(harness::firstOf<pf::CollectionView>(row), nullptr);
    EXPECT_EQ(harness::firstOf<pf::CollectionView>(row)->numberOfItemsInSection(0), 0);
    row->setArr({std::make_shared<ComProductModel>(), std::make_shared<ComProductModel>()});
    ASSERT_NE(harness::firstOf<pf::CollectionView>(row), nullptr);
    EXPECT_EQ(harness::firstOf<pf::CollectionView>(row)->numberOfItemsInSection(0), 2);
    d.pump(0.1);
    // A product without a picture shows the placeholder.
    ASSERT_NE(harness::firstOf<pf::CollectionView>(row), nullptr);
    auto item = harness::firstOf<pf::CollectionView>(row)->cellForItemAtIndexPath({0, 1});
    ASSERT_TRUE(item);
    ASSERT_TRUE(d.sees(ScoreTableViewCell::kPlaceholder));

    // Without a block a tap does nothing; with one it tells the index.
    ASSERT_TRUE(d.tapView(item)) << d.lastError();
    std::vector<long> tapped;
    row->setCallBackBlock([&tapped](long index) { tapped.push_back(index); });
    ASSERT_TRUE(d.tapView(item)) << d.lastError();
    EXPECT_EQ(tapped, std::vector<long>{1});

    // The handpicked channel's product row hands out its own cells.
    auto products = HUProductsPecommended::huProductsPecommended();
    ASSERT_NE(harness::firstOf<pf::CollectionView>(products), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<HUProductsPecommendedCollectionViewCell>(
        harness::firstOf<pf::CollectionView>(products)->dequeueReusableCell(HUProductsPecommended::kItemIdentifier, {0, 0})));
}

}  // namespace

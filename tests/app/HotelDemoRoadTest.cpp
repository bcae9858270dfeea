// The hotel list's road through the embedded demo service: two pages of hotels, the sort menu,
// keyword suggestions and a place, and the area filter's lists, each answered as asked.
#include <gtest/gtest.h>

#include "HotelDemoFixture.h"

#include "app/DemoService.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "core/HotelModel.h"
#include "hotel/HotelResultViewController.h"
#include "hotel/HotelRoutes.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Sandbox.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/net/NetworkInterfaces.h"
#include "support/ViewTree.h"
#include "widgets/QRVRefresh.h"

namespace {

class HotelDemoRoad : public HotelDemoFixture {
protected:
    // The list of hotels on the screen.
    std::shared_ptr<pf::TableView> hotels() const { return d.findAs<pf::TableView>(HotelResultViewController::kListId); }
    long rowsShown() const { return harness::found(hotels(), "the hotel list") ? hotels()->numberOfRowsInSection(0) : 0; }
    // The hotel the first row shows.
    bool firstRowShows(const std::string& name) {
        const pf::IndexPath first = pf::IndexPath::forRow(0, 0);
        if (!harness::found(hotels(), "the hotel list")) return false;
        hotels()->scrollToRowAtIndexPath(first, pf::TableViewScrollPosition::Top, false);
        d.pump(0);
        if (!harness::found(hotels(), "the hotel list")) return false;
        auto cell = hotels()->cellForRowAtIndexPath(first);
        auto label = d.findAs<pf::Label>(name);
        return cell && label && label->isDescendantOf(cell.get());
    }
    void pullUp() {
        ASSERT_NE(hotels(), nullptr);
        hotels()->setContentOffset(hotels()->minimumContentOffset());
        ASSERT_TRUE(d.dragList(0, -3000));
        d.pump(1);
    }
};

}  // namespace

TEST_F(HotelDemoRoad, PagesSortsSuggestsAndFilters) {
    EXPECT_EQ(rowsShown(), 10);  // thirteen hotels with a price, ten a page
    EXPECT_TRUE(d.sees("13家酒店"));
    EXPECT_TRUE(d.sees("北京国贸大酒店"));
    pullUp();
    EXPECT_EQ(rowsShown(), 13);
    ASSERT_NE(hotels(), nullptr);
    EXPECT_EQ(QRVRefresh::qrvRefreshFooter(*hotels())->state(), QRVRefreshFooter::NoMoreData);

    ASSERT_TRUE(d.tap(std::string(HotelResultViewController::kBarButtonId) + "2")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.tap("价格从低到高"));
    d.pump(1);
    EXPECT_EQ(rowsShown(), 10) << "page 1 again";
    EXPECT_TRUE(firstRowShows("北京亦庄经济型酒店"));  // the cheapest first

    ASSERT_TRUE(d.typeInto("关键字/酒店名", "门"));
    d.pump(0);
    EXPECT_TRUE(d.sees("北京前门宾馆"));
    EXPECT_TRUE(d.sees("北京东直门快捷酒店"));
    EXPECT_TRUE(d.sees("天安门广场"));
    EXPECT_FALSE(d.sees("北京市"));  // a place without a district is not offered
    ASSERT_TRUE(d.tap("天安门广场"));
    d.pump(1);
    EXPECT_TRUE(hotels()) << "the list shows again";
    // The hotels within 2 km of the place.
    ASSERT_EQ(rowsShown(), 2);
    EXPECT_TRUE(d.sees("北京前门宾馆"));
    EXPECT_TRUE(d.sees("北京王府井饭店"));

    ASSERT_TRUE(d.tap(std::string(HotelResultViewController::kBarButtonId) + "0")) << d.lastError();
    d.pump(1);
    EXPECT_TRUE(d.sees("国贸"));
    ASSERT_TRUE(d.tap("地铁线路"));
    d.pump(1);
    ASSERT_TRUE(d.tap("王府井"));
    d.pump(1);
    // The station is the keyword: the hotel near it.
    ASSERT_EQ(rowsShown(), 1);
    EXPECT_TRUE(firstRowShows("北京王府井饭店"));
}

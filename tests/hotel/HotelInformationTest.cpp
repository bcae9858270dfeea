// The hotel information page: the facility grid with its "更多设施" toggle and row heights, the
// description, and the call dialog on a phone and on a device that cannot call.
#include "HotelFixture.h"

#include "core/HotelModel.h"
#include "hotel/detail/HotelInformationViewController.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Device.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/vendor/Analytics.h"

using namespace hoteltest;

namespace {

Value facilities(int count) {
    static const char* names[] = {"24小时热水", "送餐", "健身中心", "叫醒服务", "旅游交通图", "停车场",
                                  "游泳设施",   "无烟房", "行李寄存", "WIFI",     "有线上网"};
    Value list = Value::makeArray();
    for (int i = 0; i < count; ++i) {
        list.push(Value::makeDict({{"name", names[i]}, {"photo", "hotelService" + std::to_string(i)}}));
    }
    return list;
}

class HotelInformationTest : public HotelTest {
protected:
    std::shared_ptr<HotelInformationViewController> open(int count, const std::string& phone = "021-63216888 / 021-63216999") {
        page = std::make_shared<HotelInformationViewController>();
        page->setHotelModel(HotelModel::fromDictionary(
            Value::makeDict({{"name", "和平饭店"}, {"phone", phone}, {"descriptionCn", "外滩的老饭店。"}})));
        page->setServiceArr(facilities(count));
        d.showScreen(page);
        d.pump(1);
        return page;
    }
    double facilitiesRowHeight() {
        auto table = d.findAs<pf::TableView>(HotelInformationViewController::kTableId);
        return table ? table->rectForRowAtIndexPath(pf::IndexPath::forRow(0, 0)).height() : -1;
    }
    std::shared_ptr<HotelInformationViewController> page;
};

}  // namespace

TEST_F(HotelInformationTest, FacilityGridAndItsToggle) {
    open(7);
    EXPECT_EQ(page->title(), "和平饭店");
    const auto events = pf::Analytics::shared().events();
    EXPECT_NE(std::find(events.begin(), events.end(), "discover_hotel_detail"), events.end());
    EXPECT_EQ(facilitiesRowHeight(), 162);
    EXPECT_TRUE(d.sees("停车场"));
    EXPECT_FALSE(d.sees("游泳设施"));
    EXPECT_TRUE(d.sees("arrDown"));
    ASSERT_TRUE(d.tap(HotelInformationViewController::kMoreTitle)) << d.lastError();
    d.pump(0);
    EXPECT_EQ(facilitiesRowHeight(), 203);
    EXPECT_TRUE(d.sees("游泳设施"));
    EXPECT_TRUE(d.sees("arrUp"));
    ASSERT_TRUE(d.tap(HotelInformationViewController::kMoreTitle)) << d.lastError();
    d.pump(0);
    EXPECT_EQ(facilitiesRowHeight(), 162);

    struct Case {
        int count;
        double height;
    } cases[] = {{6, 112}, {4, 112}, {3, 71}, {0, 71}};
    for (const auto& c : cases) {
        open(c.count);
        EXPECT_EQ(facilitiesRowHeight(), c.height) << c.count;
        EXPECT_FALSE(d.sees(HotelInformationViewController::kMoreTitle)) << c.count;
    }
    EXPECT_TRUE(d.sees("外滩的老饭店。"));
    EXPECT_TRUE(d.sees("酒店介绍"));
}

TEST_F(HotelInformationTest, CallingTheHotel) {
    open(3);
    ASSERT_TRUE(d.tap(HotelInformationViewController::kContactTitle)) << d.lastError();
    d.pump(0);
    EXPECT_TRUE(d.sees("021-63216888 / 021-63216999"));
    ASSERT_TRUE(d.tap("取消")) << d.lastError();
    d.pump(0);
    EXPECT_FALSE(d.sees("拨打"));
    ASSERT_TRUE(d.tap(HotelInformationViewController::kContactTitle)) << d.lastError();
    d.pump(0);
    ASSERT_TRUE(d.tap("拨打")) << d.lastError();
    d.pump(0);
    EXPECT_EQ(pf::Application::shared().openedURLs(), std::vector<std::string>{"tel://021-63216888 / 021-63216999"});
    EXPECT_FALSE(d.sees("拨打"));

    pf::Device::current().model = "iPod touch";
    ASSERT_TRUE(d.tap(HotelInformationViewController::kContactTitle)) << d.lastError();
    d.pump(0);
    ASSERT_TRUE(d.tap("拨打")) << d.lastError();
    d.pump(0);
    EXPECT_TRUE(d.sees(HotelInformationViewController::kCannotCall));
    ASSERT_TRUE(d.pressAlertButton("我知道了"));
    d.pump(1);
    EXPECT_EQ(pf::Application::shared().openedURLs().size(), 1u);

    open(3, "");
    EXPECT_FALSE(d.sees(HotelInformationViewController::kContactTitle));
}

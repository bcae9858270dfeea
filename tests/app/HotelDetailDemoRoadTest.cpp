// The hotel detail's road through the embedded demo service: a hotel opened from the list with its
// rooms, a filter, the show-all row, a room pop-up, the photos, the information page and the map,
// then a booking that asks the demo member to log in and opens the booking form; and a hotel known
// by its id alone, read by id.
#include <gtest/gtest.h>

#include "HotelDemoFixture.h"

#include "app/AppRoutes.h"
#include "app/DemoService.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/HotelScreens.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "hotel/HotelDetailViewController.h"
#include "hotel/HotelDetailWriteViewController.h"
#include "platform/ui/Button.h"
#include "core/HotelModel.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "hotel/HotelMapViewController.h"
#include "hotel/HotelResultViewController.h"
#include "hotel/HotelRoomTypeCell.h"
#include "hotel/detail/HotelInformationViewController.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Sandbox.h"
#include "platform/lists/TableView.h"
#include "platform/net/NetworkInterfaces.h"
#include "platform/ui/Window.h"

namespace {

class HotelDetailDemoRoad : public HotelDemoFixture {
protected:
    std::shared_ptr<pf::ViewController> top() { return list->navigationController()->topViewController(); }
    // The detail's list: its header, a spacer, then one section a room type shown.
    std::shared_ptr<pf::TableView> rooms() const {
        return d.findAs<pf::TableView>(HotelDetailViewController::kTableId);
    }
    void tap(const std::string& text, double seconds = 1) {
        ASSERT_TRUE(d.tap(text)) << d.lastError() << "\n" << d.describe();
        d.pump(seconds);
    }
};

}  // namespace

TEST_F(HotelDetailDemoRoad, FromTheListToTheBookingForm) {
    tapAndWait("北京国贸大酒店");
    auto detail = std::dynamic_pointer_cast<HotelDetailViewController>(top());
    ASSERT_TRUE(detail);
    ASSERT_TRUE(rooms());
    ASSERT_EQ(rooms()->numberOfSections(), 2 + 3);
    EXPECT_TRUE(d.sees("高级大床房"));
    EXPECT_TRUE(d.sees("¥ 438 起"));
    EXPECT_TRUE(d.sees("4.8分"));
    EXPECT_TRUE(d.sees("5张"));

    tap(HotelDetailViewController::kShowAll, 0);
    ASSERT_NE(rooms(), nullptr);
    EXPECT_EQ(rooms()->numberOfRowsInSection(2), 4);
    tap("在线付", 0);
    ASSERT_NE(rooms(), nullptr);
    EXPECT_EQ(rooms()->numberOfSections(), 2 + 3);
    tap("在线付", 0);

    tapAndWait("酒店图片", 0);
    EXPECT_TRUE(d.sees("1/5"));
    EXPECT_TRUE(d.sees("酒店外景"));
    tapAndWait("1/5", 0);

    tapAndWait("设施详情");
    ASSERT_TRUE(std::dynamic_pointer_cast<HotelInformationViewController>(top()));
    EXPECT_TRUE(d.sees("更多设施"));
    EXPECT_TRUE(d.sees("联系酒店"));
    ASSERT_TRUE(d.back());
    d.pump(1);
    tapAndWait("查看地图");
    ASSERT_TRUE(std::dynamic_pointer_cast<HotelMapViewController>(top()));
    ASSERT_TRUE(d.back());
    d.pump(1);

    ASSERT_NE(rooms(), nullptr);
    auto row = std::dynamic_pointer_cast<HotelRoomTypeCell>(
        rooms()->cellForRowAtIndexPath(pf::IndexPath::forRow(1, 2)));
    ASSERT_TRUE(row);
    ASSERT_TRUE(d.tapView(row)) << d.lastError();
    d.pump(0);
    EXPECT_TRUE(d.sees("高级大床房（城景）"));
    EXPECT_TRUE(d.sees("双早早餐"));
    tapAndWait("预订");
    ASSERT_TRUE(d.typeInto("请输入澜享汇/澜宾会注册手机号", "13800138000")) << d.lastError();
    ASSERT_TRUE(d.typeInto("请输入密码", "abc123")) << d.lastError();
    pf::Window::keyWindow()->endEditing(true);
    tapAndWait("登录", 2);
    auto form = std::dynamic_pointer_cast<HotelDetailWriteViewController>(top());
    ASSERT_TRUE(form) << d.describe();
    // The form of the hotel and of the plan chosen (P102: 498 a night, paid at the hotel).
    EXPECT_TRUE(d.sees("北京国贸大酒店"));
    EXPECT_TRUE(d.sees("预订"));
    auto price = d.findAs<pf::Button>("hotelWritePrice");
    ASSERT_TRUE(price && price->currentAttributedTitle());
    EXPECT_EQ(price->currentAttributedTitle()->string(), "￥498");
}

TEST_F(HotelDetailDemoRoad, AHotelKnownByItsIdAndOneByCode) {
    auto byId = std::dynamic_pointer_cast<HotelDetailViewController>(Router::screen(
        Routes::kHotelDetail, {.hotelId = "5003", .idate = "2026-01-15", .odate = "2026-01-16"}));
    ASSERT_TRUE(byId);
    nav->pushViewController(byId, false);
    d.pump(1);
    EXPECT_TRUE(d.sees("北京西站商务酒店")) << d.describe();
    ASSERT_TRUE(rooms());
    EXPECT_EQ(rooms()->numberOfSections(), 2 + 3);

    auto byCode = std::dynamic_pointer_cast<HotelDetailViewController>(Router::screen(
        Routes::kHotelDetail, {.hotelCode = "DH003", .idate = "2026-01-15", .odate = "2026-01-16"}));
    list->navigationController()->pushViewController(byCode, false);
    d.pump(1);
    EXPECT_TRUE(d.sees("北京前门宾馆")) << d.describe();
}

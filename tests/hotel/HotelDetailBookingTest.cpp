// Booking from the hotel detail: the room pop-up of a plan, the welfare limits of the plan row and
// the pop-up, the login asked of a member who is not logged in, and the booking form opened with
// the room type as shown and the plan chosen.
#include "HotelDetailFixture.h"

#include "hotel/HotelDetailWriteViewController.h"
#include "hotel/HotelRoomTypeCell.h"
#include "hotel/detail/HotelRoomDetailView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"

using namespace hoteltest;

namespace {

class HotelDetailBookingTest : public HotelDetailTest {
protected:
    void SetUp() override {
        HotelDetailTest::SetUp();
        // Asked by the booking form a plan opens.
        service.notFound({"staffWelfare/QueryCouponRules", "score/queryScore"});
    }
    std::shared_ptr<HotelRoomTypeCell> planRow(long section, long row) {
        return std::dynamic_pointer_cast<HotelRoomTypeCell>(cell(section, row));
    }
    std::shared_ptr<HotelRoomDetailView> roomCard() {
        return d.findAs<HotelRoomDetailView>(HotelRoomDetailView::kCardId);
    }
    std::shared_ptr<HotelDetailWriteViewController> form() {
        return topAs<HotelDetailWriteViewController>();
    }
    // Opens a stay of `nights` nights from 2026-01-15 on a room of one welfare plan.
    void openWelfare(const char* allowance, const char* out, const char* welfare = "Y") {
        service.reply(kRooms, roomsReply({room("福利房", {plan("0", "双早", "200", "0", {{"welfareRoomYN", welfare}})},
                                               {{"staffWelfareCount", allowance}})}));
        openWithHotel(hotelRecord(), "2026-01-15", out);
    }
};

}  // namespace

TEST_F(HotelDetailBookingTest, PopupOfAPlanFromTheDetail) {
    service.reply(kRooms, roomsReply({room("大床房", {plan("0", "双早", "388.50")}, {{"roomTypeCodeDescription", ""}}),
                                      room("双床房", {plan("1", "无早", "420")},
                                           {{"roomTypeCodeDescription", "豪华双床房"}, {"isOpen", true}})}));
    openWithHotel();
    ASSERT_TRUE(d.tapView(planRow(2, 0))) << d.lastError();
    d.pump(0);
    auto first = roomCard();
    ASSERT_TRUE(first);
    auto firstCover = d.find(HotelDetailViewController::kRoomCoverId);
    ASSERT_TRUE(firstCover);
    EXPECT_EQ(first->label()->text(), "大床房");
    EXPECT_TRUE(d.sees("￥388"));
    EXPECT_TRUE(shownIn<pf::Button>(d, first, "预订")) << d.describe();
    EXPECT_EQ(first->frame(), HotelRoomDetailView::cardFrame(d.window()->bounds().size));

    // The cover closes the pop-up; the next plan's pop-up comes alone, without the first or its cover.
    ASSERT_TRUE(d.tapAt(pf::Point{10, 10}));
    d.pump(0);
    ASSERT_TRUE(d.tapView(planRow(3, 0))) << d.lastError();
    d.pump(0);
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(firstCover->superview(), nullptr);
    EXPECT_EQ(d.findAll(HotelRoomDetailView::kCardId).size(), 1u);
    EXPECT_EQ(d.findAll(HotelDetailViewController::kRoomCoverId).size(), 1u);
    auto second = roomCard();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->label()->text(), "豪华双床房");
    EXPECT_TRUE(shownIn<pf::Button>(d, second, "担保")) << d.describe();

    // The cover closes both; the close button tells the screen to take the cover away.
    ASSERT_TRUE(d.tapAt(pf::Point{10, 10}));
    d.pump(0);
    EXPECT_FALSE(roomCard());
    EXPECT_FALSE(d.find(HotelDetailViewController::kRoomCoverId));
    ASSERT_TRUE(d.tapView(planRow(2, 0))) << d.lastError();
    d.pump(0);
    ASSERT_TRUE(d.back()) << d.lastError();  // the card's "关闭"
    d.pump(0);
    EXPECT_FALSE(roomCard());
    EXPECT_FALSE(d.find(HotelDetailViewController::kRoomCoverId));
    EXPECT_FALSE(d.sees("￥388"));
}

TEST_F(HotelDetailBookingTest, WelfareLimitsOfTheRowAndThePopup) {
    harness::logIn("M1");
    struct Case {
        const char* name;
        const char* allowance;
        const char* out;
        const char* welfare;
        bool popup;
        const char* alert;  // nullptr: the form opens
    } cases[] = {
        {"used up", "0", "2026-01-16", "Y", false, "本年度您可预订的员工福利房数量已用完，无法再次预订"},
        {"too many nights", "2", "2026-01-18", "Y", false, "员工福利房最多可入住2晚"},
        {"within the allowance", "2", "2026-01-17", "Y", false, nullptr},
        {"pop-up, too many nights", "2", "2026-01-18", "Y", true, "您最多可预订1间2晚员工福利房"},
        {"pop-up within", "2", "2026-01-17", "Y", true, nullptr},
        {"not a welfare plan", "0", "2026-01-18", "N", false, nullptr},
        {"pop-up, not a welfare plan", "0", "2026-01-18", "N", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openWelfare(c.allowance, c.out, c.welfare);
        if (c.popup) {
            ASSERT_TRUE(d.tapView(planRow(2, 0))) << d.lastError();
            d.pump(0);
            ASSERT_TRUE(d.tap("预订")) << d.lastError();
        } else {
            ASSERT_TRUE(d.tapView(partOf<pf::Button>(planRow(2, 0)))) << d.lastError();
        }
        d.pump(1);
        if (c.alert) {
            EXPECT_TRUE(d.sees(c.alert));
            EXPECT_FALSE(form());
            ASSERT_TRUE(d.pressAlertButton(c.popup || c.allowance[0] == '0' ? "确定" : "我知道了"));
            d.pump(1);
        } else {
            ASSERT_TRUE(form());
            EXPECT_EQ(form()->title(), "订单填写");
            EXPECT_FALSE(roomCard());
            EXPECT_FALSE(d.find(HotelDetailViewController::kRoomCoverId));
        }
    }
}

TEST_F(HotelDetailBookingTest, LoginFirstThenTheFormWithTheRoomAsShown) {
    service.reply(kRooms, roomsReply({fourPlanRoom()}));
    openWithHotel();
    ASSERT_TRUE(d.tap("在线付")) << d.lastError();
    d.pump(0);
    auto row = planRow(2, 1);  // the second online plan of 高级大床房: 310 a night
    ASSERT_TRUE(row);
    EXPECT_TRUE(shownIn<pf::Label>(d, row, "¥ 310"));
    ASSERT_TRUE(d.tapView(partOf<pf::Button>(row))) << d.lastError();
    d.pump(1);
    EXPECT_EQ(loginSheets, 1);
    EXPECT_FALSE(form());
    const auto events = pf::Analytics::shared().events();
    EXPECT_NE(std::find(events.begin(), events.end(), "discover_hotel_homeorder"), events.end());

    finishLogin();
    auto opened = form();
    ASSERT_TRUE(opened);
    // The form shows what it was handed: the hotel, the room, the chosen plan's price and the stay.
    EXPECT_TRUE(d.sees("和平饭店")) << d.describe();
    EXPECT_TRUE(d.seesContaining("高级大床房"));
    EXPECT_TRUE(d.sees("2026-01-15入住"));
    EXPECT_TRUE(d.sees("2026-01-16离店"));
    auto price = d.findAs<pf::Button>("hotelWritePrice");
    ASSERT_TRUE(price && price->currentAttributedTitle());
    EXPECT_EQ(price->currentAttributedTitle()->string(), "￥310");

    // A member who closes the sheet stays on the detail.
    ASSERT_TRUE(d.back()) << d.lastError();
    ASSERT_TRUE(d.pressAlertButton("残忍退出"));  // the form asks before it is left
    d.pump(1);
    pf::UserDefaults::standard().removeObjectForKey(GlobalUtils::kMemberIdKey);
    ASSERT_TRUE(d.tapView(partOf<pf::Button>(planRow(2, 0)))) << d.lastError();
    d.pump(1);
    EXPECT_EQ(loginSheets, 2);
    EXPECT_EQ(top(), detail);
}

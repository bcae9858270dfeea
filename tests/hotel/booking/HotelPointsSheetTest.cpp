// The points payment sheet: its fee row, one row per guest, close and pay.
#include <gtest/gtest.h>

#include "../HotelFixture.h"
#include "core/booking/TravellerModel.h"
#include "hotel/HotelPayWithPoints.h"
#include "hotel/PointsPayTableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace hoteltest {
namespace {

class HotelPointsSheetTest : public HotelTest {
protected:
    std::shared_ptr<HotelPayWithPoints> showSheet(const std::vector<std::shared_ptr<TravellerModel>>& guests) {
        auto model = std::make_shared<PointsPayModel>();
        model->hotelName = "和平饭店";
        model->setRoomType("大床房");
        model->setInDate("2016-02-28");
        model->setOutDate("2016-02-29");
        model->nights = 1;
        model->rooms = 1;
        model->setPrice("358.00");
        model->setTruePayPoints("179000");
        auto sheet = HotelPayWithPoints::hotelPayWithPoints(d.window()->bounds());
        sheet->setModel(model);
        sheet->setCheckInPersonArray(guests);
        sheet->showHotelPayPointsViewInView(d.window());
        d.pump(0.5);
        return sheet;
    }
};

TEST_F(HotelPointsSheetTest, FeeRowThenOneRowPerGuest) {
    showSheet({});
    EXPECT_TRUE(d.sees("¥358.0*1晚")) << d.describe();
    EXPECT_TRUE(d.sees("共1晚"));
    EXPECT_TRUE(d.sees("入住：2016-02-28"));
    EXPECT_TRUE(d.findAll("入住人").empty()) << "no guest rows";
    ASSERT_TRUE(d.tap(HotelPayWithPoints::kCloseLabel));
    d.pump(0.5);

    auto guests = {TravellerModel::fromDictionary(json(R"({"userName":"韩梅梅","certType":"2","certNo":"G12345678"})")),
                   TravellerModel::fromDictionary(json(R"({"userName":"李雷","certType":"12","certNo":"X1"})"))};
    showSheet(guests);
    EXPECT_EQ(d.findAll("入住人").size(), 2u) << d.describe();
    EXPECT_TRUE(d.sees("护照:G12345678"));
    EXPECT_TRUE(d.sees(":X1"));
}

TEST_F(HotelPointsSheetTest, CloseReportsNothingAndPayRunsTheBlock) {
    auto sheet = showSheet({});
    ASSERT_TRUE(d.tap(HotelPayWithPoints::kPayTitle)) << d.lastError();  // no block: stays
    EXPECT_TRUE(d.sees("和平饭店"));
    int paid = 0;
    sheet->setPointsPayClickBlock([&] { ++paid; });
    ASSERT_TRUE(d.tap(HotelPayWithPoints::kPayTitle));
    EXPECT_EQ(paid, 1);
    ASSERT_TRUE(d.tap(HotelPayWithPoints::kCloseLabel));
    d.pump(0.5);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(d.sees("和平饭店"));
    EXPECT_FALSE(d.sees("hotelPayWithPointsCover"));
}

}  // namespace
}  // namespace hoteltest

// The booking form's pieces on their own: the coupon record and row, the points summary, the
// stay summary row and the six form rows.
#include <gtest/gtest.h>

#include "../HotelFixture.h"
#include "core/booking/TravellerModel.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelDetailWriteRoomNumCell.h"
#include "hotel/HotelDetailWriteSelectPersonTableViewCell.h"
#include "hotel/HotelDetailWriteSwitchTableViewCell.h"
#include "hotel/HotelDetailWriteTimeTableViewCell.h"
#include "core/HotelModel.h"
#include "hotel/MoneyViewCell.h"
#include "hotel/detail/HotelDetailWriteInfoTableViewCell.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "hotel/detail/PointsPayModel.h"
#include "hotel/detail/RedPacketCell.h"
#include "hotel/detail/RedPecketModel.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/foundation/Clock.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace hoteltest {
namespace {

const pf::Color kRed = pf::Color::rgb255(253, 55, 96);

class HotelBookingPiecesTest : public HotelTest {
protected:
    // Puts a row in the window in place of the one shown before, 375 × h, and lays it out.
    template <class Cell>
    std::shared_ptr<Cell> host(std::shared_ptr<Cell> cell, double h = 45) {
        if (shown) shown->removeFromSuperview();
        cell->setFrame(pf::Rect(0, 100, 375, h));
        d.window()->addSubview(cell);
        d.pump(0);
        shown = cell;
        return cell;
    }
    std::string textOf(const std::string& id) const {
        auto label = d.findAs<pf::Label>(id);
        return label ? label->text() : "(not shown)";
    }
    std::shared_ptr<pf::TableView> table = std::make_shared<pf::TableView>();
    std::shared_ptr<pf::View> shown;
};

TEST_F(HotelBookingPiecesTest, CouponTitlesAndEndTime) {
    struct Case {
        const char* type;
        const char* amount;
        const char* minimum;
        const char* title;
    } cases[] = {{"3", "50", "", "代金券(抵50元)"},        {"2", "0.85", "", "打8.50折"},
                 {"1", "30", "300", "满300减30"},              {"1", "20.505", "00300.999", "满00300.999减20.505"},
                 {"1", "20", "300abc", "满300abc减20"},        {"4", "20", "", ""},
                 // The type by its integer value.
                 {" 3", "50", "", "代金券(抵50元)"},       {"3.0", "50元", "", "代金券(抵50元)"},
                 {"+2", "0.85", "", "打8.50折"}};
    for (const auto& c : cases) {
        auto coupon = RedPecketModel::fromCouponElement(
            Value::makeDict({{"coupontype", c.type}, {"couponamount", c.amount}, {"fullsubtract", c.minimum}}));
        EXPECT_EQ(coupon->title(), c.title) << c.type;
    }
    auto coupon = RedPecketModel::fromCouponElement(
        Value::makeDict({{"coupontype", "3"}, {"couponamount", "50"}, {"endtime", "2016/12/31"}}));
    auto row = host(RedPacketCell::redPacketCellWithTableView(*table));
    row->setRedPecketModel(coupon);
    EXPECT_TRUE(d.sees("代金券(抵50元)")) << d.describe();
    EXPECT_TRUE(d.sees("过期时间 2016-12-31"));
}

TEST_F(HotelBookingPiecesTest, CouponUseButtonReportsEachTapAndShowsTheTakenState) {
    auto row = host(RedPacketCell::redPacketCellWithTableView(*table));
    row->setRedPecketModel(RedPecketModel::fromCouponElement(Value::makeDict({{"couponamount", "0.9"}})));
    row->setIndex(3);
    ASSERT_TRUE(d.tap("使用")) << d.lastError();  // no block: flips, calls nothing
    ASSERT_NE(d.findAs<pf::Button>("使用"), nullptr);
    EXPECT_TRUE(d.findAs<pf::Button>("使用")->isSelected());
    std::vector<std::tuple<long, bool, float>> calls;
    row->setUseRedPacket([&](long i, bool on, float amount) { calls.emplace_back(i, on, amount); });
    row->setUsed(false);
    ASSERT_TRUE(d.tap("使用"));
    ASSERT_TRUE(d.tap("使用"));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_tuple(3L, true, 0.9f));
    EXPECT_EQ(calls[1], std::make_tuple(3L, false, 0.9f));
    // The amount is the float value of the coupon's amount, whatever follows it dropped.
    for (const auto& [amount, value] : std::vector<std::pair<Value, float>>{
             {" 0.9", 0.9f}, {"0.9折", 0.9f}, {"9e-1", 0.9f}, {".9", 0.9f}, {"abc", 0.0f}, {json("2e-7"), 2e-7f}}) {
        SCOPED_TRACE(amount.toJson());
        row->setRedPecketModel(RedPecketModel::fromCouponElement(Value::makeDict({{"couponamount", amount}})));
        calls.clear();
        ASSERT_TRUE(d.tap("使用"));
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(std::get<2>(calls[0]), value);
    }
}

TEST_F(HotelBookingPiecesTest, PointsSummaryWordsItsValues) {
    PointsPayModel model;
    model.setTruePayPoints("1250");
    const auto& text = model.truePayPointsString();
    EXPECT_EQ(text.string(), "应付积分：1250（抵现金2）");
    EXPECT_FALSE(text.attributesAt(4).foregroundColor.has_value());
    EXPECT_EQ(text.attributesAt(5).foregroundColor, pf::Color::rgb255(70, 191, 234));
    EXPECT_FALSE(text.attributesAt(8).font.has_value());
    EXPECT_TRUE(text.attributesAt(9).font.has_value());  // the bracket
    // The cash the points are worth: their integer value ÷ 500, the leading digits of the text;
    // nothing below zero, without digits or past the ceiling.
    for (const auto& [points, shown] : std::vector<std::pair<std::string, std::string>>{
             {"499", "应付积分：499（抵现金0）"},
             {"1000.555", "应付积分：1000.555（抵现金2）"},
             {"-1000", "应付积分：-1000（抵现金0）"},
             {"1500abc", "应付积分：1500abc（抵现金3）"},
             {" 1500", "应付积分： 1500（抵现金3）"},
             {"100000000", "应付积分：100000000（抵现金200000）"},
             {"100000001", "应付积分：100000001（抵现金0）"},
             {"", "应付积分：（抵现金0）"}}) {
        model.setTruePayPoints(points);
        EXPECT_EQ(model.truePayPointsString().string(), shown) << points;
    }
    model.setRoomType("大床房");
    model.setInDate("2016-02-28");
    model.setPrice("358.00");
    EXPECT_EQ(model.roomType(), "(大床房)");
    EXPECT_EQ(model.inDate(), "入住：2016-02-28");
    EXPECT_EQ(model.price(), "358.0");
}

TEST_F(HotelBookingPiecesTest, SummaryRowBreakfastCancellationAndNights) {
    struct Case {
        const char* breakfast;
        const char* code;
        const char* guarantee;
        const char* room;
    } cases[] = {{"双早;含2份早餐", "H7", "0", "大床房(双早)"},
                 {"无早", "H7", "0", "大床房(无早餐)"},
                 {"", "H7", "2", "大床房(无早餐)"},
                 {"双早", "", "0", "大床房(双早) 免费取消"},
                 {"双早", "", "1", "大床房(双早) 不可取消"}};
    auto row = host(HotelDetailWriteInfoTableViewCell::hotelDetailWriteInfoTableViewCellWithTableView(*table), 110);
    for (const auto& c : cases) {
        row->setHotelModel(HotelModel::fromDictionary(Value::makeDict({{"name", "和平饭店"}, {"hotelCode", c.code}})));
        row->setRoomModel(HotelDetailRoomModel::fromDictionary(Value::makeDict({{"roomName", "大床房"}})));
        row->setHotelPolicyModel(HotelPolicyModel::fromDictionary(
            Value::makeDict({{"roomBreakfast", c.breakfast}, {"guaranteeType", c.guarantee}})));
        row->setNights(3);
        row->setCellData();
        d.pump(0);
        EXPECT_TRUE(d.sees(c.room)) << c.breakfast << "/" << c.code << "/" << c.guarantee << "\n" << d.describe();
    }
    ASSERT_NE(d.findAs<pf::Label>("共3晚"), nullptr);
    const auto nights = d.findAs<pf::Label>("共3晚")->attributedText();
    EXPECT_EQ(nights.string(), "共3晚");
    EXPECT_EQ(nights.attributesAt(1).foregroundColor, pf::Color::rgb255(255, 0, 0));
    EXPECT_FALSE(nights.attributesAt(2).foregroundColor.has_value());
    row->setNights(12);
    row->setCellData();
    d.pump(0);
    ASSERT_NE(d.findAs<pf::Label>("共12晚"), nullptr);
    const auto twelve = d.findAs<pf::Label>("共12晚")->attributedText();
    EXPECT_TRUE(twelve.attributesAt(1).foregroundColor.has_value());
    EXPECT_FALSE(twelve.attributesAt(2).foregroundColor.has_value());

    int opened = 0;
    d.pump(0);
    ASSERT_TRUE(d.tap("和平饭店"));  // the name line opens nothing
    EXPECT_EQ(opened, 0);
    ASSERT_TRUE(d.tap("roomDetailButton")) << d.lastError();  // no block yet
    row->setRoomDetailClick([&] { ++opened; });
    ASSERT_TRUE(d.tap("roomDetailButton"));
    EXPECT_EQ(opened, 1);
}

TEST_F(HotelBookingPiecesTest, RoomCountStopsAtTheBookableRoomsAndAtFive) {
    auto row = host(HotelDetailWriteRoomNumCell::hotelDetailWriteRoomNumCellWithTableView(*table));
    std::vector<long> reported;
    row->setDealRoomNum([&](long n) { reported.push_back(n); });
    row->setMinRoomCount(3);
    ASSERT_TRUE(d.tap("减少房间"));
    EXPECT_TRUE(reported.empty());  // 1 is the least
    for (int i = 0; i < 3; ++i) d.tap("增加房间");
    EXPECT_EQ(reported, (std::vector<long>{2, 3, 3}));
    EXPECT_TRUE(d.sees("已超过房间的可预定数量"));
    EXPECT_TRUE(d.sees("温馨提示"));
    ASSERT_TRUE(d.pressAlertButton("我知道了"));
    EXPECT_EQ(textOf("roomNumLabel"), "3");

    auto wide = host(HotelDetailWriteRoomNumCell::hotelDetailWriteRoomNumCellWithTableView(*table));
    wide->setMinRoomCount(8);
    for (int i = 0; i < 6; ++i) d.tap("增加房间");
    EXPECT_EQ(textOf("roomNumLabel"), "5");
    EXPECT_TRUE(pf::ShownAlert::visible().empty());
}

TEST_F(HotelBookingPiecesTest, WelfareRoomsAreLimitedByNightsAndAllowance) {
    auto twoNights = host(HotelDetailWriteRoomNumCell::hotelDetailWriteRoomNumCellWithTableView(*table));
    twoNights->setEmployeeWelfareRoom(true);
    twoNights->setNights(2);
    twoNights->setWelfareRoomCount(5);
    twoNights->setMinRoomCount(5);
    d.tap("增加房间");
    EXPECT_TRUE(d.sees("您最多可预订1间2晚员工福利房"));
    EXPECT_EQ(textOf("roomNumLabel"), "1");
    d.pressAlertButton("我知道了");

    auto oneNight = host(HotelDetailWriteRoomNumCell::hotelDetailWriteRoomNumCellWithTableView(*table));
    oneNight->setEmployeeWelfareRoom(true);
    oneNight->setNights(1);
    oneNight->setWelfareRoomCount(2);
    oneNight->setMinRoomCount(5);
    d.tap("增加房间");
    EXPECT_EQ(textOf("roomNumLabel"), "2");
    d.tap("增加房间");
    EXPECT_TRUE(d.sees("您最多可预订2间1晚员工福利房"));
    EXPECT_EQ(textOf("roomNumLabel"), "2");
}

TEST_F(HotelBookingPiecesTest, ArrivalTimeFollowsTheClockOnTheCheckInDay) {
    // The clock starts on 2026-01-15 at 10:00.
    struct Case {
        double hoursLater;
        const char* checkIn;
        const char* given;
        const char* shown;
        long reported;  // 0: nothing reported
    } cases[] = {{1, "2026-01-15", "12:00", "12:00", 0},  // the clock only moves on
                 {5, "2026-01-16", "12:00", "12:00", 0},
                 {5 + 20 / 60.0, "2026-01-15", "12:00", "16:00", 16},
                 {5 + 20 / 60.0, "2026-01-15", "18:00", "18:00", 16},
                 {13 + 10 / 60.0, "2026-01-15", "12:00", "24:00", 24}};
    const double start = pf::Clock::now();
    for (const auto& c : cases) {
        pf::Clock::advanceTo(start + c.hoursLater * 3600);
        auto row = host(HotelDetailWriteTimeTableViewCell::hotelDetailWriteTimeTableViewCellWithTableView(*table));
        long reported = 0;
        row->setRestArriveTime([&](long h) { reported = h; });
        row->setIdate(c.checkIn);
        row->setArriveTime(c.given);
        EXPECT_EQ(textOf("arriveTimeLabel"), c.shown) << c.hoursLater << " " << c.given;
        EXPECT_EQ(reported, c.reported) << c.hoursLater << " " << c.given;
    }
}

TEST_F(HotelBookingPiecesTest, GuestRowNamesTheCertificate) {
    auto row = host(HotelDetailWriteSelectPersonTableViewCell::hotelDetailWriteSelectPersonTableViewCellWithTableView(*table));
    struct Case {
        Value certType;  // nil: none
        const char* shown;
        const char* number;
    } cases[] = {{Value("9"), "士兵证:", "S123"}, {Value("0"), ":", "S123"}, {Value(), ":", ""}};
    for (const auto& c : cases) {
        Value fields = Value::makeDict({{"userName", "李雷"}, {"certNo", "S123"}});
        if (!c.certType.isNil()) fields.set("certType", c.certType);
        row->setTravellerModel(TravellerModel::fromDictionary(fields));
        d.pump(0);
        EXPECT_EQ(textOf("guestCertType"), c.shown) << c.shown;
        EXPECT_EQ(textOf("guestCertNo"), c.number) << c.shown;
        EXPECT_TRUE(d.sees("李雷"));
    }
    long deleted = -1;
    row->setIndex(2);
    row->setDeleteButtonClick([&](long i) { deleted = i; });
    ASSERT_TRUE(d.tap("删除入住人")) << d.lastError();
    EXPECT_EQ(deleted, 2);
}

TEST_F(HotelBookingPiecesTest, SwitchDetailAndPointsValueColourTheirAmounts) {
    auto row = host(HotelDetailWriteSwitchTableViewCell::hotelDetailWriteSwitchTableViewCellWithTableView(*table));
    EXPECT_FALSE(d.sees("switchDetail")) << "hidden until it has a value";
    row->setDetailTitleWithString("25");
    d.pump(0);
    ASSERT_TRUE(d.sees("switchDetail"));
    ASSERT_NE(d.findAs<pf::Label>("switchDetail"), nullptr);
    const auto detail = d.findAs<pf::Label>("switchDetail")->attributedText();
    EXPECT_EQ(detail.string(), "可抵¥25元");
    EXPECT_FALSE(detail.attributesAt(1).foregroundColor.has_value());
    EXPECT_EQ(detail.attributesAt(2).foregroundColor, kRed);
    EXPECT_EQ(detail.attributesAt(4).foregroundColor, kRed);
    EXPECT_FALSE(detail.attributesAt(5).foregroundColor.has_value());

    auto money = host(MoneyViewCell::moneyViewCellWithTableView(*table));
    money->setDiscountLabelStr("可抵人民币12元");
    d.pump(0);
    ASSERT_TRUE(d.findAs<pf::Label>("可抵人民币12元")) << d.describe();
    ASSERT_NE(d.findAs<pf::Label>("可抵人民币12元"), nullptr);
    const auto value = d.findAs<pf::Label>("可抵人民币12元")->attributedText();
    EXPECT_FALSE(value.attributesAt(4).foregroundColor.has_value());
    EXPECT_EQ(value.attributesAt(5).foregroundColor, kRed);
    EXPECT_EQ(value.attributesAt(6).foregroundColor, kRed);
    EXPECT_FALSE(value.attributesAt(7).foregroundColor.has_value());
}

}  // namespace
}  // namespace hoteltest

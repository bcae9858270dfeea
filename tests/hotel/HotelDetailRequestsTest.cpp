// The hotel detail's requests against the fake service: opened with a hotel record, by code and
// by id, what each request carries, the room request that follows any hotel reply, and a screen
// with nothing to ask for.
#include "HotelDetailFixture.h"

#include "hotel/HotelDetailTopTableViewCell.h"
#include "hotel/HotelMainNoDataView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/EaseLoadingView.h"
#include "widgets/ViewLoading.h"
#include "support/Reply.h"

using namespace hoteltest;

namespace {

class HotelDetailRequestsTest : public HotelDetailTest {};

Value roomFields(const std::string& code, const std::string& id) {
    return Value::makeDict({{"chainCode", "ZQV"}, {"startDate", "2026-01-15"}, {"endDate", "2026-01-16"},
                            {"hotelCode", code}, {"hotelId", id}, {"numberOfGuests", "1"}, {"numberOfChild", ""},
                            {"corporateID", ""}, {"rateCode", ""}, {"roomType", ""}});
}

}  // namespace

TEST_F(HotelDetailRequestsTest, AHotelRecordAsksOnlyForItsRooms) {
    struct Case {
        const char* code;
        const char* event;
    } cases[] = {{"H7", "hotel_info"}, {"", "hotel_info_tc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        service.clearRequests();
        pf::Analytics::shared().reset();
        service.reply(kRooms, roomsReply({fourPlanRoom()}));
        openWithHotel(hotelRecord({{"hotelCode", c.code}}));
        EXPECT_EQ(service.requestCount(kList), 0u);
        EXPECT_EQ(service.requestCount(kHotelById), 0u);
        ASSERT_EQ(service.requestCount(kRooms), 1u);
        EXPECT_EQ(callerFields(*service.lastRequest(kRooms)), roomFields(c.code, "70"));
        const auto events = pf::Analytics::shared().events();
        EXPECT_NE(std::find(events.begin(), events.end(), c.event), events.end());
        EXPECT_NE(std::find(events.begin(), events.end(), "hotel_room_info"), events.end());
        EXPECT_TRUE(d.sees("和平饭店"));
        EXPECT_TRUE(d.sees("高级大床房"));
    }
}

TEST_F(HotelDetailRequestsTest, ByCodeTheHotelThenTheRoomsWhateverTheHotelReplySays) {
    const Value hotel = hotelRecord({{"description", "外滩的老饭店。"}});
    struct Case {
        const char* name;
        Value reply;
        bool shown;
    } cases[] = {
        {"accepted", harness::replyWithData("1000", Value::makeArray({hotel}), "m"), true},
        {"refused", harness::reply("2001", "[]", "m"), false},
        {"empty", harness::replyWithData("1000", Value::makeDict(), "m"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.clearRequests();
        service.reply(kList, c.reply);
        service.reply(kRooms, roomsReply({fourPlanRoom()}));
        open({.hotelCode = "H7"});
        ASSERT_EQ(service.requestCount(kList), 1u);
        EXPECT_EQ(callerFields(*service.lastRequest(kList)),
                  harness::json(R"({"chainCode":"ZQV","hotelCode":"H7","StartDate":"2026-01-15","EndDate":"2026-01-16"})"));
        ASSERT_EQ(service.requestCount(kRooms), 1u);
        EXPECT_EQ(callerFields(*service.lastRequest(kRooms)).has("hotelId"), false);
        EXPECT_EQ(d.sees("和平饭店"), c.shown) << "the hotel's name on the bar and its header";
        EXPECT_EQ(sections(), 3);  // the one room type comes either way
        // The hotel's own description is the information page's.
        if (c.shown) {
            ASSERT_TRUE(d.tap(HotelDetailTopTableViewCell::kDetailText)) << d.lastError();
            d.pump(1);
            EXPECT_TRUE(d.sees("外滩的老饭店。")) << d.describe();
            ASSERT_TRUE(d.back()) << d.lastError();
            d.pump(1);
        }
    }
}

TEST_F(HotelDetailRequestsTest, ByIdTheFirstHotelOfTheList) {
    service.reply(kHotelById, harness::replyWithData("1000",
                                                     Value::makeArray({hotelRecord({{"name", "锦江饭店"}, {"hotelCode", ""}}),
                                                                       hotelRecord({{"name", "别的饭店"}})}),
                                                     "m"));
    service.reply(kRooms, roomsReply({fourPlanRoom()}));
    open({.hotelId = "88", .city = "SHA"});
    EXPECT_EQ(service.requestCount(kList), 0u);
    ASSERT_EQ(service.requestCount(kHotelById), 1u);
    EXPECT_EQ(callerFields(*service.lastRequest(kHotelById)), harness::json(R"({"hotelId":"88"})"));
    EXPECT_EQ(callerFields(*service.lastRequest(kRooms)).has("hotelCode"), false);
    EXPECT_EQ(callerFields(*service.lastRequest(kRooms))["hotelId"].asString(), "88");
    EXPECT_TRUE(d.sees("锦江饭店")) << d.describe();
    EXPECT_FALSE(d.sees("别的饭店"));
}

TEST_F(HotelDetailRequestsTest, ACityGoesWithTheCodeAndAFailedHotelRequestAsksNoRooms) {
    service.drop(kList);
    open({.hotelCode = "", .city = "SHA"});
    ASSERT_EQ(service.requestCount(kList), 1u);
    EXPECT_EQ(callerFields(*service.lastRequest(kList))["city"].asString(), "SHA");
    EXPECT_EQ(callerFields(*service.lastRequest(kList))["hotelCode"].asString(), "");
    EXPECT_EQ(service.requestCount(kRooms), 0u);
    d.pump(1);
    auto loading = ViewLoading::loadingView(detail->view());
    EXPECT_TRUE(!loading || !loading->superview());
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(table()->hidden);
}

TEST_F(HotelDetailRequestsTest, NothingToAskForShowsNoRooms) {
    open({});
    EXPECT_EQ(service.requestCount(), 0u);
    ASSERT_NE(table(), nullptr);
    EXPECT_FALSE(table()->hidden);
    EXPECT_TRUE(footerShowsNoRooms()) << d.describe();
    EXPECT_TRUE(d.sees(HotelDetailViewController::kNoRooms));
}

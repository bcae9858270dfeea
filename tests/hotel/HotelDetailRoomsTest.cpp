// The hotel detail's rooms: the nine room lists and the filters that choose among them, folding,
// the show-all row, the no-rooms footer, and a new stay chosen through the calendar.
#include "HotelDetailFixture.h"

#include "hotel/HotelCalendarViewController.h"
#include "hotel/HotelMainNoDataView.h"
#include "hotel/HotelRoomListSectionView.h"
#include "hotel/HotelRoomTypeCell.h"
#include "hotel/SelectionHotelDetialTableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/Reply.h"

using namespace hoteltest;

namespace {

class HotelDetailRoomsTest : public HotelDetailTest {
protected:
    // Plan counts of the room types of list `index`.
    std::vector<size_t> planCounts(size_t index) const {
        std::vector<size_t> out;
        for (const auto& r : detail->selectionArray()[index]) out.push_back(r->pricePolicyList.size());
        return out;
    }
    // A new stay through the calendar the check-in line `checkIn` opens (the dates row unfolded).
    void chooseStay(const std::string& checkIn, const char* in, const char* out) {
        ASSERT_TRUE(d->tap(checkIn)) << d->lastError();
        d->pump(1);
        ASSERT_TRUE(d->tap(in)) << d->lastError();
        d->pump(0);
        ASSERT_TRUE(d->tap(out)) << d->lastError();
        d->pump(2);
    }
    // The filter buttons shown pressed.
    std::vector<std::string> pressedFilters() {
        std::vector<std::string> out;
        for (const char* title : SelectionHotelDetialTableViewCell::kFilterTitles) {
            auto button = d->findAs<pf::Button>(title);
            if (!button) ADD_FAILURE() << "no filter " << title;
            if (button && button->isSelected()) out.push_back(title);
        }
        return out;
    }
    void tapFilter(const char* title) {
        ASSERT_TRUE(d->tap(title)) << d->lastError();
        d->pump(0);
    }
};

}  // namespace

TEST_F(HotelDetailRoomsTest, FourPlansMakeTheNineLists) {
    service.reply(kRooms, roomsReply({fourPlanRoom()}));
    openWithHotel();
    ASSERT_EQ(detail->selectionArray().size(), 9u);
    const std::vector<std::vector<size_t>> expected = {{4}, {2}, {2}, {2}, {2}, {2}, {}, {}, {2}};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(planCounts(i), expected[i]) << "list " << i;
    EXPECT_EQ(detail->selectionArray()[1][0]->pricePolicyList[0]->guaranteeType, "0");
    EXPECT_EQ(detail->selectionArray()[2][0]->pricePolicyList[0]->guaranteeType, "1");
    EXPECT_EQ(detail->selectionArray()[4][0]->pricePolicyList[1]->roomBreakfast, "无早");
    // Copies: folding one list leaves the others alone.
    EXPECT_NE(detail->selectionArray()[1][0], detail->selectionArray()[0][0]);
    EXPECT_TRUE(detail->selectionArray()[1][0]->isOpen);
}

TEST_F(HotelDetailRoomsTest, FiltersChooseTheListShown) {
    service.reply(kRooms, roomsReply({fourPlanRoom(), room("双床房", {plan("2", "双早", "500")})}));
    openWithHotel();
    EXPECT_EQ(detail->arrayNum(), 0);
    struct Step {
        const char* tap;
        long list;
        size_t sections;
        std::vector<std::string> pressed;
    } steps[] = {
        {"到店付", 1, 3, {"到店付"}},  // pay at the hotel
        {"在线付", 2, 4, {"在线付"}},  // the other of the pair: only this one stays on
        {"含早", 7, 3, {"在线付", "含早"}},  // online with breakfast: the prepay room only
        {"无早", 8, 3, {"在线付", "无早"}},
        {"在线付", 4, 3, {"无早"}},
        {"无早", 0, 4, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.tap);
        tapFilter(s.tap);
        EXPECT_EQ(detail->arrayNum(), s.list);
        EXPECT_EQ(size_t(sections()), s.sections);
        EXPECT_EQ(pressedFilters(), s.pressed);
    }
}

TEST_F(HotelDetailRoomsTest, AFilterNoPlanPassesLeavesSectionZeroAndNoScrolling) {
    service.reply(kRooms, roomsReply({fourPlanRoom()}));
    openWithHotel();
    EXPECT_TRUE(detail->tableView()->scrollEnabled);
    EXPECT_EQ(detail->tableView()->tableFooterView(), nullptr);
    tapFilter("到店付");
    tapFilter("无早");  // list 6 is empty
    EXPECT_EQ(detail->arrayNum(), 6);
    EXPECT_EQ(sections(), 1);
    EXPECT_FALSE(detail->tableView()->scrollEnabled);
    EXPECT_TRUE(footerShowsNoRooms()) << d->describe();
    tapFilter("无早");
    EXPECT_EQ(sections(), 3);
    EXPECT_TRUE(detail->tableView()->scrollEnabled);
    EXPECT_EQ(detail->tableView()->tableFooterView(), nullptr);
}

TEST_F(HotelDetailRoomsTest, FoldingAndShowingAllPlans) {
    service.reply(kRooms, roomsReply({fourPlanRoom(), room("双床房", {plan("0", "双早", "500"), plan("0", "双早", "510"),
                                                                      plan("0", "双早", "520")})}));
    openWithHotel();
    ASSERT_EQ(sections(), 4);
    EXPECT_EQ(rows(2), 4);  // the first room type starts unfolded: three plans and the show-all row
    EXPECT_EQ(rows(3), 0);  // the others folded
    EXPECT_TRUE(d->sees(HotelDetailViewController::kShowAll));
    ASSERT_TRUE(d->tap(HotelDetailViewController::kShowAll)) << d->lastError();
    d->pump(0);
    EXPECT_EQ(rows(2), 4);
    EXPECT_FALSE(d->sees(HotelDetailViewController::kShowAll));
    EXPECT_TRUE(std::dynamic_pointer_cast<HotelRoomTypeCell>(cell(2, 3)));

    ASSERT_TRUE(d->tap("高级大床房")) << d->lastError();  // the header folds its room type
    d->pump(0);
    EXPECT_EQ(rows(2), 0);
    ASSERT_TRUE(d->tap("高级大床房")) << d->lastError();
    d->pump(0);
    EXPECT_EQ(rows(2), 4);  // unfolded with every plan, as before
    EXPECT_FALSE(d->sees(HotelDetailViewController::kShowAll));

    ASSERT_TRUE(d->tap("双床房")) << d->lastError();
    d->pump(0);
    EXPECT_EQ(rows(3), 3);  // three plans: no show-all row
    auto header = std::dynamic_pointer_cast<HotelRoomListSectionView>(detail->tableView()->headerViewForSection(2));
    ASSERT_TRUE(header);
    auto lowest = d->find("¥ 300 起");
    ASSERT_TRUE(lowest) << d->describe();
    EXPECT_TRUE(lowest->isDescendantOf(header.get()));
}

TEST_F(HotelDetailRoomsTest, NoRoomsFooterFollowsTheShownList) {
    struct Case {
        const char* name;
        bool fail;
        Value reply;
    } cases[] = {{"empty", false, roomsReply({})}, {"refused", false, harness::reply("2001", "[]", "m")}, {"failed", true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fail) {
            service.drop(kRooms);
        } else {
            service.reply(kRooms, c.reply);
        }
        openWithHotel();
        EXPECT_TRUE(footerShowsNoRooms()) << d->describe();
        EXPECT_TRUE(d->sees(HotelDetailViewController::kNoRooms));
        EXPECT_EQ(sections(), 1);
    }
    // A later stay with rooms takes the footer away; a failure after it keeps the rooms, without it.
    service.reply(kRooms, roomsReply({fourPlanRoom()}));
    ASSERT_TRUE(d->tap(SelectionHotelDetialTableViewCell::kDatesLabel)) << d->lastError();
    d->pump(0);
    chooseStay("01月15日入住(今天)", "2026-01-20", "2026-01-23");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(detail->tableView()->tableFooterView(), nullptr);
    EXPECT_EQ(sections(), 3);
    service.drop(kRooms);
    chooseStay("01月20日入住", "2026-01-21", "2026-01-24");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(service.requestCount(kRooms), 5u) << "each stay asks for its rooms";
    EXPECT_EQ(detail->tableView()->tableFooterView(), nullptr);
    EXPECT_EQ(sections(), 3);
    EXPECT_FALSE(d->sees(HotelDetailViewController::kNoRooms));
}

TEST_F(HotelDetailRoomsTest, ANewStayFromTheCalendarKeepsTheFilters) {
    service.reply(kRooms, roomsReply({fourPlanRoom()}));
    openWithHotel();
    tapFilter("在线付");
    ASSERT_TRUE(d->tap(SelectionHotelDetialTableViewCell::kDatesLabel)) << d->lastError();
    d->pump(0);
    ASSERT_TRUE(d->tap("01月15日入住(今天)")) << d->lastError();
    d->pump(1);
    ASSERT_TRUE(d->tap("2026-01-20")) << d->lastError();
    d->pump(0);
    ASSERT_TRUE(d->tap("2026-01-23")) << d->lastError();
    d->pump(2);
    ASSERT_EQ(service.requestCount(kRooms), 2u);
    const Value fields = callerFields(*service.lastRequest(kRooms));
    EXPECT_EQ(fields["startDate"].asString(), "2026-01-20");
    EXPECT_EQ(fields["endDate"].asString(), "2026-01-23");
    EXPECT_EQ(service.requestCount(kList), 0u);  // the header stays
    EXPECT_EQ(detail->arrayNum(), 2);
    EXPECT_EQ(pressedFilters(), std::vector<std::string>{"在线付"});
    EXPECT_TRUE(d->sees("01月20日入住"));
    EXPECT_TRUE(d->sees("01月23日离店(3晚)"));
}

TEST_F(HotelDetailRoomsTest, TheRoomsOfAnEarlierStayNeverReplaceNewerOnes) {
    service.replySequence(kRooms, {roomsReply({room("旧房型", {plan("0", "双早", "100")})}),
                                   roomsReply({room("新房型", {plan("0", "双早", "200")})})});
    service.delay(kRooms, 5);
    detail = std::make_shared<HotelDetailViewController>();
    detail->setIdate("2026-01-15");
    detail->setOdate("2026-01-16");
    detail->setHotelModel(HotelModel::fromDictionary(hotelRecord()));
    d->showScreen(detail);
    d->pump(0);
    ASSERT_TRUE(service.waitForRequest(kRooms, 1));
    service.delay(kRooms, 0);
    detail->setIdate("2026-01-20");
    detail->setOdate("2026-01-21");
    detail->refreshUI();
    d->pump(1);
    ASSERT_EQ(detail->roomList().size(), 1u);
    EXPECT_EQ(detail->roomList()[0]->roomName, "新房型");
    d->pump(6);
    EXPECT_EQ(detail->roomList()[0]->roomName, "新房型");
    EXPECT_TRUE(d->sees("新房型"));
}

// The hotel detail's rooms: the nine room lists and the filters that choose among them, folding,
// the show-all row, the no-rooms footer, and a new stay chosen through the calendar.
#include "HotelDetailFixture.h"

#include <functional>

#include "hotel/HotelCalendarViewController.h"
#include "hotel/HotelMainNoDataView.h"
#include "hotel/HotelRoomListSectionView.h"
#include "hotel/HotelRoomTypeCell.h"
#include "hotel/SelectionHotelDetialTableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/Reply.h"
#include "support/ViewTree.h"

using namespace hoteltest;

namespace {

class HotelDetailRoomsTest : public HotelDetailTest {
protected:
    // The plans shown under the first room type (every one: the show-all row is tapped), each as
    // "<price> <breakfast> <picture>", e.g. "¥ 300 无早餐 danbao".
    std::vector<std::string> plansShown() {
        if (d.sees(HotelDetailViewController::kShowAll)) {
            EXPECT_TRUE(d.tap(HotelDetailViewController::kShowAll)) << d.lastError();
            d.pump(0);
        }
        std::vector<std::string> out;
        if (sections() < 3) return out;
        for (long r = 0; r < rows(2); ++r) {
            auto row = std::dynamic_pointer_cast<HotelRoomTypeCell>(cell(2, r));
            if (!row) continue;
            std::string price;
            std::function<void(const std::shared_ptr<pf::View>&)> walk = [&](const std::shared_ptr<pf::View>& v) {
                auto label = std::dynamic_pointer_cast<pf::Label>(v);
                if (label && !label->hidden && label->text().rfind("¥ ", 0) == 0) price = label->text();
                for (const auto& sub : v->subviews()) walk(sub);
            };
            walk(row);
            std::string shown = price;
            for (const char* part : {"无早餐", "双早早餐", "preOrder", "danbao", "yufu"}) {
                if (showsIn(row, part)) shown += std::string(" ") + part;
            }
            out.push_back(shown);
        }
        return out;
    }
    // Whether a view inside `view` shows `text`.
    bool showsIn(const std::shared_ptr<pf::View>& view, const std::string& text) {
        d.pump(0);
        for (const auto& v : d.findAll(text)) {
            if (v->isDescendantOf(view.get())) return true;
        }
        return false;
    }
    // The name of the first room type shown ("" when none is).
    std::string firstRoom() {
        if (sections() < 3) return "";
        if (!harness::found(table(), "the hotel's table")) return "";
        auto header = table()->headerViewForSection(2);
        for (const char* name : {"高级大床房", "双床房"}) {
            if (header && showsIn(header, name)) return name;
        }
        return "<another>";
    }
    // Presses exactly the filters `filters` (the pressed ones released first).
    void pressOnly(const std::vector<const char*>& filters) {
        for (const auto& title : pressedFilters()) tapFilter(title.c_str());
        for (const char* title : filters) tapFilter(title);
    }
    // A new stay through the calendar the check-in line `checkIn` opens (the dates row unfolded).
    void chooseStay(const std::string& checkIn, const char* in, const char* out) {
        ASSERT_TRUE(d.tap(checkIn)) << d.lastError();
        d.pump(1);
        ASSERT_TRUE(d.tap(in)) << d.lastError();
        d.pump(0);
        ASSERT_TRUE(d.tap(out)) << d.lastError();
        d.pump(2);
    }
    // The filter buttons shown pressed.
    std::vector<std::string> pressedFilters() {
        std::vector<std::string> out;
        for (const char* title : SelectionHotelDetialTableViewCell::kFilterTitles) {
            auto button = d.findAs<pf::Button>(title);
            if (!button) ADD_FAILURE() << "no filter " << title;
            if (button && button->isSelected()) out.push_back(title);
        }
        return out;
    }
    void tapFilter(const char* title) {
        ASSERT_TRUE(d.tap(title)) << d.lastError();
        d.pump(0);
    }
};

}  // namespace

TEST_F(HotelDetailRoomsTest, FourPlansMakeTheNineLists) {
    service.reply(kRooms, roomsReply({fourPlanRoom()}));
    openWithHotel();
    const std::vector<std::string> online = {"¥ 300 无早餐 danbao", "¥ 310 无早餐 danbao"};
    const std::vector<std::string> atHotel = {"¥ 400 双早早餐 preOrder", "¥ 410 双早早餐 preOrder"};
    std::vector<std::string> all = online;
    all.insert(all.end(), atHotel.begin(), atHotel.end());
    // The nine lists, each chosen by its filters.
    const struct {
        std::vector<const char*> filters;
        std::vector<std::string> plans;
    } lists[] = {{{}, all},
                 {{"到店付"}, atHotel},
                 {{"在线付"}, online},
                 {{"含早"}, atHotel},
                 {{"无早"}, online},
                 {{"到店付", "含早"}, atHotel},
                 {{"到店付", "无早"}, {}},
                 {{"在线付", "含早"}, {}},
                 {{"在线付", "无早"}, online}};
    for (const auto& list : lists) {
        SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(list.filters.begin(), list.filters.end())));
        pressOnly(list.filters);
        EXPECT_EQ(plansShown(), list.plans);
    }
    // Copies: folding the room type in one list leaves it unfolded in the others.
    pressOnly({});
    ASSERT_TRUE(d.tap("高级大床房")) << d.lastError();
    d.pump(0);
    EXPECT_EQ(rows(2), 0);
    pressOnly({"到店付"});
    EXPECT_EQ(plansShown(), atHotel);
    pressOnly({});
    EXPECT_EQ(rows(2), 0);
}

TEST_F(HotelDetailRoomsTest, FiltersChooseTheListShown) {
    service.reply(kRooms, roomsReply({fourPlanRoom(), room("双床房", {plan("2", "双早", "500")})}));
    openWithHotel();
    EXPECT_TRUE(pressedFilters().empty());  // every plan shown
    EXPECT_EQ(sections(), 4);
    struct Step {
        const char* tap;
        const char* room;                // the first room type shown
        std::vector<std::string> plans;  // its plans, when it shows them unfolded
        size_t sections;
        std::vector<std::string> pressed;
    } steps[] = {
        // pay at the hotel
        {"到店付", "高级大床房", {"¥ 400 双早早餐 preOrder", "¥ 410 双早早餐 preOrder"}, 3, {"到店付"}},
        // the other of the pair: only this one stays on
        {"在线付", "高级大床房", {"¥ 300 无早餐 danbao", "¥ 310 无早餐 danbao"}, 4, {"在线付"}},
        {"含早", "双床房", {}, 3, {"在线付", "含早"}},  // online with breakfast: the prepay room only
        {"无早", "高级大床房", {"¥ 300 无早餐 danbao", "¥ 310 无早餐 danbao"}, 3, {"在线付", "无早"}},
        {"在线付", "高级大床房", {"¥ 300 无早餐 danbao", "¥ 310 无早餐 danbao"}, 3, {"无早"}},
        {"无早", "高级大床房",
         {"¥ 300 无早餐 danbao", "¥ 310 无早餐 danbao", "¥ 400 双早早餐 preOrder", "¥ 410 双早早餐 preOrder"}, 4, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.tap);
        tapFilter(s.tap);
        EXPECT_EQ(size_t(sections()), s.sections);
        EXPECT_EQ(pressedFilters(), s.pressed);
        EXPECT_EQ(firstRoom(), s.room);
        EXPECT_EQ(plansShown(), s.plans);
    }
}

TEST_F(HotelDetailRoomsTest, AFilterNoPlanPassesLeavesSectionZeroAndNoScrolling) {
    service.reply(kRooms, roomsReply({fourPlanRoom()}));
    openWithHotel();
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(table()->scrollEnabled);
    EXPECT_EQ(table()->tableFooterView(), nullptr);
    tapFilter("到店付");
    tapFilter("无早");  // no plan is paid at the hotel without breakfast
    EXPECT_EQ(pressedFilters(), (std::vector<std::string>{"到店付", "无早"}));
    EXPECT_EQ(sections(), 1);
    ASSERT_NE(table(), nullptr);
    EXPECT_FALSE(table()->scrollEnabled);
    EXPECT_TRUE(footerShowsNoRooms()) << d.describe();
    tapFilter("无早");
    EXPECT_EQ(sections(), 3);
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(table()->scrollEnabled);
    EXPECT_EQ(table()->tableFooterView(), nullptr);
}

TEST_F(HotelDetailRoomsTest, FoldingAndShowingAllPlans) {
    service.reply(kRooms, roomsReply({fourPlanRoom(), room("双床房", {plan("0", "双早", "500"), plan("0", "双早", "510"),
                                                                      plan("0", "双早", "520")})}));
    openWithHotel();
    ASSERT_EQ(sections(), 4);
    EXPECT_EQ(rows(2), 4);  // the first room type starts unfolded: three plans and the show-all row
    EXPECT_EQ(rows(3), 0);  // the others folded
    EXPECT_TRUE(d.sees(HotelDetailViewController::kShowAll));
    ASSERT_TRUE(d.tap(HotelDetailViewController::kShowAll)) << d.lastError();
    d.pump(0);
    EXPECT_EQ(rows(2), 4);
    EXPECT_FALSE(d.sees(HotelDetailViewController::kShowAll));
    EXPECT_TRUE(std::dynamic_pointer_cast<HotelRoomTypeCell>(cell(2, 3)));

    ASSERT_TRUE(d.tap("高级大床房")) << d.lastError();  // the header folds its room type
    d.pump(0);
    EXPECT_EQ(rows(2), 0);
    ASSERT_TRUE(d.tap("高级大床房")) << d.lastError();
    d.pump(0);
    EXPECT_EQ(rows(2), 4);  // unfolded with every plan, as before
    EXPECT_FALSE(d.sees(HotelDetailViewController::kShowAll));

    ASSERT_TRUE(d.tap("双床房")) << d.lastError();
    d.pump(0);
    EXPECT_EQ(rows(3), 3);  // three plans: no show-all row
    ASSERT_NE(table(), nullptr);
    auto header = std::dynamic_pointer_cast<HotelRoomListSectionView>(table()->headerViewForSection(2));
    ASSERT_TRUE(header);
    auto lowest = d.find("¥ 300 起");
    ASSERT_TRUE(lowest) << d.describe();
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
        EXPECT_TRUE(footerShowsNoRooms()) << d.describe();
        EXPECT_TRUE(d.sees(HotelDetailViewController::kNoRooms));
        EXPECT_EQ(sections(), 1);
    }
    // A later stay with rooms takes the footer away; a failure after it keeps the rooms, without it.
    service.reply(kRooms, roomsReply({fourPlanRoom()}));
    ASSERT_TRUE(d.tap(SelectionHotelDetialTableViewCell::kDatesLabel)) << d.lastError();
    d.pump(0);
    chooseStay("01月15日入住(今天)", "2026-01-20", "2026-01-23");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->tableFooterView(), nullptr);
    EXPECT_EQ(sections(), 3);
    service.drop(kRooms);
    chooseStay("01月20日入住", "2026-01-21", "2026-01-24");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(service.requestCount(kRooms), 5u) << "each stay asks for its rooms";
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->tableFooterView(), nullptr);
    EXPECT_EQ(sections(), 3);
    EXPECT_FALSE(d.sees(HotelDetailViewController::kNoRooms));
}

TEST_F(HotelDetailRoomsTest, ANewStayFromTheCalendarKeepsTheFilters) {
    service.reply(kRooms, roomsReply({fourPlanRoom()}));
    openWithHotel();
    tapFilter("在线付");
    ASSERT_TRUE(d.tap(SelectionHotelDetialTableViewCell::kDatesLabel)) << d.lastError();
    d.pump(0);
    ASSERT_TRUE(d.tap("01月15日入住(今天)")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.tap("2026-01-20")) << d.lastError();
    d.pump(0);
    ASSERT_TRUE(d.tap("2026-01-23")) << d.lastError();
    d.pump(2);
    ASSERT_EQ(service.requestCount(kRooms), 2u);
    const Value fields = callerFields(*service.lastRequest(kRooms));
    EXPECT_EQ(fields["startDate"].asString(), "2026-01-20");
    EXPECT_EQ(fields["endDate"].asString(), "2026-01-23");
    EXPECT_EQ(service.requestCount(kList), 0u);  // the header stays
    EXPECT_EQ(pressedFilters(), std::vector<std::string>{"在线付"});
    EXPECT_EQ(plansShown(), (std::vector<std::string>{"¥ 300 无早餐 danbao", "¥ 310 无早餐 danbao"}));
    EXPECT_TRUE(d.sees("01月20日入住"));
    EXPECT_TRUE(d.sees("01月23日离店(3晚)"));
}

TEST_F(HotelDetailRoomsTest, TheRoomsOfAnEarlierStayNeverReplaceNewerOnes) {
    service.replySequence(kRooms, {roomsReply({room("旧房型", {plan("0", "双早", "100")})}),
                                   roomsReply({room("新房型", {plan("0", "双早", "200")})})});
    service.delay(kRooms, 5);
    detail = std::make_shared<HotelDetailViewController>();
    detail->setIdate("2026-01-15");
    detail->setOdate("2026-01-16");
    detail->setHotelModel(HotelModel::fromDictionary(hotelRecord()));
    openAlone(detail, 0);
    ASSERT_TRUE(service.waitForRequest(kRooms, 1));
    service.delay(kRooms, 0);
    // A new stay while the first stay's rooms are on their way: the loading view covers the
    // screen then, so no tap reaches the dates; the screen's own data start stands in for them.
    EXPECT_FALSE(d.tap(SelectionHotelDetialTableViewCell::kDatesLabel));
    detail->setIdate("2026-01-20");
    detail->setOdate("2026-01-21");
    detail->initData();
    d.pump(1);
    ASSERT_EQ(service.requestCount(kRooms), 2u);
    EXPECT_EQ(callerFields(*service.lastRequest(kRooms))["startDate"].asString(), "2026-01-20");
    EXPECT_EQ(sections(), 3);  // one room type
    EXPECT_TRUE(d.sees("新房型"));
    d.pump(6);
    EXPECT_EQ(sections(), 3);
    EXPECT_TRUE(d.sees("新房型"));
    EXPECT_FALSE(d.sees("旧房型"));
}

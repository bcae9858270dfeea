#pragma once
// The hotel detail against the fake service: rate plans and room types as the room service sends
// them, the screen opened by its route as the result list opens it (a hotel record) or with a code
// or an id, a logged-in member when asked, and a stand-in login sheet that notes each request and
// logs in on demand.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HotelFixture.h"
#include "base/Contracts.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelDetailViewController.h"
#include "core/HotelModel.h"
#include "hotel/HotelRoutes.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"
#include "support/Member.h"
#include "support/Reply.h"
#include "support/ViewTree.h"

namespace hoteltest {

inline constexpr const char* kRooms = "hotelOfHte/getRoomInfo";
inline constexpr const char* kHotelById = "hotelOfHte/getHotelDetialInfo";

// A rate plan: guarantee type, breakfast, price and booking flag, then any other keys.
inline Value plan(const std::string& guarantee, const std::string& breakfast, const std::string& price,
                  const std::string& flag = "0", std::initializer_list<std::pair<const std::string, Value>> more = {}) {
    Value p = Value::makeDict({{"guaranteeType", guarantee}, {"roomBreakfast", breakfast}, {"avgAmount", price},
                               {"bookingFlag", flag}, {"policyName", "标准价"}, {"policyId", "P" + price}});
    for (const auto& [k, v] : more) p.set(k, v);
    return p;
}

// A room type with its plans, then any other keys.
inline Value room(const std::string& name, const std::vector<Value>& plans,
                  std::initializer_list<std::pair<const std::string, Value>> more = {}) {
    Value list = Value::makeArray();
    for (const auto& p : plans) list.push(p);
    Value r = Value::makeDict({{"roomName", name}, {"roomTypeId", "R-" + name}, {"area", "30平方米"}, {"bed", "大床"},
                               {"pricePolicyList", list}, {"staffWelfareCount", "5"}});
    for (const auto& [k, v] : more) r.set(k, v);
    return r;
}

inline Value roomsReply(const std::vector<Value>& rooms) {
    Value data = Value::makeArray();
    for (const auto& r : rooms) data.push(r);
    return harness::replyWithData("1000", data, "m");
}

// The four-plan room: two guaranteed plans without breakfast, two paid at the hotel with.
inline Value fourPlanRoom() {
    return room("高级大床房", {plan("1", "无早", "300"), plan("1", "无早", "310"), plan("0", "双早", "400"),
                              plan("0", "双早", "410")});
}

// A hotel of the result list.
inline Value hotelRecord(std::initializer_list<std::pair<const std::string, Value>> more = {}) {
    Value h = Value::makeDict({{"name", "和平饭店"}, {"hotelCode", "H7"}, {"hotelId", "70"}, {"address", "南京东路20号"},
                               {"starCode", "五星级"}, {"lowestPrice", "600"}, {"phone", "021-63216888"},
                               {"descriptionCn", "外滩的老饭店。"}});
    for (const auto& [k, v] : more) h.set(k, v);
    return h;
}

class HotelDetailTest : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        HotelRoutes::registerRoutes();  // the real hotel detail
        Router::registerAction(Contracts::kLogin, [this](const NoParams&, const auto&, auto done) {
            ++loginSheets;
            pendingLogin = std::move(done);
        });
    }

    // Opens the screen by its route over the opener (alone) and lets replies in; the stay is
    // 2026-01-15 to 2026-01-16 unless given.
    std::shared_ptr<HotelDetailViewController> open(Routes::HotelDetail params) {
        if (params.idate.empty()) params.idate = "2026-01-15";
        if (params.odate.empty()) params.odate = "2026-01-16";
        nav->setViewControllers({opener}, false);
        EXPECT_TRUE(Router::push(*opener, Routes::kHotelDetail, params, false));
        d.pump(1);
        detail = topAs<HotelDetailViewController>();
        EXPECT_TRUE(detail) << d.describe();
        return detail;
    }
    // As the result list opens it: with the hotel record.
    std::shared_ptr<HotelDetailViewController> openWithHotel(const Value& hotel = hotelRecord(),
                                                            const std::string& in = "2026-01-15",
                                                            const std::string& out = "2026-01-16") {
        return open({.hotelCode = hotel["hotelCode"].toString(),
                     .hotelId = hotel["hotelId"].toString(),
                     .idate = in,
                     .odate = out,
                     .title = hotel["name"].toString(),
                     .descriptionCn = hotel["descriptionCn"].toString(),
                     .hotelModel = hotel});
    }

    // The login sheet succeeds.
    void finishLogin() {
        harness::logIn("M1");
        auto done = std::move(pendingLogin);
        pendingLogin = nullptr;
        if (done) done({});
        d.pump(1);
    }

    // The detail's list, found by its id whether it shows or not.
    std::shared_ptr<pf::TableView> table() const {
        return partOf<pf::TableView>(detail->view(), HotelDetailViewController::kTableId);
    }
    // Whether the table ends in the no-rooms picture and text.
    bool footerShowsNoRooms() const {
        if (!harness::found(table(), "the hotel's table")) return false;
        const auto footer = table()->tableFooterView();
        const auto text = d.find(HotelDetailViewController::kNoRooms);
        return footer && text && text->isDescendantOf(footer.get());
    }
    long sections() { return harness::found(table(), "the hotel's table") ? table()->numberOfSections() : 0; }
    long rows(long section) { return harness::found(table(), "the hotel's table") ? table()->numberOfRowsInSection(section) : 0; }
    std::shared_ptr<pf::TableViewCell> cell(long section, long row) {
        if (!harness::found(table(), "the hotel's table")) return nullptr;
        table()->scrollToRowAtIndexPath(pf::IndexPath::forRow(row, section), pf::TableViewScrollPosition::Top, false);
        d.pump(0);
        if (!harness::found(table(), "the hotel's table")) return nullptr;
        return table()->cellForRowAtIndexPath(pf::IndexPath::forRow(row, section));
    }

    std::shared_ptr<HotelDetailViewController> detail;
    int loginSheets = 0;
    std::function<void(const Contracts::LoggedIn&)> pendingLogin;
};

}  // namespace hoteltest

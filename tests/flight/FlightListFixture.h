#pragma once
// The flight lists against the fake service: the search fixture's navigation stack and bases, the
// route PEK (北京) → SHA (上海) on 2016-12-31 (return 2017-01-03), three flights a day by default
// and no fares; the login sheet is a recorded stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FlightSearchFixture.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "flight/list/FlightListBaseController.h"
#include "flight/list/FlightRowNotifications.h"
#include "flight/list/MyFlightTableViewCell.h"
#include "flight/list/NewTicketFlightListController.h"
#include "flight/list/NewTicketRoundFlightListController.h"
#include "flight/list/TicketProductTableview.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/Member.h"

namespace flightlist_test {

using namespace flightsearch_test;

inline double shanghaiTime(int year, int month, int day, int hour = 0) {
    pf::DateComponents c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.hour = hour;
    return pf::Calendar("Asia/Shanghai").dateFromComponents(c);
}

// One flight: number, departure "HH:mm" on 2016-12-31, cabins as JSON.
inline std::string flightJson(const std::string& no, const std::string& time, const std::string& cabins,
                              const std::string& extra = "") {
    return R"({"flightNo":")" + no + R"(","airlineName":"AB航空","airlineCode":"AB","departureTime":"2016-12-31 )" + time +
           R"(","arriveTime":"2016-12-31 23:59","orgcity":"PEK","destcity":"SHA","depState":"首都机场","arrState":"虹桥机场",)"
           R"("channel_Type":"51BOOK","isstop":"0","plantype":"320","cabins":)" + cabins + extra + "}";
}
inline std::string economy(const std::string& price, const std::string& discount = "0.5", const std::string& code = "Y") {
    return R"({"cabinCode":")" + code + R"(","cabinText":"经济舱","adultTicketPrice":")" + price + R"(","discount":")" +
           discount + R"(","status":">9"})";
}
inline std::string first(const std::string& price, const std::string& text = "头等舱", const std::string& code = "F") {
    return R"({"cabinCode":")" + code + R"(","cabinText":")" + text + R"(","adultTicketPrice":")" + price +
           R"(","discount":"1.0","status":"3"})";
}
// AB202 07:30 economy 880 + first 1700; AB101 21:40 economy 620; AB303 12:10 first 2000 + business 1500.
inline std::string threeFlights() {
    return "[" + flightJson("AB202", "07:30", "[" + economy("880", "0.55") + "," + first("1700") + "]") + "," +
           flightJson("AB101", "21:40", "[" + economy("620", "0.4") + "]") + "," +
           flightJson("AB303", "12:10", "[" + first("2000") + "," + first("1500", "商务舱", "C") + "]") + "]";
}

// The clock starts on 2016-12-01 in Shanghai, before the days the lists show.
inline pf::ScreenDriver::Options listClock() {
    pf::ScreenDriver::Options options;
    options.virtualStart = 1480521600;
    return options;
}

class FlightListTest : public FlightSearchTest {
protected:
    int loginSheets = 0;

    FlightListTest() : FlightSearchTest(listClock()) {}

    void SetUp() override {
        FlightSearchTest::SetUp();
        auto state = TRFlightSingleton::shareInstance();
        state->deparCityCode = "PEK";
        state->arriveCityCode = "SHA";
        state->departCity = "北京";
        state->arriveCity = "上海";
        state->setDepartDate(shanghaiTime(2016, 12, 31, 10));
        state->setReturnDate(shanghaiTime(2017, 1, 3, 10));
        service.reply(FlightListBaseController::kFlightListPath, okReply(threeFlights()));
        service.reply(FlightListBaseController::kLowestPricePath, json(R"({"result":{"code":"1000"}})"));
        // What the order form a booking opens asks for at its start.
        service.notFound({"staffWelfare/QueryCouponRules", "wqflight/searchPreviousInfo", "commonContact/search",
                          "coupon/couponlist.json"});
        Router::registerAction(Routes::kLogin, [this](const pf::Value&, const auto&, auto) { ++loginSheets; });
    }
    static void setCabinClass(const std::string& value) { pf::UserDefaults::standard().setString("selectedCabin", value); }

    std::shared_ptr<NewTicketFlightListController> openList(bool roundTrip = false) {
        auto list = std::make_shared<NewTicketFlightListController>();
        list->setIsRoundTrip(roundTrip);
        push(list);
        return list;
    }
    static std::vector<std::string> numbers(const FlightListBaseController::Flights& flights) {
        std::vector<std::string> out;
        for (const auto& f : flights) out.push_back(f->flightNo);
        return out;
    }
    void tapOrFail(const std::string& text, double seconds = 1) {
        ASSERT_TRUE(d.tap(text)) << d.lastError() << "\n" << d.describe();
        d.pump(seconds);
    }
    // The expanded row of a section, once visible.
    std::shared_ptr<MyFlightTableViewCell> rowOf(FlightListBaseController& list, long section) {
        d.pump(0);
        return std::dynamic_pointer_cast<MyFlightTableViewCell>(list.tableView()->cellForRowAtIndexPath({section, 0}));
    }
    // The cabin popup's table, if shown.
    static std::shared_ptr<TicketProductTableview> cabinTable(FlightListBaseController& list) {
        if (!list.dimViewBtn()) return nullptr;
        for (const auto& v : list.dimViewBtn()->subviews()) {
            if (auto table = std::dynamic_pointer_cast<TicketProductTableview>(v)) return table;
        }
        return nullptr;
    }
    std::string dateLabel(FlightListBaseController& list) { return list.myNavView()->calanderLabel->text(); }
};

}  // namespace flightlist_test

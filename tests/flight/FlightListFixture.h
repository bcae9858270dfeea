#pragma once
// The flight lists against the fake service: the search fixture's navigation stack and bases, the
// route PEK (北京) → SHA (上海) on 2016-12-31 (return 2017-01-03), three flights a day by default
// and no fares; the login sheet is a recorded stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FlightSearchFixture.h"
#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "flight/list/FlightListBaseController.h"
#include "flight/list/FlightRowNotifications.h"
#include "flight/list/NewTicketFlightListController.h"
#include "flight/list/NewTicketFlightListHeardView.h"
#include "flight/list/NewTicketRoundFlightListController.h"
#include "flight/list/PCMNWE+FlightList.h"
#include "flight/list/TicketProductTableview.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/lists/TableView.h"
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

// The records of a list of flights (its JSON text), each made as the list's reply mapper makes it.
inline std::vector<std::shared_ptr<NewFlightModel>> flightRecords(const std::string& list) {
    std::vector<std::shared_ptr<NewFlightModel>> flights;
    pf::Value listed = json(list);
    for (auto& element : listed.arr()) flights.push_back(NewFlightModel::fromListElement(std::move(element)));
    return flights;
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
    explicit FlightListTest(pf::DeviceProfile device) : FlightSearchTest(onDevice(device)) {}
    static pf::ScreenDriver::Options onDevice(pf::DeviceProfile device) {
        pf::ScreenDriver::Options options = listClock();
        options.device = device;
        return options;
    }

    void SetUp() override {
        FlightSearchTest::SetUp();
        auto state = TRFlightSingleton::shareInstance();
        state->deparCityCode = "PEK";
        state->arriveCityCode = "SHA";
        state->departCity = "北京";
        state->arriveCity = "上海";
        state->setDepartDate(shanghaiTime(2016, 12, 31, 10));
        state->setReturnDate(shanghaiTime(2017, 1, 3, 10));
        service.reply(PCMNWE::kFlightListPath, okReply(threeFlights()));
        service.reply(PCMNWE::kLowestPricePath, json(R"({"result":{"code":"1000"}})"));
        // What the order form a booking opens asks for at its start.
        service.notFound({"staffWelfare/QueryCouponRules", "wqflight/searchPreviousInfo", "commonContact/search",
                          "score/queryScore", "coupon/couponlist.json", "flightEngine/getModifyRefundStip"});
        Router::registerAction(Contracts::kLogin, [this](const NoParams&, const auto&, auto) { ++loginSheets; });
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
    // The caption of a filter option (an airline's row also shows its logo, named after it).
    std::shared_ptr<pf::View> optionCaption(const std::string& option) {
        for (auto& v : d.findAll(option)) {
            if (std::dynamic_pointer_cast<pf::Label>(v)) return v;
        }
        return nullptr;
    }
    void tapOption(const std::string& option, double seconds = 0) {
        ASSERT_TRUE(d.tapView(optionCaption(option))) << option << ": " << d.lastError() << "\n" << d.describe();
        d.pump(seconds);
    }
    // A row of the list as the member reads it: the flight number (after "<airline> "), the price
    // ("¥ 880") and whether its cabin cards are open under it.
    struct ShownRow {
        std::string flight, price;
        bool expanded = false;
    };
    // Every flight row of the front list, top to bottom: the table is scrolled through to its
    // end, as a person would, and back to where it was.
    std::vector<ShownRow> shownRows() {
        std::vector<ShownRow> rows;
        auto table = d.findAs<pf::TableView>(FlightListBaseController::kTableId);
        if (!table) return rows;
        const pf::Point start = table->contentOffset();
        const double page = table->bounds().height();
        for (long s = 0; s < table->numberOfSections(); ++s) {
            const pf::Rect header = table->rectForHeaderInSection(s);
            if (header.y() < table->contentOffset().y || header.maxY() > table->contentOffset().y + page) {
                table->setContentOffset({0, header.y()});
                table->layoutIfNeeded();
            }
            auto view = std::dynamic_pointer_cast<NewTicketFlightListHeardView>(table->headerViewForSection(s));
            if (!view) {
                ADD_FAILURE() << "no row shown for section " << s;
                break;
            }
            const std::string title = view->flightNoLabel->text();
            rows.push_back({title.substr(title.rfind(' ') + 1), view->priceLable->text(),
                            table->numberOfRowsInSection(s) > 0});
        }
        table->setContentOffset(start);
        d.pump(0);
        return rows;
    }
    std::vector<std::string> shownFlights() {
        std::vector<std::string> out;
        for (const auto& row : shownRows()) out.push_back(row.flight);
        return out;
    }
    std::vector<std::string> expandedFlights() {
        std::vector<std::string> out;
        for (const auto& row : shownRows()) {
            if (row.expanded) out.push_back(row.flight);
        }
        return out;
    }
    // Opens the calendar from the date strip and taps the day `date` (00:00 in Shanghai).
    bool pickDate(double date) {
        if (!d.tap(MyNavView::kCalendarId)) {
            ADD_FAILURE() << d.lastError();
            return false;
        }
        d.pump(1);
        if (!tapDay(date)) return false;
        d.pump(1);
        return true;
    }
    // The order form's refund-rules buttons, one a leg.
    std::vector<std::shared_ptr<pf::View>> ruleButtons() {
        std::vector<std::shared_ptr<pf::View>> out;
        for (const auto& v : d.findAll("退改签规则")) {
            if (std::dynamic_pointer_cast<pf::Button>(v)) out.push_back(v);
        }
        return out;
    }
    // The order form's leg `leg` (0 outbound, 1 return) as its refund-rules button asks for it:
    // the flight, the cabin code and the price the form was handed. Empty when there is no such leg.
    pf::Value legForm(size_t leg) {
        auto buttons = ruleButtons();
        std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) {
            return a->convertRectTo(a->bounds(), nullptr).y() < b->convertRectTo(b->bounds(), nullptr).y();
        });
        if (leg >= buttons.size() || !d.tapView(buttons[leg])) return pf::Value();
        d.pump(1);
        auto sent = service.lastRequest("flightEngine/getModifyRefundStip");
        return sent ? harness::callerFields(*sent) : pf::Value();
    }
    // A text of the date strip, found by its accessibility id (MyNavView::k…Id).
    std::string stripText(const char* id) {
        auto label = d.findAs<pf::Label>(id);
        return label ? label->text() : "(not shown)";
    }
};

}  // namespace flightlist_test

#pragma once
// The flight search screens against the fake service: the harness's screen fixture (its plain
// screen at the root stands for the opener), with the airport list below and the calendar's day
// taps. The airport list below is the service's: Beijing with its two airports (PEK, NAY), Shanghai
// with PVG before SHA, hot cities whose cityType sorts as text ("1" < "10" < "2" < "4"), AMV
// (hot), an international airport, a pinyin that starts outside A-Z, and one element that is
// not an airport.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "flight/search/AirPortApbeanlistModel.h"
#include "flight/search/CityListTableViewController.h"
#include "flight/search/PCMNWE+FlightSearch.h"
#include "flight/search/VXCalendarViewDayCell.h"
#include "platform/foundation/Calendar.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/foundation/UserDefaults.h"
#include "support/ScreenFixture.h"

namespace flightsearch_test {

using harness::json;
using Picker = CityListTableViewController;

inline constexpr const char* kAirports = R"([
  {"id":"1","cityName":"北京","airportName":"首都机场","airportCode":"PEK","pinYinQ":"BEIJING","pinYinJ":"BJ","cityType":"1","countryType":"D","languageFlag":"0","firstLetter":"B"},
  {"id":"2","cityName":"北京","airportName":"南苑机场","airportCode":"NAY","pinYinQ":"BEIJING","pinYinJ":"BJ","cityType":"1","countryType":"D"},
  {"id":"3","cityName":"上海","airportName":"浦东机场","airportCode":"PVG","pinYinQ":"SHANGHAI","pinYinJ":"SH","cityType":"2","countryType":"D"},
  {"id":"4","cityName":"上海","airportName":"虹桥机场","airportCode":"SHA","pinYinQ":"SHANGHAI","pinYinJ":"SH","cityType":"2","countryType":"D"},
  {"id":"5","cityName":"广州","airportName":"白云机场","airportCode":"CAN","pinYinQ":"GUANGZHOU","pinYinJ":"GZ","cityType":"10","countryType":"D"},
  {"id":"6","cityName":"澳门","airportName":"澳门机场","airportCode":"AMV","pinYinQ":"AOMEN","pinYinJ":"AM","cityType":"4","countryType":"D"},
  {"id":"7","cityName":"包头","airportName":"二里半机场","airportCode":"BAV","pinYinQ":"BAOTOU","pinYinJ":"BT","cityType":"0","countryType":"D"},
  {"id":"8","cityName":"成都","airportName":"双流机场","airportCode":"CTU","pinYinQ":"CHENGDU","pinYinJ":"CD","cityType":"0","countryType":"D"},
  {"id":"9","cityName":"大连","airportName":"周水子机场","airportCode":"DLC","pinYinQ":"dalian","pinYinJ":"DL","cityType":"0","countryType":"D"},
  {"id":"10","cityName":"香港","airportName":"赤鱲角机场","airportCode":"HKG","pinYinQ":"XIANGGANG","pinYinJ":"XG","cityType":"5","countryType":"I"},
  {"id":"11","cityName":"二连浩特","airportName":"赛乌素机场","airportCode":"ERL","pinYinQ":"#ERLIAN","pinYinJ":"ELHT","cityType":"0","countryType":"D"},
  {"id":"12","cityName":"北海","airportName":"福成机场","airportCode":"BHY","pinYinQ":"BEIHAI","pinYinJ":"BH","cityType":"0","countryType":"D","extra":"kept out"},
  "not an airport"
])";

using harness::okReply;
using harness::refusedReply;

// Codes of a list of entries, in order.
inline std::vector<std::string> codesOf(const std::vector<std::shared_ptr<AirPortApbeanlistModel>>& entries) {
    std::vector<std::string> codes;
    for (const auto& e : entries) codes.push_back(e->airportCode.empty() ? e->hotelCityName() : e->airportCode);
    return codes;
}

// The front alert's message ("" when none) and buttons.
inline std::string frontAlertMessage() {
    auto a = pf::ShownAlert::front();
    return a ? a->alertMessage() : std::string();
}

class FlightSearchTest : public harness::ScreenTest {
protected:
    explicit FlightSearchTest(pf::ScreenDriver::Options options = {}) : ScreenTest(options) {}

    // Taps the day `date` (00:00 in Shanghai) of the calendar on screen, in its own month, dragging
    // the months up until it shows and can be picked.
    bool tapDay(double date) {
        const auto wanted = pf::Calendar::current().components(date);
        for (int page = 0; page < 40; ++page) {
            for (const auto& view : d.visibleViews()) {
                auto cell = std::dynamic_pointer_cast<VXCalendarViewDayCell>(view);
                if (!cell || cell->date != date || !cell->isEnabled()) continue;
                const auto month = pf::Calendar::current().components(cell->month);
                if (month.year != wanted.year || month.month != wanted.month || !d.tapView(cell)) continue;
                d.pump(0);
                return true;
            }
            if (!d.dragList(0, -250)) break;
            d.pump(1);
        }
        ADD_FAILURE() << "no day to tap\n" << d.describe();
        return false;
    }
    static void archiveAirports(const std::string& list = kAirports) {
        CityListTableViewController::keyedArchiverWithArray(json(list), CityListTableViewController::kAirportArchive);
    }
    static void setCurrentCity(const pf::Value& city) {
        pf::UserDefaults::standard().setObject(CityListTableViewController::kCurrentCityKey, city);
    }
};

}  // namespace flightsearch_test

// The flight search form as a member uses it: what it asks at load, the recommendation pictures,
// the subtraction check, the route from the picker and the saved route, the dates from the
// calendar and the trip switch, the checks before a search and the search itself.
#include <gtest/gtest.h>

#include "FlightSearchFixture.h"
#include "base/Router.h"
#include "base/screens/FlightScreens.h"
#include "flight/FlightRoutes.h"
#include "core/GlobalUtils+Member.h"
#include "flight/list/NewTicketFlightListController.h"
#include "flight/list/PCMNWE+FlightList.h"
#include "flight/search/CalendarController.h"
#include "flight/search/GlobalUtils+FlightSearch.h"
#include "flight/search/TRFlightSearchViewController.h"
#include "flight/search/TRFlightSingleton.h"
#include "flight/search/VXCalendarViewDayCell.h"
#include "platform/foundation/Calendar.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/Button.h"
#include "platform/vendor/Analytics.h"
#include "widgets/EScrollerView.h"
#include "support/Member.h"

using namespace flightsearch_test;

namespace {

using Form = TRFlightSearchViewController;
constexpr const char* kRecommendPath = "recommend/recommendList";

double shanghaiDay(int year, int month, int day) {
    pf::DateComponents c;
    c.year = year;
    c.month = month;
    c.day = day;
    return pf::Calendar("Asia/Shanghai").dateFromComponents(c);
}

class SearchForm : public FlightSearchTest {
protected:
    std::shared_ptr<Form> form;

    void SetUp() override {
        FlightSearchTest::SetUp();
        service.reply(PCMNWE::kSubtractingPath, json(R"({"code":"1000","isSubtracting":"N"})"));
        service.reply(kRecommendPath, okReply(R"({"ticket":{"tickets":[]}})"));
        service.reply(PCMNWE::kLowestPricePath, json(R"({"result":{"code":"1000","msg":""}})"));
        service.reply(PCMNWE::kAirportsPath, okReply(kAirports));
    }
    std::shared_ptr<Form> open() {
        form = std::make_shared<Form>();
        push(form);
        return form;
    }
    static void route(const std::string& from, const std::string& to, const std::string& fromType = "D",
                      const std::string& toType = "D") {
        auto state = TRFlightSingleton::shareInstance();
        state->deparCityCode = from;
        state->arriveCityCode = to;
        state->departCity = from.empty() ? "" : "城" + from;
        state->arriveCity = to.empty() ? "" : "城" + to;
        state->departAirPortName = from + "机场";
        state->returnAirPortName = to + "机场";
        state->departCountryType = fromType;
        state->arriveCountryType = toType;
    }
    // Taps a day of the calendar on top.
    void pickDay(double day) {
        ASSERT_TRUE(std::dynamic_pointer_cast<CalendarController>(top()));
        ASSERT_TRUE(tapDay(day));
    }
    // The pictures the flight carousel shows (none without a carousel).
    std::vector<std::string> carouselPictures() {
        for (const auto& v : d.visibleViews()) {
            if (auto c = std::dynamic_pointer_cast<EScrollerView>(v)) return c->images();
        }
        return {};
    }
    // Taps the hot city button of the picker on top that shows `name`.
    void tapHotCity(const std::string& name) {
        for (const auto& v : d.findAll(name)) {
            if (!std::dynamic_pointer_cast<pf::Button>(v)) continue;
            ASSERT_TRUE(d.tapView(v)) << d.lastError();
            d.pump(1);
            return;
        }
        FAIL() << "no city button " << name << "\n" << d.describe();
    }
};

TEST_F(SearchForm, LoadingAsksTheSubtractionCheckAndTheFlightPictures) {
    logIn("M7");
    service.reply(kRecommendPath, okReply(R"({"ticket":{"tickets":[
        {"pic":"https://p.example/1.png"},{"title":"no picture"},{"pic":"https://p.example/2.png"}]}})"));
    open();
    EXPECT_TRUE(d.sees(Form::kTitle));
    auto check = service.lastRequest(PCMNWE::kSubtractingPath);
    ASSERT_TRUE(check);
    EXPECT_EQ(ownFields(*check), (std::set<std::string>{"memberId", "uuid"}));
    EXPECT_EQ(check->fields["memberId"].asString(), "M7");
    EXPECT_EQ(check->fields["uuid"].asString(), "");
    EXPECT_EQ(ownFields(*service.lastRequest(kRecommendPath)), std::set<std::string>{"fortype"});
    EXPECT_EQ(service.lastRequest(kRecommendPath)->fields["fortype"].asString(), "1");
    EXPECT_EQ(carouselPictures(), (std::vector<std::string>{"https://p.example/1.png", "https://p.example/2.png"}));
    EXPECT_FALSE(d.sees(Form::kDefaultBanner));
    const auto events = pf::Analytics::shared().events();
    EXPECT_EQ(events.front(), "discover_flight");

    nav->popToViewController(opener, false);
    service.drop(kRecommendPath);
    open();
    EXPECT_TRUE(carouselPictures().empty());
    EXPECT_TRUE(d.sees(Form::kDefaultBanner));
}

// The form and the one-way list of a pick opened by their routes, as the banners, the
// recommendations and the messenger open them.
TEST_F(SearchForm, TheRoutesWriteTheRouteAndTheDayTheyAreGiven) {
    FlightRoutes::registerRoutes();
    route("PEK", "SHA");
    ASSERT_TRUE(Router::push(*opener, Routes::kFlightSearch, {}, false));
    d.pump(1);
    EXPECT_TRUE(d.sees("城PEK")) << "nothing given: the route as it is\n" << d.describe();
    EXPECT_TRUE(d.sees("城SHA"));

    nav->popToViewController(opener, false);
    d.pump(0);
    const double february = shanghaiDay(2026, 2, 1);
    ASSERT_TRUE(Router::push(*opener, Routes::kFlightSearch,
                             {.deparCityCode = "CAN", .arriveCityCode = "CTU", .departCity = "广州", .arriveCity = "成都",
                              .departAirPortName = "白云机场", .returnAirPortName = "双流机场", .departDate = february},
                             false));
    d.pump(1);
    EXPECT_TRUE(d.sees("广州")) << d.describe();
    EXPECT_TRUE(d.sees("成都"));
    EXPECT_EQ(TRFlightSingleton::departDateString(), "2026-02-01");

    // The list of a pick searches the route and the day it is given at once.
    service.reply(PCMNWE::kFlightListPath, okReply("[]"));
    nav->popToViewController(opener, false);
    d.pump(0);
    ASSERT_TRUE(Router::push(*opener, Routes::kFlightList,
                             {.deparCityCode = "PEK", .arriveCityCode = "SHA", .departCity = "北京", .arriveCity = "上海",
                              .departAirPortName = "首都机场", .returnAirPortName = "虹桥机场", .departDate = february},
                             false));
    d.pump(1);
    auto asked = service.lastRequest(PCMNWE::kFlightListPath);
    ASSERT_TRUE(asked);
    EXPECT_EQ(harness::callerFields(*asked), json(R"({"orgCity":"PEK","dstCity":"SHA","fltDate":"2026-02-01"})"));
    EXPECT_TRUE(d.sees("北京")) << d.describe();
    EXPECT_TRUE(d.sees("上海"));
}

TEST_F(SearchForm, TheSubtractionCheckSetsTheSearchState) {
    struct Row {
        const char* reply;  // "" for a failed request
        bool subtracting;
        const char* amount;
    } rows[] = {
        {R"({"code":"1000","isSubtracting":"N","subAmount":"5"})", false, ""},
        {R"({"code":"1000","isSubtracting":"Y","subAmount":"20"})", true, "20"},
        {R"({"code":"1000","subAmount":30})", true, "30"},
        {R"({"code":"2001","isSubtracting":"N"})", true, "9"},  // unchanged
        {R"({"result":{"code":"1000","msg":""}})", true, "9"},   // no top-level code: unchanged
        {"", false, ""},
    };
    for (const auto& row : rows) {
        auto state = TRFlightSingleton::shareInstance();
        state->isSubtracting = true;
        state->subAmount = "9";
        if (*row.reply) service.reply(PCMNWE::kSubtractingPath, json(row.reply));
        else service.drop(PCMNWE::kSubtractingPath);
        open();
        EXPECT_EQ(GlobalUtils::isSubtracting(), row.subtracting) << row.reply;
        EXPECT_EQ(GlobalUtils::getSubAmount(), row.amount) << row.reply;
        EXPECT_FALSE(pf::ShownAlert::front());
        nav->popToViewController(opener, false);
    }
}

TEST_F(SearchForm, AnIncompleteOrForeignRouteIsRefusedAndNothingIsKept) {
    struct Row {
        const char *from, *to, *fromType, *toType;
        const char* message;
        const char* button;
    } rows[] = {
        {"", "", "D", "D", Form::kNoDeparture, "确定"},
        {"", "SHA", "D", "D", Form::kNoDeparture, "确定"},
        {"PEK", "", "D", "D", Form::kNoArrival, "确定"},
        {"PEK", "PEK", "D", "D", Form::kSameCity, "确定"},
        {"PEK", "HKG", "D", "I", Form::kInternational, "我知道了"},
        {"HKG", "SHA", "I", "", Form::kInternational, "我知道了"},
    };
    open();
    for (const auto& row : rows) {
        route(row.from, row.to, row.fromType, row.toType);
        tapAndWait(Form::kSearchTitle, 0.5);
        auto alert = pf::ShownAlert::front();
        ASSERT_TRUE(alert) << row.message;
        EXPECT_EQ(alert->alertTitle(), "提示");
        EXPECT_EQ(alert->alertMessage(), row.message);
        EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{row.button});
        ASSERT_TRUE(d.pressAlertButton(row.button));
        d.pump(0.5);
        EXPECT_EQ(top(), form);
    }
    EXPECT_TRUE(pf::UserDefaults::standard().objectForKey(Form::kHistoryCityKey).isNil());
}

TEST_F(SearchForm, PickedAirportsAreSearchedAndTheRouteIsKept) {
    archiveAirports();
    open();
    tapAndWait("出发城市");
    // Each picker hands its pick to its own end of the route.
    ASSERT_TRUE(std::dynamic_pointer_cast<CityListTableViewController>(top()));
    EXPECT_TRUE(nav->isNavigationBarHidden());
    tapHotCity("上海");  // SHA
    tapAndWait("到达城市");
    ASSERT_TRUE(std::dynamic_pointer_cast<CityListTableViewController>(top()));
    tapHotCity("北京");  // PEK

    EXPECT_EQ(top(), form);
    EXPECT_FALSE(nav->isNavigationBarHidden());
    auto state = TRFlightSingleton::shareInstance();
    EXPECT_EQ(state->deparCityCode, "SHA");
    EXPECT_EQ(state->departAirPortName, "虹桥机场");
    EXPECT_EQ(state->departCityPinYinQ, "SHANGHAI");
    EXPECT_EQ(state->departCountryType, "D");
    EXPECT_EQ(state->arriveCityCode, "PEK");
    EXPECT_EQ(state->returnAirPortName, "首都机场");

    // The swap moves the names across, then exchanges the route.
    tapAndWait(NewSearchTableCell::kExchangeId, 0.2);
    EXPECT_EQ(state->deparCityCode, "SHA");
    d.pump(0.5);
    EXPECT_EQ(state->deparCityCode, "PEK");
    EXPECT_EQ(state->departCity, "北京");
    EXPECT_EQ(state->arriveCity, "上海");

    // A round trip is searched with its route kept for the next opening.
    tapAndWait(Form::kRoundTripTitle);
    pf::UserDefaults::standard().setString(Form::kSelectedCabinKey, "经济舱");
    service.notFound({PCMNWE::kFlightListPath});  // the list's own search
    tapAndWait(Form::kSearchTitle);
    ASSERT_TRUE(std::dynamic_pointer_cast<NewTicketFlightListController>(top()));
    // The list searches a round trip: its request carries the return day.
    auto search = service.lastRequest(PCMNWE::kFlightListPath);
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->fields["returnDate"].isString());
    EXPECT_EQ(pf::UserDefaults::standard().objectForKey(Form::kHistoryCityKey),
              json(R"({"deparCityCode":"PEK","arriveCityCode":"SHA","returnAirPortName":"虹桥机场",
                       "departAirPortName":"首都机场","departCity":"北京","arriveCity":"上海"})"));
    const auto events = pf::Analytics::shared().events();
    EXPECT_EQ(events.back(), "flight_list_back");
    // Coming back resets the lists' cabin choice.
    nav->popViewController(false);
    d.pump(0.5);
    EXPECT_EQ(pf::UserDefaults::standard().stringForKey(Form::kSelectedCabinKey), "舱位不限");
}

TEST_F(SearchForm, TheSavedRouteWinsOverTheLocatedDeparture) {
    archiveAirports();
    setCurrentCity("广州");
    open();
    auto state = TRFlightSingleton::shareInstance();
    EXPECT_EQ(state->deparCityCode, "CAN");
    EXPECT_EQ(state->departAirPortName, "白云机场");
    EXPECT_EQ(state->departCityPinYinQ, "GUANGZHOU");
    EXPECT_TRUE(d.sees("广州"));
    nav->popToViewController(opener, false);

    // A new run: the saved route replaces the located departure, country types stay as they were.
    d.pump(0);
    state->departAirPortName = "";
    state->departCountryType = "I";
    pf::UserDefaults::standard().setObject(
        Form::kHistoryCityKey, json(R"({"deparCityCode":"PEK","arriveCityCode":"SHA","departAirPortName":"首都机场",
                                        "departCity":"北京","arriveCity":"上海"})"));
    open();
    EXPECT_EQ(state->deparCityCode, "PEK");
    EXPECT_EQ(state->arriveCityCode, "SHA");
    EXPECT_EQ(state->returnAirPortName, "");  // not saved: empty
    EXPECT_EQ(state->departCountryType, "D");  // the located airport's; the saved route has none
    EXPECT_TRUE(d.sees("北京"));
    EXPECT_TRUE(d.sees("上海"));
}

TEST_F(SearchForm, DatesFromTheCalendarAndTheTripSwitch) {
    auto state = TRFlightSingleton::shareInstance();
    state->setDepartDate(shanghaiDay(2026, 1, 20));
    state->setReturnDate(shanghaiDay(2026, 1, 30));
    open();
    // Loading selects one way, which resets the return to three days after the departure.
    EXPECT_EQ(TRFlightSingleton::returnDateString(), "2026-01-23");
    EXPECT_TRUE(d.sees("2026-01-20"));
    EXPECT_FALSE(d.sees("返回日期"));

    // A one-way pick of 1 May returns on 4 May, shown once the trip is a round trip.
    tapAndWait("出发日期");
    ASSERT_TRUE(std::dynamic_pointer_cast<CalendarController>(top()));
    pickDay(shanghaiDay(2026, 5, 1));
    d.pump(1);
    EXPECT_EQ(top(), form);
    EXPECT_TRUE(d.sees("2026-05-01"));
    EXPECT_TRUE(d.sees("周五"));
    tapAndWait(Form::kRoundTripTitle);
    EXPECT_TRUE(d.sees("2026-05-04"));
    EXPECT_TRUE(d.sees("周一"));

    // A round trip from the return date: both days are kept and the calendar goes 0.5 s after.
    tapAndWait("返回日期");
    ASSERT_TRUE(std::dynamic_pointer_cast<CalendarController>(top()));
    pickDay(shanghaiDay(2026, 5, 6));
    pickDay(shanghaiDay(2026, 5, 12));
    d.pump(0.3);
    EXPECT_TRUE(std::dynamic_pointer_cast<CalendarController>(top()));
    d.pump(1);
    EXPECT_EQ(top(), form);
    EXPECT_TRUE(d.sees("2026-05-06"));
    EXPECT_TRUE(d.sees("2026-05-12"));

    // Switching the trip again sets the return to the departure plus 3 days.
    tapAndWait(Form::kOneWayTitle);
    EXPECT_EQ(TRFlightSingleton::returnDateString(), "2026-05-09");
    state->setReturnDate(shanghaiDay(2026, 6, 1));
    tapAndWait(Form::kRoundTripTitle);
    EXPECT_EQ(TRFlightSingleton::returnDateString(), "2026-05-09");
}

}  // namespace

// Screen work per user action: the main thread's CPU time from the action to the screen laid out
// with the reply shown, on the virtual clock (stopped: no timer runs), replies answered from
// memory (ReplayHttpClient). Each figure is also taken with ten times the rows, alone and by turns
// with the first size (ByTurns.h): a list's cost must not grow with rows that are not on screen.
#include <benchmark/benchmark.h>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "bench/Replies.h"
#include "core/AppSettings.h"
#include "flight/search/CalendarController.h"
#include "flight/search/PCMNWE+FlightSearch.h"
#include "flight/search/TRFlightSingleton.h"
#include "hotel/HotelMapViewController.h"
#include "core/HotelModel.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelResultViewController.h"
#include "hotel/PCMNWE+Hotel.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/lists/TableView.h"

namespace {

// The hotel list on the screen.
std::shared_ptr<pf::TableView> shownHotels(const pf::ScreenDriver& driver) {
    return driver.findAs<pf::TableView>(HotelResultViewController::kListId);
}

constexpr const char* kReplayBase = "http://127.0.0.1:9/rest/";

std::shared_ptr<bench::ReplayHttpClient> installReplay() {
    auto client = std::make_shared<bench::ReplayHttpClient>();
    pf::HttpClient::setShared(client);
    AppSettings::shared().setMainBase(kReplayBase);
    client->answer("hotelOfHte/getHotelName", [](const pf::FormFields&) {
        return std::string(R"({"result":{"code":"1000","msg":""},"data":[]})");
    });
    return client;
}

std::shared_ptr<HotelResultViewController> openHotelList(pf::ScreenDriver& driver) {
    auto list = std::make_shared<HotelResultViewController>();
    list->setQueryModel(HotelQueryModel::create());
    driver.showScreen(list);
    driver.pump(0);
    return list;
}

void leave(pf::ScreenDriver& driver) {
    driver.showScreen(std::make_shared<pf::ViewController>());
    driver.pump(0);
}

// The replies a hotel list is given: its first page, and the next.
struct HotelPages {
    size_t rows = 0;  // the rows the list shows after the action
    std::string first, next;
};

// The replayed service on one driver: a hotel list that asks is given `replies`.
struct HotelLists {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = installReplay();
    const HotelPages* replies = nullptr;

    HotelLists() {
        client->answer(PCMNWE::kHotelListPath, [this](const pf::FormFields& fields) {
            return replies->next.empty() || bench::fieldOf(fields, "hqc.page") == "1" ? replies->first : replies->next;
        });
    }
};

// The actions: each runs with the clock running and pauses it around what it does not time
// (ByTurns.h). Each needs its screen made afresh.

// Opening the list: its first page of `rows` hotels arrives and is shown.
struct FirstPage {
    static HotelPages replies(size_t rows) { return {rows, bench::hotelListReply(rows), {}}; }
    static bool act(HotelLists& lists, bench::Timing& timing) {
        timing.pause();
        lists.client->hold();
        bench::idleAsBetweenActions();
        timing.resume();
        auto list = std::make_shared<HotelResultViewController>();
        list->setQueryModel(HotelQueryModel::create());
        lists.driver.window()->setRootViewController(list);
        timing.pause();
        lists.client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        timing.resume();
        lists.driver.pump(0);
        timing.pause();
        const bool shown = size_t(shownHotels(lists.driver)->numberOfRowsInSection(0)) == lists.replies->rows;
        leave(lists.driver);
        list.reset();
        timing.resume();
        return shown;
    }
};

// At the end of a list of `total` - 10 hotels, the next page of 10 arrives and is shown.
struct LoadMore {
    static HotelPages replies(size_t total) {
        return {total, bench::hotelListReply(total - 10), bench::hotelListReply(10, total - 10)};
    }
    static bool act(HotelLists& lists, bench::Timing& timing) {
        timing.pause();
        auto list = openHotelList(lists.driver);
        auto table = shownHotels(lists.driver);
        table->setContentOffset(table->maximumContentOffset());
        lists.driver.pump(0);
        lists.client->hold();
        bench::idleAsBetweenActions();
        timing.resume();
        list->requestHotelListWithPage(2);
        timing.pause();
        lists.client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        timing.resume();
        lists.driver.pump(0);
        timing.pause();
        const bool added = size_t(shownHotels(lists.driver)->numberOfRowsInSection(0)) == lists.replies->rows;
        leave(lists.driver);
        list.reset();
        timing.resume();
        return added;
    }
};

// The flight calendar opening with prices for every day of its months (13 of them).
void calendarOpening(benchmark::State& state) {
    const int days = int(state.range(0));
    pf::ScreenDriver driver;
    auto client = installReplay();
    auto search = TRFlightSingleton::shareInstance();
    search->deparCityCode = "PEK";
    search->arriveCityCode = "SHA";
    pf::Value prices = pf::Value::makeArray();
    const double today = pf::Clock::now();
    for (int i = 0; i < days; ++i) {
        prices.push(pf::Value::makeDict(
            {{"depDate", pf::DateFormatter::format(pf::Calendar::current().addDays(today, i), "yyyy-MM-dd")},
             {"ticketPrice", int64_t(400 + (i * 37) % 900)}}));
    }
    const std::string reply =
        pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})},
                             {"lowestPriceList", std::move(prices)}})
            .toJson();
    client->answer(PCMNWE::kLowestPricePath, [&](const pf::FormFields&) { return reply; });
    auto root = std::make_shared<pf::ViewController>();
    driver.showScreen(root);
    driver.pump(0);
    auto nav = root->navigationController();
    for (auto _ : state) {
        auto calendar = std::make_shared<CalendarController>();
        nav->pushViewController(calendar, false);
        driver.pump(0);
        state.PauseTiming();
        nav->popToRootViewController(false);
        driver.pump(0);
        calendar.reset();
        state.ResumeTiming();
    }
}

// The hotel map opening on the list's `n` hotels: each pinned, the region set on each in turn.
void mapOpening(benchmark::State& state) {
    const size_t n = size_t(state.range(0));
    pf::ScreenDriver driver;
    auto client = installReplay();
    std::vector<std::shared_ptr<HotelModel>> hotels;
    for (size_t i = 0; i < n; ++i) {
        auto hotel = std::make_shared<HotelModel>();
        hotel->name = "酒店" + std::to_string(i);
        hotel->address = "长安街" + std::to_string(i) + "号";
        hotel->northlatitude = std::to_string(39.9 + double(i % 50) * 0.002);
        hotel->eastlongitude = std::to_string(116.4 + double(i / 50) * 0.002);
        hotel->lowestPrice = "268";
        hotels.push_back(hotel);
    }
    for (auto _ : state) {
        auto map = std::make_shared<HotelMapViewController>();
        map->setQueryModel(HotelQueryModel::create());
        map->setHotelList(hotels);
        map->setTotalCount(long(n));
        driver.window()->setRootViewController(map);
        driver.pump(0);
        state.PauseTiming();
        leave(driver);
        map.reset();
        state.ResumeTiming();
    }
}

const bool kScreenRegistered = [] {
    using bench::TimeKind;
    // A fixed number of actions each: every one needs its screen made afresh, outside the timing.
    // The ten-times figures take nine repetitions: a median of nine holds better than one of five.
    // By turns (ByTurns.h), as many actions at each size as alone, in blocks of a few.
    benchmark::RegisterBenchmark("screen/hotel-first-page", bench::timeAlone<HotelLists, FirstPage>)->Arg(10)->Arg(100)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/hotel-load-more", bench::timeAlone<HotelLists, LoadMore>)->Arg(1000)->Arg(10000)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/hotel-first-page-by-turns", bench::timeSizesByTurns<HotelLists, FirstPage, 10, 100, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/hotel-load-more-by-turns", bench::timeSizesByTurns<HotelLists, LoadMore, 1000, 10000, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    // A hundred times the rows: what the main thread does must not grow with the hotels held.
    benchmark::RegisterBenchmark("screen/hotel-load-more-100x-by-turns", bench::timeSizesByTurns<HotelLists, LoadMore, 1000, 100000, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/calendar-open", calendarOpening)->Arg(396)->Iterations(20)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/hotel-map-open", mapOpening)->Arg(20)->Iterations(20)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("hotel-first-page-ms", "screen/hotel-first-page/10", TimeKind::Cpu);
    bench::counterFigure("hotel-first-page-10x", "screen/hotel-first-page-by-turns", "ratio", "x");
    bench::ratioFigure("hotel-first-page-10x-unpaired", "screen/hotel-first-page/100", "screen/hotel-first-page/10", TimeKind::Cpu);
    bench::millisecondsFigure("hotel-load-more-1000-ms", "screen/hotel-load-more/1000", TimeKind::Cpu);
    bench::counterFigure("hotel-load-more-10x", "screen/hotel-load-more-by-turns", "ratio", "x");
    bench::ratioFigure("hotel-load-more-10x-unpaired", "screen/hotel-load-more/10000", "screen/hotel-load-more/1000", TimeKind::Cpu);
    bench::counterFigure("hotel-load-more-100x", "screen/hotel-load-more-100x-by-turns", "ratio", "x");
    bench::millisecondsFigure("calendar-13-months-ms", "screen/calendar-open/396", TimeKind::Cpu);
    bench::millisecondsFigure("hotel-map-20-ms", "screen/hotel-map-open/20", TimeKind::Cpu);
    return true;
}();

}  // namespace

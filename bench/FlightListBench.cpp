// Screen work on the one-way flight list (as ScreenBench: main-thread CPU time, virtual clock
// stopped, replies from memory): the list reloading with 500 flights, a sort button tapped again,
// the time and price buttons tapped by turns, a filter confirmed; each also with ten times the
// flights.
#include <benchmark/benchmark.h>

#include "base/BaseNavigationController.h"
#include "base/BaseViewController.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "bench/Replies.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "flight/list/FlightListBaseController.h"
#include "flight/list/NewTicketFlightListController.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Sandbox.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Image.h"

namespace {

// The list of `flights` flights on the screen, under a plain opener.
struct FlightListScreen {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    std::string reply;
    std::shared_ptr<BaseNavigationController> nav;
    std::shared_ptr<NewTicketFlightListController> list;

    explicit FlightListScreen(size_t flights) : reply(bench::flightListReply(flights)) {
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase("http://127.0.0.1:9/rest/");
        AppSettings::shared().setOpenBase("http://127.0.0.1:9/rest/");
        client->answer(FlightListBaseController::kFlightListPath, [this](const pf::FormFields&) { return reply; });
        client->answer(FlightListBaseController::kLowestPricePath, [](const pf::FormFields&) {
            return std::string(R"({"result":{"code":"1000"}})");
        });
        auto state = TRFlightSingleton::shareInstance();
        state->deparCityCode = "PEK";
        state->arriveCityCode = "SHA";
        state->departCity = "北京";
        state->arriveCity = "上海";
        state->setDepartDate(pf::Calendar::current().addDays(pf::Clock::now(), 5));
        pf::NavigationBar::appearance().backgroundImage = pf::Image::withColor(pf::Color::white());
        nav = std::make_shared<BaseNavigationController>(std::make_shared<BaseViewController>());
        driver.showScreen(nav, false);
        driver.pump(0);
    }
    void open() {
        list = std::make_shared<NewTicketFlightListController>();
        nav->pushViewController(list, false);
        driver.pump(0);
    }
    void close() {
        nav->popToRootViewController(false);
        driver.pump(0);
        list.reset();
    }
    bool shows(size_t flights) const { return list && list->listArray().size() == flights; }
};

void flightReload(benchmark::State& state) {
    const size_t flights = size_t(state.range(0));
    FlightListScreen screen(flights);
    screen.open();
    if (!screen.shows(flights)) state.SkipWithError("the flights are not listed");
    for (auto _ : state) {
        state.PauseTiming();
        screen.client->hold();
        bench::idleAsBetweenActions();
        state.ResumeTiming();
        screen.list->sendSearchFlightListRequest();
        state.PauseTiming();
        screen.client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        state.ResumeTiming();
        screen.driver.pump(0);
    }
    if (!screen.shows(flights)) state.SkipWithError("the flights are not listed");
}

void flightSortTap(benchmark::State& state) {
    const size_t flights = size_t(state.range(0));
    FlightListScreen screen(flights);
    screen.open();
    for (auto _ : state) {
        if (!screen.driver.tap(FlightListBaseController::kTimeTitle) &&
            !screen.driver.tap(FlightListBaseController::kEarlyToLate) &&
            !screen.driver.tap(FlightListBaseController::kLateToEarly)) {
            state.SkipWithError("no sort button");
            break;
        }
        screen.driver.pump(0);
    }
}

// Taps the time and the price buttons by turns: each tap sorts by the other key.
void flightSortSwitch(benchmark::State& state) {
    const size_t flights = size_t(state.range(0));
    FlightListScreen screen(flights);
    screen.open();
    bool byTime = true;
    for (auto _ : state) {
        const bool tapped = byTime ? screen.driver.tap(FlightListBaseController::kTimeTitle) ||
                                         screen.driver.tap(FlightListBaseController::kEarlyToLate) ||
                                         screen.driver.tap(FlightListBaseController::kLateToEarly)
                                   : screen.driver.tap(FlightListBaseController::kPriceTitle) ||
                                         screen.driver.tap(FlightListBaseController::kLowToHigh) ||
                                         screen.driver.tap(FlightListBaseController::kHighToLow);
        if (!tapped) {
            state.SkipWithError("no sort button");
            break;
        }
        byTime = !byTime;
        screen.driver.pump(0);
    }
}

void flightFilterConfirm(benchmark::State& state) {
    const size_t flights = size_t(state.range(0));
    FlightListScreen screen(flights);
    screen.open();
    for (auto _ : state) {
        state.PauseTiming();
        bool opened = screen.driver.tap(FlightListBaseController::kFilterTitle);
        screen.driver.pump(0);
        state.ResumeTiming();
        if (!opened || !screen.driver.tap("确定")) {
            state.SkipWithError("no filter panel");
            break;
        }
        screen.driver.pump(0);
    }
}

const bool kFlightListRegistered = [] {
    using bench::TimeKind;
    // Nine repetitions each: the ten-times figures are ratios of fractions of a millisecond.
    benchmark::RegisterBenchmark("screen/flight-reload", flightReload)->Arg(500)->Arg(5000)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/flight-sort", flightSortTap)->Arg(500)->Arg(5000)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/flight-sort-switch", flightSortSwitch)->Arg(500)->Arg(5000)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/flight-filter", flightFilterConfirm)->Arg(500)->Arg(5000)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("flight-reload-500-ms", "screen/flight-reload/500", TimeKind::Cpu);
    bench::ratioFigure("flight-reload-10x", "screen/flight-reload/5000", "screen/flight-reload/500", TimeKind::Cpu);
    bench::millisecondsFigure("flight-sort-500-ms", "screen/flight-sort/500", TimeKind::Cpu);
    bench::ratioFigure("flight-sort-10x", "screen/flight-sort/5000", "screen/flight-sort/500", TimeKind::Cpu);
    bench::millisecondsFigure("flight-sort-switch-500-ms", "screen/flight-sort-switch/500", TimeKind::Cpu);
    bench::ratioFigure("flight-sort-switch-10x", "screen/flight-sort-switch/5000", "screen/flight-sort-switch/500", TimeKind::Cpu);
    bench::millisecondsFigure("flight-filter-500-ms", "screen/flight-filter/500", TimeKind::Cpu);
    bench::ratioFigure("flight-filter-10x", "screen/flight-filter/5000", "screen/flight-filter/500", TimeKind::Cpu);
    return true;
}();

}  // namespace

// Screen work on the one-way flight list (as ScreenBench: main-thread CPU time, virtual clock
// stopped, replies from memory): the list reloading with 500 flights, a sort button tapped again,
// the time and price buttons tapped by turns, a filter confirmed; each also with ten times the
// flights, alone and by turns with 500 (ByTurns.h): the ten-times figures are the ratios timed by
// turns.
#include <benchmark/benchmark.h>

#include <functional>

#include "base/BaseNavigationController.h"
#include "base/BaseViewController.h"
#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "bench/Replies.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "flight/list/FlightListBaseController.h"
#include "flight/list/NewSelectTicketView.h"
#include "flight/list/NewTicketFlightListController.h"
#include "flight/list/PCMNWE+FlightList.h"
#include "flight/search/PCMNWE+FlightSearch.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/foundation/Sandbox.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Window.h"

namespace {

using bench::Timing;

// The replayed service and the search the lists are opened for, on one driver. A list is given
// the reply `answering` points at when it asks.
struct FlightLists {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    const std::string* answering = nullptr;

    FlightLists() {
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase("http://127.0.0.1:9/rest/");
        AppSettings::shared().setOpenBase("http://127.0.0.1:9/rest/");
        client->answer(PCMNWE::kFlightListPath,
                       [this](const pf::FormFields&) { return answering ? *answering : std::string(); });
        client->answer(PCMNWE::kLowestPricePath, [](const pf::FormFields&) {
            return std::string(R"({"result":{"code":"1000"}})");
        });
        bench::searchFlightsOfTheReplies();
        pf::NavigationBar::appearance().backgroundImage = pf::Image::withColor(pf::Color::white());
    }
};

// The list of `flights` flights on the screen, under a plain opener, in the driver's window or
// (ownWindow) in a window of its own over it: two lists of different sizes are timed by turns,
// the one in front at a time.
struct FlightListScreen {
    FlightLists& lists;
    std::string reply;
    std::shared_ptr<pf::Window> window;
    std::shared_ptr<BaseNavigationController> nav;
    std::shared_ptr<NewTicketFlightListController> list;
    bool byTime = true;  // the sort button the next switch taps

    FlightListScreen(FlightLists& lists, size_t flights, bool ownWindow)
        : lists(lists), reply(bench::flightListReply(flights)) {
        nav = std::make_shared<BaseNavigationController>(std::make_shared<BaseViewController>());
        if (ownWindow) {
            window = std::make_shared<pf::Window>(lists.driver.window()->frame());
            window->setRootViewController(nav);
            window->makeKeyAndVisible();
        } else {
            window = lists.driver.window();
            lists.driver.showScreen(nav, false);
        }
        lists.driver.pump(0);
        lists.answering = &reply;
        list = std::make_shared<NewTicketFlightListController>();
        nav->pushViewController(list, false);
        lists.driver.pump(0);
    }
    // Whether the list's table holds `flights` sections, one a flight (its window may be hidden).
    bool shows(size_t flights) const {
        std::function<std::shared_ptr<pf::TableView>(const std::shared_ptr<pf::View>&)> table =
            [&](const std::shared_ptr<pf::View>& v) -> std::shared_ptr<pf::TableView> {
            if (v->accessibilityIdentifier == FlightListBaseController::kTableId) {
                return std::dynamic_pointer_cast<pf::TableView>(v);
            }
            for (const auto& sub : v->subviews()) {
                if (auto found = table(sub)) return found;
            }
            return nullptr;
        };
        auto shown = list ? table(list->view()) : nullptr;
        return shown && size_t(shown->numberOfSections()) == flights;
    }
    // This list in front of the other (hidden: no touch reaches it), its reply the one a search
    // is given.
    void toFront(FlightListScreen& other) {
        other.window->hidden = true;
        window->hidden = false;
        lists.answering = &reply;
    }
};

// The actions: each runs with the clock running and pauses it around what it does not time.

bool reload(FlightListScreen& screen, Timing& timing) {
    FlightLists& lists = screen.lists;
    timing.pause();
    lists.client->hold();
    bench::idleAsBetweenActions();
    timing.resume();
    screen.list->sendSearchFlightListRequest();
    timing.pause();
    lists.client->waitUntilAnswered();
    bench::idleAsBetweenActions();
    timing.resume();
    lists.driver.pump(0);
    return true;
}

bool sortAgain(FlightListScreen& screen, Timing&) {
    pf::ScreenDriver& driver = screen.lists.driver;
    if (!driver.tap(FlightListBaseController::kTimeTitle) && !driver.tap(FlightListBaseController::kEarlyToLate) &&
        !driver.tap(FlightListBaseController::kLateToEarly)) {
        return false;
    }
    driver.pump(0);
    return true;
}

// The time and the price buttons by turns: each tap sorts by the other key.
bool sortSwitch(FlightListScreen& screen, Timing&) {
    pf::ScreenDriver& driver = screen.lists.driver;
    const bool tapped = screen.byTime ? driver.tap(FlightListBaseController::kTimeTitle) ||
                                            driver.tap(FlightListBaseController::kEarlyToLate) ||
                                            driver.tap(FlightListBaseController::kLateToEarly)
                                      : driver.tap(FlightListBaseController::kPriceTitle) ||
                                            driver.tap(FlightListBaseController::kLowToHigh) ||
                                            driver.tap(FlightListBaseController::kHighToLow);
    if (!tapped) return false;
    screen.byTime = !screen.byTime;
    driver.pump(0);
    return true;
}

bool filterConfirm(FlightListScreen& screen, Timing& timing) {
    pf::ScreenDriver& driver = screen.lists.driver;
    timing.pause();
    const bool opened = driver.tap(FlightListBaseController::kFilterTitle);
    driver.pump(0);
    timing.resume();
    if (!opened || !driver.tap(NewSelectTicketView::kSureTitle)) return false;
    driver.pump(0);
    return true;
}

using Action = bool (*)(FlightListScreen&, Timing&);

// The action on a list of `flights` flights (the case's argument), timed alone.
template <Action act>
void flightsAlone(benchmark::State& state) {
    const size_t flights = size_t(state.range(0));
    FlightLists lists;
    FlightListScreen screen(lists, flights, false);
    if (!screen.shows(flights)) state.SkipWithError("the flights are not listed");
    bench::StateTiming timing(state);
    for (auto _ : state) {
        if (!act(screen, timing)) {
            state.SkipWithError("the action could not be made");
            break;
        }
    }
    if (!screen.shows(flights)) state.SkipWithError("the flights are not listed");
}

// The action on 500 and on `flights` (5,000 unless given) by turns, `block` at a time.
template <Action act, int block, size_t flights = 5000>
void flightsByTurns(benchmark::State& state) {
    FlightLists lists;
    FlightListScreen small(lists, 500, false);
    FlightListScreen large(lists, flights, true);
    if (!small.shows(500) || !large.shows(flights)) state.SkipWithError("the flights are not listed");
    int inFront = 1;
    bench::timeByTurns(state, block, [&](int which, Timing& timing) {
        FlightListScreen& screen = which ? large : small;
        if (which != inFront) {
            timing.pause();
            screen.toFront(which ? small : large);
            lists.driver.pump(0);
            timing.resume();
            inFront = which;
        }
        return act(screen, timing);
    });
    if (!small.shows(500) || !large.shows(flights)) state.SkipWithError("the flights are not listed");
}

const bool kFlightListRegistered = [] {
    using bench::TimeKind;
    // Nine repetitions each: the ten-times figures are ratios of fractions of a millisecond. By
    // turns, as many actions at each size as alone, in blocks of a few.
    benchmark::RegisterBenchmark("screen/flight-reload", flightsAlone<reload>)->Arg(500)->Arg(5000)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/flight-sort", flightsAlone<sortAgain>)->Arg(500)->Arg(5000)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/flight-sort-switch", flightsAlone<sortSwitch>)->Arg(500)->Arg(5000)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/flight-filter", flightsAlone<filterConfirm>)->Arg(500)->Arg(5000)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/flight-reload-by-turns", flightsByTurns<reload, 1>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/flight-sort-by-turns", flightsByTurns<sortAgain, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/flight-sort-switch-by-turns", flightsByTurns<sortSwitch, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/flight-filter-by-turns", flightsByTurns<filterConfirm, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    // A hundred times the flights (50,000 against 500): the reload's main-thread work must not grow
    // with them.
    benchmark::RegisterBenchmark("screen/flight-reload-100x-by-turns", flightsByTurns<reload, 1, 50000>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("flight-reload-500-ms", "screen/flight-reload/500", TimeKind::Cpu);
    bench::counterFigure("flight-reload-10x", "screen/flight-reload-by-turns", "ratio", "x");
    bench::ratioFigure("flight-reload-10x-unpaired", "screen/flight-reload/5000", "screen/flight-reload/500", TimeKind::Cpu);
    bench::counterFigure("flight-reload-100x", "screen/flight-reload-100x-by-turns", "ratio", "x");
    bench::millisecondsFigure("flight-sort-500-ms", "screen/flight-sort/500", TimeKind::Cpu);
    bench::counterFigure("flight-sort-10x", "screen/flight-sort-by-turns", "ratio", "x");
    bench::ratioFigure("flight-sort-10x-unpaired", "screen/flight-sort/5000", "screen/flight-sort/500", TimeKind::Cpu);
    bench::millisecondsFigure("flight-sort-switch-500-ms", "screen/flight-sort-switch/500", TimeKind::Cpu);
    bench::counterFigure("flight-sort-switch-10x", "screen/flight-sort-switch-by-turns", "ratio", "x");
    bench::ratioFigure("flight-sort-switch-10x-unpaired", "screen/flight-sort-switch/5000", "screen/flight-sort-switch/500", TimeKind::Cpu);
    bench::millisecondsFigure("flight-filter-500-ms", "screen/flight-filter/500", TimeKind::Cpu);
    bench::counterFigure("flight-filter-10x", "screen/flight-filter-by-turns", "ratio", "x");
    bench::ratioFigure("flight-filter-10x-unpaired", "screen/flight-filter/5000", "screen/flight-filter/500", TimeKind::Cpu);
    return true;
}();

}  // namespace

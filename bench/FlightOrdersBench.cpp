// All flight orders as a person waits on them: "机票订单" opened, asking for its first page, and
// that page arriving, grouped by day and laid out, with the main thread's CPU time from the
// screen shown to the list laid out, on the virtual clock, replies answered from memory
// (ReplayHttpClient). It is also taken with ten times the orders, by turns with the first size
// (ByTurns.h).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "core/AppSettings.h"
#include "orders/PCMFlightOrderViewController.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"

namespace {

constexpr const char* kBase = "http://127.0.0.1:9/rest/";

// `count` issued one-way orders, a few a day, newest first, each with two passengers.
std::string ordersReply(size_t count) {
    pf::Value items = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) {
        char time[32];
        std::snprintf(time, sizeof time, "2026-01-%02d %02d:%02d:00", 28 - int(i / 4) % 28, 20 - int(i % 4), int(i % 60));
        const std::string number = "F" + std::to_string(100000 + i);
        pf::Value passengers = pf::Value::makeArray();
        for (const char* name : {"张一", "张二"}) {
            passengers.push(pf::Value::makeDict({{"passengerName", name},
                                                 {"certType", "1"},
                                                 {"certNo", "110101199001011234"},
                                                 {"passagerType", "ADULT"},
                                                 {"isInsure", "1"},
                                                 {"flightCabin", pf::Value::makeDict({{"tktPrice", "1200"}, {"airportTax", "50"}})}}));
        }
        pf::Value segment = pf::Value::makeDict({{"flightNo", "CA" + std::to_string(1500 + i % 100)},
                                                 {"classCode", "Y"},
                                                 {"disparture", "PEK"},
                                                 {"arrival", "SHA"},
                                                 {"dispartureCityCode", "北京"},
                                                 {"arrivalCityCode", "上海"},
                                                 {"depTerm", "T3"},
                                                 {"arrTerm", "T2"},
                                                 {"departureDate", "2026-02-01 08:30:00"},
                                                 {"arrivalDate", "2026-02-01 10:45:00"}});
        pf::Value segments = pf::Value::makeArray();
        segments.push(std::move(segment));
        pf::Value order = pf::Value::makeDict({{"orderNum", number},
                                               {"orderStatus", "3"},
                                               {"orderTime", time},
                                               {"totalAmount", "2500"},
                                               {"waitPayAmount", "0"},
                                               {"adultNum", "2"},
                                               {"totalPerson", "2"},
                                               {"flightSegments", std::move(segments)},
                                               {"flightPassengers", std::move(passengers)}});
        items.push(pf::Value::makeDict({{"orderNum", number},
                                        {"orderType", "1"},
                                        {"orderStatus", "3"},
                                        {"createDate", time},
                                        {"productName", "机票订单"},
                                        {"flightorder", std::move(order)}}));
    }
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", std::move(items)}})
        .toJson();
}

struct OrderPages {
    size_t rows = 0;
    std::string first;
};

struct OrderScreens {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    const OrderPages* replies = nullptr;

    OrderScreens() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kBase);
        client->answer("commonOrder/orderList", [this](const pf::FormFields&) { return replies->first; });
    }
    size_t shownRows() const {
        auto list = driver.findAs<pf::TableView>("flightOrderTable");
        if (!list) return 0;
        size_t rows = 0;
        for (long s = 0; s < list->numberOfSections(); ++s) rows += size_t(list->numberOfRowsInSection(s));
        return rows;
    }
};

// The screen is opened; its first page of `rows` orders arrives and is shown.
struct FirstOrderPage {
    static OrderPages replies(size_t rows) { return {rows, ordersReply(rows)}; }
    static bool act(OrderScreens& screens, bench::Timing& timing) {
        timing.pause();
        auto orders = std::make_shared<PCMFlightOrderViewController>();
        bench::idleAsBetweenActions();
        timing.resume();
        screens.driver.window()->setRootViewController(std::make_shared<pf::NavigationController>(orders));
        screens.driver.pump(0);
        timing.pause();
        screens.client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        timing.resume();
        screens.driver.pump(0);
        timing.pause();
        const bool all = screens.shownRows() >= screens.replies->rows;
        screens.driver.window()->setRootViewController(std::make_shared<pf::ViewController>());
        screens.driver.pump(0);
        orders.reset();
        timing.resume();
        return all;
    }
};

const bool kOrdersRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/flight-orders-first-page", bench::timeAlone<OrderScreens, FirstOrderPage>)->Arg(15)->Arg(150)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/flight-orders-first-page-by-turns", bench::timeSizesByTurns<OrderScreens, FirstOrderPage, 15, 150, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("flight-orders-first-page-ms", "screen/flight-orders-first-page/15", TimeKind::Cpu);
    bench::counterFigure("flight-orders-first-page-10x", "screen/flight-orders-first-page-by-turns", "ratio", "x");
    bench::ratioFigure("flight-orders-first-page-10x-unpaired", "screen/flight-orders-first-page/150", "screen/flight-orders-first-page/15", TimeKind::Cpu);
    return true;
}();

}  // namespace

// The delivery address list opening ("收货地址"): the main thread's work from the push of the list
// to its addresses shown, with "deliveryAddress/list" answered from memory. The list is not paged,
// so the ten-times figure holds the work per address.
#include <benchmark/benchmark.h>

#include "base/Router.h"
#include "base/screens/CommonInfoScreens.h"
#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "common_info/CommonInfoRoutes.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"

namespace {

constexpr const char* kAddressReplayBase = "http://127.0.0.1:9/rest/";

// `count` addresses, the first the default one.
std::string addressesReply(size_t count) {
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) {
        rows.push(pf::Value::makeDict({{"id", "A" + std::to_string(i)},
                                       {"contractUser", "收件人" + std::to_string(i)},
                                       {"contractMobile", "13800138000"},
                                       {"area", "广东省广州市天河区"},
                                       {"detailedAddress", "体育西路" + std::to_string(i) + "号"},
                                       {"postcode", "510000"},
                                       {"is_default", i == 0 ? "1" : "0"}}));
    }
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", rows}}).toJson();
}

struct AddressLists {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    std::shared_ptr<pf::ViewController> root = std::make_shared<pf::ViewController>();
    const std::string* list = nullptr;

    AddressLists() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kAddressReplayBase);
        CommonInfoRoutes::registerRoutes();
        GlobalUtils::saveMemberInformation(pf::Value::makeDict({{"memberId", "M1"}, {"mobile", "13800138000"}}));
        GlobalUtils::readMemberInformation();
        client->answer("deliveryAddress/list", [this](const pf::FormFields&) { return *list; });
        driver.showScreen(root);
        driver.pump(0);
    }

    // Opens the list and lets the addresses arrive; true when `rows` addresses are shown.
    bool open(size_t rows, bench::Timing& timing) {
        timing.pause();
        client->hold();
        bench::idleAsBetweenActions();
        timing.resume();
        Router::push(*root, Routes::kAddressList, {}, false);
        timing.pause();
        client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        timing.resume();
        driver.pump(0);
        timing.pause();
        auto nav = root->navigationController();
        std::shared_ptr<pf::TableView> table;
        for (const auto& v : nav->topViewController()->view()->subviews()) {
            if (auto t = std::dynamic_pointer_cast<pf::TableView>(v)) table = t;
        }
        const bool shown = table && size_t(table->numberOfRowsInSection(0)) == rows;
        nav->popToRootViewController(false);
        driver.pump(0);
        timing.resume();
        return shown;
    }
};

void addressesAlone(benchmark::State& state) {
    AddressLists lists;
    const size_t rows = size_t(state.range(0));
    const std::string list = addressesReply(rows);
    lists.list = &list;
    bench::StateTiming timing(state);
    for (auto _ : state) {
        if (!lists.open(rows, timing)) {
            state.SkipWithError("the addresses are not shown");
            break;
        }
    }
}

void addressesByTurns(benchmark::State& state) {
    AddressLists lists;
    const size_t rows[2] = {100, 1000};
    const std::string replies[2] = {addressesReply(rows[0]), addressesReply(rows[1])};
    bench::timeByTurns(state, 4, [&](int which, bench::Timing& timing) {
        lists.list = &replies[which];
        return lists.open(rows[which], timing);
    });
}

const bool kAddressesRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/address-list", addressesAlone)->Arg(100)->Arg(1000)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/address-list-by-turns", addressesByTurns)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("address-list-100-ms", "screen/address-list/100", TimeKind::Cpu);
    bench::counterFigure("address-list-10x", "screen/address-list-by-turns", "ratio", "x");
    bench::ratioFigure("address-list-10x-unpaired", "screen/address-list/1000", "screen/address-list/100", TimeKind::Cpu);
    return true;
}();

}  // namespace

// The chat contact list opening ("我的聊天"): the main thread's work from the push of the list to
// its contacts shown, sorted newest first, with "chat/getContactList" answered from memory. The
// list is not paged, so the ten-times figure holds the work per contact.
#include <benchmark/benchmark.h>

#include "base/screens/MessagesScreens.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "messages/MessagesRoutes.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"

namespace {

constexpr const char* kContactsReplayBase = "http://127.0.0.1:9/rest/";

// `count` contacts, their last messages a minute apart in no order, every fifth a picture, every
// third with unread messages and faces.
std::string contactsReply(size_t count) {
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) {
        const size_t minute = (i * 7919) % (count * 3 + 1);
        const std::string time = pf::format("2026-01-%02zu %02zu:%02zu:00", 1 + minute / 1440 % 28, minute / 60 % 24, minute % 60);
        rows.push(pf::Value::makeDict({{"contactId", std::to_string(20000 + i)},
                                       {"name", "会员" + std::to_string(i)},
                                       {"headImgUrl", ""},
                                       {"lastMessage", i % 3 ? "明天见" : "明天九点酒店大堂见[微笑][大笑]"},
                                       {"lastImgUrl", i % 5 ? "" : "http://127.0.0.1:9/p.png"},
                                       {"lastMsgTime", time},
                                       {"newMsgAmount", int64_t(i % 3 ? 0 : 2)}}));
    }
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", rows}}).toJson();
}

struct ContactLists {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    std::shared_ptr<pf::ViewController> root = std::make_shared<pf::ViewController>();
    const std::string* list = nullptr;

    ContactLists() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kContactsReplayBase);
        MessagesRoutes::registerRoutes();
        GlobalUtils::saveMemberInformation(pf::Value::makeDict({{"memberId", "M1"}, {"mobile", "13800138000"}}));
        GlobalUtils::readMemberInformation();
        client->answer("chat/getContactList", [this](const pf::FormFields&) { return *list; });
        driver.showScreen(root);
        driver.pump(0);
    }

    // Opens the contacts and lets the list arrive; true when `rows` contacts are shown.
    bool open(size_t rows, bench::Timing& timing) {
        timing.pause();
        client->hold();
        bench::idleAsBetweenActions();
        timing.resume();
        Router::push(*root, Routes::kNoticesAndContacts, {.isNotification = false, .titleName = "我的聊天"}, false);
        timing.pause();
        client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        timing.resume();
        driver.pump(0);
        timing.pause();
        auto nav = root->navigationController();
        auto lists = nav->topViewController();
        std::shared_ptr<pf::TableView> table;
        for (const auto& v : lists->view()->subviews()) {
            if (auto t = std::dynamic_pointer_cast<pf::TableView>(v)) table = t;
        }
        const bool shown = table && size_t(table->numberOfRowsInSection(0)) == rows;
        nav->popToRootViewController(false);
        driver.pump(0);
        timing.resume();
        return shown;
    }
};

void contactsAlone(benchmark::State& state) {
    ContactLists lists;
    const size_t rows = size_t(state.range(0));
    const std::string list = contactsReply(rows);
    lists.list = &list;
    bench::StateTiming timing(state);
    for (auto _ : state) {
        if (!lists.open(rows, timing)) {
            state.SkipWithError("the contacts are not shown");
            break;
        }
    }
}

void contactsByTurns(benchmark::State& state) {
    ContactLists lists;
    const size_t rows[2] = {100, 1000};
    const std::string replies[2] = {contactsReply(rows[0]), contactsReply(rows[1])};
    bench::timeByTurns(state, 4, [&](int which, bench::Timing& timing) {
        lists.list = &replies[which];
        return lists.open(rows[which], timing);
    });
}

const bool kContactsRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/contact-list", contactsAlone)->Arg(100)->Arg(1000)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/contact-list-by-turns", contactsByTurns)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("contact-list-100-ms", "screen/contact-list/100", TimeKind::Cpu);
    bench::counterFigure("contact-list-10x", "screen/contact-list-by-turns", "ratio", "x");
    bench::ratioFigure("contact-list-10x-unpaired", "screen/contact-list/1000", "screen/contact-list/100", TimeKind::Cpu);
    return true;
}();

}  // namespace

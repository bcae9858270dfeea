// The lottery lists as a person waits on them: the treasure hall opening and its first page of
// draws arriving (count draws, time draws and time-and-count draws counting down, the winners
// ticker), the member's records opening on "进行中" with their first page, a count draw's detail
// opening with the first page of its participation history, and the member's lucky numbers of a
// draw opening with their first page, with the main thread's CPU time from the screen shown to its list laid out, on the virtual clock, replies
// answered from memory (ReplayHttpClient). Each is also taken with ten times the rows, by turns
// with the first size (ByTurns.h).
#include <benchmark/benchmark.h>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "lottery/LotteryDrawDetailsController.h"
#include "lottery/LotteryDrawViewController.h"
#include "lottery/LotteryDrawWriteViewController.h"
#include "lottery/LotteryOtherPersonViewController.h"
#include "lottery/LotteryHistoryModel.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"

namespace {

constexpr const char* kLotteryBase = "http://127.0.0.1:9/rest/";

// `count` draws of the three treasure kinds, as a hall or a records page sends them.
std::string drawsReply(size_t count) {
    static const char* kinds[] = {"0", "1", "2"};
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) {
        rows.push(pf::Value::makeDict({{"id", "G" + std::to_string(1000 + i)},
                                       {"type", kinds[i % 3]},
                                       {"gameName", i % 3 == 2 ? "【天天开 到点开】 双人温泉套票" : "一元夺宝 智能运动手表"},
                                       {"serverTime", "2026-12-15 10:00:00"},
                                       {"beginDate", "2026-12-14 10:00:00"},
                                       {"endDate", "2026-12-16 10:00:00"},
                                       {"integral", "20000"},
                                       {"gatherIntegral", "12000"},
                                       {"gameTotalPersonCout", "200"},
                                       {"gameSurplusPersonCout", "80"},
                                       {"participationNumber", "120"},
                                       {"myParticipationNumber", "3"},
                                       {"product", pf::Value::makeDict({{"goodsPhoto", "banner_games_2"}})}}));
    }
    pf::Value data = pf::Value::makeDict({{"root", std::move(rows)}});
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", std::move(data)}})
        .toJson();
}

std::string winnersReply() {
    pf::Value rows = pf::Value::makeArray();
    for (const char* name : {"李四", "王五", "赵六"}) {
        rows.push(pf::Value::makeDict({{"gameId", "G1003"}, {"type", "0"}, {"name", name}, {"createDate", "2026-12-01"},
                                       {"gameName", "旅行拉杆箱"}}));
    }
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", std::move(rows)}})
        .toJson();
}

struct LotteryPages {
    size_t rows = 0;
    std::string first;
};

struct LotteryScreens {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    const LotteryPages* replies = nullptr;
    std::string winners = winnersReply();

    LotteryScreens() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kLotteryBase);
        client->answer("stob/searchGameProduct", [this](const pf::FormFields&) { return replies->first; });
        client->answer("stob/searchPartakeGameProduct", [this](const pf::FormFields&) { return replies->first; });
        client->answer("stob/searchGameWinningRolling", [this](const pf::FormFields&) { return winners; });
    }
    size_t shown(const char* list) const {
        auto table = driver.findAs<pf::TableView>(list);
        return table ? size_t(table->numberOfSections()) : 0;
    }
};

// A screen is shown; the replies to `rounds` rounds of its requests arrive (the second round: what
// a first reply asks for) and its first page is shown whole.
template <class Screens, class Screen, int rounds = 1>
struct FirstPageShown {
    static auto replies(size_t rows) { return Screen::replies(rows); }
    static bool act(Screens& screens, bench::Timing& timing) {
        timing.pause();
        auto nav = std::make_shared<pf::NavigationController>(std::make_shared<pf::ViewController>());
        screens.driver.window()->setRootViewController(nav);
        screens.driver.pump(0);
        bench::idleAsBetweenActions();
        timing.resume();
        nav->pushViewController(Screen::make(), false);
        screens.driver.pump(0);
        for (int round = 0; round < rounds; ++round) {
            timing.pause();
            screens.client->waitUntilAnswered();
            bench::idleAsBetweenActions();
            timing.resume();
            screens.driver.pump(0);
        }
        timing.pause();
        const bool all = Screen::showsAll(screens, screens.replies->rows);
        screens.driver.window()->setRootViewController(std::make_shared<pf::ViewController>());
        screens.driver.pump(0);
        nav.reset();
        timing.resume();
        return all;
    }
};

constexpr char kHallList[] = "lotteryTableView";
constexpr char kRecordsList[] = "lotteryRecordsTable";

struct Hall {
    static LotteryPages replies(size_t rows) { return {rows, drawsReply(rows)}; }
    static std::shared_ptr<pf::ViewController> make() { return std::make_shared<LotteryDrawViewController>(); }
    static bool showsAll(const LotteryScreens& screens, size_t rows) { return screens.shown(kHallList) == rows; }
};
struct Records {
    static LotteryPages replies(size_t rows) { return {rows, drawsReply(rows)}; }
    static std::shared_ptr<pf::ViewController> make() {
        auto member = std::make_shared<LotteryHistoryModel>();
        member->memberId = "M9";
        auto records = std::make_shared<LotteryOtherPersonViewController>();
        records->setModel(member);
        return records;
    }
    static bool showsAll(const LotteryScreens& screens, size_t rows) { return screens.shown(kRecordsList) == rows; }
};
using HallPage = FirstPageShown<LotteryScreens, Hall>;
using RecordsPage = FirstPageShown<LotteryScreens, Records>;

// A count draw's detail: the draw, the points, the delivery state, an empty honour roll and `count`
// participation entries of one day as the history's first page.
std::string reply(pf::Value data) {
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", std::move(data)}})
        .toJson();
}

std::string historyReply(size_t count) {
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) {
        rows.push(pf::Value::makeDict({{"name", i % 4 == 0 ? "" : "会员" + std::to_string(i)},
                                       {"mobile", "139" + std::to_string(10000000 + i)},
                                       {"ipAddress", "上海"},
                                       {"headportrait", ""},
                                       {"inputNumber", std::to_string(1 + i % 9)},
                                       {"createDate", "2026-12-15 09:" + std::to_string(10 + i % 50) + ":00"},
                                       {"memberId", "M" + std::to_string(i)}}));
    }
    return reply(pf::Value::makeDict({{"root", std::move(rows)}}));
}

std::string numbersReply(size_t count) {
    pf::Value numbers = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) numbers.push(std::to_string(10000001 + i));
    return reply(pf::Value::makeDict({{"root", std::move(numbers)}}));
}

struct DrawPages {
    size_t rows = 0;
    std::string page;
};

struct DrawScreens {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    const DrawPages* replies = nullptr;
    std::string draw = reply(pf::Value::parseJson(R"({
        "id":"G7","gameName":"智能手表","status":1,"type":"0",
        "serverTime":"2026-12-15 08:00:00","beginDate":"2026-12-14 08:00:00","endDate":"2026-12-20 20:30:00",
        "integral":"1000","gatherIntegral":"400","onceIntegral":"10",
        "gameTotalPersonCout":"100","gameSurplusPersonCout":"60","participationNumber":"40","personNum":"12",
        "tokenCode":"T1","instructions":"满员后揭晓","product":{"id":"P9","goodsName":"手表"}})")
                             .value_or(pf::Value()));

    DrawScreens() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kLotteryBase);
        AppSettings::shared().setPointsBase(kLotteryBase);
        GlobalUtils::saveMemberInformation(pf::Value::makeDict({{"memberId", "M1"}, {"mobile", "13800138000"}}));
        GlobalUtils::readMemberInformation();
        client->answer("stob/searchGameDetail", [this](const pf::FormFields&) { return draw; });
        client->answer("score/queryScore", [](const pf::FormFields&) { return reply(pf::Value::makeDict({{"usable_score", "1000"}})); });
        client->answer("stob/getMemberScore", [](const pf::FormFields&) { return reply(pf::Value(std::string("1"))); });
        client->answer("stob/searchGameStobDetailsChampion", [](const pf::FormFields&) { return reply(pf::Value::makeArray()); });
        client->answer("stob/searchGameStobDetailsList", [this](const pf::FormFields&) { return replies->page; });
        client->answer("stob/searchGameLotteryNo", [this](const pf::FormFields&) { return replies->page; });
    }
    // The height of row `row` of section `section` of the list `list` (0 when it is not shown).
    double rowHeight(const char* list, long section, long row) const {
        auto table = driver.findAs<pf::TableView>(list);
        return table ? table->rectForRowAtIndexPath({section, row}).height() : 0;
    }
};

struct History {
    static DrawPages replies(size_t rows) { return {rows, historyReply(rows)}; }
    static std::shared_ptr<pf::ViewController> make() {
        auto detail = std::make_shared<LotteryDrawDetailsController>();
        detail->setGameId("G7");
        detail->setStatus(1);
        return detail;
    }
    // Every entry under its day's header: entries × 60 + one day × 40.
    static bool showsAll(const DrawScreens& screens, size_t rows) {
        return screens.rowHeight("detailTableView", 1, 0) == double(rows) * 60 + 40;
    }
};
struct Numbers {
    static DrawPages replies(size_t rows) { return {rows, numbersReply(rows)}; }
    static std::shared_ptr<pf::ViewController> make() {
        auto numbers = std::make_shared<LotteryDrawWriteViewController>();
        numbers->setProductId("G7");
        numbers->setThegametype(0);
        numbers->setIsResult(true);
        return numbers;
    }
    // Five numbers a row on the 375-point screen, 40 points a row and 20 more.
    static bool showsAll(const DrawScreens& screens, size_t rows) {
        return screens.rowHeight("writeTableView", 0, 1) == double((rows + 4) / 5) * 40 + 20;
    }
};
// The history may be asked for once the draw has arrived: two rounds.
using HistoryPage = FirstPageShown<DrawScreens, History, 2>;
using NumbersPage = FirstPageShown<DrawScreens, Numbers>;

const bool kLotteryRegistered = [] {
    bench::registerListFigures<LotteryScreens, HallPage, 10, 100>("lottery-hall-first-page");
    bench::registerListFigures<LotteryScreens, RecordsPage, 10, 100>("lottery-records-first-page");
    bench::registerListFigures<DrawScreens, HistoryPage, 10, 100>("lottery-history-first-page");
    bench::registerListFigures<DrawScreens, NumbersPage, 10, 100>("lottery-numbers-first-page");
    return true;
}();

}  // namespace

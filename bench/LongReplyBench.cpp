// Long replies: what one reply near the reply budget (8 MB) costs a list built from it. Each list is
// opened in a run of the suite's program of its own (`qv_bench --long-reply <list> <rows>`, see
// RowsPeak.h) with one reply of `rows` elements, as the service sends them, answered from memory
// (ReplayHttpClient: made and decoded on its worker, as the client does on its I/O thread). The
// run prints the reply's bytes, the peak resident size beyond what the program held before the
// screen opened (VmHWM, reset through /proc/self/clear_refs) and the wall time from the screen
// pushed to its rows shown. Each list is run twice, with the long reply and with a reply of ten
// elements: what the long reply costs is the difference of the two peaks, and its multiple that
// difference over the difference of the replies' bytes.
//
// One list is also fed the barest elements a list holds ("{}"), to hold the records' budget.
//
// The winners ticker's figure is its own: the treasure hall opened with a winners reply of
// 250,000 short rows (6,638,934 bytes), the peak beyond the program before the hall opened (the
// text of the reply, its reading, the rows kept and the hall itself), and the ticker then stepped
// through a few lines.
//
// The same ticker end to end: the program itself (`qorvane`, from a fresh home) against a service
// on this machine that answers every path with the demo service's fixture and the hall's winners
// with those 250,000 rows, the hall opened as a person opens it (bench/scripts/ticker.qvs); the
// whole program's peak resident size with them, and with ten winners. The service is this process:
// its memory is not the program's.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "bench/Programs.h"
#include "bench/ReplayHttpClient.h"
#include "bench/RowsPeak.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "core/GlobalUtils+Member.h"
#include "friends/PersonCenterFriendListViewController.h"
#include "hotel/orders/HotelOrderListViewController.h"
#include "lottery/LotteryDrawViewController.h"
#include "lottery/LotteryHistoryModel.h"
#include "lottery/LotteryOtherPersonViewController.h"
#include "lottery/QKMessageAdEScrollerView.h"
#include "orders/PCMFlightOrderViewController.h"
#include "orders/PCMOrderListWaitPayViewController.h"
#include "personal/ZQPersonCenterViewController.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"
#include "points/ScoreRecordlViewController.h"
#include "points/ZQCoponViewController.h"
#include "points/ZqvMedalViewController.h"
#include "redenvelope/MyRedEnvelopeListViewController.h"
#include "support/FakeService.h"
#include "support/TestPaths.h"
#include "wallet/PCMFeedbackListViewController.h"

namespace {

constexpr const char* kLongReplyBase = "http://127.0.0.1:9/rest/";
constexpr size_t kShortRows = 10;

// `count` elements of `element` (its "#" replaced by the element's number), as `data` between
// `before` and `after`, in an accepted reply.
std::string replyOf(const std::string& element, size_t count, const std::string& before = "",
                    const std::string& after = "") {
    std::string text = R"({"result":{"code":"1000","msg":""},"data":)" + before + "[";
    for (size_t i = 0; i < count; ++i) {
        if (i) text += ',';
        const std::string number = std::to_string(i);
        for (char c : element) {
            if (c == '#') text += number;
            else text += c;
        }
    }
    return text + "]" + after + "}";
}

// A list: the path its long reply answers, the reply of `rows` elements, the other replies its
// screen asks for, the screen, and whether it shows the rows.
struct LongList {
    const char* name;
    size_t rows;  // the long reply's elements; 0: as many as come near the budget
    const char* path;
    std::function<std::string(size_t rows)> reply;
    std::map<std::string, std::string> others;
    std::function<std::shared_ptr<pf::ViewController>()> screen;
    std::function<bool(const pf::ScreenDriver&, size_t rows)> shown;
    // What a member does on the screen to see the list (nothing: it shows at once).
    std::function<void(pf::ScreenDriver&)> then = {};
};

size_t tableRows(const pf::ScreenDriver& driver, const char* id, long fromSection = 0) {
    auto table = driver.findAs<pf::TableView>(id);
    if (!table) return 0;
    size_t rows = 0;
    for (long s = fromSection; s < table->numberOfSections(); ++s) rows += size_t(table->numberOfRowsInSection(s));
    return rows;
}

size_t tableSections(const pf::ScreenDriver& driver, const char* id) {
    auto table = driver.findAs<pf::TableView>(id);
    return table ? size_t(table->numberOfSections()) : 0;
}

const std::string kDrawElement =
    R"({"id":"G#","type":"0","gameName":"一元夺宝 智能运动手表","serverTime":"2026-12-15 10:00:00",)"
    R"("beginDate":"2026-12-14 10:00:00","endDate":"2026-12-16 10:00:00","integral":"20000","gatherIntegral":"12000",)"
    R"("gameTotalPersonCout":"200","gameSurplusPersonCout":"80","participationNumber":"120","myParticipationNumber":"3",)"
    R"("product":{"goodsPhoto":"banner_games_2"}})";
const std::string kOneDraw = replyOf(kDrawElement, 1, R"({"root":)", "}");
const std::string kNoRows = R"({"result":{"code":"1000","msg":""},"data":[]})";

const std::string kFlightOrder =
    R"({"orderNum":"F#","orderType":"1","orderStatus":"1","createDate":"2026-01-20 10:00:00","productName":"机票订单",)"
    R"("flightorder":{"orderNum":"F#","orderStatus":"1","orderTime":"2026-01-20 10:00:00","totalAmount":"2500",)"
    R"("waitPayAmount":"2500","adultNum":"2","totalPerson":"2","flightSegments":[{"flightNo":"CA1501","classCode":"Y",)"
    R"("disparture":"PEK","arrival":"SHA","dispartureCityCode":"北京","arrivalCityCode":"上海","depTerm":"T3",)"
    R"("arrTerm":"T2","departureDate":"2026-02-01 08:30:00","arrivalDate":"2026-02-01 10:45:00"}],)"
    R"("flightPassengers":[{"passengerName":"张一","certType":"1","certNo":"110101199001011234","passagerType":"ADULT",)"
    R"("isInsure":"1","flightCabin":{"tktPrice":"1200","airportTax":"50"}}]}})";
const std::string kHotelOrder =
    R"J({"orderNum":"H#","orderType":"2","orderStatus":"1","createDate":"2026-01-09 12:00:00",)J"
    R"J("productName":"澜帆酒店(外滩店)","totalAmount":"599","payAmount":"599","hotelbean":{"hotelName":"澜帆酒店(外滩店)",)J"
    R"J("chainName":"澜帆酒店","roomName":"大床房","numofRooms":"1","startDate":"2026-03-06","endDate":"2026-03-08",)J"
    R"J("totalAmount":"599","points":"1000","pointsDeduction":"2","couponAmount":"10","getScore":"59",)J"
    R"J("contactMobile":"13900002222","hotelCode":"H1"}})J";

std::shared_ptr<pf::ViewController> lotteryRecords() {
    auto member = std::make_shared<LotteryHistoryModel>();
    member->memberId = "M9";
    auto records = std::make_shared<LotteryOtherPersonViewController>();
    records->setModel(member);
    return records;
}

std::shared_ptr<pf::ViewController> ownHomePage() {
    auto page = std::make_shared<ZQPersonCenterViewController>();
    page->isSelfHomePage = true;
    page->isFromPCM = true;
    return page;
}

// The winners ticker's reply: `rows` short rows.
constexpr size_t kTickerRows = 250000;
std::string tickerReply(size_t rows) { return replyOf(R"({"name":"#","type":0})", rows); }

const std::vector<LongList>& lists() {
    static const std::vector<LongList> all = {
        {"ticker", kTickerRows, "stob/searchGameWinningRolling", tickerReply,
         {{"stob/searchGameProduct", kOneDraw}},
         [] { return std::make_shared<LotteryDrawViewController>(); },
         [](const pf::ScreenDriver& d, size_t) { return d.sees("恭喜0抽中了"); }},
        {"lottery-hall", 0, "stob/searchGameProduct",
         [](size_t rows) { return replyOf(kDrawElement, rows, R"({"root":)", "}"); },
         {{"stob/searchGameWinningRolling", kNoRows}},
         [] { return std::make_shared<LotteryDrawViewController>(); },
         [](const pf::ScreenDriver& d, size_t rows) { return tableSections(d, "lotteryTableView") == rows; }},
        // The barest draws ("{}", two and a half million of them): their records would take
        // hundreds of times the reply; the records' budget refuses it and the hall shows its
        // error page.
        {"lottery-hall-bare", 0, "stob/searchGameProduct",
         [](size_t rows) { return replyOf("{}", rows, R"({"root":)", "}"); },
         {{"stob/searchGameWinningRolling", kNoRows}},
         [] { return std::make_shared<LotteryDrawViewController>(); },
         [](const pf::ScreenDriver& d, size_t rows) {
             return rows <= kShortRows ? tableSections(d, "lotteryTableView") == rows : d.sees("重新加载");
         }},
        {"lottery-records", 0, "stob/searchPartakeGameProduct",
         [](size_t rows) { return replyOf(kDrawElement, rows, R"({"root":)", "}"); },
         {},
         lotteryRecords,
         [](const pf::ScreenDriver& d, size_t rows) { return tableSections(d, "lotteryRecordsTable") == rows; }},
        {"red-envelopes", 0, "wechatRedPacket/RedPacketRecord",
         [](size_t rows) {
             return replyOf(R"({"redpt_number":"R#","type":"1","redpt_type":"0","redpt_amount":"1500","redpt_count":"5",)"
                            R"("remaining_count":"2","creation_time":"2026-01-14 20:10:00","remark":"恭喜发财，大吉大利！"})",
                            rows, R"({"redpacketlist":{"root":)", R"(,"totalPages":"3"},"totalRedPckAmount":"123500","totalCount":"30"})");
         },
         {},
         [] { return std::make_shared<MySendedRedEnvelopeViewController>(); },
         [](const pf::ScreenDriver& d, size_t rows) { return tableRows(d, "redEnvelopeList") == rows; }},
        {"flight-orders", 0, "commonOrder/orderList",
         [](size_t rows) { return replyOf(kFlightOrder, rows); },
         {},
         [] { return std::make_shared<PCMFlightOrderViewController>(); },
         [](const pf::ScreenDriver& d, size_t rows) { return tableRows(d, "flightOrderTable") == rows; }},
        {"hotel-orders", 0, "commonOrder/orderList",
         [](size_t rows) { return replyOf(kHotelOrder, rows); },
         {},
         [] { return std::make_shared<HotelOrderListViewController>(); },
         [](const pf::ScreenDriver& d, size_t rows) { return tableRows(d, "hotelOrderTable") == rows; }},
        {"orders-to-pay", 0, "commonOrder/orderList",
         // Flight and hotel orders by turns.
         [](size_t rows) { return replyOf(kFlightOrder + "," + kHotelOrder, rows); },
         {},
         [] {
             auto list = std::make_shared<PCMOrderListWaitPayViewController>();
             list->setOrderStatus("1");
             return list;
         },
         [](const pf::ScreenDriver& d, size_t) { return d.sees("更多待支付酒店订单"); }},
        {"fans", 0, "fans/searchFans",
         [](size_t rows) {
             return replyOf(R"({"focusId":"#","memberId":"M1","focusMemberId":"3#","userName":"会员#","headportrait":"",)"
                            R"("sex":"1","mrgrade":"1003","focusState":"1"})",
                            rows);
         },
         {},
         [] { return std::make_shared<PersonCenterFriendListViewController>(); },
         [](const pf::ScreenDriver& d, size_t rows) {
             return tableRows(d, PersonCenterFriendListViewController::kFansListId) == rows;
         }},
        {"points-records", 0, "score/querymemList",
         [](size_t rows) {
             // Each movement on a day of its own: a section each.
             return replyOf(R"({"order_number":"PT#","product_name":"机票订单 北京-上海 第#笔","use_type":"1",)"
                            R"("expense_time":"#-01-15 10:00:00","score_amount":1#,"product_type":"0"})",
                            rows, R"({"root":)", "}");
         },
         {},
         [] { return std::make_shared<ScoreRecordlViewController>(); },
         [](const pf::ScreenDriver& d, size_t rows) { return tableRows(d, ScoreRecordlViewController::kListId) == rows; }},
        {"vouchers", 0, "coupon/list.json",
         [](size_t rows) {
             return replyOf(R"({"stringCode":"C#","isuse":"2","ezyCouponRuleCanalEntity":{"id":7,)"
                            R"("endeffectTime":"2026-06-30 23:59:59","ezyCoupon":{"discount":50.5,"moneyHightline":300,)"
                            R"("useType":"1","couponType":"1","ticketMainTitle":"代金券#"}}})",
                            rows, R"({"root":)", R"(,"total":1})");
         },
         {},
         [] { return std::make_shared<ZQCoponViewController>(); },
         [](const pf::ScreenDriver& d, size_t rows) { return tableRows(d, ZQCoponViewController::kListId, 1) == rows; }},
        {"medals", 0, "medal/getAllMedals",
         [](size_t rows) { return replyOf(R"({"taskId":1,"name":"途途精灵","adminId":"A#","medalUrl":"http://h/m#.png"})", rows); },
         {{"medal/listUserMedals", kNoRows}},
         [] { return std::make_shared<ZqvMedalViewController>(); },
         [](const pf::ScreenDriver& d, size_t) { return d.sees("途途精灵"); }},
        {"feedback", 0, "common/searchFeedback",
         [](size_t rows) {
             return replyOf(R"({"id":"#","memberId":"10001","userName":"体验会员","createDate":"2026-01-14 09:12:30",)"
                            R"("descp":"第#条：酒店预订页面能否增加按评分排序？希望筛选条件也能记住上次的选择。",)"
                            R"("remark":"感谢建议，评分排序已在新版本中上线。","processingStatus":"1"})",
                            rows, R"({"root":)", "}");
         },
         {},
         [] { return std::make_shared<PCMFeedbackListViewController>(); },
         [](const pf::ScreenDriver& d, size_t rows) { return tableSections(d, "feedbackList") == rows; },
         [](pf::ScreenDriver& d) { d.tap("我的反馈"); }},
        {"member-home", 0, "snsindex/getIndexDetail",
         [](size_t rows) {
             // The profile with a long photo wall.
             return replyOf(R"({"photoUrl":"http://h/p#.jpg","photoId":"P#"})", rows,
                            R"({"name":"体验会员","level":"1003","medalCount":"2","medalList":[{"taskId":2,"name":"手机明星"}],"photoList":)",
                            "}");
         },
         {},
         ownHomePage,
         [](const pf::ScreenDriver& d, size_t) { return d.sees("体验会员"); }},
    };
    return all;
}

// Near the budget: the reply's elements up to 7.5 MB.
constexpr size_t kNearTheBudget = size_t(15) << 19;

size_t longRows(const LongList& list) {
    if (list.rows) return list.rows;
    // The elements grow with their numbers: from a first guess, down to the size asked.
    const size_t one = list.reply(1).size();
    size_t rows = (kNearTheBudget - one) / (list.reply(2).size() - one) + 1;
    for (size_t bytes = list.reply(rows).size(); bytes > kNearTheBudget; bytes = list.reply(rows).size()) {
        rows = rows * kNearTheBudget / bytes;
    }
    return rows;
}

const LongList* listNamed(const std::string& name) {
    for (const auto& list : lists()) {
        if (name == list.name) return &list;
    }
    return nullptr;
}

// A run of this program on its own: `list` opened with a reply of `rows` elements.
struct Run {
    long replyBytes = 0, peakKb = -1, hwmKb = -1;
    double ms = -1;
};

bool runLongReplyAlone(const std::string& list, size_t rows, Run& run) {
    const bool ran = bench::runOnItsOwn(bench::kLongReplyArgument, list, rows, [&run](const std::string& name, double value) {
        if (name == "reply_bytes") run.replyBytes = long(value);
        else if (name == "peak_kb") run.peakKb = long(value);
        else if (name == "hwm_kb") run.hwmKb = long(value);
        else if (name == "ms") run.ms = value;
    });
    return ran && run.peakKb >= 0;
}

// The counters of a list: the peak beyond the program's own with the long reply (MB), what the
// long reply costs beyond a short one as a multiple of its bytes, and the time to its rows (ms).
void longReply(benchmark::State& state, const LongList& list) {
    Run few, many;
    for (auto _ : state) {
        if (!runLongReplyAlone(list.name, kShortRows, few) || !runLongReplyAlone(list.name, longRows(list), many)) {
            state.SkipWithError("the list did not show its rows");
            break;
        }
    }
    const std::string name = list.name;
    state.counters[name + "_mb"] = double(many.peakKb) / 1024;
    state.counters[name + "_reply_mb"] = double(many.replyBytes) / 1048576;
    state.counters[name + "_multiple"] =
        double(many.peakKb - few.peakKb) * 1024 / double(std::max(1L, many.replyBytes - few.replyBytes));
    state.counters[name + "_ms"] = many.ms;
}

// The program itself with the hall's winners `winners` rows: its whole peak (MB), and whether the
// screen showed a winner's line.
struct ProgramPeak {
    double mb = -1;
    bool shown = false;
};

ProgramPeak tickerInTheProgram(size_t winners) {
    namespace fs = std::filesystem;
    const auto strays = harness::FakeService::setStrayReporter([](const std::source_location&, const std::string&) {});
    ProgramPeak peak;
    {
        harness::FakeService service;
        const fs::path fixtures = fs::path(BuildPaths::resourcesDir()) / "demo";
        for (const auto& entry : fs::recursive_directory_iterator(fixtures)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            service.replyRaw(fs::relative(entry.path(), fixtures).replace_extension().string(), 200,
                             std::string(std::istreambuf_iterator<char>(in), {}));
        }
        service.replyRaw("stob/searchGameWinningRolling", 200, tickerReply(winners));
        const std::string home = bench::freshHome("ticker"), shown = home + ".screen", base = service.baseUrl();
        bench::ProcessRun run;
        peak.mb = bench::peakOfRun({TestPaths::programPath(), "--home", home, "--service", base, "--points-service", base,
                                    "--open-service", base, "--script", bench::benchScript("ticker.qvs")},
                                   run, shown);
        std::ifstream in(shown);
        const std::string screen(std::istreambuf_iterator<char>(in), {});
        peak.shown = run.status == 0 && std::regex_search(screen, std::regex("\"恭喜[0-9]+抽中了\""));
        fs::remove_all(home);
        fs::remove(shown);
    }
    harness::FakeService::setStrayReporter(strays);
    return peak;
}

// The counters of the ticker in the program: its peak with the long reply and with ten winners,
// and the difference (MB).
void tickerProgram(benchmark::State& state) {
    ProgramPeak few, many;
    for (auto _ : state) {
        few = tickerInTheProgram(kShortRows);
        many = tickerInTheProgram(kTickerRows);
        if (!few.shown || !many.shown || few.mb < 0 || many.mb < 0) {
            state.SkipWithError("the program did not show the hall's winners");
            break;
        }
    }
    state.counters["peak_mb"] = many.mb;
    state.counters["short_peak_mb"] = few.mb;
    state.counters["beyond_mb"] = many.mb - few.mb;
}

const bool kLongRepliesRegistered = [] {
    for (const auto& list : lists()) {
        const std::string name = list.name, bench = "memory/long-reply-" + name;
        benchmark::RegisterBenchmark(bench.c_str(), [&list](benchmark::State& s) { longReply(s, list); })
            ->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
        bench::counterFigure("long-reply-" + name + "-mb", bench, name + "_mb", "MB");
        bench::counterFigure("long-reply-" + name + "-reply-mb", bench, name + "_reply_mb", "MB");
        bench::counterFigure("long-reply-" + name + "-multiple", bench, name + "_multiple", "x");
        bench::counterFigure("long-reply-" + name + "-ms", bench, name + "_ms", "ms");
    }
    benchmark::RegisterBenchmark("memory/ticker-program", tickerProgram)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
    bench::counterFigure("ticker-program-peak-mb", "memory/ticker-program", "peak_mb", "MB");
    bench::counterFigure("ticker-program-short-peak-mb", "memory/ticker-program", "short_peak_mb", "MB");
    bench::counterFigure("ticker-program-beyond-mb", "memory/ticker-program", "beyond_mb", "MB");
    return true;
}();

}  // namespace

namespace bench {

int runLongReply(const std::string& name, size_t rows) {
    const LongList* list = listNamed(name);
    if (!list) return 2;
    if (rows == 0) rows = longRows(*list);
    pf::ScreenDriver driver;
    auto client = std::make_shared<bench::ReplayHttpClient>();
    pf::HttpClient::setShared(client);
    AppSettings::shared().setMainBase(kLongReplyBase);
    AppSettings::shared().setPointsBase(kLongReplyBase);
    AppSettings::shared().setOpenBase(kLongReplyBase);
    GlobalUtils::saveMemberInformation(pf::Value::makeDict({{"memberId", "M1"}, {"mobile", "13800138000"}}));
    GlobalUtils::readMemberInformation();
    // The reply is made before the peak starts; the client's copy of it is counted.
    const std::string reply = list->reply(rows);
    client->answer(list->path, [&reply](const pf::FormFields&) { return reply; });
    for (const auto& [path, other] : list->others) {
        client->answer(path, [text = other](const pf::FormFields&) { return text; });
    }
    auto nav = std::make_shared<pf::NavigationController>(std::make_shared<pf::ViewController>());
    driver.showScreen(nav, false);
    driver.pump(0);
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long base = statusKilobytes("VmRSS:");

    const auto start = std::chrono::steady_clock::now();
    nav->pushViewController(list->screen(), false);
    driver.pump(0);
    if (list->then) {
        list->then(driver);
        driver.pump(0);
    }
    bool shown = list->shown(driver, rows);
    while (!shown && std::chrono::steady_clock::now() - start < std::chrono::minutes(2)) {
        driver.pump(0);
        shown = list->shown(driver, rows);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // A few more turns: the ticker steps three lines, the lists lay out again.
    for (int i = 0; i < 3; ++i) driver.pump(QKMessageAdEScrollerView::kStepInterval);
    const long hwm = statusKilobytes("VmHWM:");
    std::printf("reply_bytes %zu\npeak_kb %ld\nhwm_kb %ld\nms %.1f\n", reply.size(), hwm - base, hwm, ms);
    return shown ? 0 : 1;
}

}  // namespace bench

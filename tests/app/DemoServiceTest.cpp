// The embedded demo service, reached through the real service client over HTTP.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <unistd.h>

#include "core/BuildPaths.h"
#include "app/DemoService.h"
#include "app/demo/DemoReplies.h"
#include "app/demo/DemoSession.h"
#include "DemoLogin.h"
#include "core/AppSettings.h"
#include "account/PCMNWE+Account.h"
#include "core/orders/FlightUnBookInfoModel.h"
#include "orders/PCMNWE+AfterSale.h"
#include "orders/PassengerFacts.h"
#include "core/orders/PCMNWE+Orders.h"
#include "core/orders/PCMOrderListModel.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Value.h"
#include "platform/net/HttpClient.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Sandbox.h"
#include "support/FileFaults.h"
#include "support/ReplyRecorder.h"

using pf::Value;

namespace {

namespace fs = std::filesystem;

const std::string kDemoDir = std::string(BuildPaths::resourcesDir()) + "/demo";

using harness::Outcome;
using harness::recordInto;
using harness::madeOrders;

Value readJson(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return Value::parseJson(text.str()).value_or(Value());
}

class DemoServiceTest : public ::testing::Test {
protected:
    pf::ScreenDriver driver;  // first: it resets the process and makes the sandbox
    DemoService service{kDemoDir};

    void SetUp() override {
        ASSERT_FALSE(service.start().empty());
        service.applyTo(AppSettings::shared());
        harness::beginDemoSession(service);
    }


    Outcome post(const std::string& url, const Value& fields = Value::makeDict()) {
        auto out = std::make_shared<Outcome>();
        ZqvNetAPIClient::postRequestWithUrl(url, fields, recordInto(out));
        driver.pump(1);
        return *out;
    }

    Outcome login(std::optional<std::string> mobile, std::optional<std::string> pwd, std::optional<std::string> type,
                  std::optional<std::string> code) {
        auto out = std::make_shared<Outcome>();
        PCMNWE::login(mobile, pwd, type, code, recordInto(out));
        driver.pump(1);
        return *out;
    }
};

TEST_F(DemoServiceTest, PointsEveryBaseAtOneLoopbackAddress) {
    const std::string base = service.baseUrl();
    EXPECT_TRUE(std::regex_match(base, std::regex(R"(http://127\.0\.0\.1:[1-9][0-9]*/[^/]{32}/rest/)"))) << base;
    auto& settings = AppSettings::shared();
    EXPECT_EQ(settings.mainBase(), base);
    EXPECT_EQ(settings.pointsBase(), base);
    EXPECT_EQ(settings.openBase(), base);
    EXPECT_EQ(settings.mainHost(), base.substr(0, base.size() - 5));
    EXPECT_TRUE(AppSettings::isPermittedAddress(base));
}

// The service answers only the program that started it: every address begins with a key made
// at each start, which the program has in its bases. Another process on the machine, which can
// reach the port but not the key, gets nothing read or done, pictures and payment pages included.
TEST_F(DemoServiceTest, ARequestWithoutTheServicesKeyIsRefused) {
    const std::string base = service.baseUrl();
    const std::string host = base.substr(0, base.find('/', std::string("http://").size()) + 1);
    const std::string key = base.substr(host.size(), 32);
    DemoService other{kDemoDir};
    ASSERT_FALSE(other.start().empty());
    EXPECT_NE(other.baseUrl().substr(host.size(), 32), key) << "a key of its own at each start";
    other.stop();

    std::string wrong = key;
    wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
    struct Case {
        std::string url;
        int status;
    } cases[] = {{base + "score/queryScore", 200},
                 {host + "rest/score/queryScore", 403},
                 {host + wrong + "/rest/score/queryScore", 403},
                 {host + key.substr(0, 31) + "/rest/score/queryScore", 403},
                 {host + key + "x/rest/score/queryScore", 403},
                 {host + "pictures/a.png", 403},
                 {host + key + "/pictures/a.png", 200},
                 {host + "pay/alipay/goWapPay?orderNum=1", 403},
                 {host + "", 403}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::optional<pf::HttpResponse> got;
        const bool picture = c.url.find("pictures") != std::string::npos || c.url.find("goWapPay") != std::string::npos;
        auto done = [&got](const pf::HttpResponse& r) { got = r; };
        if (picture) {
            pf::HttpClient::shared()->get(c.url, {}, 10, done);
        } else {
            pf::HttpClient::shared()->postForm(c.url, {{"crvo.memberId", Value("20001")}}, 10, done);
        }
        for (int i = 0; i < 50 && !got; ++i) driver.pump(0.1);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, c.status);
    }
}

TEST_F(DemoServiceTest, FixturePathAnswersItsFixture) {
    Outcome out = post(AppSettings::shared().mainBase() + "common/startup");
    ASSERT_EQ(out.successes, 1) << out.error.message;
    EXPECT_EQ(out.reply, readJson(kDemoDir + "/common/startup.json"));
}

TEST_F(DemoServiceTest, ScoreAnswersTheDemoMembersCurrentPoints) {
    const std::string url = AppSettings::shared().pointsBase() + DemoService::kScorePath;
    Outcome out = post(url);
    ASSERT_EQ(out.successes, 1) << out.error.message;
    EXPECT_EQ(out.reply["result"]["code"].asString(), "1000");
    const std::string start = std::to_string(DemoService::kStartPoints);
    EXPECT_EQ(out.reply["data"]["usable_score"].asString(), start);
    EXPECT_EQ(out.reply["data"]["total_score"].asString(), start);
    // The rest of the fixture is kept.
    EXPECT_EQ(out.reply["data"]["memberId"].asString(), "10001");

    service.setPoints(11500);
    out = post(url);
    EXPECT_EQ(out.reply["data"]["usable_score"].asString(), "11500");
}

TEST_F(DemoServiceTest, LoginAcceptsOnlyTheDemoMembers) {
    struct Case {
        const char* name;
        std::optional<std::string> mobile, pwd, type, code;
        const char* expected;
        const char* member = "10001";
    };
    const Case cases[] = {
        // The login sheet sends the password as typed; the service keeps its digest.
        {"password", "13800138000", "abc123", "0", std::nullopt, "1000"},
        {"sms code", "13800138000", std::nullopt, "1", "123456", "1000"},
        // The member new to the platform, with the same password and code.
        {"new member", "13900139000", "abc123", "0", std::nullopt, "1000", "10002"},
        {"new member's sms code", "13900139000", std::nullopt, "1", "123456", "1000", "10002"},
        {"wrong password", "13800138000", "abc124", "0", std::nullopt, "2001"},
        {"digest sent as password", "13800138000", DemoService::kDemoPasswordDigest, "0", std::nullopt, "2001"},
        {"other member", "13900139001", "abc123", "0", std::nullopt, "2001"},
        {"wrong code", "13800138000", std::nullopt, "1", "654321", "2001"},
        {"code given with password type", "13800138000", std::nullopt, "0", "123456", "2001"},
        {"password given with code type", "13800138000", "abc123", "1", std::nullopt, "2001"},
        {"no type", "13800138000", "abc123", std::nullopt, std::nullopt, "2001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome out = login(c.mobile, c.pwd, c.type, c.code);
        ASSERT_EQ(out.successes, 1) << out.error.message;
        EXPECT_EQ(PCMNWE::resultCode(out.reply).value_or(""), c.expected);
        if (std::string(c.expected) == "1000") {
            EXPECT_EQ(out.reply["data"]["mobile"].asString(), *c.mobile);
            EXPECT_EQ(out.reply["data"]["memberId"].asString(), c.member);
        } else {
            EXPECT_EQ(PCMNWE::message(out.reply), "手机号或密码错误");
        }
    }
    // The login answers the member's record as the summary does, with the points and cash of now.
    service.setPoints(11500);
    const Value member = login("13800138000", "abc123", "0", std::nullopt).reply["data"];
    const Value summary =
        Value::parseJson(service.answer("member/queryMembCommonInfo", {}).body).value_or(Value())["data"]["dataMember"];
    for (const char* key : {"name", "sex", "mrgrade", "totalScore", "totalAmount"}) EXPECT_EQ(member[key], summary[key]) << key;
    EXPECT_EQ(member["totalScore"].toInt(), 11500);
    EXPECT_EQ(member["totalAmount"].toDouble(), 5000);
}

TEST_F(DemoServiceTest, PathWithoutFixtureIsRefusedAndServiceGoesOn) {
    Outcome out = post(AppSettings::shared().mainBase() + "flight/queryNothing");
    ASSERT_EQ(out.successes, 1) << out.error.message;
    EXPECT_EQ(out.reply["result"]["code"].asString(), "4040");
    EXPECT_EQ(out.reply["result"]["msg"].asString(), "演示服务没有该路径的数据: flight/queryNothing");
    EXPECT_TRUE(out.reply["data"].isDict());
    EXPECT_EQ(out.reply["data"].size(), 0u);

    out = post(AppSettings::shared().mainBase() + "common/startup");
    EXPECT_EQ(out.reply["result"]["code"].asString(), "1000");
}

TEST_F(DemoServiceTest, PathEscapingTheFixtureFolderIsRefused) {
    // A folder whose neighbour holds a reply that must never be served.
    fs::path root = fs::temp_directory_path() / ("qv-demo-" + std::to_string(::getpid()));
    fs::create_directories(root / "demo" / "member");
    std::ofstream(root / "secret.json") << R"({"result":{"code":"1000","msg":"secret"},"data":{}})";
    std::ofstream(root / "demo" / "member" / "inside.json") << R"({"result":{"code":"1000","msg":"inside"},"data":{}})";

    DemoService escaped((root / "demo").string());
    const std::string base = escaped.start();
    ASSERT_FALSE(base.empty());

    EXPECT_EQ(post(base + "member/inside").reply["result"]["msg"].asString(), "inside");
    for (const char* path : {"%2E%2E/secret", "member/%2e%2e/%2E%2E/secret", "member%2F..%2F..%2Fsecret"}) {
        SCOPED_TRACE(path);
        Outcome out = post(base + path);
        ASSERT_EQ(out.failures, 1);
        EXPECT_EQ(out.error.kind, NetError::Kind::HttpStatus);
        EXPECT_EQ(out.error.status, 400);
    }
    // The same check without HTTP, for what a client could not send as is.
    for (const char* path : {"../secret", "member/../../secret", "/secret", "member//inside", "member/./inside",
                             "member/inside/", "", "a b", "member\\inside", "成员/inside"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(DemoService::isSafePath(path));
        EXPECT_EQ(escaped.answer(path, {}).status, 400);
    }
    EXPECT_TRUE(DemoService::isSafePath("member/member_password_update"));
    EXPECT_TRUE(DemoService::isSafePath("a-b/c.d"));
    escaped.stop();
    fs::remove_all(root);
}

// The reply body of a stateful path, parsed.
Value ask(const DemoService& service, const std::string& path, const std::map<std::string, std::string>& fields) {
    auto a = service.answer(path, fields);
    EXPECT_EQ(a.status, 200);
    return Value::parseJson(a.body).value_or(Value());
}

// A request acts for the member logged in through the service, never for the one it names: before
// a login, after the logout and for another member than the one logged in it is answered "9998"
// and nothing is done; the session outlives a restart with the kept state; a guest's request (the
// device's own token as its member) is served.
TEST(DemoSession, ARequestActsForTheMemberLoggedInNotTheOneItNames) {
    pf::ScreenDriver driver;
    const std::string file = pf::Sandbox::home() + "/demo-service.json";
    DemoService service{kDemoDir};
    service.keepStateIn(file);
    const auto codeOf = [](const DemoService& s, const std::string& path, std::map<std::string, std::string> fields) {
        return ask(s, path, fields)["result"]["code"].asString();
    };
    const std::map<std::string, std::string> task{{"taskType", "AAAA"}, {"bi.mi", DemoService::kDemoMemberId}};
    const std::map<std::string, std::string> other{{"taskType", "AAAA"}, {"bi.mi", "20001"}};
    const std::map<std::string, std::string> guest{{"type", "2"}, {"toPage", "0"}, {"bi.mi", "DEV-1"}, {"bi.ctoken", "DEV-1"}};

    EXPECT_EQ(codeOf(service, "task/completeTask", task), "9998") << "nobody logged in";
    EXPECT_EQ(codeOf(service, "qa/questionList", guest), "1000");
    EXPECT_EQ(service.points(), DemoService::kStartPoints);

    harness::beginDemoSession(service);
    EXPECT_EQ(codeOf(service, "task/completeTask", other), "9998") << "another member";
    EXPECT_EQ(service.points(), DemoService::kStartPoints);
    EXPECT_EQ(codeOf(service, "task/completeTask", task), "1000");
    EXPECT_EQ(service.points(), DemoService::kStartPoints + 50);

    DemoService restarted{kDemoDir};
    restarted.keepStateIn(file);
    EXPECT_EQ(codeOf(restarted, "task/completeTask", task), "2003") << "served, the task already credited";
    EXPECT_EQ(codeOf(restarted, "member/loginout", task), "1000");
    EXPECT_EQ(codeOf(restarted, "task/completeTask", task), "9998") << "after the logout";
    EXPECT_EQ(codeOf(restarted, "qa/questionList", guest), "1000");
}

// A service keeping its state in the home's file, the demo member logged in.
class DemoState : public ::testing::Test {
protected:
    pf::ScreenDriver driver;  // first: it resets the process and makes the sandbox
    const std::string file = pf::Sandbox::home() + "/demo-service.json";
    DemoService service{kDemoDir};
    const std::map<std::string, std::string> task{{"taskType", "AAAA"}, {"bi.mi", DemoService::kDemoMemberId}};

    void SetUp() override {
        service.keepStateIn(file);
        harness::beginDemoSession(service);
    }
    // The points a service started again on the file reads.
    int pointsReadAgain() const {
        DemoService restarted{kDemoDir};
        restarted.keepStateIn(file);
        return restarted.points();
    }
};

// A change the state file cannot keep (a folder stands where it is written) is answered as not
// done and undone: the points stay as they were, the standard error names the file once (not at
// each refusal), and once the file can be written the same change is done, kept and read back by a
// service started again.
TEST_F(DemoState, AChangeTheFileCannotKeepIsRefusedAndUndone) {
    ASSERT_TRUE(fs::remove(file));
    ASSERT_TRUE(fs::create_directory(file));
    testing::internal::CaptureStderr();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Value refused = ask(service, "task/completeTask", task);
        EXPECT_EQ(refused["result"]["code"].asString(), "5000");
        EXPECT_EQ(refused["result"]["msg"].asString(), "演示服务未能保存，本次操作未生效");
        EXPECT_EQ(service.points(), DemoService::kStartPoints);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "qorvane: " + file + " cannot be written (Is a directory): the demo service makes no change until it can\n");

    ASSERT_TRUE(fs::remove(file));
    EXPECT_EQ(ask(service, "task/completeTask", task)["result"]["code"].asString(), "1000");
    EXPECT_EQ(service.points(), DemoService::kStartPoints + 50);
    EXPECT_EQ(pointsReadAgain(), DemoService::kStartPoints + 50);
}

// The rename of a write is the point of no return: when the folder cannot be synced after it, the
// file holds the change, so the change is answered as done and stays done (a service started again
// reads it); the standard error says once that a crash of the machine may still lose it.
TEST_F(DemoState, AChangeInTheFileIsAnsweredAsDoneWhenOnlyTheFolderSyncFails) {
    const std::map<std::string, std::string> game{{"intoIntegral", "500"}, {"bi.mi", DemoService::kDemoMemberId}};
    {
        harness::FileFaults faults;
        faults.failFolderSync = true;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ask(service, "task/completeTask", task)["result"]["code"].asString(), "1000");
        EXPECT_EQ(ask(service, "stob/addGameStob", game)["result"]["code"].asString(), "1000");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "qorvane: " + file +
                      " is written but its folder could not be synced (Input/output error): the change is kept, and a "
                      "crash of the machine may still lose it\n");
        EXPECT_EQ(faults.refusedFolderSyncs, 2);
    }
    EXPECT_EQ(service.points(), DemoService::kStartPoints + 50 - 500);
    EXPECT_EQ(pointsReadAgain(), DemoService::kStartPoints + 50 - 500);
}

// An order deleted while it awaits payment gives back what it took, as its cancel does: its points,
// listed in the records, and its voucher, usable again; a paid order deleted gives nothing back.
// A service started again on the file reads it so. The rows run one after the other.
TEST_F(DemoState, AnOrderDeletedWhileItAwaitsPaymentGivesBackWhatItTook) {
    struct Case {
        const char* what;
        std::function<std::string()> book;  // the order: its number
        long points;                        // the member's points after the delete
        const char* voucher;                // the card the order used: its `isuse` after the delete
        const char* isuse;
        const char* record;                 // the newest points record after the delete
    };
    auto hotel = [&](const char* points, const char* pay) {
        return ask(service, "hotelOfHte/saveOrder",
                   {{"booking.totalAmount", "438"}, {"booking.payAmount", pay}, {"booking.points", points},
                    {"booking.prepayYN", "Y"}, {"booking.couponCode", "C2"}, {"booking.couponAmount", "100"}})["data"]["serialId"]
            .asString();
    };
    const Case cases[] = {
        {"a hotel order with all the points and the hotel voucher (HT2026B02)", [&] { return hotel("150000", "38"); }, 150000, "C2",
         "2", "酒店订单取消 150000"},
        {"a flight order with points and the flight voucher (FL2026A01)",
         [&] {
             return ask(service, "flightEngine/createFlightOrder",
                        {{"usePoint", "20000"}, {"totalAmount", "880"}, {"waitPayAmount", "790"}, {"couponAmount", "50"},
                         {"couponCode", "C1"}})["data"]["orderNum"]
                 .asString();
         },
         150000, "C1", "2", "机票订单取消 20000"},
        {"a hotel order paid from the wallet",
         [&] {
             const std::string number = hotel("50000", "238");
             EXPECT_EQ(ask(service, "wallet/addConsume", {{"consumeOrder", number}, {"totalMoney", "238"}})["result"]["code"].asString(),
                       "1000");
             return number;
         },
         100000, "C2", "1", "酒店订单 50000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string number = c.book();
        ASSERT_FALSE(number.empty());
        ASSERT_EQ(ask(service, "commonOrder/deleteCommon", {{"commonid", number}, {"orderNo", number}})["result"]["code"].asString(),
                  "1000");
        DemoService restarted{kDemoDir};
        restarted.keepStateIn(file);
        harness::beginDemoSession(restarted);
        EXPECT_EQ(restarted.points(), c.points);
        std::string isuse = "not listed";
        const Value vouchers = ask(restarted, "coupon/list.json", {});
        for (const auto& v : vouchers["data"]["root"].arr()) {
            if (v["cardId"].toString() == c.voucher) isuse = v["isuse"].toString();
        }
        EXPECT_EQ(isuse, c.isuse);
        const Value newest = ask(restarted, "score/querymemList", {{"crvo.product_type", "0"}})["data"]["root"][0];
        EXPECT_EQ(newest["product_name"].toString() + " " + newest["score_amount"].toString(), c.record);
        const auto made = madeOrders(restarted);
        EXPECT_EQ(std::find(made.begin(), made.end(), number), made.end()) << "the order is gone";
    }
}

// A flight order booked with the flight voucher (FL2026A01, card C1), the staff coupon and 5000
// points is kept in the file as every screen that pays it again reads it: its total as the form
// sent it, what is left to pay, its voucher, each coupon on its own, its points and what they took; a service
// started again on the file answers it the same, in its detail and in the order list.
TEST_F(DemoState, AFlightOrdersCouponsAndPointsAreKeptAcrossARestart) {
    const std::string number =
        ask(service, "flightEngine/createFlightOrder",
            {{"totalAmount", "812"}, {"waitPayAmount", "732"}, {"couponAmount", "50"}, {"couponCode", "C1"},
             {"usePoint", "5000"}, {"pointsDeduction", "10.000000"}, {"couponCodes[]", std::string("YG2016001") + demo::kListEnd},
             {"poiList[0].segment.flightNo", "WQ6201"}, {"poiList[0].orgCity", "PEK"}, {"poiList[0].dstCity", "SHA"}})["data"]["orderNum"]
            .asString();
    ASSERT_FALSE(number.empty());
    DemoService restarted{kDemoDir};
    restarted.keepStateIn(file);
    harness::beginDemoSession(restarted);
    auto shape = [](const Value& order) {
        std::string text = order["totalAmount"].toString() + " " + order["waitPayAmount"].toString() + " " +
                           order["couponAmount"].toString() + " " + order["points"].toString() + " " +
                           order["pointsDeduction"].toString();
        for (const auto& coupon : order["couponList"].arr()) {
            text += " | " + coupon["coupontype"].toString() + " " + coupon["couponno"].toString() + " " +
                    coupon["couponamount"].toString() + " " + coupon["fullsubtract"].toString();
        }
        return text;
    };
    const std::string kept = "812 732 50 5000 10.000000 | 0 C1 50  | 1 YG2016001 500 20";
    EXPECT_EQ(shape(ask(restarted, "flightEngine/queryOrderDetail", {{"orderNo", number}})["data"]), kept);
    std::string listed;
    const Value list = ask(restarted, "commonOrder/orderList", {{"toPage", "0"}});
    for (const auto& item : list["data"].arr()) {
        if (item["orderNum"].asString() == number) listed = shape(item["flightorder"]);
    }
    EXPECT_EQ(listed, kept);
}

TEST_F(DemoServiceTest, SpendingTakesPointsOffOnlyWhenTheMemberHasThem) {
    struct Case {
        const char* path;
        std::map<std::string, std::string> fields;
        const char* code;
        int pointsAfter;
    };
    const int start = DemoService::kStartPoints;
    auto count = [](int n) { return std::to_string(n); };
    const Case cases[] = {
        {"stob/addGameStob", {{"intoIntegral", "500"}}, "1000", start - 500},
        {"scoreGame/addScoreGame", {{"intoIntegral", "1500"}}, "1000", start - 2000},
        {"scoreGame/addScoreGame", {{"intoIntegral", count(start - 2000 + 1)}}, "1002", start - 2000},
        {"stob/addGameStob", {{"intoIntegral", "-5"}}, "1002", start - 2000},
        {"stob/addGameStob", {{"intoIntegral", "1e3"}}, "1002", start - 2000},
        {"stob/addGameStob", {{"intoIntegral", count(start - 2000 - 1)}}, "1000", 1},  // one below the balance
        {"flightEngine/createFlightOrder", {{"usePoint", "1"}, {"totalPrices", "0"}}, "1000", 0},  // all of it
        {"stob/addGameStob", {{"intoIntegral", "1"}}, "1002", 0},
        {"flightEngine/createFlightOrder", {{"usePoint", "1"}, {"totalPrices", "5"}}, "1002", 0},
        {"hotelOfHte/saveOrder", {{"booking.points", "1"}, {"booking.totalAmount", "5"}}, "1002", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.fields.begin()->second);
        Value reply = ask(service, c.path, c.fields);
        EXPECT_EQ(reply["result"]["code"].asString(), c.code);
        if (std::string(c.code) != "1000") {
            EXPECT_EQ(reply["result"]["msg"].asString(), "积分不足");
        }
        EXPECT_EQ(service.points(), c.pointsAfter);
    }
    // The balance the application reads follows.
    Outcome out = post(AppSettings::shared().pointsBase() + DemoService::kScorePath);
    EXPECT_EQ(out.reply["data"]["usable_score"].asString(), "0");
    // A refused order is not created.
    EXPECT_EQ(madeOrders(service), std::vector<std::string>{"DEMO0001"});
}

// A flight order form whose sums are no sums ("1e39", "NaN", past any figure) makes an order of
// none of them: its figures read 0, and the service goes on.
TEST_F(DemoServiceTest, AFlightOrderOfSumsPastAnyFigureCountsThemAsNone) {
    const std::string codes = std::string("K1") + demo::kListEnd;
    for (const char* sum : {"1e39", "-1e39", "NaN", "1e300"}) {
        SCOPED_TRACE(sum);
        Value flight = ask(service, "flightEngine/createFlightOrder",
                           {{"usePoint", "0"}, {"totalPrices", "1"}, {"waitPayAmount", sum}, {"couponAmount", sum},
                            {"couponCodes[]", codes}});
        ASSERT_EQ(flight["result"]["code"].asString(), "1000");
        EXPECT_EQ(flight["data"]["waitPayAmount"].asString(), "0");
    }
}

TEST_F(DemoServiceTest, CreatedOrdersAreListedUntilDeleted) {
    // A service whose order book is empty: only the orders created here.
    DemoService bookless((fs::temp_directory_path() / "qv-demo-without-book").string());
    Value flight = ask(bookless, "flightEngine/createFlightOrder", {{"usePoint", "1000"}, {"totalPrices", "860"}});
    ASSERT_EQ(flight["result"]["code"].asString(), "1000");
    EXPECT_EQ(flight["data"]["orderNum"].asString(), "DEMO0001");
    EXPECT_EQ(flight["data"]["totalAmount"].asString(), "860");
    // The order time follows the platform clock (the driver's virtual one here).
    EXPECT_EQ(flight["data"]["orderTime"].asString(), "2026-01-15 10:00:00");
    Value hotel = ask(bookless, "hotelOfHte/saveOrder", {{"booking.totalAmount", "400"}, {"booking.payAmount", "350"}});
    ASSERT_EQ(hotel["result"]["code"].asString(), "1000");
    EXPECT_EQ(hotel["data"]["serialId"].asString(), "DEMO0002");
    EXPECT_EQ(bookless.points(), DemoService::kStartPoints - 1000);

    auto numbers = [&](std::map<std::string, std::string> fields) {
        std::vector<std::string> out;
        Value reply = ask(bookless, "commonOrder/orderList", fields);
        EXPECT_EQ(reply["result"]["code"].asString(), "1000");
        for (size_t i = 0; i < reply["data"].size(); ++i) out.push_back(reply["data"][i]["orderNum"].asString());
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(numbers({{"orderType", "ALL"}, {"toPage", "0"}}), (V{"DEMO0002", "DEMO0001"}));  // newest first
    EXPECT_EQ(numbers({{"orderType", "2"}, {"toPage", "0"}}), V{"DEMO0002"});
    EXPECT_EQ(numbers({{"orderType", "1"}, {"orderStatus", "1"}, {"toPage", "0"}}), V{"DEMO0001"});
    EXPECT_EQ(numbers({{"orderType", "1"}, {"orderStatus", "5"}, {"toPage", "0"}}), V{});
    EXPECT_EQ(numbers({{"orderType", "ALL"}, {"toPage", "1"}}), V{});  // past the last page
    Value row = ask(bookless, "commonOrder/orderList", {{"orderType", "2"}, {"toPage", "0"}})["data"][0];
    EXPECT_EQ(row["orderType"].asString(), "2");
    EXPECT_EQ(row["totalAmount"].asString(), "400");
    EXPECT_EQ(row["payAmount"].asString(), "350");
    // A created flight order has its detail; a hotel order has none there.
    Value detail = ask(bookless, "flightEngine/queryOrderDetail", {{"orderNo", "DEMO0001"}});
    EXPECT_EQ(detail["result"]["code"].asString(), "1000");
    EXPECT_EQ(detail["data"]["orderNum"].asString(), "DEMO0001");
    EXPECT_EQ(detail["data"]["waitPayAmount"].asString(), "860");
    EXPECT_EQ(detail["data"]["orderStatus"].asString(), "1");
    EXPECT_EQ(ask(bookless, "flightEngine/queryOrderDetail", {{"orderNo", "DEMO0002"}})["result"]["code"].asString(),
              "1001");

    EXPECT_EQ(ask(bookless, "commonOrder/deleteCommon", {{"commonid", "DEMO0001"}, {"orderNo", "DEMO0001"}})["result"]["code"]
                  .asString(),
              "1000");
    EXPECT_EQ(numbers({{"orderType", "ALL"}, {"toPage", "0"}}), V{"DEMO0002"});
    Value again = ask(bookless, "commonOrder/deleteCommon", {{"orderNo", "DEMO0001"}});
    EXPECT_EQ(again["result"]["code"].asString(), "1001");
    EXPECT_EQ(ask(bookless, "commonOrder/deleteCommon", {})["result"]["code"].asString(), "1001");

    // Sixteen orders make two pages of the list.
    for (int i = 0; i < DemoService::kOrdersPerPage; ++i) ask(bookless, "hotelOfHte/saveOrder", {{"booking.totalAmount", "1"}});
    EXPECT_EQ(numbers({{"toPage", "0"}}).size(), size_t(15));
    EXPECT_EQ(numbers({{"toPage", "1"}}), V{"DEMO0002"});
}

// The demo member's order book as the order screens read it: through the order requests and
// the order records.
class DemoOrderBookTest : public DemoServiceTest {
protected:
    ServiceReply call(const std::function<PCMNWE::Request(PCMNWE::Handler)>& request) {
        auto got = std::make_shared<ServiceReply>();
        request([got](const ServiceReply& reply) { *got = reply; });
        driver.pump(1);
        return *got;
    }
    std::vector<std::shared_ptr<PCMOrderListModel>> list(std::optional<std::string> status,
                                                         std::optional<std::string> type, const std::string& page) {
        ServiceReply reply = call([&](PCMNWE::Handler h) {
            return PCMNWE::orderListByMemberId("10001", status, type, page, std::move(h));
        });
        EXPECT_TRUE(reply.accepted());
        return reply.records<PCMOrderListModel>();
    }
    std::vector<std::shared_ptr<PCMOrderListModel>> allPages(std::optional<std::string> status,
                                                             std::optional<std::string> type) {
        std::vector<std::shared_ptr<PCMOrderListModel>> all;
        for (int page = 0; page < 10; ++page) {
            auto items = list(status, type, std::to_string(page));
            if (items.empty()) break;
            all.insert(all.end(), items.begin(), items.end());
        }
        return all;
    }
};

TEST_F(DemoOrderBookTest, EveryListedFlightOrderHasItsDetail) {
    using Opt = std::optional<std::string>;
    const std::pair<Opt, Opt> filters[] = {
        {std::nullopt, "1"}, {"1", std::nullopt}, {"3", "1"}, {"4", "1"}, {"22", "1"},
    };
    for (const auto& [status, type] : filters) {
        SCOPED_TRACE(status.value_or("-") + "/" + type.value_or("-"));
        auto items = allPages(status, type);
        ASSERT_FALSE(items.empty());
        for (size_t i = 0; i < items.size(); ++i) {
            const auto& item = *items[i];
            SCOPED_TRACE(item.orderNum);
            if (status) {
                EXPECT_EQ(item.orderStatus, *status);
            }
            if (type) {
                EXPECT_EQ(item.orderType, *type);
            }
            if (i > 0) {
                EXPECT_GE(items[i - 1]->createDate, item.createDate);  // newest first
            }
            if (item.orderType != "1") {
                ASSERT_NE(item.hotelbean, nullptr);
                continue;
            }
            ASSERT_NE(item.flightorder, nullptr);
            ServiceReply reply = call([&](PCMNWE::Handler h) {
                return PCMNWE::flightOrderInfoWithOorderNum(item.orderNum, std::move(h));
            });
            ASSERT_TRUE(reply.accepted());
            auto order = reply.record<PCMFlightOrderModel>();
            ASSERT_NE(order, nullptr);
            EXPECT_EQ(order->orderNum, item.orderNum);
            EXPECT_EQ(order->orderStatus, item.orderStatus);
            EXPECT_EQ(order->totalAmount, item.flightorder->totalAmount);
            EXPECT_EQ(order->flightSegments.size(), item.flightorder->flightSegments.size());
            EXPECT_FALSE(order->flightSegments.empty());
            EXPECT_FALSE(order->flightPassengers.empty());
        }
    }
}

TEST_F(DemoOrderBookTest, BookHoldsEveryKindOfOrderTheScreensShow) {
    auto flights = allPages(std::nullopt, "1");
    auto hotels = allPages(std::nullopt, "2");
    auto find = [](const auto& items, auto test) {
        for (const auto& item : items) {
            if (test(*item)) return item;
        }
        return std::shared_ptr<PCMOrderListModel>();
    };
    for (const char* status : {"1", "3", "4", "22", "8", "13"}) {
        SCOPED_TRACE(status);
        EXPECT_NE(find(flights, [&](const PCMOrderListModel& o) {
                      return o.orderStatus == status && o.flightorder->flightSegments.size() == 1;
                  }),
                  nullptr);
    }
    auto issuedIn = [&](const char* cls, bool outside) {
        return find(flights, [&](const PCMOrderListModel& o) {
            return o.orderStatus == "3" && o.flightorder->flightSegments[0]->classCode == cls &&
                   o.flightorder->is51Book() == outside;
        });
    };
    EXPECT_NE(issuedIn("Y", false), nullptr);
    EXPECT_NE(issuedIn("T", false), nullptr);
    EXPECT_NE(find(flights, [](const PCMOrderListModel& o) { return o.flightorder->is51Book(); }), nullptr);
    auto refunding = find(flights, [](const PCMOrderListModel& o) { return o.orderStatus == "4"; });
    ASSERT_NE(refunding, nullptr);
    const auto& refundOrder = *refunding->flightorder;
    ASSERT_NE(refundOrder.refundTicketInfo, nullptr);
    std::string appliedAt;
    EXPECT_TRUE(PassengerFacts::refundTime(refundOrder, refundOrder.flightPassengers[0]->certNo, appliedAt));

    // The round trip awaiting payment: two adults and a child, each once per segment, insured,
    // with their tickets.
    auto roundTrip = find(flights, [](const PCMOrderListModel& o) {
        return o.orderStatus == "1" && o.flightorder->flightType == "RT";
    });
    ASSERT_NE(roundTrip, nullptr);
    const auto& rt = *roundTrip->flightorder;
    ASSERT_EQ(rt.flightSegments.size(), 2u);
    ASSERT_EQ(rt.flightPassengers.size(), 6u);
    int adults = 0;
    for (const auto& p : rt.flightPassengers) {
        adults += p->isAdult();
        EXPECT_EQ(p->isInsure, "1");
    }
    EXPECT_EQ(adults, 4);
    EXPECT_EQ(rt.flightTktNums.size(), 6u);

    for (const char* status : {"1", "2", "8", "13"}) {
        SCOPED_TRACE(status);
        EXPECT_NE(find(hotels, [&](const PCMOrderListModel& o) { return o.orderStatus == status; }), nullptr);
    }
    EXPECT_NE(find(hotels, [](const PCMOrderListModel& o) {
                  return o.orderStatus == "1" && o.hotelbean->prepayYN == "Y";
              }),
              nullptr);
    EXPECT_NE(find(hotels, [](const PCMOrderListModel& o) { return o.orderNum.rfind("THCT", 0) == 0; }), nullptr);
}

TEST_F(DemoOrderBookTest, PagesOfFifteenAndDeletedOrdersAreGone) {
    auto first = list(std::nullopt, "1", "0");
    auto second = list(std::nullopt, "1", "1");
    ASSERT_EQ(first.size(), 15u);
    ASSERT_FALSE(second.empty());  // the 16th flight order
    EXPECT_GE(first.back()->createDate, second.front()->createDate);
    for (const auto& item : first) EXPECT_NE(item->orderNum, second.front()->orderNum);

    // The orders awaiting payment delete their rows with an empty order number.
    auto waiting = list("1", std::nullopt, "0");
    ASSERT_FALSE(waiting.empty());
    const std::string gone = waiting.front()->orderNum;
    ServiceReply deleted = call([&](PCMNWE::Handler h) { return PCMNWE::travelDeleteOrderByMemberId(gone, "", std::move(h)); });
    EXPECT_TRUE(deleted.accepted());
    for (const auto& item : allPages(std::nullopt, std::nullopt)) EXPECT_NE(item->orderNum, gone);
    ServiceReply detail = call([&](PCMNWE::Handler h) { return PCMNWE::flightOrderInfoWithOorderNum(gone, std::move(h)); });
    EXPECT_EQ(detail.code, "1001");
    // An order the member books joins the book, newest first.
    ask(service, "flightEngine/createFlightOrder", {{"usePoint", "0"}, {"totalPrices", "990"}});
    EXPECT_EQ(list(std::nullopt, std::nullopt, "0").front()->orderNum, "DEMO0001");
}

TEST_F(DemoServiceTest, BookedFlightOrderHasItsSegmentsAndPassengersInItsDetail) {
    DemoService bookless((fs::temp_directory_path() / "qv-demo-without-book").string());
    std::map<std::string, std::string> form{
        {"usePoint", "0"}, {"totalAmount", "3400"}, {"waitPayAmount", "3400"}, {"flightType", "RT"},
        {"totalPerson", "2"}, {"adultNum", "1"}, {"childrenNum", "1"}, {"contactName", "张伟"},
        {"contactMobile", "13800138000"}};
    const char* flights[] = {"CZ3108", "CZ3107"};
    for (int i = 0; i < 2; ++i) {
        const std::string at = "poiList[" + std::to_string(i) + "].";
        form[at + "orgCity"] = i == 0 ? "PEK" : "CAN";
        form[at + "dstCity"] = i == 0 ? "CAN" : "PEK";
        form[at + "fltDate"] = i == 0 ? "2026-02-14" : "2026-02-20";
        form[at + "depTime"] = "0930";
        form[at + "arrTime"] = "1245";
        form[at + "segment.flightNo"] = flights[i];
        form[at + "segment.selectCabin"] = "Y";
        form[at + "segment.channelType"] = "WQ";
        form[at + "passenger[0].passengerName"] = "张伟";
        form[at + "passenger[0].certNo"] = "110101199001011234";
        form[at + "passenger[0].passagerType"] = "ADULT";
        form[at + "passenger[0].flightCabin.settlementPrice"] = "1700";
        form[at + "passenger[1].passengerName"] = "张小宇";
        form[at + "passenger[1].certNo"] = "440103201503034567";
        form[at + "passenger[1].passagerType"] = "CHILD";
    }
    ASSERT_EQ(ask(bookless, "flightEngine/createFlightOrder", form)["result"]["code"].asString(), "1000");
    auto detail = ServiceReply::fromReply(ask(bookless, "flightEngine/queryOrderDetail", {{"orderNo", "DEMO0001"}}));
    auto order = detail.record<PCMFlightOrderModel>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->flightType, "RT");
    EXPECT_EQ(order->waitPayAmount, "3400");
    EXPECT_EQ(order->customOrderStatus(), "待支付");
    ASSERT_NE(order->flightContact, nullptr);
    EXPECT_EQ(order->flightContact->mobilePhone, "13800138000");
    ASSERT_EQ(order->flightSegments.size(), 2u);
    EXPECT_EQ(order->flightSegments[0]->disparture, "PEK");
    EXPECT_EQ(order->flightSegments[0]->departureDate, "2026-02-14 09:30:00");
    EXPECT_EQ(order->flightSegments[1]->flightNo, "CZ3107");
    EXPECT_EQ(order->flightSegments[1]->arrivalDate, "2026-02-20 12:45:00");
    // Each passenger once per segment.
    ASSERT_EQ(order->flightPassengers.size(), 4u);
    EXPECT_TRUE(order->flightPassengers[0]->isAdult());
    EXPECT_FALSE(order->flightPassengers[3]->isAdult());
    EXPECT_EQ(order->flightPassengers[2]->flightCabin->tktPrice, "1700");
    // The list shows the same order.
    Value row = ask(bookless, "commonOrder/orderList", {{"orderType", "1"}, {"toPage", "0"}})["data"][0];
    EXPECT_EQ(row["flightorder"], detail.data);
}

TEST_F(DemoServiceTest, HotelListIsPagedByItsPageField) {
    auto names = [&](std::map<std::string, std::string> fields) {
        std::vector<std::string> out;
        Value reply = ask(service, "hotelOfHte/getHotelInfo", fields);
        EXPECT_EQ(reply["result"]["code"].asString(), "1000");
        EXPECT_EQ(reply["result"]["totalCount"].asString(), "13");  // the hotels with a price
        for (size_t i = 0; i < reply["data"].size(); ++i) out.push_back(reply["data"][i]["name"].asString());
        return out;
    };
    auto first = names({{"hqc.page", "1"}, {"pageSize", "10"}});
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(names({}), first);  // no page sent: the first
    auto second = names({{"hqc.page", "2"}, {"pageSize", "10"}});
    ASSERT_EQ(second.size(), 3u);
    EXPECT_NE(second[0], first[0]);
    EXPECT_TRUE(names({{"hqc.page", "3"}, {"pageSize", "10"}}).empty());
    EXPECT_EQ(names({{"hqc.page", "2"}, {"pageSize", "5"}}).size(), 5u);
    EXPECT_EQ(names({{"hqc.page", "x"}}), first);
}

TEST_F(DemoServiceTest, StoppedServiceNoLongerAnswers) {
    const std::string base = service.baseUrl();
    service.stop();
    EXPECT_EQ(service.baseUrl(), "");
    Outcome out = post(base + "common/startup");
    ASSERT_EQ(out.failures, 1);
    EXPECT_EQ(out.error.kind, NetError::Kind::Connection);
}

}  // namespace

namespace {

// One price a day: the calendar's and the date strip's prices of a day are the same whatever days
// are asked together, and the day's cheapest flight costs that; a flight that has left by now
// (the driver's clock: 2026-01-15 10:00) is not offered.
TEST_F(DemoServiceTest, OnePriceADayAndNoFlightThatHasLeft) {
    auto prices = [&](const std::string& first, const std::string& last) {
        std::map<std::string, int64_t> byDay;
        Value reply = ask(service, DemoService::kLowestPricePath,
                          {{"orgCity", "PEK"}, {"dstCity", "SHA"}, {"startDate", first}, {"endDate", last}});
        for (const auto& day : reply["lowestPriceList"].arr()) byDay[day["depDate"].asString()] = day["ticketPrice"].toInt();
        return byDay;
    };
    auto flights = [&](const std::string& day) {
        return ask(service, "flightEngine/getFlightList", {{"orgCity", "PEK"}, {"dstCity", "SHA"}, {"fltDate", day}})["data"];
    };
    auto cheapest = [](const Value& list) {
        int64_t least = 0;
        for (const auto& flight : list.arr()) {
            for (const auto& cabin : flight["cabins"].arr()) {
                const int64_t fare = cabin["adultTicketPrice"].toInt();
                if (least == 0 || fare < least) least = fare;
            }
        }
        return least;
    };
    auto numbers = [](const Value& list) {
        std::vector<std::string> out;
        for (const auto& flight : list.arr()) out.push_back(flight["flightNo"].asString());
        return out;
    };
    const auto month = prices("2026-01-15", "2026-02-14");
    ASSERT_EQ(month.size(), 31u);
    const auto strip = prices("2026-01-16", "2026-01-18");
    ASSERT_EQ(strip.size(), 3u);
    for (const auto& [day, price] : strip) {
        SCOPED_TRACE(day);
        EXPECT_EQ(price, month.at(day));
        EXPECT_EQ(cheapest(flights(day)), price);
    }
    EXPECT_EQ(month.at("2026-01-16"), 700);  // the fixture's cycle, by the day's number
    EXPECT_EQ(month.at("2026-01-17"), 880);
    EXPECT_EQ(flights("2026-01-16").size(), 4u);

    // Today AB1501 (07:30) has left; WQ6201 leaves at 12:10.
    using Numbers = std::vector<std::string>;
    EXPECT_EQ(numbers(flights("2026-01-15")), (Numbers{"WQ6201", "DF305", "CD1833"}));
    EXPECT_EQ(cheapest(flights("2026-01-15")), month.at("2026-01-15"));
    driver.pump(2 * 3600 + 9 * 60);  // 12:09
    EXPECT_EQ(numbers(flights("2026-01-15")), (Numbers{"WQ6201", "DF305", "CD1833"}));
    driver.pump(60);  // 12:10: it leaves
    EXPECT_EQ(numbers(flights("2026-01-15")), (Numbers{"DF305", "CD1833"}));
    driver.pump(8 * 3600);  // 20:10: nothing left today, and no price
    EXPECT_TRUE(flights("2026-01-15").empty());
    EXPECT_EQ(prices("2026-01-15", "2026-01-16").count("2026-01-15"), 0u);
    // Dates that do not read give no prices.
    EXPECT_TRUE(prices("soon", "2026-03-02").empty());
}

// A rules reply names the cabin and the airline asked for, the sister airline's without values.
TEST_F(DemoServiceTest, RulesNameTheCabinAsked) {
    Value rules = ask(service, "flightEngine/getModifyRefundStip", {{"classCode", "F"}, {"airlineCode", "CD"}});
    EXPECT_EQ(rules["cabinCode"].asString(), "F");
    EXPECT_EQ(rules["airLineName"].asString(), "CD航空");
    EXPECT_EQ(rules["h1"].toInt(), 50);
    Value sister = ask(service, "flightEngine/getModifyRefundStip",
                       {{"classCode", "Y"}, {"airlineCode", "WQ"}, {"channelType", "WQ"}});
    EXPECT_EQ(sister["result"]["code"].asString(), "1001");
    EXPECT_EQ(sister["data"]["cabinCode"].asString(), "Y");
    EXPECT_EQ(sister["data"]["airLineName"].asString(), "海岛航空");
}

}  // namespace

TEST_F(DemoServiceTest, SavedQuestionsStandFirstAndOnlyTheAskersOwnChange) {
    auto titles = [&](const std::map<std::string, std::string>& fields) {
        std::vector<std::string> out;
        const Value reply = ask(service, "qa/questionList", fields);
        for (const auto& q : reply["data"].arr()) out.push_back(q["qtId"].asString());
        return out;
    };
    EXPECT_EQ(titles({{"type", "2"}, {"toPage", "0"}}).size(), 15u);
    EXPECT_EQ(titles({{"type", "2"}, {"toPage", "1"}}).size(), 1u) << "16 questions over two pages";

    Value saved = ask(service, "qa/saveQuestioins",
                      {{"bi.mi", "10001"}, {"questions.questionTitle", "去哪看日出"}, {"questions.questionContent", "人少"},
                       {"questions.xsScore", "200"}, {"pictures", "http://x/a.jpg,http://x/b.jpg"}});
    EXPECT_EQ(saved["result"]["code"].asString(), "1000");
    EXPECT_EQ(service.points(), DemoService::kStartPoints - 200) << "the reward is taken from the points";
    const Value firstPage = ask(service, "qa/questionList", {{"type", "2"}, {"toPage", "0"}});
    const Value& first = firstPage["data"][0];
    EXPECT_EQ(first["questionTitle"].asString(), "去哪看日出");
    EXPECT_EQ(first["memberId"].asString(), "10001");
    EXPECT_EQ(first["pcList"][1]["bigpicPath"].asString(), "http://x/b.jpg");
    EXPECT_EQ(titles({{"type", "1"}, {"memberId", "10001"}}), (std::vector<std::string>{"DQ001", "3"}));
    EXPECT_EQ(titles({{"type", "2"}, {"questions.questionTitle", "三亚"}}), std::vector<std::string>{"1"});

    // Another member's question is refused; the member's own changes.
    Value refused = ask(service, "qa/saveQuestioins", {{"bi.mi", "10001"}, {"qtId", "1"}, {"questions.questionTitle", "改"}});
    EXPECT_EQ(refused["result"]["code"].asString(), "1003");
    EXPECT_EQ(refused["result"]["msg"].asString(), "只能修改自己的问题");
    Value changed = ask(service, "qa/saveQuestioins",
                        {{"bi.mi", "10001"}, {"qtId", "3"}, {"questions.questionTitle", "#成都#半天去哪"},
                         {"questions.questionContent", "只有半天"}});
    EXPECT_EQ(changed["result"]["code"].asString(), "1000");
    const Value own = ask(service, "qa/questionList", {{"type", "1"}, {"memberId", "10001"}});
    EXPECT_EQ(own["data"][1]["questionTitle"].asString(), "#成都#半天去哪");
}

// The messenger: the paths that name a member refuse another than the envelope's; the settings
// keep what the member saved; a later visit of the feed brings two more messages; a task is
// credited once per member.
TEST_F(DemoServiceTest, MessengerKeepsWhatTheMemberSavedAndCreditsATaskOnce) {
    for (const auto& [path, key] : std::vector<std::pair<const char*, const char*>>{
             {"portrait/settingMessage", "mumberId"}, {"portrait/saveportrait", "mumberId"}, {"pushed/pushedList", "memberId"}}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ask(service, path, {{key, "20002"}, {"bi.mi", "10001"}})["result"]["code"].asString(), "2002");
    }
    const std::map<std::string, std::string> member{{"mumberId", "10001"}, {"bi.mi", "10001"}};
    auto saved = member;
    saved["systemNickName"] = "小喵";
    EXPECT_EQ(ask(service, "portrait/saveportrait", saved)["result"]["code"].asString(), "1000");
    Value settings = ask(service, "portrait/settingMessage", member);
    EXPECT_EQ(settings["data"]["systemNickName"].asString(), "小喵");
    EXPECT_EQ(settings["data"]["messageTitle"].asString(), "消息中心");

    const std::map<std::string, std::string> list{{"memberId", "10001"}, {"bi.mi", "10001"}};
    const size_t first = ask(service, "pushed/pushedList", list)["data"].size();
    EXPECT_GT(first, 15u);
    Value again = ask(service, "pushed/pushedList", list);
    EXPECT_EQ(again["data"].size(), first + 2);
    EXPECT_FALSE(again.has("later"));

    // The new member has had nothing pushed: an empty list, and the demo member's is as it was.
    ASSERT_EQ(ask(service, DemoService::kLoginPath, {{"mobile", "13900139000"}, {"type", "1"}, {"code", "123456"}})
                  ["data"]["memberId"].asString(), "10002");
    Value empty = ask(service, "pushed/pushedList", {{"memberId", "10002"}, {"bi.mi", "10002"}});
    EXPECT_EQ(empty["result"]["code"].asString(), "1000");
    EXPECT_TRUE(empty["data"].isDict() && empty["data"].size() == 0) << empty.toJson();
    harness::beginDemoSession(service);
    EXPECT_EQ(ask(service, "pushed/pushedList", list)["data"].size(), first + 2);

    const std::map<std::string, std::string> task{{"taskType", "AAAA"}, {"bi.mi", "10001"}};
    EXPECT_EQ(ask(service, "task/completeTask", task)["result"]["code"].asString(), "1000");
    EXPECT_EQ(service.points(), DemoService::kStartPoints + 50);
    EXPECT_EQ(ask(service, "task/completeTask", task)["result"]["code"].asString(), "2003");
    EXPECT_EQ(service.points(), DemoService::kStartPoints + 50);
    // Another member than the one logged in is not served, and nothing is credited.
    EXPECT_EQ(ask(service, "task/completeTask", {{"taskType", "AAAA"}, {"bi.mi", "10002"}})["result"]["code"].asString(),
              "9998");
    EXPECT_EQ(service.points(), DemoService::kStartPoints + 50);
}

// The question details: answers three a page, what the member did kept, and who may act.
TEST_F(DemoServiceTest, QuestionDetailsKeepWhatTheMemberDidAndCheckWhoActs) {
    auto answerIds = [&](const std::map<std::string, std::string>& fields) {
        std::vector<std::string> out;
        const Value reply = ask(service, "aw/answersList", fields);
        for (const auto& a : reply["data"].arr()) out.push_back(a["answerId"].asString());
        return out;
    };
    EXPECT_EQ(answerIds({{"qtId", "1"}}).size(), 3u);
    EXPECT_EQ(answerIds({{"qtId", "1"}, {"toPage", "1"}}).size(), 2u);
    EXPECT_TRUE(answerIds({{"qtId", "1"}, {"toPage", "2"}}).empty());
    const Value comments = ask(service, "aw/anAnList", {{"answerId", "1-A1"}, {"toPage", "1"}});
    EXPECT_EQ(comments["data"].size(), 2u) << "twelve comments over two pages";

    // Another member's answer cannot be deleted, the member's own can.
    EXPECT_EQ(ask(service, "aw/deleteAnswer", {{"bi.mi", "10001"}, {"answerId", "1-A2"}})["result"]["code"].asString(),
              "2003");
    EXPECT_EQ(ask(service, "aw/saveAnswers", {{"bi.mi", "10001"}, {"memberId", "20001"}, {"qtId", "1"}})["result"]["code"]
                  .asString(),
              "2002")
        << "an answer in another member's name";
    const Value saved = ask(service, "aw/saveAnswers",
                            {{"bi.mi", "10001"}, {"memberId", "10001"}, {"qtId", "1"}, {"answers.answerContent", "我的回答"}});
    EXPECT_EQ(saved["data"].toInt(), 1);
    const std::string mine = answerIds({{"qtId", "1"}}).front();
    EXPECT_EQ(ask(service, "aw/deleteAnswer", {{"bi.mi", "10001"}, {"answerId", mine}})["result"]["code"].asString(), "1000");
    EXPECT_NE(answerIds({{"qtId", "1"}}).front(), mine);

    // Only the asker chooses the best answer or closes the question; both show in the next replies.
    EXPECT_EQ(ask(service, "aw/updateAnswer", {{"bi.mi", "10001"}, {"memberId", "10001"}, {"answerId", "1-A1"}})["result"]["code"]
                  .asString(),
              "2003");
    EXPECT_EQ(ask(service, "qa/updateState", {{"bi.mi", "10001"}, {"qtId", "1"}})["result"]["code"].asString(), "2003");
    answerIds({{"qtId", "3"}});
    EXPECT_EQ(ask(service, "aw/updateAnswer", {{"bi.mi", "10001"}, {"memberId", "10001"}, {"answerId", "3-A2"}})["result"]["code"]
                  .asString(),
              "1000");
    EXPECT_EQ(ask(service, "aw/answersList", {{"qtId", "3"}})["data"][1]["bestAnswer"].toInt(), 1);
    EXPECT_EQ(ask(service, "qa/updateState", {{"bi.mi", "10001"}, {"qtId", "3"}})["result"]["code"].asString(), "1000");
    const Value question = ask(service, "qa/getQuestionsById", {{"bi.mi", "10001"}, {"qtId", "3"}});
    EXPECT_EQ(question["data"]["state"].asString(), "0");
    EXPECT_EQ(question["data"]["existBestAnswer"].asString(), "1");

    // A report in another member's name is refused.
    EXPECT_EQ(ask(service, "report/createReport", {{"bi.mi", "10001"}, {"memberId", "20001"}, {"content", "其它"}})["result"]["code"]
                  .asString(),
              "2002");
}

TEST_F(DemoOrderBookTest, RefundOfAnIssuedOrderIsKeptInTheBook) {
    ServiceReply info = call([](PCMNWE::Handler h) { return PCMNWE::createUnBookInfo("F20260105003", std::move(h)); });
    ASSERT_TRUE(info.accepted());
    auto read = info.record<FlightUnBookInfoModel>();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->passengers().size(), 1u);
    EXPECT_TRUE(read->passengers()[0]->isRefundable());
    EXPECT_EQ(read->channelType, "WQ");

    ServiceReply sent = call([&](PCMNWE::Handler h) {
        return PCMNWE::subimtUnBookInfo("F20260105003", {read->passengers()[0]->certNo}, std::move(h));
    });
    EXPECT_TRUE(sent.accepted());
    auto order = call([](PCMNWE::Handler h) { return PCMNWE::flightOrderInfoWithOorderNum("F20260105003", std::move(h)); })
                     .record<PCMFlightOrderModel>();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->orderStatus, "4");
    EXPECT_EQ(order->flightPassengers[0]->status, "3");
    std::string appliedAt;
    EXPECT_TRUE(PassengerFacts::refundTime(*order, order->flightPassengers[0]->certNo, appliedAt));
    auto again = call([](PCMNWE::Handler h) { return PCMNWE::createUnBookInfo("F20260105003", std::move(h)); })
                     .record<FlightUnBookInfoModel>();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->passengers()[0]->isRefundable());  // in refund now
}

// The demo's draws: the one asked for with what the member did in it, joins spending points and
// adding lucky numbers, a full draw refused, and the delivery check until there is an address.
TEST_F(DemoServiceTest, DrawsCountTheMembersJoinsAndRefuseAJoinOverWhatIsOpen) {
    Value draw = ask(service, "stob/searchGameDetail", {{"id", "G1001"}, {"memberId", "10001"}})["data"];
    EXPECT_EQ(draw["type"].asString(), "0");
    EXPECT_EQ(draw["gameSurplusPersonCout"].asString(), "80");
    EXPECT_FALSE(draw.has("lotteryNo"));
    EXPECT_EQ(ask(service, "stob/searchGameDetail", {{"id", "G1003"}})["data"]["status"].toString(), "0");
    Value timed = ask(service, "stob/searchGameDetail", {{"id", "G1002"}})["data"];
    EXPECT_FALSE(timed["endDate"].asString().empty());
    EXPECT_EQ(ask(service, "stob/searchGameDetail", {{"id", "G1002"}})["data"]["endDate"], timed["endDate"])
        << "the end stays where it was first set";

    const std::map<std::string, std::string> three{{"gameId", "G1001"}, {"memberId", "10001"}, {"intoIntegral", "300"}};
    EXPECT_EQ(ask(service, "stob/addGameStob", three)["result"]["code"].asString(), "1000");
    EXPECT_EQ(service.points(), DemoService::kStartPoints - 300);
    draw = ask(service, "stob/searchGameDetail", {{"id", "G1001"}})["data"];
    EXPECT_EQ(draw["gameSurplusPersonCout"].asString(), "77");
    EXPECT_EQ(draw["gatherIntegral"].asString(), "12300");
    EXPECT_EQ(draw["lotteryNo"], Value::makeArray({"10000121", "10000122", "10000123"}));

    // 77 open: 77 pass, 78 are refused and take nothing.
    const std::map<std::string, std::string> over{{"gameId", "G1001"}, {"intoIntegral", "7800"}};
    Value full = ask(service, "stob/addGameStob", over);
    EXPECT_EQ(full["result"]["code"].asString(), "1030");
    EXPECT_EQ(full["result"]["msg"].asString(), "本期已满");
    EXPECT_EQ(service.points(), DemoService::kStartPoints - 300);
    EXPECT_EQ(ask(service, "stob/addGameStob", {{"gameId", "G1001"}, {"intoIntegral", "7700"}})["result"]["code"].asString(),
              "1000");
    EXPECT_EQ(ask(service, "stob/searchGameDetail", {{"id", "G1001"}})["data"]["gameSurplusPersonCout"].asString(), "0");

    // The happy draw of one join a member says when the member has joined.
    EXPECT_EQ(ask(service, "scoreGame/searchScoreGameDetail", {{"id", "H2001"}})["data"]["isParticipation"].asString(), "0");
    EXPECT_EQ(ask(service, "scoreGame/addScoreGame", {{"gameId", "H2001"}, {"intoIntegral", "300"}})["result"]["code"].asString(),
              "1000");
    EXPECT_EQ(ask(service, "scoreGame/searchScoreGameDetail", {{"id", "H2001"}})["data"]["isParticipation"].asString(), "1");

    EXPECT_EQ(ask(service, "stob/getMemberScore", {{"memberId", "10001"}, {"intoIntegral", "0"}})["data"].toString(), "2");
}

// The friends: follows and fans change with what the member does, the intimate friend is bound by
// its code alone and unbound only by the member of the pair, and the acting member is the envelope's.
TEST_F(DemoServiceTest, FriendsKeepWhatTheMemberDidAndCheckWhoActs) {
    const std::map<std::string, std::string> own{{"memberId", "10001"}, {"bi.mi", "10001"}};
    auto list = [&](const char* path, const char* page) {
        auto fields = own;
        fields["toPage"] = page;
        return ask(service, path, fields)["data"];
    };
    EXPECT_EQ(list("fans/searchFocus", "0").size(), 10u);
    EXPECT_EQ(list("fans/searchFocus", "1").size(), 2u);
    const Value fans = list("fans/searchFans", "0");
    ASSERT_EQ(fans[2]["memberId"].asString(), "30001");
    EXPECT_EQ(fans[2]["focusState"].asString(), "0");

    // Following a fan makes the relation mutual and lists the fan among the follows.
    auto focus = [&](const char* path, const char* member, const char* actor) {
        return ask(service, path, {{"memberId", actor}, {"focusMemberId", member}, {"bi.mi", "10001"}})["result"]["code"]
            .asString();
    };
    EXPECT_EQ(focus("fans/focusOther", "30001", "10002"), "2002");
    EXPECT_EQ(focus("fans/focusOther", "30001", "10001"), "1000");
    EXPECT_EQ(list("fans/searchFans", "0")[2]["focusState"].asString(), "1");
    EXPECT_EQ(list("fans/searchFocus", "1").size(), 3u);
    EXPECT_EQ(focus("fans/deleteFocus", "20002", "10001"), "1000");
    EXPECT_EQ(list("fans/searchFocus", "1").size(), 2u);

    auto bind = [&](const char* chars, const char* minor) {
        return ask(service, "share/addMemberBand", {{"minorMember", minor}, {"chars", chars}, {"bi.mi", "10001"}});
    };
    const std::map<std::string, std::string> friends{{"mainMember", "10001"}, {"bi.mi", "10001"}};
    EXPECT_FALSE(ask(service, "share/searchMemberBind", friends)["data"].has("shareBean"));
    EXPECT_EQ(ask(service, "share/searchMemberBind", friends)["data"]["shareBeanlist"].size(), 2u);
    EXPECT_EQ(bind("883921", "10002")["result"]["code"].asString(), "2002");
    EXPECT_EQ(bind("883920", "10001")["result"]["code"].asString(), "1022");
    EXPECT_EQ(bind("883921", "10001")["result"]["code"].asString(), "1000");
    const Value bound = ask(service, "share/searchMemberBind", friends)["data"]["shareBean"];
    ASSERT_TRUE(bound.isDict());
    const std::string pair = bound["mainMember"].asString();

    auto unbind = [&](const std::string& main, const char* minor) {
        return ask(service, "share/unbindMember", {{"mainMember", main}, {"minorMember", minor}, {"bi.mi", "10001"}})
            ["result"]["code"].asString();
    };
    EXPECT_EQ(unbind(pair, "10002"), "2002");
    EXPECT_EQ(unbind("40001", "10001"), "1002");
    EXPECT_EQ(unbind(pair, "10001"), "1000");
    EXPECT_FALSE(ask(service, "share/searchMemberBind", friends)["data"].has("shareBean"));
}

// The member's home page: the own profile carries the wall as the member changed it and the
// unread counts; another member's profile is that member's, with whether the member follows now.
TEST_F(DemoServiceTest, HomePageKeepsTheWallAndTheFollows) {
    const std::map<std::string, std::string> own{{"bi.mi", "10001"}};
    auto profile = [&](const char* other) {
        auto fields = own;
        if (*other) fields["otherMemberId"] = other;
        return ask(service, "snsindex/getIndexDetail", fields)["data"];
    };
    auto photoIds = [&] {
        std::vector<std::string> ids;
        const Value shown = profile("");
        for (const auto& p : shown["photoList"].arr()) ids.push_back(p["photoId"].asString());
        return ids;
    };
    const Value mine = profile("");
    EXPECT_EQ(mine["name"].asString(), "体验会员");
    EXPECT_EQ(mine["isAdmin"].asString(), "0");
    EXPECT_EQ(mine["medalList"].size(), 3u);
    EXPECT_TRUE(mine.has("chatCount")) << "the unread counts still come";
    EXPECT_TRUE(pf::hasPrefix(mine["photoList"][0]["photoUrl"].asString(), "http://127.0.0.1:"))
        << "pictures on the service itself";
    EXPECT_EQ(photoIds(), (std::vector<std::string>{"W1", "W2", "W3"}));

    // Two pictures sent: two photos; none sent: refused.
    auto upload = [&](const char* files) {
        auto fields = own;
        fields[demo::kFileCountField] = files;
        return ask(service, "photowall/uploadPhotoes", fields)["result"]["code"].asString();
    };
    EXPECT_EQ(upload("2"), "1000");
    EXPECT_NE(upload("0"), "1000");
    EXPECT_EQ(photoIds(), (std::vector<std::string>{"W1", "W2", "W3", "W4", "W5"}));

    // A photo of the wall comes off once; an id not on it is refused.
    auto remove = [&](const char* id) {
        return ask(service, "photowall/deletePhotoes", {{"photoIds", id}, {"bi.mi", "10001"}})["result"]["code"].asString();
    };
    EXPECT_EQ(remove("W2"), "1000");
    EXPECT_NE(remove("W2"), "1000");
    EXPECT_NE(remove("M2W1"), "1000") << "another member's photo";
    EXPECT_EQ(photoIds(), (std::vector<std::string>{"W1", "W3", "W4", "W5"}));

    // The cover: a picture sets it; none is refused.
    EXPECT_EQ(ask(service, "photowall/uploadBackgroundImg", {{"imgStr", "AAAA"}, {"bi.mi", "10001"}})["result"]["code"].asString(),
              "1000");
    EXPECT_NE(ask(service, "photowall/uploadBackgroundImg", {{"imgStr", ""}, {"bi.mi", "10001"}})["result"]["code"].asString(),
              "1000");
    EXPECT_TRUE(pf::contains(profile("")["frontPhotoUrl"].asString(), "pictures/cover1.png"));

    // 小王: followed and unfollowed; the friends' lists agree.
    EXPECT_EQ(profile("M2")["name"].asString(), "小王");
    EXPECT_EQ(profile("M2")["focusState"].asString(), "0");
    auto focus = [&](const char* path, const char* actor) {
        return ask(service, path, {{"memberId", actor}, {"focusMemberId", "M2"}, {"bi.mi", "10001"}})["result"]["code"]
            .asString();
    };
    EXPECT_EQ(focus("fans/focusOther", "10002"), "2002") << "another member than the envelope's";
    EXPECT_EQ(profile("M2")["focusState"].asString(), "0");
    EXPECT_EQ(focus("fans/focusOther", "10001"), "1000");
    EXPECT_EQ(profile("M2")["focusState"].asString(), "1");
    EXPECT_EQ(focus("fans/deleteFocus", "10001"), "1000");
    EXPECT_EQ(profile("M2")["focusState"].asString(), "0");
    EXPECT_EQ(profile("M2")["photoList"].size(), 2u);
    EXPECT_EQ(profile("M2")["medalList"].size(), 3u);

    // A member without a profile of its own has a bare one; the member's own id is the own page.
    EXPECT_EQ(profile("30002")["name"].asString(), "");
    EXPECT_EQ(profile("10001")["name"].asString(), "体验会员");
    EXPECT_EQ(profile("../member/login")["name"].asString(), "") << "no path outside the profiles";
}

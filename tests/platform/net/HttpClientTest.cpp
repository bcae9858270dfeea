#include <gtest/gtest.h>

#include <curl/curl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "platform/controllers/Application.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/InputLimits.h"
#include "platform/net/AddressRule.h"
#include "platform/net/HttpClient.h"
#include "platform/net/URLParts.h"
#include "support/FakeService.h"

using harness::FakeService;
using pf::HttpError;
using pf::HttpResponse;
using pf::Value;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::resetAll();
        pf::Clock::useVirtual();
    }
    void TearDown() override {
        owned.reset();
        // Nothing is left in flight or parked once the server is gone and aborted transfers ended.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (pf::RunLoop::main().busyIO() != 0 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(pf::RunLoop::main().busyIO(), 0);
        pf::resetAll();
    }

    // Every completion the request gets, and whether each ran on the main thread.
    struct Outcome {
        std::vector<HttpResponse> responses;
        bool allOnMain = true;
    };
    pf::HttpClient::Completion collect(const std::shared_ptr<Outcome>& out) {
        return [out](const HttpResponse& r) {
            out->responses.push_back(r);
            out->allOnMain = out->allOnMain && pf::RunLoop::main().isMainThread();
        };
    }
    std::shared_ptr<Outcome> post(const std::string& path, const pf::FormFields& fields, double timeout = 60) {
        auto out = std::make_shared<Outcome>();
        pf::HttpClient::shared()->postForm(service.baseUrl() + path, fields, timeout, collect(out));
        return out;
    }

    std::unique_ptr<FakeService> owned =
        std::make_unique<FakeService>(FakeService::Scheme::Http, std::source_location::current());
    FakeService& service = *owned;
};

TEST(HttpForm, EncodingFollowsTheDocumentedRules) {
    struct Case {
        pf::FormFields fields;
        std::string encoded;
    } cases[] = {
        {{{"name", "a b&c=d+e/~"}}, "name=a%20b%26c%3Dd%2Be%2F~"},
        {{{"city", "北京"}}, "city=%E5%8C%97%E4%BA%AC"},
        {{{"ids", Value::makeArray({"1", 2, "x y"})}, {"n", 7}}, "ids%5B%5D=1&ids%5B%5D=2&ids%5B%5D=x%20y&n=7"},
        {{{"gone", Value()}, {"empty", Value::null()}, {"none", Value::makeArray()}, {"z", "1"}}, "empty=&z=1"},
        {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},  // order as given
    };
    for (const auto& c : cases) EXPECT_EQ(pf::HttpClient::formEncode(c.fields), c.encoded);
}

// Every byte is escaped exactly as libcurl escapes it (the service decodes what libcurl writes).
TEST(HttpForm, EveryByteIsEscapedAsLibcurlEscapesIt) {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes += char(c);
    char* escaped = curl_easy_escape(nullptr, bytes.data(), int(bytes.size()));
    ASSERT_NE(escaped, nullptr);
    const std::string expected(escaped);
    curl_free(escaped);
    EXPECT_EQ(pf::HttpClient::percentEncode(bytes), expected);
    EXPECT_EQ(pf::HttpClient::formEncode({{bytes, bytes}}), expected + "=" + expected);
}

TEST_F(HttpClientTest, FormFieldsArriveDecodedAndTheReplyComesBackOnTheMainThread) {
    service.reply("hotel/search", Value::makeDict({{"result", Value::makeDict({{"code", "1000"}})}, {"data", 3}}));
    auto out = post("hotel/search", {{"hqc.cityName", "北京 朝阳区"},
                                     {"tags", Value::makeArray({"早餐", "wifi", "a&b"})},
                                     {"pageSize", 10},
                                     {"booking.guestes[0].firstName", "张"}});
    pf::RunLoop::main().pump(1);

    ASSERT_EQ(out->responses.size(), 1u);
    EXPECT_TRUE(out->allOnMain);
    const auto& r = out->responses[0];
    EXPECT_EQ(r.error, HttpError::None);
    EXPECT_EQ(r.status, 200);
    ASSERT_TRUE(r.json());
    EXPECT_EQ((*r.json())["result"]["code"].asString(), "1000");
    EXPECT_NE(r.header("Content-Type").find("application/json"), std::string::npos);

    auto req = service.lastRequest("hotel/search");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->method, "POST");
    EXPECT_EQ(req->fields["hqc.cityName"].asString(), "北京 朝阳区");
    EXPECT_EQ(req->fields["tags"], Value::makeArray({"早餐", "wifi", "a&b"}));
    EXPECT_EQ(req->fields["pageSize"].asString(), "10");
    EXPECT_EQ(req->fields["booking.guestes[0].firstName"].asString(), "张");
    ASSERT_EQ(req->pairs.size(), 6u);
    EXPECT_EQ(req->pairs[1].first, "tags[]");
    EXPECT_EQ(pf::HttpClient::activeRequestCount(), 0);
}

TEST_F(HttpClientTest, MultipartSendsTextFieldsAndBinaryPartsInOrder) {
    service.reply("dt/uploadPictures", Value::makeDict({{"result", Value::makeDict({{"code", "1000"}})}}));
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', 0, 0, 0xff, 0x0d, 0x0a};
    std::vector<unsigned char> second(70000);
    for (size_t i = 0; i < second.size(); ++i) second[i] = static_cast<unsigned char>(i * 7);
    auto out = std::make_shared<Outcome>();
    pf::HttpClient::shared()->postMultipart(service.baseUrl() + "dt/uploadPictures",
                                            {{"bi.mi", "1"}, {"content", "今天"}, {"ids", Value::makeArray({"4", "5"})}},
                                            {{"files", "202601151000000.png", "image/png", png},
                                             {"files", "202601151000001.png", "image/png", second}},
                                            60, collect(out));
    pf::RunLoop::main().pump(1);

    ASSERT_EQ(out->responses.size(), 1u);
    EXPECT_EQ(out->responses[0].status, 200);
    auto req = service.lastRequest("dt/uploadPictures");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->fields["content"].asString(), "今天");
    EXPECT_EQ(req->fields["ids"], Value::makeArray({"4", "5"}));
    ASSERT_EQ(req->parts.size(), 2u);
    EXPECT_EQ(req->parts[0].name, "files");
    EXPECT_EQ(req->parts[0].filename, "202601151000000.png");
    EXPECT_EQ(req->parts[0].contentType, "image/png");
    EXPECT_EQ(req->parts[0].bytes, png);
    EXPECT_EQ(req->parts[1].filename, "202601151000001.png");
    EXPECT_EQ(req->parts[1].bytes, second);
}

TEST_F(HttpClientTest, TimeOutIsReachedOnTheVirtualClockAndCompletesOnce) {
    service.reply("member/login", Value::makeDict({{"result", Value::makeDict({{"code", "1000"}})}}));
    service.delay("member/login", 90);
    auto out = post("member/login", {{"mobile", "13800000000"}}, 60);
    ASSERT_TRUE(service.waitForRequest("member/login"));
    EXPECT_EQ(pf::HttpClient::activeRequestCount(), 1);
    EXPECT_TRUE(pf::Application::shared().networkActivityIndicatorVisible);

    pf::RunLoop::main().pump(59);
    EXPECT_TRUE(out->responses.empty());
    pf::RunLoop::main().pump(2);
    ASSERT_EQ(out->responses.size(), 1u);
    EXPECT_EQ(out->responses[0].error, HttpError::Timeout);
    EXPECT_EQ(out->responses[0].status, 0);
    EXPECT_EQ(pf::HttpClient::activeRequestCount(), 0);
    EXPECT_FALSE(pf::Application::shared().networkActivityIndicatorVisible);

    pf::RunLoop::main().pump(60);  // the server's late reply (if any) is not delivered again
    EXPECT_EQ(out->responses.size(), 1u);

    // A request sent after the abandoned one is still waited for by pump().
    service.delay("member/login", 0);
    auto again = post("member/login", {{"mobile", "13800000000"}}, 60);
    pf::RunLoop::main().pump(0.1);
    ASSERT_EQ(again->responses.size(), 1u);
    EXPECT_EQ(again->responses[0].status, 200);
}

TEST_F(HttpClientTest, DelayedReplyArrivesAtItsVirtualTime) {
    service.replySequence("msg/poll", {Value::makeDict({{"n", 1}}), Value::makeDict({{"n", 2}})});
    service.delay("msg/poll", 5);
    double sent = pf::Clock::now();
    auto out = post("msg/poll", {});
    pf::RunLoop::main().pump(4.9);
    EXPECT_TRUE(out->responses.empty());
    pf::RunLoop::main().pump(0.2);
    ASSERT_EQ(out->responses.size(), 1u);
    EXPECT_EQ((*out->responses[0].json())["n"].toInt(), 1);
    EXPECT_DOUBLE_EQ(service.lastRequest("msg/poll")->time, sent);

    service.delay("msg/poll", 0);
    for (int expected : {2, 2}) {  // the last reply of a sequence repeats
        auto next = post("msg/poll", {});
        pf::RunLoop::main().pump(0.01);
        ASSERT_EQ(next->responses.size(), 1u);
        EXPECT_EQ((*next->responses[0].json())["n"].toInt(), expected);
    }
}

int threadsAlive() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    }
    return -1;
}

TEST_F(HttpClientTest, TransfersShareOneThreadAndReuseKeptConnections) {
    FakeService keeping(FakeService::Scheme::Http, {.requestsPerConnection = 100, .workers = 32});
    keeping.reply("slow", Value::makeDict({{"ok", 1}}));
    keeping.reply("fast", Value::makeDict({{"ok", 2}}));
    auto send = [&](const std::string& path) {
        auto out = std::make_shared<Outcome>();
        pf::HttpClient::shared()->postForm(keeping.baseUrl() + path, {}, 60, collect(out));
        return out;
    };
    send("fast");
    pf::RunLoop::main().pump(0.01);  // the client has started what it keeps running
    const int before = threadsAlive();

    keeping.delay("slow", 1);
    std::vector<std::shared_ptr<Outcome>> slow;
    for (int i = 0; i < 24; ++i) slow.push_back(send("slow"));
    ASSERT_TRUE(keeping.waitForRequest("slow", 24));
    EXPECT_LE(threadsAlive(), before) << "every transfer in flight at once, no thread of its own";
    pf::RunLoop::main().pump(1.1);
    for (const auto& out : slow) {
        ASSERT_EQ(out->responses.size(), 1u);
        EXPECT_EQ(out->responses[0].status, 200);
    }

    std::set<int> opened;
    for (const auto& r : keeping.requests()) opened.insert(r.remotePort);
    for (int i = 0; i < 5; ++i) {
        auto out = send("fast");
        pf::RunLoop::main().pump(0.01);
        ASSERT_EQ(out->responses.size(), 1u);
        EXPECT_EQ(out->responses[0].status, 200);
    }
    for (const auto& r : keeping.requests("fast")) {
        EXPECT_TRUE(opened.count(r.remotePort)) << "a later request goes over a kept connection";
    }
}

TEST_F(HttpClientTest, FailuresAreReportedAsValues) {
    service.replyRaw("err/500", 500, "<html>Internal Server Error</html>", "text/html");
    service.replyRaw("err/html", 200, "<html>maintenance</html>", "text/html");
    service.drop("err/drop");
    service.notFound({"err/404"});
    struct Case {
        std::string path;
        int status;
        HttpError error;
        bool json;
        bool succeeded;
    } cases[] = {
        {"err/500", 500, HttpError::None, false, false},
        {"err/html", 200, HttpError::None, false, true},
        {"err/drop", 0, HttpError::Connection, false, false},
        {"err/404", 404, HttpError::None, true, false},
    };
    for (const auto& c : cases) {
        auto out = post(c.path, {{"k", "v"}});
        pf::RunLoop::main().pump(1);
        ASSERT_EQ(out->responses.size(), 1u) << c.path;
        const auto& r = out->responses[0];
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.error, c.error) << c.path;
        EXPECT_EQ(r.json().has_value(), c.json) << c.path;
        EXPECT_EQ(r.succeeded(), c.succeeded) << c.path;
        if (c.error != HttpError::None) {
            EXPECT_FALSE(r.errorMessage.empty());
        }
    }
    auto unreachable = std::make_shared<Outcome>();
    pf::HttpClient::shared()->postForm("http://127.0.0.1:1/rest/x", {}, 60, collect(unreachable));
    pf::RunLoop::main().pump(1);
    ASSERT_EQ(unreachable->responses.size(), 1u);
    EXPECT_EQ(unreachable->responses[0].error, HttpError::Connection);
}

TEST_F(HttpClientTest, CancelCompletesOnceWithCancelled) {
    service.delay("slow", 30);
    auto out = std::make_shared<Outcome>();
    auto task = pf::HttpClient::shared()->postForm(service.baseUrl() + "slow", {}, 60, collect(out));
    ASSERT_TRUE(service.waitForRequest("slow"));
    task->cancel();
    EXPECT_TRUE(out->responses.empty());  // never from inside cancel()
    task->cancel();
    pf::RunLoop::main().pump(100);
    ASSERT_EQ(out->responses.size(), 1u);
    EXPECT_EQ(out->responses[0].error, HttpError::Cancelled);
    EXPECT_TRUE(out->allOnMain);
}

TEST_F(HttpClientTest, SignatureCheckAcceptsAGoodAndRefusesABadRequest) {
    // Case-insensitive key order A, b, list, Z; `sid` and `sign` left out.
    Value fields = Value::makeDict({{"b", "2"}, {"A", "1"}, {"Z", "中"}, {"sid", ""}, {"list", Value::makeArray({"p", "q"})}});
    EXPECT_EQ(FakeService::signatureOf(fields), "9EA2579E73FE2279692B5F7C37B32BEB");  // MD5("12pq中")

    service.expectSignature();
    service.reply("member/info", Value::makeDict({{"result", Value::makeDict({{"code", "1000"}})}}));
    pf::FormFields good = {{"b", "2"}, {"A", "1"}, {"Z", "中"}, {"list", Value::makeArray({"p", "q"})},
                           {"sign", FakeService::signatureOf(fields)}, {"sid", ""}};
    pf::FormFields bad = good;
    bad[0].second = "3";
    auto accepted = post("member/info", good);
    auto refused = post("member/info", bad);
    pf::RunLoop::main().pump(1);
    ASSERT_EQ(accepted->responses.size(), 1u);
    ASSERT_EQ(refused->responses.size(), 1u);
    EXPECT_EQ((*accepted->responses[0].json())["result"]["code"].asString(), "1000");
    EXPECT_EQ((*refused->responses[0].json())["result"]["code"].asString(), "9999");
    EXPECT_EQ((*refused->responses[0].json())["result"]["msg"].asString(), "sign error");
}

TEST_F(HttpClientTest, DownloadWritesTheFileWithProgressAndGetSendsHeaders) {
    std::string blob(300000, '\0');
    for (size_t i = 0; i < blob.size(); ++i) blob[i] = char(i % 251);
    service.replyRaw("/files/album.zip", 200, blob, "application/zip");
    service.notFound({"/files/none.zip", "/pic/a.png"});
    auto dir = std::filesystem::temp_directory_path() / ("pf-download-" + std::to_string(service.port()));
    std::filesystem::remove_all(dir);
    auto dest = (dir / "sub" / "album.zip").string();

    std::vector<double> progress;
    auto out = std::make_shared<Outcome>();
    pf::HttpClient::shared()->download(service.url("/files/album.zip"), dest,
                                       [&progress](double p) { progress.push_back(p); }, collect(out));
    auto missing = std::make_shared<Outcome>();
    pf::HttpClient::shared()->download(service.url("/files/none.zip"), (dir / "none.zip").string(), {},
                                       collect(missing));
    auto got = std::make_shared<Outcome>();
    pf::HttpClient::shared()->get(service.url("/pic/a.png"), {{"Accept", "image/webp,*/*;q=0.8"}}, 30, collect(got));
    pf::RunLoop::main().pump(1);

    ASSERT_EQ(out->responses.size(), 1u);
    EXPECT_TRUE(out->responses[0].succeeded());
    std::ifstream in(dest, std::ios::binary);
    std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, blob);
    ASSERT_FALSE(progress.empty());
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    ASSERT_EQ(missing->responses.size(), 1u);
    EXPECT_EQ(missing->responses[0].status, 404);
    EXPECT_FALSE(std::filesystem::exists(dir / "none.zip"));
    EXPECT_FALSE(std::filesystem::exists(dir / "none.zip.part"));

    ASSERT_EQ(got->responses.size(), 1u);
    EXPECT_EQ(service.lastRequest("/pic/a.png")->header("accept"), "image/webp,*/*;q=0.8");
    EXPECT_EQ(service.lastRequest("/pic/a.png")->method, "GET");
    std::filesystem::remove_all(dir);
}

// ---- Untrusted replies: addresses, redirects, budgets, certificates ----

TEST(AddressRule, HttpsAnywhereHttpOnlyToThisMachineOrAnAllowedBase) {
    pf::resetAll();
    pf::AddressRule::setPlainHttpBases({"http://intranet.example.com/pics/", "https://ignored.example.com/"});
    struct Case {
        const char* url;
        bool permitted;
    } cases[] = {
        {"https://cdn.example.com/a.png", true},
        {"HTTPS://cdn.example.com/a.png", true},
        {"http://127.0.0.1:8080/rest/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:9/x", true},
        {"http://intranet.example.com/pics/a.png", true},
        {"http://INTRANET.example.com/pics/sub/b.png", true},
        {"http://intranet.example.com/pics", false},  // not under "/pics/"
        {"http://intranet.example.com/picsX/a.png", false},
        {"http://intranet.example.com/pics/../admin", false},  // read as /admin, as it is sent
        // Read as a server that decodes escapes reads them.
        {"http://intranet.example.com/pics/%2e%2e/admin", false},
        {"http://intranet.example.com/pics/%2E%2E/%2e%2E/admin", false},
        {"http://intranet.example.com/pics/..%2fadmin", false},
        {"http://intranet.example.com/pics/%2e%2e", false},
        {"http://intranet.example.com/pics/%00/a.png", false},
        {"http://intranet.example.com/pics/..;/admin", false},
        {"http://intranet.example.com/pics/%2e%2e;x=1/admin", false},
        {"http://intranet.example.com/pics/..%5cadmin", false},
        {"http://intranet.example.com/pics/sub%5c..%5c..%5cadmin", false},
        {"http://intranet.example.com/pics/a..;b.png", true},
        {"http://intranet.example.com/pics/sub/%2e%2e/a%20b.png", true},
        {"http://intranet.example.com/%70ics/a.png", true},
        {"http://intranet.example.com:8080/pics/a.png", false},
        {"http://intranet.example.com.evil.org/pics/a.png", false},
        {"http://ignored.example.com/a.png", false},
        {"http://cdn.example.com/a.png", false},
        {"http://127.0.0.1@cdn.example.com/a.png", false},
        {"http://127.0.0.1.example.com/a.png", false},
        {"ftp://127.0.0.1/a", false},
        {"/pic/a.png", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::AddressRule::permits(c.url), c.permitted) << c.url;
    // The same address asked just before and after the bases change gets the new answer.
    const std::string underBase = "http://intranet.example.com/pics/a.png";
    EXPECT_TRUE(pf::AddressRule::permits(underBase));
    pf::AddressRule::setPlainHttpBases({"http://intranet.example.com/other/"});
    EXPECT_FALSE(pf::AddressRule::permits(underBase));
    pf::AddressRule::setPlainHttpBases({"http://intranet.example.com/pics/"});
    EXPECT_TRUE(pf::AddressRule::permits(underBase));
    pf::resetAll();
    EXPECT_FALSE(pf::AddressRule::permits("http://intranet.example.com/pics/a.png"));  // a reset forgets the bases
}

// An address as it may be printed: whatever stands before an "@" of its host part (a user, a
// password, both) is "***"; an "@" after the host part is no user.
TEST(PrintableAddress, AUserAndPasswordAreNeverShown) {
    const struct {
        const char* url;
        const char* shown;
    } cases[] = {
        {"https://m.example.com/rest/", "https://m.example.com/rest/"},
        {"https://qv:s3cret@m.example.com/rest/", "https://***@m.example.com/rest/"},
        {"https://qv@m.example.com:8443/rest/", "https://***@m.example.com:8443/rest/"},
        {"https://qv:p@ss@m.example.com/rest/", "https://***@m.example.com/rest/"},
        {"http://qv:s3cret@127.0.0.1:9", "http://***@127.0.0.1:9"},
        {"http://qv:s3cret@h.example?x=1", "http://***@h.example?x=1"},
        {"https://evil.example\\@m.example.com/", "https://***@m.example.com/"},
        {"https://m.example.com/a@b/c?d@e", "https://m.example.com/a@b/c?d@e"},
        {"mailto:qv@m.example.com", "mailto:qv@m.example.com"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::printableAddress(c.url), c.shown) << c.url;
}

TEST_F(HttpClientTest, RedirectsAndAddressesAreHeldToTheRule) {
    FakeService other;  // another host: a different name and port
    const std::string otherHost = "http://localhost:" + std::to_string(other.port());
    other.replyRaw("/pic/b.png", 200, "picture-bytes", "image/png");
    other.reply("member/login", Value::makeDict({{"result", Value::makeDict({{"code", "1000"}})}}));
    service.redirect("member/login", 307, otherHost + "/rest/member/login");
    service.redirect("/pic/moved.png", 302, otherHost + "/pic/b.png");
    service.redirect("/pic/away.png", 302, "http://203.0.113.7/pic/b.png");
    service.redirect("/pic/loop.png", 302, service.url("/pic/loop.png"));

    enum class Kind { Post, Get, Download };
    struct Case {
        Kind kind;
        std::string url;
        int status;
        HttpError error;
    } cases[] = {
        // A post never follows: the password and the credential stay with the service.
        {Kind::Post, service.baseUrl() + "member/login", 307, HttpError::None},
        // A GET follows a redirect that passes the rule, and refuses one that does not.
        {Kind::Get, service.url("/pic/moved.png"), 200, HttpError::None},
        {Kind::Get, service.url("/pic/away.png"), 0, HttpError::Refused},
        {Kind::Download, service.url("/pic/away.png"), 0, HttpError::Refused},
        {Kind::Get, service.url("/pic/loop.png"), 0, HttpError::Connection},
        // Plain http elsewhere is refused before anything is sent.
        {Kind::Get, "http://203.0.113.7/pic/a.png", 0, HttpError::Refused},
        {Kind::Download, "http://203.0.113.7/pic/a.png", 0, HttpError::Refused},
        {Kind::Post, "http://203.0.113.7/rest/member/login", 0, HttpError::Refused},
    };
    auto dir = std::filesystem::temp_directory_path() / ("pf-redirect-" + std::to_string(service.port()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto out = std::make_shared<Outcome>();
        auto dest = (dir / "picture.png").string();
        switch (c.kind) {
            case Kind::Post: pf::HttpClient::shared()->postForm(c.url, {{"pwd", "abc123"}}, 60, collect(out)); break;
            case Kind::Get: pf::HttpClient::shared()->get(c.url, {}, 60, collect(out)); break;
            case Kind::Download: pf::HttpClient::shared()->download(c.url, dest, {}, collect(out)); break;
        }
        pf::RunLoop::main().pump(1);
        ASSERT_EQ(out->responses.size(), 1u);
        EXPECT_EQ(out->responses[0].status, c.status);
        EXPECT_EQ(out->responses[0].error, c.error);
        if (c.status == 200) {
            EXPECT_EQ(out->responses[0].body, "picture-bytes");
        }
        if (c.kind == Kind::Download) {
            EXPECT_FALSE(std::filesystem::exists(dest));
        }
    }
    EXPECT_EQ(other.requestCount("member/login"), 0u);
    EXPECT_EQ(other.requestCount("/pic/b.png"), 1u);
    EXPECT_EQ(service.requestCount("/pic/loop.png"), 6u);  // the first request and five redirects
    std::filesystem::remove_all(dir);
}

TEST_F(HttpClientTest, BodiesPastTheirBudgetAreStoppedWhileArriving) {
    const pf::InputLimits limits = pf::InputLimits::current();
    ASSERT_EQ(limits.replyBytes, size_t(8) << 20);
    ASSERT_EQ(limits.downloadBytes, size_t(20) << 20);
    // The fake compresses what it sends, so these also stand for small packets that inflate.
    service.replyRaw("big", 200, "{\"t\":\"" + std::string(limits.replyBytes, 'x') + "\"}");
    service.replyRaw("fits", 200, "{\"t\":\"" + std::string(limits.replyBytes - 16, 'x') + "\"}");
    service.replyRaw("/pic/big.png", 200, std::string(limits.downloadBytes + 1, 'p'), "image/png");
    auto dir = std::filesystem::temp_directory_path() / ("pf-budget-" + std::to_string(service.port()));
    auto dest = (dir / "big.png").string();

    auto big = post("big", {});
    auto fits = post("fits", {});
    auto picture = std::make_shared<Outcome>();
    pf::HttpClient::shared()->get(service.url("/pic/big.png"), {}, 60, collect(picture));
    auto file = std::make_shared<Outcome>();
    pf::HttpClient::shared()->download(service.url("/pic/big.png"), dest, {}, collect(file));
    pf::RunLoop::main().pump(1);

    for (const auto& out : {big, picture, file}) {
        ASSERT_EQ(out->responses.size(), 1u);
        EXPECT_EQ(out->responses[0].error, HttpError::TooLarge);
        EXPECT_TRUE(out->responses[0].body.empty());
    }
    ASSERT_EQ(fits->responses.size(), 1u);
    EXPECT_TRUE(fits->responses[0].succeeded());
    EXPECT_FALSE(std::filesystem::exists(dest));
    EXPECT_FALSE(std::filesystem::exists(dest + ".part"));
    std::filesystem::remove_all(dir);

    // The budgets are settings.
    pf::InputLimits lower = limits;
    lower.downloadBytes = 1000;
    pf::InputLimits::set(lower);
    service.replyRaw("/pic/small.png", 200, std::string(1001, 'p'), "image/png");
    auto small = std::make_shared<Outcome>();
    pf::HttpClient::shared()->get(service.url("/pic/small.png"), {}, 60, collect(small));
    pf::RunLoop::main().pump(1);
    ASSERT_EQ(small->responses.size(), 1u);
    EXPECT_EQ(small->responses[0].error, HttpError::TooLarge);
}

TEST_F(HttpClientTest, ReplyTextsAreBoundedWhenRead) {
    const size_t budget = pf::InputLimits::current().replyTextBytes;
    std::string points = std::string(budget - 1, '9') + "积";  // the character would pass the budget
    pf::HttpResponse response;
    response.status = 200;
    response.body = Value::makeDict({{"data", Value::makeDict({{"usable_score", points}})}}).toJson();
    auto reply = response.json();
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["data"]["usable_score"].asString(), std::string(budget - 1, '9'));
}

TEST(HttpClientTls, ASelfSignedServiceIsRefusedBeforeAnythingIsSent) {
    pf::resetAll();
    pf::Clock::useVirtual();
    {
        FakeService tls(FakeService::Scheme::Https);
        tls.reply("member/login", Value::makeDict({{"result", Value::makeDict({{"code", "1000"}})}}));
        ASSERT_EQ(tls.baseUrl().rfind("https://127.0.0.1:", 0), 0u);
        std::vector<HttpResponse> responses;
        auto keep = [&responses](const HttpResponse& r) { responses.push_back(r); };
        pf::HttpClient::shared()->postForm(tls.baseUrl() + "member/login", {{"pwd", "abc123"}}, 60, keep);
        pf::HttpClient::shared()->get(tls.url("/pic/a.png"), {}, 60, keep);
        pf::RunLoop::main().pump(1);
        ASSERT_EQ(responses.size(), 2u);
        for (const auto& r : responses) {
            EXPECT_EQ(r.error, HttpError::Tls) << r.errorMessage;
            EXPECT_EQ(r.status, 0);
        }
        EXPECT_EQ(tls.requestCount(), 0u);
    }
    pf::resetAll();
}

}  // namespace

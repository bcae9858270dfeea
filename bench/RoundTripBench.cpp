// A request round trip: a form post through the service client (envelope, signature, transfer,
// decoding, the handler on the main loop) to the fake service on loopback, against a bare
// libcurl POST of the same form to the same service.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <set>

#include "bench/Figures.h"
#include "core/AppSettings.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/net/HttpClient.h"
#include "support/FakeService.h"
#include "support/Json.h"

namespace {

constexpr const char* kRoundTripPath = "member/detailsMember";

pf::Value roundTripForm() {
    pf::Value form = pf::Value::makeDict();
    for (int i = 0; i < 20; ++i) form.set("field" + std::to_string(i), "value " + std::to_string(i * 7919));
    return form;
}

const char* kRoundTripReply =
    R"({"result":{"code":"1000","msg":"成功"},"data":{"memberId":"100200300","nickName":"旅行者","mobile":"13800138000","score":"12000"}})";

pf::ScreenDriver::Options realClock() {
    pf::ScreenDriver::Options options;
    options.virtualClock = false;
    return options;
}

// The service keeps connections open, as a web server does.
harness::FakeService::Connections keptConnections() { return {.requestsPerConnection = 1000, .workers = 0}; }

void roundTripSubject(benchmark::State& state) {
    pf::ScreenDriver driver(realClock());
    harness::FakeService service(harness::FakeService::Scheme::Http, keptConnections());
    service.reply(kRoundTripPath, harness::json(kRoundTripReply));
    AppSettings::shared().setMainBase(service.baseUrl());
    AppSettings::shared().setClientCredential("bench-credential");
    const std::string url = service.baseUrl() + kRoundTripPath;
    const pf::Value form = roundTripForm();
    for (auto _ : state) {
        bool done = false, accepted = false;
        auto request = ZqvNetAPIClient::postRequestWithUrl(url, form, [&](const ServiceReply& reply) {
            done = true;
            accepted = reply.accepted();
        });
        pf::RunLoop::main().runUntil([&] { return done; }, 10);
        if (!accepted) state.SkipWithError("the round trip failed");
    }
    std::set<int> ports;
    for (const auto& r : service.requests()) ports.insert(r.remotePort);
    state.counters["connections"] = double(ports.size());
}

size_t discardBody(char*, size_t size, size_t n, void* user) {
    static_cast<std::string*>(user)->append(size * n, ' ');
    return size * n;
}

void roundTripFloor(benchmark::State& state) {
    pf::ScreenDriver driver(realClock());
    harness::FakeService service(harness::FakeService::Scheme::Http, keptConnections());
    service.reply(kRoundTripPath, harness::json(kRoundTripReply));
    AppSettings::shared().setClientCredential("bench-credential");
    const std::string url = service.baseUrl() + kRoundTripPath;
    const std::string body = pf::HttpClient::formEncode(ZqvNetAPIClient::signedForm(roundTripForm()));
    CURL* easy = curl_easy_init();
    std::string received;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discardBody);
    // The same request on the wire as the client's: it offers every encoding curl decodes.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    for (auto _ : state) {
        received.clear();
        if (curl_easy_perform(easy) != CURLE_OK || received.empty()) state.SkipWithError("the bare post failed");
    }
    curl_easy_cleanup(easy);
    std::set<int> ports;
    for (const auto& r : service.requests()) ports.insert(r.remotePort);
    state.counters["connections"] = double(ports.size());
}

const bool kRoundTripRegistered = [] {
    benchmark::RegisterBenchmark("roundtrip/client", roundTripSubject)->UseRealTime();
    benchmark::RegisterBenchmark("roundtrip/floor", roundTripFloor)->UseRealTime();
    bench::ratioFigure("request-round-trip", "roundtrip/client", "roundtrip/floor");
    return true;
}();

}  // namespace

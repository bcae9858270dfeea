// The test harness's own rules: every path a test lets the application ask for is scripted (a
// stray fails the test where its service was made), and values read as JSON in a failed
// assertion, two dictionaries with a line diff that names the member that differs.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/net/HttpClient.h"
#include "support/FakeService.h"
#include "support/Json.h"
#include "support/Reply.h"

namespace {

using harness::FakeService;

std::vector<std::pair<std::string, std::string>> heardStrays;  // where the service was made, the text

void noteStrays(const std::source_location& madeAt, const std::string& strays) {
    heardStrays.emplace_back(std::string(madeAt.file_name()) + ":" + std::to_string(madeAt.line()), strays);
}

TEST(Harness, AStrayRequestIsReportedWhereItsServiceWasMadeAndScriptedPathsAreNot) {
    pf::resetAll();
    pf::Clock::useVirtual();
    heardStrays.clear();
    const auto previous = FakeService::setStrayReporter(&noteStrays);
    std::string madeAt;
    {
        FakeService service;
        madeAt = std::string(__FILE__) + ":" + std::to_string(__LINE__ - 1);
        service.reply("member/login", harness::okReply());
        service.notFound({"pic/gone.png"});
        int answered = 0;
        for (const char* path : {"member/login", "pic/gone.png", "member/stray"}) {
            pf::HttpClient::shared()->postForm(service.baseUrl() + path, {{"memberId", "M1"}, {"sign", "S"}}, 60,
                                               [&answered](const pf::HttpResponse&) { ++answered; });
        }
        pf::RunLoop::main().pump(1);
        EXPECT_EQ(answered, 3);
        ASSERT_EQ(service.strays().size(), 1u);
        EXPECT_EQ(service.strays()[0].path, "member/stray");
        EXPECT_EQ(service.lastRequest("member/stray")->fields["memberId"].asString(), "M1") << "recorded as any other";
    }
    FakeService::setStrayReporter(previous);
    ASSERT_EQ(heardStrays.size(), 1u) << "reported once, when the service goes";
    EXPECT_EQ(heardStrays[0].first, madeAt);
    EXPECT_EQ(heardStrays[0].second,
              "the fake service was asked for 1 request(s) on paths no script names (each answered 404):\n"
              "  POST member/stray {\"memberId\":\"M1\"}");
    pf::resetAll();
}

// Statics: the framework's failure checks take no local variables.
const pf::Value kSent = harness::json(R"({"memberId":"M1","orderNum":"F001","totalMoney":"1800"})");
const pf::Value kExpected = harness::json(R"({"memberId":"M1","orderNum":"F002","totalMoney":"1800"})");

TEST(Harness, ValuesPrintAsJsonAndDictionariesThatDifferNameTheMember) {
    EXPECT_EQ(::testing::PrintToString(pf::Value("1800")), "\"1800\"");
    EXPECT_EQ(::testing::PrintToString(pf::Value(1800)), "1800");
    EXPECT_EQ(::testing::PrintToString(pf::Value::null()), "null");
    EXPECT_EQ(::testing::PrintToString(pf::Value()), "nil");
    EXPECT_EQ(::testing::PrintToString(pf::Value::makeArray()), "[]");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(kSent, kExpected), "-  \"orderNum\": \"F001\",\n+  \"orderNum\": \"F002\",");
}

}  // namespace

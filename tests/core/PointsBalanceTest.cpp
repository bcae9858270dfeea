// The points balance every screen shares: the query's form, the rule by which a reply is kept in
// `usertotalscore`, the display form, and the top-up a shortfall asks for.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/GlobalUtils+Member.h"
#include "core/PCMNWE+Payment.h"
#include "core/PointsBalance.h"
#include "support/Json.h"
#include "support/Member.h"
#include "support/ScreenFixture.h"

namespace {

using harness::json;

class PointsBalanceTest : public harness::ScreenTest {
protected:
    // Asks for the balance and says whether the caller heard the reply.
    bool query() {
        bool heard = false;
        auto request = PCMNWE::queryScore(GlobalUtils::getMemberId(), [&](const ServiceReply&) { heard = true; });
        d.pump(1);
        return heard;
    }
    static std::optional<std::string> kept() {
        const pf::Value& v = pf::UserDefaults::standard().objectForKey(GlobalUtils::kTotalScoreKey);
        return v.isString() ? std::optional<std::string>(v.asString()) : std::nullopt;
    }
};

TEST_F(PointsBalanceTest, TheQueryNamesTheMemberOnThePointsBase) {
    AppSettings::shared().setPointsBase(service.url("/points/rest/"));
    service.reply("/points/rest/score/queryScore", harness::okReply(R"({"usable_score":"10"})"));
    logIn("M7");
    ASSERT_TRUE(query());
    EXPECT_EQ(harness::callerFields(*service.lastRequest("/points/rest/score/queryScore")), json(R"({"crvo.memberId":"M7"})"));
    // Logged out: asked all the same, for nobody.
    GlobalUtils::deleteMemberInformation();
    ASSERT_TRUE(query());
    EXPECT_EQ(harness::callerFields(*service.lastRequest("/points/rest/score/queryScore")), json(R"({"crvo.memberId":""})"));
}

TEST_F(PointsBalanceTest, OnlyAnAcceptedBalanceIsKept) {
    struct Case {
        const char* name;
        std::optional<pf::Value> answer;  // nullopt: the connection drops
        const char* kept;
    } cases[] = {
        {"a text", harness::okReply(R"({"usable_score":"2500"})"), "2500"},
        {"a number", harness::okReply(R"({"usable_score":1500})"), "1500"},
        {"zero", harness::okReply(R"({"usable_score":"0"})"), "0"},
        {"refused", harness::refusedReply("积分服务繁忙"), "1200"},
        {"refused with a balance", harness::merged(harness::refusedReply("积分服务繁忙"), R"({"data":{"usable_score":"9000"}})"),
         "1200"},
        {"login ended (emptied reply)", harness::reply("9998", "{}", ""), "1200"},
        {"accepted without usable_score", harness::okReply(R"({"total_score":"9000"})"), "1200"},
        {"accepted with a null balance", harness::okReply(R"({"usable_score":null})"), "1200"},
        {"accepted with an empty balance", harness::okReply(R"({"usable_score":""})"), "1200"},
        {"accepted without data", harness::reply("1000"), "1200"},
        // Only an amount is kept: not a flag, a list, a sign, an exponent or what passes the ceiling.
        {"a flag", harness::okReply(R"({"usable_score":true})"), "1200"},
        {"a list", harness::okReply(R"({"usable_score":[2500]})"), "1200"},
        {"below zero", harness::okReply(R"({"usable_score":"-5000"})"), "1200"},
        {"an exponent", harness::okReply(R"({"usable_score":"1e39"})"), "1200"},
        {"a number past the ceiling", harness::okReply(R"({"usable_score":1e39})"), "1200"},
        {"at the ceiling", harness::okReply(R"({"usable_score":"100000000"})"), "100000000"},
        {"one past it", harness::okReply(R"({"usable_score":"100000001"})"), "1200"},
        {"two decimals", harness::okReply(R"({"usable_score":"2500.55"})"), "2500.55"},
        {"failure", std::nullopt, "1200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logIn("M7");
        harness::storeTotalScore("1200");
        if (c.answer) {
            service.reply("score/queryScore", *c.answer);
        } else {
            service.drop("score/queryScore");
        }
        EXPECT_TRUE(query()) << "the caller hears every reply";
        EXPECT_EQ(kept(), std::optional<std::string>(c.kept));
    }
}

TEST(PointsBalance, DisplayForm) {
    struct Case {
        pf::Value value;
        const char* shown;
    } cases[] = {
        {pf::Value(1500), "1500"},          {pf::Value("1500"), "1500"},   {pf::Value(), "0"},
        {pf::Value::null(), "0"},           {pf::Value(""), "0"},          {pf::Value("<null>"), "0"},
        {pf::Value("null"), "0"},           {pf::Value("(null)"), "0"},    {pf::Value("12(null)"), "120"},
        {pf::Value("(null)null"), "0null"},     {pf::Value::makeArray(), "0"},
        // A text or a number shows as the service wrote it, whatever it reads as; what is neither
        // shows as none.
        {pf::Value("-5000"), "-5000"},      {pf::Value("1e39"), "1e39"},   {pf::Value(1e20), "100000000000000000000"},
        {pf::Value("NaN"), "NaN"},          {pf::Value("9 9"), "9 9"},     {pf::Value(true), "0"},
        {pf::Value("100000001"), "100000001"}, {pf::Value("00012"), "00012"}, {pf::Value::makeDict(), "0"},
        {pf::Value("12.5"), "12.5"},        {pf::Value("12.505"), "12.505"}, {pf::Value("1250.555"), "1250.555"},
    };
    for (const auto& c : cases) EXPECT_EQ(PointsBalance::shown(c.value), c.shown) << c.value.toJson();
}

TEST(PointsBalance, AShortfallIsToppedUpInWholeFiveHundreds) {
    // At least 500, else rounded up: the edges of each step.
    const std::pair<long, long> cases[] = {{0, 500},    {1, 500},    {499, 500},   {500, 500},
                                           {501, 1000}, {999, 1000}, {1000, 1000}, {1001, 1500}};
    for (const auto& [shortfall, topUp] : cases) EXPECT_EQ(PointsBalance::topUpForShortfall(shortfall), topUp) << shortfall;
}

}  // namespace

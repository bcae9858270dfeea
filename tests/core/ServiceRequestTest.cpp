#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "ClientFixture.h"
#include "core/PCMAccountScoreModel.h"
#include "core/ServiceReply.h"
#include "core/ServiceRequest.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/JsonDocument.h"
#include "platform/foundation/UserDefaults.h"
#include "support/HostileInput.h"
#include "support/Json.h"
#include "support/Reply.h"

using harness::json;

namespace {

// What the test mapper below makes of an accepted reply, and where it ran.
struct MappedScores {
    std::vector<std::shared_ptr<PCMAccountScoreModel>> rows;
    std::thread::id thread;
};

// A mapper that counts its runs (the count is the test's, not process-wide state of the client).
ZqvNetAPIClient::Mapper scoresMapper(const std::shared_ptr<std::atomic<int>>& runs) {
    return ZqvNetAPIClient::mapping<MappedScores>([runs](ReplyData& data) {
        ++*runs;
        return MappedScores{PCMAccountScoreModel::arrayOfModelsFromDictionaries(data.value()["root"]),
                            std::this_thread::get_id()};
    });
}

}  // namespace

TEST_F(ClientTest, AMapperRunsOffTheMainThreadForAcceptedRepliesOnly) {
    struct Case {
        const char* name;
        std::function<void()> script;  // scripts "member/m"
        ServiceReply::Kind kind;
        bool mapped;
    };
    auto replying = [this](pf::Value reply) { return [this, reply] { fake.reply("member/m", reply); }; };
    auto raw = [this](int status, std::string body) {
        return [this, status, body] { fake.replyRaw("member/m", status, body); };
    };
    const size_t depth = pf::InputLimits::current().jsonDepth;
    const Case cases[] = {
        {"accepted", replying(harness::reply("1000", R"({"root":[{"memberId":"A"},{"memberId":"B"}]})", "说明")),
         ServiceReply::Kind::Accepted, true},
        {"refused", replying(harness::reply("1001", R"({"root":[{"memberId":"A"}]})", "说明")), ServiceReply::Kind::Refused, false},
        {"handled", replying(harness::reply("3005", R"({"root":[{"memberId":"A"}]})", "说明")), ServiceReply::Kind::Handled, false},
        {"an HTTP failure", raw(500, harness::reply("1000", "{}", "说明").toJson()), ServiceReply::Kind::Failed, false},
        {"not JSON", raw(200, "<html>"), ServiceReply::Kind::Failed, false},
        {"nested past the depth budget",
         raw(200, R"({"result":{"code":"1000"},"data":)" + harness::nestedArrays(depth) + "}"),
         ServiceReply::Kind::Failed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        auto runs = std::make_shared<std::atomic<int>>(0);
        int heard = 0;
        ServiceReply got;
        ZqvNetAPIClient::postRequestWithUrl(fake.baseUrl() + "member/m", pf::Value(), scoresMapper(runs),
                                            [&](const ServiceReply& reply) {
                                                ++heard;
                                                got = reply;
                                                EXPECT_TRUE(pf::RunLoop::main().isMainThread());
                                            });
        driver.pump(1);
        ASSERT_EQ(heard, 1);
        EXPECT_EQ(got.kind, c.kind);
        EXPECT_EQ(*runs, c.mapped ? 1 : 0);
        auto scores = got.mappedAs<MappedScores>();
        ASSERT_EQ(scores != nullptr, c.mapped);
        if (scores) {
            EXPECT_NE(scores->thread, std::this_thread::get_id()) << "the mapper ran on the main thread";
            ASSERT_EQ(scores->rows.size(), 2u);
            EXPECT_EQ(scores->rows[1]->memberId, "B");
            EXPECT_EQ(got.data["root"][0]["memberId"], pf::Value("A")) << "the decoded reply comes too";
        }
        if (auto alert = pf::ShownAlert::front()) alert->pressButton("确定");
        driver.pump(1);
    }
}

TEST_F(ClientTest, ACancelledRequestNeverDeliversWhatItsMapperMade) {
    fake.reply("member/m", harness::reply("1000", R"({"root":[{"memberId":"A"}]})", "说明"));
    // Cancelled while the reply is on its way, and cancelled once it has arrived and been mapped
    // but before the main loop has delivered it.
    for (const bool replyFirst : {false, true}) {
        SCOPED_TRACE(replyFirst ? "after the mapper ran" : "before the reply");
        fake.delay("member/m", replyFirst ? 0 : 2);
        auto runs = std::make_shared<std::atomic<int>>(0);
        int heard = 0;
        auto request = ZqvNetAPIClient::postRequestWithUrl(fake.baseUrl() + "member/m", pf::Value(),
                                                           scoresMapper(runs),
                                                           [&heard](const ServiceReply&) { ++heard; });
        if (replyFirst) {
            // The main loop does not turn meanwhile: the mapped reply waits for it.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (*runs == 0 && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ASSERT_EQ(*runs, 1);
        } else {
            driver.pump(1);
        }
        request->cancel();
        driver.pump(5);
        EXPECT_EQ(heard, 0);
        EXPECT_FALSE(request->isPending());
    }
}

TEST_F(ClientTest, RepliesAreDecodedOnceIntoTheirKind) {
    struct Case {
        const char* name;
        pf::Value reply;
        ServiceReply::Kind kind;
        const char* code;
        const char* message;
    } cases[] = {
        {"accepted", harness::reply("1000", R"({"usable_score":"12"})", "说明"), ServiceReply::Kind::Accepted, "1000", "说明"},
        {"refused", harness::reply("1001", "{}", "说明"), ServiceReply::Kind::Refused, "1001", "说明"},
        {"no code", json(R"({"data":{}})"), ServiceReply::Kind::Refused, "", ""},
        {"logged in elsewhere", harness::reply("8000", "{}", "说明"), ServiceReply::Kind::Handled, "", ""},
        {"server message", harness::reply("3005", "{}", "说明"), ServiceReply::Kind::Handled, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.reply("member/q", c.reply);
        Outcome out = post("member/q", pf::Value::makeDict());
        ASSERT_EQ(out.successes, 1);
        EXPECT_EQ(out.decoded.kind, c.kind);
        EXPECT_EQ(out.decoded.code, c.code);
        EXPECT_EQ(out.decoded.message, c.message);
        if (c.kind == ServiceReply::Kind::Accepted) {
            EXPECT_EQ(out.decoded.data["usable_score"], pf::Value("12"));
        }
        if (c.kind == ServiceReply::Kind::Handled) {
            EXPECT_TRUE(out.decoded.data.isNil());
        }
        if (auto alert = pf::ShownAlert::front()) alert->pressButton("确定");
        driver.pump(1);
    }
}

TEST_F(ClientTest, ACancelledRequestHearsNothingAndTheClientActsOnNothing) {
    // A login-ending reply would clear the login and tell the home pane; cancelled, it does neither.
    pf::UserDefaults::standard().setBool("singalPoint", true);
    int told = 0;
    pf::NotificationCenter::defaultCenter().addObserver(&told, ZqvNetAPIClient::kSinglePointOfLogin,
                                                        [&told](const pf::Notification&) { ++told; });
    fake.reply("member/q", harness::reply("8000", "{}", "说明"));
    fake.delay("member/q", 2);
    auto out = std::make_shared<Outcome>();
    auto request = ZqvNetAPIClient::postRequestWithUrl(fake.baseUrl() + "member/q", pf::Value(), recordInto(out));
    driver.pump(1);
    EXPECT_TRUE(request->isPending());
    request->cancel();
    driver.pump(5);
    EXPECT_EQ(out->successes + out->failures, 0);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(pf::UserDefaults::standard().boolForKey("singalPoint"));
    EXPECT_FALSE(request->isPending());
    pf::NotificationCenter::defaultCenter().removeObserver(&told);
}

TEST_F(ClientTest, AScopeCancelsWhatIsPendingWhenItGoes) {
    fake.reply("member/slow", harness::reply("1000", "{}", "说明"));
    fake.delay("member/slow", 3);
    fake.reply("member/fast", harness::reply("1000", "{}", "说明"));
    auto slow = std::make_shared<Outcome>();
    auto fast = std::make_shared<Outcome>();
    std::shared_ptr<ServiceRequest> fastRequest, slowRequest;
    {
        RequestScope scope;
        fastRequest = scope.add(ZqvNetAPIClient::postRequestWithUrl(fake.baseUrl() + "member/fast", pf::Value(), recordInto(fast)));
        driver.pump(1);
        slowRequest = scope.add(ZqvNetAPIClient::postRequestWithUrl(fake.baseUrl() + "member/slow", pf::Value(), recordInto(slow)));
        EXPECT_FALSE(fastRequest->isPending()) << "completed";
        EXPECT_TRUE(slowRequest->isPending());
    }
    EXPECT_FALSE(slowRequest->isPending()) << "cancelled with the scope";
    driver.pump(5);
    EXPECT_EQ(fast->successes, 1);
    EXPECT_EQ(slow->successes + slow->failures, 0);
}

TEST(ServiceReplyRecords, DataMapsIntoRecordsWithoutTrustingItsShape) {
    auto one = ServiceReply::fromReply(harness::reply("1000", R"({"usable_score":12000,"memberId":"M1"})", "说明"));
    auto score = one.record<PCMAccountScoreModel>();
    ASSERT_TRUE(score);
    EXPECT_EQ(score->usable_score, "12000");
    EXPECT_EQ(score->memberId, "M1");

    auto list = ServiceReply::fromReply(
        harness::reply("1000", R"({"root":[{"memberId":"A"},7,null,{"memberId":"B"}]})", "说明"));
    auto rows = list.records<PCMAccountScoreModel>("root");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->memberId, "B");

    auto text = ServiceReply::fromReply(harness::reply("1000", R"("text")", "说明"));
    EXPECT_EQ(text.record<PCMAccountScoreModel>(), nullptr);
    EXPECT_TRUE(text.records<PCMAccountScoreModel>("root").empty());
    EXPECT_TRUE(ServiceReply::handledByClient().refused()) << "a handled reply is not a success";
}

// The decoded reply is kept once: `body` is the whole reply and `data` its "data", for every
// copy of the reply and after the decoded value it came from is gone.
TEST(ServiceReplyRecords, BodyAndDataReadAsTheReplyCameAndCopiesShareThem) {
    const pf::Value sent = harness::reply("1000", R"({"root":[{"memberId":"A"},{"memberId":"B"}],"n":3})", "说明");
    struct Case {
        const char* name;
        std::function<ServiceReply()> make;
    } cases[] = {
        {"from a value that is copied", [&] { return ServiceReply::fromReply(sent); }},
        {"from a value given up", [&] { return ServiceReply::fromReply(pf::Value(sent)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ServiceReply> reply = c.make();
        EXPECT_EQ(reply->body, sent);
        EXPECT_EQ(reply->data, sent["data"]);
        EXPECT_EQ(reply->body["result"]["code"].asString(), "1000");
        EXPECT_EQ(reply->data["n"].toInt(), 3);
        const pf::Value& data = reply->data;
        EXPECT_EQ(&data, &reply->body["data"]) << "data is read inside the body, not copied";
        ServiceReply copy = *reply;
        reply.reset();
        EXPECT_EQ(copy.body, sent);
        EXPECT_EQ(copy.data["root"][1]["memberId"].asString(), "B");
        EXPECT_EQ(copy.records<PCMAccountScoreModel>("root").size(), 2u);
    }
    EXPECT_EQ(sent["data"]["n"].toInt(), 3) << "the copied value is left as it was";
    auto noData = ServiceReply::fromReply(json(R"({"result":{"code":"1001"}})"));
    EXPECT_TRUE(noData.data.isNil());
    EXPECT_TRUE(noData.body.isDict());
    EXPECT_EQ(ServiceReply::handledByClient().body, pf::Value::makeDict());
    EXPECT_TRUE(ServiceReply().body.isNil() && ServiceReply().data.isNil());
}

// A reply given up hands its values over to its records; one that a copy shares is copied.
TEST(ServiceReplyRecords, AReplyGivenUpGivesTheRecordsItsCopyWouldGive) {
    const pf::Value sent = harness::reply("1000", R"({"root":[{"memberId":"一个很长的会员编号A","usable_score":12},"x",
        {"memberId":"B"}],"memberId":"一个很长的会员编号M"})", "说明");
    const auto expected = ServiceReply::fromReply(sent).records<PCMAccountScoreModel>("root");
    ASSERT_EQ(expected.size(), 2u);
    const auto sameRows = [&](const std::vector<std::shared_ptr<PCMAccountScoreModel>>& rows) {
        ASSERT_EQ(rows.size(), expected.size());
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->toDictionary(), expected[i]->toDictionary());
    };
    sameRows(ServiceReply::fromReply(sent).records<PCMAccountScoreModel>("root"));
    auto givenUp = ServiceReply::fromReply(sent);
    sameRows(std::move(givenUp).records<PCMAccountScoreModel>("root"));
    EXPECT_TRUE(givenUp.body.isNil()) << "a reply given up is left without its body";
    auto one = std::move(ServiceReply::fromReply(sent)).record<PCMAccountScoreModel>();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->memberId, "一个很长的会员编号M");
    EXPECT_TRUE(std::move(ServiceReply::fromReply(sent)).records<PCMAccountScoreModel>("none").empty());

    // Shared with a copy, with a kept body or a kept data: the values are copied, the sharer reads them as they came.
    auto shared = ServiceReply::fromReply(sent);
    const ServiceReply copy = shared;
    sameRows(std::move(shared).records<PCMAccountScoreModel>("root"));
    EXPECT_EQ(copy.body, sent);
    auto withKeptData = ServiceReply::fromReply(sent);
    const SharedValue keptData = withKeptData.data;
    sameRows(std::move(withKeptData).records<PCMAccountScoreModel>("root"));
    EXPECT_EQ(keptData, sent["data"]);
}

TEST(ServiceReplyMapping, AListMapperTakesItsElementsOneAtATime) {
    using Scores = std::vector<std::shared_ptr<PCMAccountScoreModel>>;
    auto runs = std::make_shared<int>(0);
    const auto mapper = ZqvNetAPIClient::mapping<Scores>([runs](ReplyData& data) {
        ++*runs;
        return data.records<PCMAccountScoreModel>();
    });
    const std::string past = harness::nestedArrays(pf::InputLimits::current().jsonDepth);
    struct Case {
        const char* name;
        std::string reply;
        ServiceReply::Kind kind;
        std::vector<std::string> mapped;  // the members of the records made
        const char* dataLeft;             // `data` as the handler gets it, as JSON
    } cases[] = {
        {"a list", harness::reply("1000", R"([{"memberId":"A"},7,{"memberId":"B"}])", "说明").toJson(),
         ServiceReply::Kind::Accepted, {"A", "B"}, "[]"},
        {"a dictionary", harness::reply("1000", R"({"memberId":"A"})", "说明").toJson(), ServiceReply::Kind::Accepted, {},
         R"({"memberId":"A"})"},
        {"no data", R"({"result":{"code":"1000"}})", ServiceReply::Kind::Accepted, {}, "null"},
        {"refused", harness::reply("1001", R"([{"memberId":"A"}])", "说明").toJson(), ServiceReply::Kind::Refused, {},
         R"([{"memberId":"A"}])"},
        {"an element past the depth budget", R"({"result":{"code":"1000"},"data":[{"memberId":"A"},)" + past + "]}",
         ServiceReply::Kind::Failed, {}, "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *runs = 0;
        pf::HttpResponse response;
        response.status = 200;
        response.body = c.reply;
        const ServiceReply reply = ZqvNetAPIClient::decodeReply(response, mapper);
        EXPECT_EQ(reply.kind, c.kind);
        EXPECT_EQ(*runs, c.kind == ServiceReply::Kind::Accepted ? 1 : 0);
        std::vector<std::string> members;
        if (const Scores* scores = reply.mappedAs<Scores>()) {
            for (const auto& score : *scores) members.push_back(score->memberId);
        }
        EXPECT_EQ(members, c.mapped);
        EXPECT_EQ(reply.data.toJson(), c.dataLeft);
    }
}

TEST(ServiceReplyMapping, AMapperTakesAListInsideDataOneElementAtATime) {
    using Scores = std::vector<std::shared_ptr<PCMAccountScoreModel>>;
    struct Case {
        const char* name;
        ReplyData::Path path;
        const char* data;                 // `data` as the service sends it
        std::vector<std::string> mapped;  // the members of the records made
        const char* dataLeft;             // `data` as the handler gets it, as JSON
    } cases[] = {
        {"the list under a key", {"root"}, R"({"root":[{"memberId":"A"},7,{"memberId":"B"}],"total":3})", {"A", "B"},
         R"({"root":[],"total":3})"},
        {"of a repeated key the last", {"root"}, R"({"root":[{"memberId":"X"}],"total":1,"root":[{"memberId":"A"}]})",
         {"A"}, R"({"root":[],"total":1})"},
        {"no list under the key", {"root"}, R"({"root":{"memberId":"A"}})", {}, R"({"root":{"memberId":"A"}})"},
        {"data a list", {"root"}, R"([{"memberId":"A"}])", {}, R"([{"memberId":"A"}])"},
        {"a list two levels down", {"page", "root"},
         R"({"page":{"root":[{"memberId":"A"}],"totalPages":"3"},"page":{"root":[{"memberId":"B"}],"totalPages":"4"},"total":1})",
         {"B"}, R"({"page":{"root":[],"totalPages":"4"},"total":1})"},
        {"no dictionary on the way", {"page", "root"}, R"({"page":[{"memberId":"A"}]})", {}, R"({"page":[{"memberId":"A"}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mapper = ZqvNetAPIClient::mapping<Scores>(
            [path = c.path](ReplyData& data) { return data.records<PCMAccountScoreModel>(path); });
        pf::HttpResponse response;
        response.status = 200;
        response.body = std::string(R"({"result":{"code":"1000"},"data":)") + c.data + "}";
        const ServiceReply reply = ZqvNetAPIClient::decodeReply(response, mapper);
        ASSERT_TRUE(reply.accepted());
        std::vector<std::string> members;
        for (const auto& score : *reply.mappedAs<Scores>()) members.push_back(score->memberId);
        EXPECT_EQ(members, c.mapped);
        EXPECT_EQ(reply.data.toJson(), c.dataLeft);
    }
}

TEST_F(ClientTest, RecordsPastTheReplysBudgetAreNotMade) {
    // Three records of a reply: what they cost against budgets of just enough and a byte less,
    // given whole or as a multiple of the reply's bytes.
    using Scores = std::vector<std::shared_ptr<PCMAccountScoreModel>>;
    const auto mapper = ZqvNetAPIClient::mapping<Scores>(
        [](ReplyData& data) { return data.records<PCMAccountScoreModel>({"root"}); });
    const pf::Value sent = harness::reply("1000", R"({"root":[{"memberId":"A"},{},{"memberId":"B"}]})");
    const std::string text = sent.toJson();
    const size_t three = 3 * ZqvRecordBudget::costOf<PCMAccountScoreModel>();
    const size_t multiple = (three + text.size() - 1) / text.size();
    struct Case {
        const char* name;
        size_t multiple, bytes;
        std::vector<std::string> made;  // by the handler; the mapper makes all or nothing
    } cases[] = {
        {"just enough", 0, three, {"A", "", "B"}},
        {"a byte short", 0, three - 1, {"A", ""}},
        {"just enough as a multiple of the reply", multiple, 0, {"A", "", "B"}},
        {"a multiple short", multiple - 1, 0, {}},
    };
    fake.reply("member/m", sent);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::InputLimits limits = pf::InputLimits::current();
        limits.replyRecordsMultiple = c.multiple;
        limits.replyRecordsBytes = c.bytes;
        pf::InputLimits::set(limits);
        const bool all = c.made.size() == 3;

        pf::HttpResponse response;
        response.status = 200;
        response.body = text;
        const ServiceReply mapped = ZqvNetAPIClient::decodeReply(response, mapper);
        EXPECT_EQ(mapped.accepted(), all);
        EXPECT_EQ(mapped.error.message, all ? "" : "the reply's records are past their budget");
        if (all) {
            EXPECT_EQ(mapped.mappedAs<Scores>()->size(), 3u);
        }

        // A handler making the records of the same reply: no more than its budget affords.
        if (c.multiple) continue;  // the fake service's text is not this one
        std::vector<std::string> made;
        ZqvNetAPIClient::postRequestWithUrl(fake.baseUrl() + "member/m", pf::Value(), [&made](const ServiceReply& reply) {
            for (const auto& score : reply.records<PCMAccountScoreModel>("root")) made.push_back(score->memberId);
        });
        driver.pump(1);
        EXPECT_EQ(made, c.made);
    }
}

TEST(ServiceReplyMapping, ALongListReplyEndsAsAShortOneDoes) {
    // Past a few megabytes a reply's list is read element by element: the budgets hold for its
    // last element as for its first.
    using Scores = std::vector<std::shared_ptr<PCMAccountScoreModel>>;
    const pf::InputLimits limits = pf::InputLimits::current();
    const auto mapper = ZqvNetAPIClient::mapping<Scores>([](ReplyData& data) { return data.records<PCMAccountScoreModel>(); });
    const std::string remark(200, 'r');
    std::string rows;
    const size_t count = pf::JsonDocument::kPiecesFromBytes / remark.size() + 1;
    for (size_t i = 0; i < count; ++i) {
        rows += R"({"memberId":"M)" + std::to_string(i) + R"(","remark":")" + remark + "\"},";
    }
    const auto replyEndingWith = [&](const std::string& last) {
        return R"({"result":{"code":"1000","msg":"m"},"data":[)" + rows + last + "]}";
    };
    struct Case {
        const char* name;
        std::string last;         // the list's last element
        ServiceReply::Kind kind;
        const char* error;        // the failure's text
    } cases[] = {
        {"within every budget",
         R"({"memberId":")" + std::string(limits.identifierBytes, '9') + R"(","deep":)" +
             harness::nestedArrays(limits.jsonDepth - 3) + "}",
         ServiceReply::Kind::Accepted, ""},
        {"the last element past the depth budget", harness::nestedArrays(limits.jsonDepth - 1),
         ServiceReply::Kind::Failed, "the reply is not JSON"},
        {"an order number past the identifier budget in the last element",
         R"({"order_no":")" + std::string(limits.identifierBytes + 1, '9') + "\"}", ServiceReply::Kind::Failed,
         "the identifier \"order_no\" is past its budget"},
        {"the last element cut short", R"({"memberId":"X")", ServiceReply::Kind::Failed, "the reply is not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::HttpResponse response;
        response.status = 200;
        response.body = replyEndingWith(c.last);
        ASSERT_GE(response.body.size(), pf::JsonDocument::kPiecesFromBytes);
        for (const bool mapped : {true, false}) {
            const ServiceReply reply = ZqvNetAPIClient::decodeReply(response, mapped ? mapper : ZqvNetAPIClient::Mapper());
            EXPECT_EQ(reply.kind, c.kind);
            EXPECT_EQ(reply.error.message, c.error);
            if (!reply.accepted()) continue;
            const pf::Value& list = reply.data.value();
            if (const Scores* scores = reply.mappedAs<Scores>()) {
                ASSERT_EQ(scores->size(), count + 1);
                EXPECT_EQ(scores->at(count - 1)->memberId, "M" + std::to_string(count - 1));
                EXPECT_EQ(scores->back()->memberId, std::string(limits.identifierBytes, '9'));
                EXPECT_EQ(list, pf::Value::makeArray());
            } else {
                EXPECT_FALSE(mapped);
                ASSERT_EQ(list.size(), count + 1);
                EXPECT_EQ(list[count - 1]["remark"], pf::Value(remark));
            }
        }
    }
}

// The demo service's feedback centre: the member's own feedback with what the member sent and
// confirmed, all members' feedback with the member's votes, kept across services.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/DemoService.h"
#include "DemoLogin.h"
#include "core/BuildPaths.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Value.h"

using pf::Value;

namespace {

namespace fs = std::filesystem;

constexpr const char* kDemoMember = "10001";

class DemoFeedback : public ::testing::Test {
protected:
    pf::ScreenDriver driver;  // first: it resets the process and makes the sandbox
    DemoService service{std::string(BuildPaths::resourcesDir()) + "/demo"};

    void SetUp() override { harness::beginDemoSession(service); }

    static Value answerOf(const DemoService& demo, const std::string& path, std::map<std::string, std::string> fields,
                          const std::string& as = kDemoMember) {
        fields["bi.mi"] = as;
        return Value::parseJson(demo.answer(path, fields).body).value_or(Value());
    }
    Value answer(const std::string& path, std::map<std::string, std::string> fields, const std::string& as = kDemoMember) {
        return answerOf(service, path, std::move(fields), as);
    }
    static Value page(const DemoService& demo, const char* reqType, int page, const std::string& as = kDemoMember) {
        return answerOf(demo, "common/searchFeedback", {{"reqType", reqType}, {"pageInfo.toPage", std::to_string(page)}},
                        as)["data"]["root"];
    }
    static Value item(const Value& rows, const std::string& id) {
        for (const auto& row : rows.arr()) {
            if (row["id"].toString() == id) return row;
        }
        return Value();
    }
};

TEST_F(DemoFeedback, TheMembersOwnPagesHoldWhatWasSentAndConfirmed) {
    const Value first = page(service, "1", 0);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(page(service, "1", 1).size(), 2u);
    EXPECT_EQ(page(service, "1", 2).size(), 0u);
    EXPECT_EQ(first[0]["processingStatus"].asString(), "0");
    EXPECT_EQ(first[1]["scoreAmount"].asString(), "20");
    // Another member has none of them.
    EXPECT_EQ(page(service, "1", 0, "M9").size(), 0u);

    EXPECT_EQ(answer("common/feedback", {{"desc", "希望增加夜间航班提醒"}, {"mobile", ""}, {"email", ""},
                                         {"userName", "体验会员"}})["result"]["code"].asString(),
              "1000");
    const std::string replied = first[1]["id"].toString();
    EXPECT_EQ(answer("common/updateProcessingResults", {{"feedbackId", replied}, {"processingResults", "1"}})["result"]["code"]
                  .asString(),
              "1000");
    // Another member's item is not the member's to confirm.
    EXPECT_EQ(answer("common/updateProcessingResults", {{"feedbackId", "4101"}, {"processingResults", "1"}})["result"]["code"]
                  .asString(),
              "2002");

    const Value now = page(service, "1", 0);
    EXPECT_EQ(now[0]["descp"].asString(), "希望增加夜间航班提醒");
    EXPECT_EQ(now[0]["processingStatus"].asString(), "0");
    EXPECT_EQ(item(now, replied)["processingResults"].asString(), "1");
    EXPECT_EQ(page(service, "1", 1).size(), 3u);
}

TEST_F(DemoFeedback, AVoteCountsOnceAndEverythingIsKeptAcrossServices) {
    const fs::path file = fs::path(pf::Sandbox::home()) / "demo-service.json";
    service.keepStateIn(file.string());
    harness::beginDemoSession(service);  // the kept state starts without one
    EXPECT_EQ(item(page(service, "0", 0), "4101")["usedCount"].asString(), "12");
    answer("common/updateFeedbackPraiseState", {{"feedbackId", "4101"}, {"praiseState", "0"}});
    answer("common/updateFeedbackPraiseState", {{"feedbackId", "4101"}, {"praiseState", "1"}});
    answer("common/feedback", {{"desc", "保存下来的建议"}, {"userName", "体验会员"}});
    EXPECT_EQ(page(service, "0", 1).size(), 0u);

    DemoService again(std::string(BuildPaths::resourcesDir()) + "/demo");
    again.keepStateIn(file.string());
    const Value voted = item(page(again, "0", 0), "4101");
    EXPECT_EQ(voted["usedCount"].asString(), "13");
    EXPECT_EQ(voted["unUsedCount"].asString(), "1");
    EXPECT_EQ(voted["praiseState"].asString(), "0");
    EXPECT_EQ(page(again, "1", 0)[0]["descp"].asString(), "保存下来的建议");
}

}  // namespace

// The answer and comment records: the display time and the display name.
#include <gtest/gtest.h>

#include "community/questions/ZQQuestionAnswerListModel.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/TimeZone.h"
#include "support/Json.h"

namespace {

double at(const std::string& time) { return *pf::DateFormatter::parse(time, "yyyy-MM-dd HH:mm:ss"); }

TEST(AnswerRecords, DisplayTimeByDistanceDayAndYear) {
    pf::TimeZone::setDeviceZone("Asia/Shanghai");
    const struct {
        const char* stored;
        const char* now;
        std::optional<std::string> shown;
    } cases[] = {
        {"2026-01-15 10:00:00", "2026-01-15 10:00:59", "刚刚"},
        {"2026-01-15 10:00:00", "2026-01-15 10:01:00", "1分钟前"},
        {"2026-01-15 10:00:00", "2026-01-15 10:59:59", "59分钟前"},
        {"2026-01-15 10:00:00", "2026-01-15 11:00:00", "1小时前"},
        {"2026-01-15 00:30:00", "2026-01-15 23:30:00", "23小时前"},
        {"2026-01-14 23:59:00", "2026-01-15 00:01:00", "2026-01-14"},
        {"2025-12-31 23:58:00", "2026-01-01 00:01:00", "2025-12-31"},
        {"2026-01-15 12:00:00", "2026-01-15 10:00:00", "刚刚"},
        {"2026-01-16 08:00:00", "2026-01-15 10:00:00", "2026-01-16"},
        {"yesterday", "2026-01-15 10:00:00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " read at " + c.now);
        EXPECT_EQ(AnswerDisplay::displayTime(c.stored, at(c.now)), c.shown);
    }
}

TEST(AnswerRecords, DisplayNameFallsBackOnlyWhenNoNameCame) {
    const struct {
        const char* reply;
        std::optional<std::string> name;
    } cases[] = {
        {R"({"userName":null,"mobile":"13800138000"})", "138****8000"},
        {R"({"mobile":"13800138000"})", "138****8000"},
        {R"({"userName":"","mobile":"13800138000"})", ""},
        {R"({"userName":"张三","mobile":"13800138000"})", "张三"},
        {R"({})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(ZQQuestionAnswerListModel::fromDictionary(harness::json(c.reply))->userName(), c.name);
        EXPECT_EQ(ZQQuestionSubAnswerModel::fromDictionary(harness::json(c.reply))->userName(), c.name);
    }
}

TEST(AnswerRecords, AnAnswerReadsItsCommentsAndIsNotBestWithoutTheKey) {
    auto answer = ZQQuestionAnswerListModel::fromDictionary(harness::json(
        R"({"answerId":"a1","awList":[{"answerId":"c1","answerType":"2","anMemberId":"M7","answerContent":"好"}]})"));
    EXPECT_EQ(answer->bestAnswer, 0);
    EXPECT_FALSE(answer->isBest());
    ASSERT_EQ(answer->awList.size(), 1u);
    EXPECT_EQ(answer->awList[0]->bodyText(), "回复M7:好") << "the member id stands in for a missing name";
}

}  // namespace

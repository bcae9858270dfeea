// The records of a companion post's comments, applications and appraisals.
#include <gtest/gtest.h>

#include "../CommunityFixture.h"
#include "community/companions/ZQAssessGetModel.h"
#include "community/companions/ZQAssessModel.h"
#include "community/companions/ZQBookingListModel.h"
#include "community/companions/ZQCommentMessageModel.h"
#include "platform/foundation/Clock.h"

using namespace communitytest;

namespace {

class CompanionApplyRecords : public CommunityTest {};

std::shared_ptr<ZQCommentMessageModel> mateComment(const std::string& fields) {
    return ZQCommentMessageModel::fromDictionary(json(fields));
}

}  // namespace

TEST_F(CompanionApplyRecords, CommentTimeReadsRelativeToNow) {
    // Now is 2026-01-15 10:00:00 on the device.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-01-15 09:59:30", "刚刚"},      {"2026-01-15 09:59:00", "1分钟前"}, {"2026-01-15 09:01:00", "59分钟前"},
        {"2026-01-15 08:59:00", "1小时前"},   {"2026-01-15 07:00:00", "3小时前"}, {"2026-01-14 23:59:59", "2026-01-14"},
        {"2025-01-15 09:59:30", "2025-01-15"}, {"2026/01/15 09:00", ""},
    };
    for (const auto& [stored, shown] : cases) {
        EXPECT_EQ(mateComment(std::string(R"({"createTime":")") + stored + "\"}")->createTime(), shown) << stored;
    }
    // The time is read afresh: a minute later the comment is a minute old.
    auto fresh = mateComment(R"({"createTime":"2026-01-15 09:59:30"})");
    pf::Clock::advanceTo(pf::Clock::kDefaultVirtualStart + 60);
    EXPECT_EQ(fresh->createTime(), "1分钟前");
}

TEST_F(CompanionApplyRecords, CommentNameFallsBackToTheMaskedMobile) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name":"张三","mobile":"13812345678"})", "张三"},
        {R"({"name":"","mobile":"13812345678"})", "138****5678"},
        {R"({"name":null,"mobile":"13812345678"})", "138****5678"},
        {R"({"mobile":"13812345678"})", "138****5678"},
        {R"({})", ""},
    };
    for (const auto& [fields, shown] : cases) EXPECT_EQ(mateComment(fields)->shownName(), shown) << fields;
}

TEST_F(CompanionApplyRecords, RecordsReadTheirKeysLeniently) {
    auto c = mateComment(R"({"commentId":"42","memberId":7,"content":"一起","replyName":"李"})");
    EXPECT_EQ(c->commentId, 42);
    EXPECT_EQ(c->memberId, "7");
    auto booking = ZQBookingListModel::fromDictionary(
        json(R"({"applyId":5,"mateId":"9","memberId":"M3","status":"1","age":"24","sex":0,"createTime":"2026-01-15 09:00:00"})"));
    EXPECT_EQ(booking->applyId, 5);
    EXPECT_EQ(booking->mateId, 9);
    EXPECT_EQ(booking->status, 1);
    EXPECT_EQ(booking->age, 24);
    EXPECT_EQ(booking->sex, "0");
    auto assess = ZQAssessModel::fromDictionary(json(R"({"mateId":9,"isAppraised":1,"appraiseScore":-1})"));
    EXPECT_EQ(assess->isAppraised, 1);
    EXPECT_EQ(assess->appraiseScore, -1);
    auto got = ZQAssessGetModel::fromDictionary(json(R"({"appraiseId":"3","score":"-1","content":"差"})"));
    EXPECT_EQ(got->appraiseId, 3);
    EXPECT_EQ(got->score, -1);
}

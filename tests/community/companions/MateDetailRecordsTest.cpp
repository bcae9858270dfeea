// The detail record of a companion post: what "tripmate/getMateDetail" sends is kept as sent.
#include <gtest/gtest.h>

#include "CompanionsFixture.h"
#include "community/companions/ZQMateDetailMessageModel.h"

using namespace companiontest;

TEST(MateDetailRecord, KeepsTheReplyAsSentWithItsMembersAsRecords) {
    auto record = ZQMateDetailMessageModel::fromDictionary(post(
        12, json(R"({"memberName":"","pictures":["http://h/a.jpg","http://h/p"],"applyStatus":2,"favStatus":1,
                    "mateAmount":-1,"favMembers":[{"memberId":"M1","headUrl":"http://h/1.png"},{"memberId":"M2"}],
                    "applicants":[{"memberId":"M3","headUrl":"http://h/3.png"}],"commentAmount":"5",
                    "comments":[{"commentId":31,"memberId":"M8","content":"好"}]})")));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->mateId, 12);
    EXPECT_EQ(record->memberName, "");  // no masking in the detail record
    EXPECT_EQ(record->pictures, json(R"(["http://h/a.jpg","http://h/p"])"));
    EXPECT_EQ(record->applyStatus, 2);
    EXPECT_EQ(record->favStatus, 1);
    EXPECT_EQ(record->mateAmount, -1);
    EXPECT_EQ(record->commentAmount, 5);
    ASSERT_EQ(record->favMembers.size(), 2u);
    EXPECT_EQ(record->favMembers[0]->headUrl, "http://h/1.png");
    EXPECT_EQ(record->favMembers[1]->memberId, "M2");
    EXPECT_EQ(record->favMembers[1]->headUrl, "");
    ASSERT_EQ(record->applicants.size(), 1u);
    EXPECT_EQ(record->applicants[0]->memberId, "M3");
    EXPECT_TRUE(record->togethers.empty());
    ASSERT_EQ(record->comments.size(), 1u);
    EXPECT_EQ(record->comments[0]->commentId, 31);
    EXPECT_EQ(record->comments[0]->content, "好");
}

TEST(MateDetailRecord, AMissingFieldLeavesItsDefault) {
    auto record = ZQMateDetailMessageModel::fromDictionary(json(R"({"mateId":"4"})"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->mateId, 4);
    EXPECT_EQ(record->meetAddress, "");
    EXPECT_EQ(record->applyStatus, 0);
    EXPECT_TRUE(record->favMembers.empty());
    EXPECT_TRUE(record->comments.empty());
}

#include "CoreRecordsFixture.h"
#include "core/PCMAccountModel.h"

using pf::Value;

namespace {

// The `data` of a login reply as the member service sends it: numbers where the record keeps
// text, text where it keeps numbers, nulls, and counters that are not profile fields.
const char* kLoginData = R"({
    "name": "旅行的猫", "idnumber": "11010519491231002X", "memberId": 100234,
    "pwd": "e10adc3949ba59abbe56e057f20f883e",
    "mrgrade": "2", "birthday": "1990-05-01", "mrage": 35, "email": null, "mrqq": "", "oidpwd": null,
    "code": "M100234", "mobile": "13812345678", "sex": "9", "emailChecking": "0",
    "headportrait": "upload/head/100234.jpg", "memb_no": "QV0100234", "msg": 1, "type": "0",
    "address": "北京市朝阳区",
    "invitationCode": "K8Q2", "minorMember": null, "mainMember": null, "provinceCode": "110000", "isSingle": "7",
    "birthdayYear": 1990, "birthdayMonth": "05", "birthdayDay": "01", "isNew": "1",
    "totalScore": 1200, "totalAmount": "35.50", "contEzyCoupon": 3, "count": "12", "headImgPath": "",
    "accountScore": {"memb_no": "QV0100234", "memberId": "100234", "total_score": 1500, "usable_score": "1200",
                     "consumers_limit": "880.00", "score_grade": "2"},
    "moneyScore": {"id": 77, "memberId": "100234", "bamances": 35.5},
    "shareCode": "SC100234",
    "regisNum": 5, "createtime": "2015-03-02 10:00:00", "isAdmin": "0", "lognum": 41
})";

TEST_F(CoreRecordsTest, PCMAccountModelFromALoginReplyKeepsProfileFieldsOnly) {
    EXPECT_EQ(PCMAccountModel::qvStaticTable().fields.size(), 36u);
    auto reply = Value::parseJson(kLoginData);
    ASSERT_TRUE(reply);
    auto member = PCMAccountModel::fromDictionary(*reply);
    ASSERT_NE(member, nullptr);

    EXPECT_EQ(member->memberId, "100234");
    EXPECT_EQ(member->msg, "1");  // the employee flag arrives as a number
    EXPECT_EQ(member->birthdayYear, "1990");
    EXPECT_EQ(member->email, "");
    EXPECT_EQ(member->sex, "9");  // codes out of range are kept as sent
    EXPECT_EQ(member->isSingle, "7");
    EXPECT_EQ(member->totalScore, "1200");     // the balances as sent: a number by its decimal text,
    EXPECT_EQ(member->totalAmount, "35.50");   // a text as it is
    EXPECT_EQ(member->count, 12);
    ASSERT_NE(member->accountScore, nullptr);
    EXPECT_EQ(member->accountScore->usable_score, "1200");
    EXPECT_EQ(member->accountScore->total_score, "1500");
    ASSERT_NE(member->moneyScore, nullptr);
    EXPECT_EQ(member->moneyScore->id, "77");
    EXPECT_EQ(member->moneyScore->bamances, "35.5");

    // The stored form holds field names only, and a record built from it is the same record.
    Value stored = member->toDictionary();
    for (const char* counter : {"regisNum", "createtime", "isAdmin", "lognum"}) EXPECT_FALSE(stored.has(counter));
    EXPECT_FALSE(stored.has("email"));
    EXPECT_EQ(stored["accountScore"]["consumers_limit"], Value("880.00"));
    auto rebuilt = PCMAccountModel::fromDictionary(stored);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->toDictionary(), stored);
    EXPECT_EQ(rebuilt->moneyScore->memberId, "100234");
    // A member saved while the balances were kept as numbers reads them as their decimal text.
    auto saved = PCMAccountModel::fromDictionary(Value::makeDict({{"totalScore", 1200}, {"totalAmount", 88.555}}));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->totalScore, "1200");
    EXPECT_EQ(saved->totalAmount, "88.555");
}

TEST_F(CoreRecordsTest, PCMAccountModelFromADictionaryWithoutFieldsIsEmpty) {
    auto member = PCMAccountModel::fromDictionary(Value::makeDict({{"result", Value::makeDict({{"code", "1000"}})}}));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->toDictionary(), Value::makeDict());
}

}  // namespace

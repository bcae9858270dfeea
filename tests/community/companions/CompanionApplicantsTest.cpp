// The applicant list of a companion post: loading, the decisions and the call sheet.
#include <gtest/gtest.h>

#include "CompanionApplyFixture.h"
#include "community/companions/SignUpListViewController.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Device.h"
#include "support/FrontAlert.h"

using namespace communitytest;

namespace {

constexpr const char* kApplicants = "tripmate/listApplicants";
constexpr const char* kAgree = "tripmate/agreeApplicant";
constexpr const char* kRefuse = "tripmate/refuseApplicant";

Value applicant(long applyId, const std::string& name, const std::string& mobile, int status) {
    return Value::makeDict({{"applyId", applyId},
                            {"mateId", 31},
                            {"memberId", "M" + std::to_string(applyId)},
                            {"name", name},
                            {"mobile", mobile},
                            {"sex", "1"},
                            {"age", 24},
                            {"content", "会拍照"},
                            {"status", status},
                            {"createTime", "2026-01-14 09:30:15"}});
}

Value applicantsReply(const std::vector<Value>& applicants) {
    Value data = Value::makeDict({{"startTime", "2026-12-01 08:00"}, {"fromCity", "北京"}, {"tripExplain", "看升旗"}});
    Value list = Value::makeArray();
    for (const auto& a : applicants) list.push(a);
    data.set("applicants", list);
    return reply("1000", data);
}

class CompanionApplicants : public CompanionApplyTest {
protected:
    void open(const Value& firstReply) {
        harness::logIn("M100");
        if (!firstReply.isNil()) service.reply(kApplicants, firstReply);
        auto screen = SignUpListViewController::create();
        screen->setMateId("31");
        screen->setDataArrayNumber(2);
        pushOverHost(screen);
        d.pump(1);
    }
};

}  // namespace

TEST_F(CompanionApplicants, ListsTheApplicantsUnderThePostsHeading) {
    open(applicantsReply({applicant(1, "", "13812345678", 0), applicant(2, "王五", "13912345678", 1),
                          applicant(3, "赵六", "13712345678", 2)}));
    EXPECT_EQ(sent(kApplicants), json(R"({"mateId":"31"})"));
    EXPECT_TRUE(d.sees("报名#北京 12月01日求约伴#")) << d.describe();
    EXPECT_EQ(d.findAll("138****5678").size(), 2u) << "a pending applicant without a name: name and number masked";
    EXPECT_TRUE(d.sees("13912345678")) << "agreed: the number whole";
    EXPECT_TRUE(d.sees("137****5678")) << "refused: masked";
    EXPECT_EQ(d.findAll("电话").size(), 1u) << "only the agreed applicant has the telephone icon";
    EXPECT_TRUE(d.sees("已同意"));
    EXPECT_TRUE(d.sees("已拒绝"));
    EXPECT_TRUE(d.sees("2026-01-14 09:30"));
    EXPECT_TRUE(d.sees(" 24岁"));
    EXPECT_FALSE(d.sees("暂无报名"));
}

TEST_F(CompanionApplicants, NobodyAppliedAndAFailedLoadWithItsReload) {
    service.drop(kApplicants);
    open(Value());
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置")) << d.describe();
    service.reply(kApplicants, applicantsReply({}));
    ASSERT_TRUE(d.tap("重新加载"));
    d.pump(1);
    EXPECT_TRUE(d.sees("暂无报名")) << d.describe();
    EXPECT_EQ(service.requestCount(kApplicants), 2u);
}

TEST_F(CompanionApplicants, DecisionsAreConfirmedSentByApplicationAndReloadTheList) {
    open(applicantsReply({applicant(7, "张三", "13812345678", 0)}));
    ASSERT_TRUE(d.tap("爽快同意")) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(harness::frontAlert().message, "您确定同意吗？");
    EXPECT_EQ(harness::frontAlert().buttons, (std::vector<std::string>{"同意", "取消"}));
    ASSERT_TRUE(d.pressAlertButton("取消"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kAgree), 0u);

    // The service refuses a decision on a post the member does not own: the row stays pending.
    service.reply(kAgree, json(harness::FakeService::kOtherMemberReply));
    ASSERT_TRUE(d.tap("爽快同意"));
    d.pump(0.5);
    ASSERT_TRUE(d.pressAlertButton("同意"));
    d.pump(1);
    EXPECT_EQ(sent(kAgree), json(R"({"applyId":"7"})"));
    EXPECT_EQ(service.requestCount(kApplicants), 1u);
    EXPECT_TRUE(d.sees("爽快同意"));

    service.reply(kAgree, harness::okReply());
    service.reply(kApplicants, applicantsReply({applicant(7, "张三", "13812345678", 1)}));
    ASSERT_TRUE(d.tap("爽快同意"));
    d.pump(0.5);
    ASSERT_TRUE(d.pressAlertButton("同意"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kApplicants), 2u);
    EXPECT_TRUE(d.sees("已同意")) << d.describe();
    ASSERT_TRUE(d.tap("已同意"));
    d.pump(0.5);
    EXPECT_FALSE(harness::frontAlert().shown) << "a decided row takes no decision";

    service.reply(kApplicants, applicantsReply({applicant(8, "李四", "13712345678", 0)}));
    service.reply(kRefuse, harness::okReply());
    ASSERT_TRUE(d.back());
    d.pump(0.5);
    open(applicantsReply({applicant(8, "李四", "13712345678", 0)}));
    ASSERT_TRUE(d.tap("残忍拒绝"));
    d.pump(0.5);
    EXPECT_EQ(harness::frontAlert().message, "您确定要拒绝吗？");
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);
    EXPECT_EQ(sent(kRefuse), json(R"({"applyId":"8"})"));
}

TEST_F(CompanionApplicants, TheCallSheetDialsTheDigitsOnAPhoneOnly) {
    const struct {
        const char* mobile;
        const char* model;
        std::vector<std::string> opened;
        const char* alert;
    } cases[] = {
        {"13912345678", "iPhone", {"tel://13912345678"}, ""},
        {"+86 139-1234-5678", "iPhone", {"tel://+8613912345678"}, ""},
        {"暂无", "iPhone", {}, ""},
        {"13912345678", "iPhone Simulator", {}, "您的设备不支持电话功能"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mobile + std::string(" on ") + c.model);
        open(applicantsReply({applicant(2, "王五", c.mobile, 1)}));
        pf::Device::current().model = c.model;
        ASSERT_TRUE(d.tap("电话")) << d.lastError();
        d.pump(0.3);
        ASSERT_TRUE(d.sees("拨打"));
        EXPECT_FALSE(d.tap("电话")) << "the cover lies over the row: no second sheet";
        ASSERT_TRUE(d.tap("拨打"));
        d.pump(0.5);
        EXPECT_EQ(pf::Application::shared().openedURLs(), c.opened);
        EXPECT_EQ(harness::frontAlert().message, c.alert);
        EXPECT_FALSE(d.sees("拨打"));
        if (harness::frontAlert().shown) {
            ASSERT_TRUE(d.pressAlertButton("确定"));
        }
        d.pump(0.5);
        pf::Application::shared().reset();
    }
}

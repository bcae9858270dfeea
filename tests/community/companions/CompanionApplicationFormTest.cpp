// The application form of a companion post: its checks, what it sends and what each answer does.
#include <gtest/gtest.h>

#include "CompanionApplyFixture.h"
#include "community/companions/AddJoinerMessageController.h"
#include "platform/ui/TextField.h"
#include "support/FrontAlert.h"

using namespace communitytest;

namespace {

constexpr const char* kApply = "tripmate/applyMate";

class CompanionApplicationForm : public CompanionApplyTest {
protected:
    int completions = 0;

    void SetUp() override {
        CompanionApplyTest::SetUp();
        harness::logIn("M100");
        service.refuseOtherMember(kApply, "memberId");
        auto form = AddJoinerMessageController::create();
        form->setTitle("报名参加");
        form->setMateId("31");
        form->setChangeTitleAndSaveBlack([this] { ++completions; });
        pushOverHost(form);
    }
    std::shared_ptr<pf::TextField> field(const std::string& placeholder) const {
        return d.findAs<pf::TextField>(placeholder);
    }
    void fill(const std::string& name, const std::string& phone, const std::string& content = "") {
        ASSERT_TRUE(d.clear("请输入参与者电话号码")) << d.lastError();
        for (const auto& [placeholder, text] : {std::pair{"请输入参与者姓名", name}, std::pair{"请输入参与者电话号码", phone},
                                                std::pair{"会拍照，拎包入住等", content}}) {
            if (!text.empty()) {
                ASSERT_TRUE(d.typeInto(placeholder, text)) << d.lastError();
            }
        }
    }
};

}  // namespace

TEST_F(CompanionApplicationForm, OpensWithTheMembersMobileAndChecksBeforeSending) {
    EXPECT_TRUE(d.sees("报名参加"));
    ASSERT_NE(field("请输入参与者电话号码"), nullptr);
    EXPECT_EQ(field("请输入参与者电话号码")->text(), "13800138000");
    const struct {
        const char* name;
        const char* phone;
        const char* message;
    } cases[] = {
        {"", "13912345678", "请确定信息是否填写完整！"},
        {"张三", "", "请确定信息是否填写完整！"},
        {"张三", "1391234567", "请输入正确的手机号码！"},
        {"张三", "23912345678", "请输入正确的手机号码！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.phone);
        ASSERT_TRUE(d.clear("请输入参与者姓名"));
        fill(c.name, c.phone);
        ASSERT_TRUE(d.tap("确定报名")) << d.lastError();
        d.pump(0.5);
        const auto shown = harness::frontAlert();
        EXPECT_EQ(shown.title, "提示") << d.describe();
        EXPECT_EQ(shown.message, c.message);
        EXPECT_EQ(shown.buttons, std::vector<std::string>{"确定"});
        EXPECT_TRUE(d.pressAlertButton("确定"));
        d.pump(0.5);
    }
    EXPECT_EQ(service.requestCount(kApply), 0u);
}

TEST_F(CompanionApplicationForm, AnAcceptedApplicationRunsTheCompletionOnceAndReturns) {
    service.reply(kApply, harness::okReply());
    fill("  ", "13912345678");
    ASSERT_TRUE(d.tap("确定报名")) << d.lastError();
    d.pump(0.3);
    EXPECT_EQ(sent(kApply), json(R"({"memberId":"M100","mateId":"31","name":"  ","mobile":"13912345678","content":""})"))
        << "a name of blanks counts as filled in; an empty recommendation is sent empty";
    EXPECT_EQ(noticeIcon("报名成功！"), ProgressOverlayPCM::kSuccessIcon) << d.describe();
    EXPECT_EQ(completions, 1);
    d.pump(0.5);
    EXPECT_TRUE(backOnHost());
}

TEST_F(CompanionApplicationForm, ARefusalShowsTheMessageAndAFailureSaysSoAndTheFormStays) {
    service.reply(kApply, harness::refusedReply("您已报名该约伴"));
    fill("张三", "13912345678", "会拍照");
    ASSERT_TRUE(d.tap("确定报名"));
    d.pump(0.3);
    EXPECT_EQ(noticeIcon("您已报名该约伴"), ProgressOverlayPCM::kErrorIcon) << d.describe();
    d.pump(2.5);
    service.drop(kApply);
    ASSERT_TRUE(d.tap("确定报名"));
    d.pump(0.3);
    EXPECT_EQ(noticeIcon("提交失败"), ProgressOverlayPCM::kErrorIcon) << d.describe();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(backOnHost());
    ASSERT_NE(field("请输入参与者姓名"), nullptr);
    EXPECT_EQ(field("请输入参与者姓名")->text(), "张三");
}

TEST_F(CompanionApplicationForm, FieldsAreCutToTheirLimits) {
    ASSERT_NE(field("请输入参与者电话号码"), nullptr);
    field("请输入参与者电话号码")->pasteText("123456789012345");
    EXPECT_EQ(field("请输入参与者电话号码")->text(), "13800138000") << "already eleven: the paste is cut away";
    ASSERT_TRUE(d.clear("请输入参与者电话号码"));
    ASSERT_NE(field("请输入参与者电话号码"), nullptr);
    field("请输入参与者电话号码")->pasteText("139123456789012");
    EXPECT_EQ(field("请输入参与者电话号码")->text(), "13912345678");
    ASSERT_TRUE(d.typeInto("请输入参与者姓名", "欧阳一二三四五"));
    ASSERT_NE(field("请输入参与者姓名"), nullptr);
    EXPECT_EQ(field("请输入参与者姓名")->text(), "欧阳一二三四五") << "seven while typing";
    ASSERT_TRUE(d.typeInto("会拍照，拎包入住等", std::string(31, 'a')));
    ASSERT_NE(field("请输入参与者姓名"), nullptr);
    EXPECT_EQ(field("请输入参与者姓名")->text(), "欧阳一二三四") << "six once the field is left";
    ASSERT_TRUE(d.tapAt({200, 600})) << "a tap on the background ends editing";
    ASSERT_NE(field("会拍照，拎包入住等"), nullptr);
    EXPECT_EQ(field("会拍照，拎包入住等")->text(), std::string(30, 'a'));
}

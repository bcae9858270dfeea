// The appraisals of a completed companion post: the two tabs, the default appraisal and the
// appraisal form.
#include <gtest/gtest.h>

#include "CompanionApplyFixture.h"
#include "community/companions/AssessPageViewController.h"
#include "community/companions/PostAssessViewController.h"
#include "platform/ui/TextView.h"
#include "support/FrontAlert.h"
#include "widgets/PlaceholderTextView.h"

using namespace communitytest;

namespace {

constexpr const char* kMine = "tripmate/myAppliantsAppraises";
constexpr const char* kReceived = "tripmate/listAppraises";
constexpr const char* kCreateAppraise = "tripmate/createAppraise";

Value fellow(const std::string& memberId, const std::string& name, int appraised, const std::string& content = "") {
    return Value::makeDict({{"mateId", 31},
                            {"memberId", memberId},
                            {"name", name},
                            {"mobile", "13812345678"},
                            {"sex", "0"},
                            {"age", 26},
                            {"applyContent", "会拍照"},
                            {"isAppraised", appraised},
                            {"appraiseScore", 1},
                            {"appraiseContent", content},
                            {"createTime", "2016-01-07 11:10:00"}});
}

class CompanionAppraisals : public CompanionApplyTest {
protected:
    void SetUp() override {
        CompanionApplyTest::SetUp();
        harness::logIn("M100");
        for (const char* path : {kMine, kCreateAppraise}) service.refuseOtherMember(path, "memberId");
        service.refuseOtherMember(kReceived, "bMemberId");
    }
    void open(const std::string& creator) {
        auto page = AssessPageViewController::create();
        page->setMembId(creator);
        page->setMateid("31");
        pushOverHost(page);
        d.pump(1);
    }
};

}  // namespace

TEST_F(CompanionAppraisals, TheMemberSaysWhetherHeCreatedThePost) {
    for (const auto& [creator, flag] : {std::pair{"M100", "1"}, std::pair{"M9", "0"}}) {
        service.reply(kMine, rowsReply({}));
        open(creator);
        EXPECT_EQ(sent(kMine), json(std::string(R"({"memberId":"M100","mateId":"31","isCreater":")") + flag + "\"}"));
        EXPECT_TRUE(d.sees("暂无评价")) << d.describe();
    }
}

TEST_F(CompanionAppraisals, TheDefaultAppraisalIsSentAtOnceAndTheRowShowsIt) {
    service.replySequence(kMine, {rowsReply({fellow("M7", "", 0)}), rowsReply({fellow("M7", "", 1, "系统默认好评")})});
    service.reply(kCreateAppraise, harness::okReply());
    open("M9");
    EXPECT_TRUE(d.sees("138****5678")) << "no name: the masked mobile";
    EXPECT_TRUE(d.sees("01-07 11:10"));
    EXPECT_TRUE(d.sees("26岁"));
    ASSERT_TRUE(d.tap("一键好评")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(sent(kCreateAppraise),
              json(R"({"memberId":"M100","mateId":"31","bMemberId":"M7","score":"1","content":"系统默认好评"})"));
    EXPECT_EQ(service.requestCount(kMine), 2u);
    EXPECT_TRUE(d.sees("好评")) << d.describe();
    EXPECT_TRUE(d.sees("系统默认好评"));
    EXPECT_FALSE(d.sees("一键好评"));
}

TEST_F(CompanionAppraisals, TheReceivedTabListsWhatOthersGaveAndAFailureOffersAReload) {
    service.reply(kMine, rowsReply({fellow("M7", "王五", 0)}));
    open("M9");
    service.reply(kReceived, rowsReply({Value::makeDict({{"appraiseId", 4},
                                                        {"mateId", 31},
                                                        {"memberId", "M7"},
                                                        {"name", "王五"},
                                                        {"sex", "1"},
                                                        {"age", 30},
                                                        {"content", "很靠谱"},
                                                        {"score", -1},
                                                        {"createTime", "2016-01-07"}})}));
    ASSERT_TRUE(d.tap("获得评价"));
    d.pump(1);
    EXPECT_EQ(sent(kReceived), json(R"({"bMemberId":"M100","mateId":"31"})"));
    EXPECT_TRUE(d.sees("很靠谱")) << d.describe();
    EXPECT_TRUE(d.sees("2016-01-07")) << "a date alone stays whole";
    EXPECT_FALSE(d.sees("会拍照，会跳舞"));
    ASSERT_TRUE(d.tap("获得评价"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kReceived), 1u) << "the selected tab does nothing";

    service.drop(kMine);
    ASSERT_TRUE(d.tap("我要评价"));
    d.pump(1);
    EXPECT_FALSE(d.sees("很靠谱"));
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置")) << d.describe();
    service.reply(kMine, rowsReply({}));
    ASSERT_TRUE(d.tap("重新加载"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kMine), 3u);
    EXPECT_TRUE(d.sees("暂无评价"));
}

TEST_F(CompanionAppraisals, TheFormSendsTheChosenScoreAndTheListReloadsOnReturn) {
    service.reply(kMine, rowsReply({fellow("M7", "王五", 0)}));
    open("M9");
    ASSERT_TRUE(d.tap("写评价")) << d.lastError();
    d.pump(0.5);
    ASSERT_TRUE(topAs<PostAssessViewController>());
    EXPECT_TRUE(d.sees("0/80"));

    ASSERT_TRUE(d.tap("提交"));
    d.pump(0.5);
    EXPECT_EQ(harness::frontAlert().title, "提示");
    EXPECT_EQ(harness::frontAlert().message, "请输入评价内容");
    EXPECT_EQ(harness::frontAlert().buttons, std::vector<std::string>{"确定"});
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(0.5);
    EXPECT_EQ(service.requestCount(kCreateAppraise), 0u);

    auto text = d.findAs<PlaceholderTextView>("请输入评价内容");
    ASSERT_TRUE(text);
    ASSERT_TRUE(text->pasteText(std::string(100, 'a')));
    EXPECT_EQ(text->text(), std::string(80, 'a'));
    EXPECT_TRUE(d.sees("80/80"));

    service.drop(kCreateAppraise);
    ASSERT_TRUE(d.tap("差评"));
    ASSERT_TRUE(d.tap("提交"));
    d.pump(1);
    EXPECT_EQ(noticeIcon("提交失败"), ProgressOverlayPCM::kErrorIcon) << d.describe();
    EXPECT_EQ(callerFields(*service.lastRequest(kCreateAppraise))["score"], Value("-1"));
    d.pump(2);

    service.reply(kCreateAppraise, harness::okReply());
    service.reply(kMine, rowsReply({fellow("M7", "王五", 1, std::string(80, 'a'))}));
    ASSERT_TRUE(d.tap("好评"));
    ASSERT_TRUE(d.tap("提交"));
    d.pump(0.3);
    EXPECT_EQ(sent(kCreateAppraise), json(R"({"memberId":"M100","mateId":"31","bMemberId":"M7","score":"1","content":")" +
                                  std::string(80, 'a') + "\"}"));
    EXPECT_EQ(noticeIcon("提交成功"), ProgressOverlayPCM::kSuccessIcon);
    d.pump(1);
    ASSERT_TRUE(topAs<AssessPageViewController>());
    EXPECT_EQ(service.requestCount(kMine), 2u) << "back on the list, the tab loads again";
    EXPECT_FALSE(d.sees("写评价"));
}

TEST_F(CompanionAppraisals, TheFormOpensOnTheGoodScore) {
    auto form = PostAssessViewController::create();
    form->setMateid("31");
    form->setBMemberId("M7");
    pushOverHost(form);
    service.reply(kCreateAppraise, harness::refusedReply("已评价"));
    ASSERT_TRUE(d.typeInto("请输入评价内容", "\n")) << d.lastError();
    ASSERT_TRUE(d.tap("提交"));
    d.pump(1);
    EXPECT_EQ(sent(kCreateAppraise), json(R"({"memberId":"M100","mateId":"31","bMemberId":"M7","score":"1","content":"\n"})"))
        << "a line break alone is a text";
    EXPECT_FALSE(backOnHost()) << "a refusal keeps the form";
}

TEST_F(CompanionAppraisals, AReplyForTheTabLeftMeanwhileIsDropped) {
    service.reply(kMine, rowsReply({fellow("M7", "王五", 0)}));
    service.delay(kMine, 3);
    open("M9");
    service.reply(kReceived, rowsReply({}));
    ASSERT_TRUE(d.tap("获得评价"));
    d.pump(4);
    EXPECT_TRUE(d.sees("暂无评价")) << d.describe();
    EXPECT_FALSE(d.sees("王五")) << "the first tab's late reply is not shown under the second";
}

namespace {

class CompanionAppraisalFormOnANarrowScreen : public CompanionApplyTest {
protected:
    CompanionAppraisalFormOnANarrowScreen() : CompanionApplyTest({.device = pf::DeviceProfile::Screen320x568}) {}
};

// Where the appraisal form's text starts below the navigation bar.
double appraisalTextTop(pf::ScreenDriver& d) {
    auto text = d.findAs<PlaceholderTextView>("请输入评价内容");
    return text ? text->convertRectTo(text->bounds(), nullptr).minY() - 64 : -1;
}

std::shared_ptr<PostAssessViewController> appraisalForm() {
    auto form = PostAssessViewController::create();
    form->setMateid("31");
    form->setBMemberId("M7");
    return form;
}

}  // namespace

TEST_F(CompanionAppraisalFormOnANarrowScreen, TheTextBoxStartsBelowAHeaderOf90Points) {
    pushOverHost(appraisalForm());
    EXPECT_DOUBLE_EQ(appraisalTextTop(d), 90);
}

TEST_F(CompanionAppraisals, OnAWiderScreenTheHeaderGrowsWithTheWidth) {
    pushOverHost(appraisalForm());
    EXPECT_NEAR(appraisalTextTop(d), 375.0 / 320 * 85 + 20, 1e-9);
}

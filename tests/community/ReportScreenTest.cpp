// The report screen: choosing reasons, what each kind sends, the login and the one report a tap.
#include "CommunityFixture.h"

#include "base/Contracts.h"
#include "community/ZQTrendReportViewController.h"
#include "platform/ui/Button.h"
#include "support/ViewTree.h"

using namespace communitytest;

namespace {

constexpr const char* kReport = "report/createReport";

class ReportScreen : public CommunityTest {
protected:
    std::shared_ptr<ZQTrendReportViewController> screen;
    std::function<void(const Contracts::LoggedIn&)> loginDone;

    void SetUp() override {
        CommunityTest::SetUp();
        Router::registerAction(Contracts::kLogin, [this](const NoParams&, const auto&, auto done) {
            loginDone = std::move(done);
        });
        service.reply(kReport, reply("1000"));
    }
    void open(std::optional<PCMNWE::ReportKind> kind, const std::string& matId = "T1") {
        screen = std::make_shared<ZQTrendReportViewController>();
        if (kind) screen->setType(*kind);
        if (!matId.empty()) screen->setMatId(matId);
        push(screen);
    }
    bool chosen(const std::string& reason) const {
        return harness::found(d.findAs<pf::Button>(reason), reason) && d.findAs<pf::Button>(reason)->isSelected();
    }
};

}  // namespace

TEST_F(ReportScreen, ReasonsGoInTheirOwnOrderAndAtMostThree) {
    harness::logIn("M1");
    open(PCMNWE::ReportKind::Question, "q1");
    EXPECT_EQ(screen->title(), "举报问题");
    EXPECT_TRUE(d.sees("举报该问题的原因是以下哪几方面(最多可选3个):"));
    ASSERT_TRUE(d.tap("其它"));
    ASSERT_TRUE(d.tap("涉黄暴力"));
    ASSERT_TRUE(d.tap("垃圾广告"));
    ASSERT_TRUE(d.tap("敏感信息"));
    EXPECT_FALSE(chosen("敏感信息")) << "a fourth reason is ignored";
    ASSERT_TRUE(d.tap("垃圾广告"));
    EXPECT_FALSE(chosen("垃圾广告")) << "a chosen one unchooses";
    ASSERT_TRUE(d.tap("提交"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kReport)),
              json(R"({"memberId":"M1","content":"涉黄暴力、其它","type":"问答-问题","targetId":"q1"})"));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "提示");
    EXPECT_EQ(alert()->alertMessage(), "提交成功，我们会尽快审核");
    EXPECT_EQ(alert()->buttonTitles(), std::vector<std::string>{"确定"});
    EXPECT_FALSE(topAs<ZQTrendReportViewController>()) << "the screen leaves";
}

TEST_F(ReportScreen, EachKindSendsItsType) {
    harness::logIn("M1");
    using Kind = PCMNWE::ReportKind;
    const struct {
        std::optional<Kind> kind;
        const char* sent;
    } cases[] = {{Kind::Question, "问答-问题"}, {Kind::Answer, "问答-回答"}, {Kind::Mate, "约伴"},
                 {Kind::Trend, "动态"},        {std::nullopt, "问答-问题"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        open(c.kind);
        EXPECT_EQ(screen->title(), "举报问题");
        ASSERT_TRUE(d.tap("虚假诈骗"));
        ASSERT_TRUE(d.tap("提交"));
        d.pump(1);
        EXPECT_EQ(service.lastRequest(kReport)->fields["type"].asString(), c.sent);
        ASSERT_TRUE(d.pressAlertButton("确定"));
        d.pump(1);
    }
}

TEST_F(ReportScreen, NoReasonSendsNothingAndWithoutAnIdNoTarget) {
    harness::logIn("M1");
    open(PCMNWE::ReportKind::Answer, "");
    ASSERT_TRUE(d.tap("提交"));
    d.pump(0);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertMessage(), "请选择举报内容!");
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kReport), 0u);
    ASSERT_TRUE(d.tap("敏感信息"));
    ASSERT_TRUE(d.tap("提交"));
    d.pump(1);
    EXPECT_TRUE(service.lastRequest(kReport)->fields["targetId"].isAbsent());
}

TEST_F(ReportScreen, TwoQuickTapsSendOneReportAndARefusalKeepsTheScreen) {
    harness::logIn("M1");
    open(PCMNWE::ReportKind::Question);
    service.reply(kReport, reply("2002", Value::makeDict(), "会员信息不符"));
    service.delay(kReport, 1);
    ASSERT_TRUE(d.tap("涉黄暴力"));
    ASSERT_TRUE(d.tap("提交"));
    d.pump(0.2);
    d.tap("提交");
    d.pump(2);
    EXPECT_EQ(service.requestCount(kReport), 1u);
    EXPECT_TRUE(topAs<ZQTrendReportViewController>()) << "a refusal keeps the screen";
    EXPECT_TRUE(chosen("涉黄暴力"));
    ASSERT_TRUE(d.tap("提交")) << "the button works again after the reply";
    d.pump(2);
    EXPECT_EQ(service.requestCount(kReport), 2u);
}

TEST_F(ReportScreen, LoggedOutTheLoginComesFirst) {
    open(PCMNWE::ReportKind::Trend, "ct9");
    ASSERT_TRUE(d.tap("涉黄暴力"));
    ASSERT_TRUE(d.tap("提交"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kReport), 0u) << "never with an empty member";
    ASSERT_TRUE(loginDone);
    harness::logIn("M3");
    loginDone({});
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kReport)),
              json(R"({"memberId":"M3","content":"涉黄暴力","type":"动态","targetId":"ct9"})"));
}

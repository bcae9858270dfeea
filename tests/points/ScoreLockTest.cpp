// The points payment password settings "积分支付使用设置" and the change screen "修改支付密码".
#include "PointsFixture.h"

#include "platform/ui/Switch.h"
#include "points/PCMSetScoreLockViewController.h"
#include "support/ViewTree.h"

namespace pointstest {

class ScoreLockTest : public PointsTest {
protected:
    static constexpr const char* kDigest = "E10ADC3949BA59ABBE56E057F20F883E";  // "123456"

    void SetUp() override {
        PointsTest::SetUp();
        setPassword("123456", "0");
        details(R"({"paymentCode":"e10adc3949ba59abbe56e057f20f883e","isOnoff":"0"})");
        service.reply("member/saveinformation", harness::okReply());
    }
    void details(const std::string& data) { service.reply("member/detailsSecurity", harness::okReply(data)); }
    void open() {
        ASSERT_TRUE(Router::push(*opener, Routes::kScoreLockSettings, {}, false));
        d.pump(1);
    }
    bool switchOn() const {
        auto lock = d.findAs<pf::Switch>(PCMSetScoreLockViewController::kSwitchId);
        return harness::found(lock, "the lock's switch") && lock->isOn();
    }
    void flip() { ASSERT_NO_FATAL_FAILURE(tapAndWait(PCMSetScoreLockViewController::kSwitchId)); }
    static std::string isOnoff() { return defaults().stringForKey("isOnoff").value_or(""); }
    static std::string digest() { return GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey).value_or(""); }
    // Types into the switch-off prompt's field and presses a button.
    void answerPrompt(const std::string& typed, const std::string& button) {
        ASSERT_EQ(alertMessage(), "关闭开关需先输入支付密码");
        auto field = std::static_pointer_cast<pf::AlertView>(alert())->textFieldAtIndex(0);
        ASSERT_TRUE(field);
        ASSERT_TRUE(d.tapView(field));
        ASSERT_TRUE(d.type(typed));
        ASSERT_NO_FATAL_FAILURE(press(button, 1));
    }
};

TEST_F(ScoreLockTest, TheServicesViewIsTakenAtEachAppearance) {
    struct Case {
        const char* name;
        const char* data;
        const char* isOnoff;
        const char* digest;
    } cases[] = {
        {"a digest and its switch", R"({"paymentCode":"abcdef0123","isOnoff":"1"})", "1", "ABCDEF0123"},
        {"no password", R"({"paymentCode":null,"isOnoff":"1"})", "0", ""},
        {"an empty code", R"({"paymentCode":"","isOnoff":"1"})", "0", kDigest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nav->popToRootViewController(false);
        setPassword("123456", "0");
        details(c.data);
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_EQ(harness::callerFields(*service.lastRequest("member/detailsSecurity")), json(R"({"memberId":"M1"})"));
        EXPECT_EQ(isOnoff(), c.isOnoff);
        EXPECT_EQ(digest(), c.digest);
        EXPECT_EQ(switchOn(), std::string(c.isOnoff) != "1");
    }
    EXPECT_TRUE(d.sees("积分支付密码已开启，正在保障您的交易安全"));
}

TEST_F(ScoreLockTest, SwitchingTheRequirementOnSavesAtOnce) {
    setPassword("123456", "1");
    details(R"({"paymentCode":"e10adc3949ba59abbe56e057f20f883e","isOnoff":"1"})");
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_FALSE(switchOn());
    flip();
    EXPECT_FALSE(alert()) << "no password asked to switch it on";
    EXPECT_EQ(harness::callerFields(*service.lastRequest("member/saveinformation")),
              json(R"({"mobile":"13800138000","memberId":"M1","isOnoff":"0"})"));
    EXPECT_EQ(noticeIcon("积分支付免密使用关闭"), ProgressOverlayPCM::kSuccessIcon);
    EXPECT_EQ(isOnoff(), "0");
    EXPECT_TRUE(switchOn());
}

TEST_F(ScoreLockTest, SwitchingItOffAsksThePassword) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(switchOn());
    flip();
    ASSERT_NO_FATAL_FAILURE(answerPrompt("1234567", "确认"));  // the seventh digit is refused
    EXPECT_EQ(harness::callerFields(*service.lastRequest("member/saveinformation")),
              json(R"({"mobile":"13800138000","memberId":"M1","isOnoff":"1"})"));
    EXPECT_EQ(noticeIcon("积分支付免密使用打开"), ProgressOverlayPCM::kSuccessIcon);
    EXPECT_EQ(isOnoff(), "1");
    EXPECT_FALSE(switchOn());
}

TEST_F(ScoreLockTest, AWrongPasswordOrCancelPutsTheSwitchBack) {
    ASSERT_NO_FATAL_FAILURE(open());
    flip();
    ASSERT_NO_FATAL_FAILURE(answerPrompt("654321", "确认"));
    EXPECT_EQ(noticeIcon("密码错误，请重新输入"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_TRUE(switchOn());
    d.pump(2);
    flip();
    ASSERT_NO_FATAL_FAILURE(answerPrompt("123456", "取消"));
    EXPECT_TRUE(switchOn());
    EXPECT_EQ(service.requestCount("member/saveinformation"), 0u);
    EXPECT_EQ(isOnoff(), "0");
}

TEST_F(ScoreLockTest, TheFlagChangesOnlyWhenTheServiceKeepsIt) {
    struct Case {
        const char* name;
        std::optional<Value> answer;
        const char* error;
    } cases[] = {
        {"refused", harness::refusedReply("保存失败"), "保存失败"},
        {"failed", std::nullopt, "请求失败,请稍后再试"},
    };
    setPassword("123456", "1");
    details(R"({"paymentCode":"e10adc3949ba59abbe56e057f20f883e","isOnoff":"1"})");
    ASSERT_NO_FATAL_FAILURE(open());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer) {
            service.reply("member/saveinformation", *c.answer);
        } else {
            service.drop("member/saveinformation");
        }
        flip();
        EXPECT_EQ(noticeIcon(c.error), ProgressOverlayPCM::kErrorIcon);
        EXPECT_FALSE(d.sees("积分支付免密使用关闭"));
        EXPECT_EQ(isOnoff(), "1");
        EXPECT_FALSE(switchOn());
        d.pump(2.5);
    }
}

TEST_F(ScoreLockTest, WithoutAPasswordEveryRowSaysSo) {
    GlobalUtils::removeSecret(GlobalUtils::kZhiFuPwdKey);
    details(R"({"paymentCode":null})");
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(tapAndWait("积分支付密码修改"));
    EXPECT_EQ(harness::frontAlert().title, "");
    EXPECT_EQ(alertMessage(), "您还未设置支付密码不能修改支付密码");
    ASSERT_NO_FATAL_FAILURE(press("确定"));
    ASSERT_NO_FATAL_FAILURE(tapAndWait("找回密码"));
    EXPECT_EQ(alertMessage(), "您还未设置支付密码不能找回密码");
    ASSERT_NO_FATAL_FAILURE(press("确定"));
    flip();
    EXPECT_TRUE(d.sees("设置支付密码")) << "the switch opens the set-password screen";
    EXPECT_EQ(service.requestCount("member/saveinformation"), 0u);
}

TEST_F(ScoreLockTest, RecoveringOpensFindPassword) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(tapAndWait("找回密码"));
    EXPECT_TRUE(d.sees("找回密码"));
    EXPECT_FALSE(topAs<PCMSetScoreLockViewController>());
}

// ---- The change screen ----

class ChangePasswordTest : public ScoreLockTest {
protected:
    void openChange() {
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(tapAndWait("积分支付密码修改"));
        ASSERT_TRUE(d.sees("修改支付密码"));
    }
    void fill(const std::string& old, const std::string& fresh, const std::string& again) {
        for (const auto& [field, text] : {std::pair<const char*, std::string>{"当前密码", old}, {"设置密码", fresh}, {"确认密码", again}}) {
            ASSERT_TRUE(d.clear(field));
            if (!text.empty()) {
                ASSERT_TRUE(d.typeInto(field, text));
            }
        }
    }
};

TEST_F(ChangePasswordTest, ChecksInOrder) {
    ASSERT_NO_FATAL_FAILURE(openChange());
    struct Case {
        const char* old;
        const char* fresh;
        const char* again;
        const char* message;
    } cases[] = {
        {"12345", "654321", "654321", "请输入6位当前密码"},
        {"123456", "65432", "654321", "请输入6位设置密码"},
        {"123456", "654321", "", "请输入6位确认密码"},
        {"111111", "654321", "654321", "请输入正确的支付密码"},
        {"123456", "123456", "123456", "新密码和旧密码一致"},
        {"123456", "654321", "654320", "两次输入的新密码不一样,请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ASSERT_NO_FATAL_FAILURE(fill(c.old, c.fresh, c.again));
        ASSERT_NO_FATAL_FAILURE(tapAndWait("提交"));
        EXPECT_EQ(harness::frontAlert().title, "提示");
        EXPECT_EQ(alertMessage(), c.message);
        ASSERT_TRUE(alert());
        ASSERT_NO_FATAL_FAILURE(press(harness::frontAlert().buttons.front()));
    }
    EXPECT_EQ(service.requestCount("member/saveinformation"), 0u);
    ASSERT_NO_FATAL_FAILURE(fill("1234567", "", ""));
    ASSERT_NE(d.findAs<pf::TextField>("当前密码"), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>("当前密码")->text(), "123456") << "a seventh character is refused";
}

TEST_F(ChangePasswordTest, TheNewPasswordIsSentAndOnlyItsDigestKept) {
    ASSERT_NO_FATAL_FAILURE(openChange());
    ASSERT_NO_FATAL_FAILURE(fill("123456", "654321", "654321"));
    service.drop("member/detailsSecurity");  // the settings' refresh brings nothing back
    ASSERT_NO_FATAL_FAILURE(tapAndWait("提交"));
    EXPECT_EQ(harness::callerFields(*service.lastRequest("member/saveinformation")),
              json(R"({"memberId":"M1","paymentCode":"654321"})"));
    EXPECT_EQ(noticeIcon("支付密码修改成功"), ProgressOverlayPCM::kSuccessIcon);
    EXPECT_EQ(digest(), StringCommon::md5("654321"));
    EXPECT_TRUE(topAs<PCMSetScoreLockViewController>());
}

TEST_F(ChangePasswordTest, ARefusalKeepsTheOldDigest) {
    service.reply("member/saveinformation", harness::refusedReply("修改失败"));
    ASSERT_NO_FATAL_FAILURE(openChange());
    ASSERT_NO_FATAL_FAILURE(fill("123456", "654321", "654321"));
    ASSERT_NO_FATAL_FAILURE(tapAndWait("提交"));
    EXPECT_EQ(noticeIcon("支付密码修改失败"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(digest(), kDigest);
    EXPECT_TRUE(d.sees("修改支付密码"));
}

}  // namespace pointstest

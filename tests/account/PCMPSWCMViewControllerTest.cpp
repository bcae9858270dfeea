// The change-login-password screen: the order of its local checks, the request it sends, and the
// saved digest after the service's answer.
#include "account/PCMPSWCMViewController.h"
#include "LoginPwdFixture.h"
#include "core/GlobalUtils+Secrets.h"
#include "platform/vendor/Analytics.h"

using namespace loginpwd_test;

namespace {

class ChangeLoginPassword : public LoginPwdTest {
protected:
    std::shared_ptr<PCMPSWCMViewController> screen;

    void SetUp() override {
        LoginPwdTest::SetUp();
        screen = std::make_shared<PCMPSWCMViewController>();
        screen->setTitleName("修改密码");
        push(screen);
    }

    using Screen = PCMPSWCMViewController;
    static constexpr const char* kFields[] = {Screen::kCurrentPlaceholder, Screen::kNewPlaceholder,
                                              Screen::kConfirmPlaceholder};

    void fill(const std::string& current, const std::string& fresh, const std::string& confirm) {
        retype(Screen::kCurrentPlaceholder, current);
        retype(Screen::kNewPlaceholder, fresh);
        retype(Screen::kConfirmPlaceholder, confirm);
        for (auto [placeholder, text] : {std::pair{Screen::kCurrentPlaceholder, current},
                                         std::pair{Screen::kNewPlaceholder, fresh},
                                         std::pair{Screen::kConfirmPlaceholder, confirm}}) {
            ASSERT_EQ(fieldText(placeholder), text);
        }
    }

    void submit() {
        ASSERT_TRUE(d.tap(PCMPSWCMViewController::kSubmitTitle)) << d.lastError();
        d.pump(1);
    }
};

TEST_F(ChangeLoginPassword, ChecksRunInOrderAndTheFirstFailureIsShownWithoutARequest) {
    struct Case {
        const char *current, *fresh, *confirm, *message;
    };
    const Case cases[] = {
        {"12345", "", "", PCMPSWCMViewController::kCurrentTooShort},
        {"oldpwd1", "12345", "", PCMPSWCMViewController::kNewTooShort},
        {"oldpwd1", "newpwd1", "12345", PCMPSWCMViewController::kConfirmTooShort},
        // the current password is tested before the two new ones are compared
        {"wrongpw", "newpwd1", "newpwd2", "当前密码与原密码不符，请重新输入"},
        {"OLDPWD1", "newpwd1", "newpwd1", "当前密码与原密码不符，请重新输入"},
        {"oldpwd1", "newpwd1", "newpwd2", PCMPSWCMViewController::kNewDiffer},
        {"oldpwd1", "oldpwd1", "oldpwd1", "新旧密码相同，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        fill(c.current, c.fresh, c.confirm);
        submit();
        auto alerts = pf::AlertView::visibleAlerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0]->title(), "提示");
        EXPECT_EQ(alerts[0]->message(), c.message);
        EXPECT_EQ(alerts[0]->buttonTitles(), std::vector<std::string>{"确认"});
        ASSERT_TRUE(d.pressAlertButton("确认"));
        d.pump(1);
        // the typed text stays for another try; the busy view is gone
        EXPECT_EQ(fieldText(PCMPSWCMViewController::kNewPlaceholder), c.fresh);
        EXPECT_FALSE(d.sees("努力加载中..."));
    }
    EXPECT_EQ(requestCount("member/member_password_update"), 0u);
    auto events = pf::Analytics::shared().events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "center_modify_password"), 1);
    EXPECT_TRUE(d.sees("修改密码"));
}

TEST_F(ChangeLoginPassword, WithoutASavedDigestTheCurrentPasswordNeverMatches) {
    GlobalUtils::removeSecret(GlobalUtils::kLoginPwdKey);
    fill("oldpwd1", "newpwd1", "newpwd1");
    submit();
    EXPECT_EQ(alertMessage(), "当前密码与原密码不符，请重新输入");
    EXPECT_EQ(requestCount("member/member_password_update"), 0u);
}

TEST_F(ChangeLoginPassword, AcceptedChangeReplacesTheSavedDigestAndReturnsToTheRoot) {
    service.reply("member/member_password_update", harness::reply("1000", "null", "成功"));
    fill("oldpwd1", "newpwd1", "newpwd1");
    submit();

    auto request = service.lastRequest("member/member_password_update");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->fields["memberId"].asString(), "1001");
    EXPECT_EQ(request->fields["mobile"].asString(), "13800138000");
    EXPECT_EQ(request->fields["oidpwd"].asString(), "oldpwd1");
    EXPECT_EQ(request->fields["pwd"].asString(), "newpwd1");
    for (const char* unsent : {"confirmpassword", "source", "key"}) EXPECT_FALSE(request->fields.has(unsent));

    EXPECT_TRUE(seesSuccess(PCMPSWCMViewController::kChanged)) << d.describe();
    EXPECT_EQ(stack(), std::vector<std::string>{"MenuViewController"});
    EXPECT_EQ(GlobalUtils::getPwd(), StringCommon::md5("newpwd1"));
    EXPECT_EQ(GlobalUtils::readAccountInformation()["mobile"].asString(), "13800138000");

    // A new screen now refuses the old password and accepts the new one.
    d.pump(3);
    screen = std::make_shared<PCMPSWCMViewController>();
    push(screen);
    fill("oldpwd1", "another1", "another1");
    submit();
    EXPECT_EQ(alertMessage(), "当前密码与原密码不符，请重新输入");
    press("确认", 1);
    fill("newpwd1", "newpwd1", "newpwd1");
    submit();
    EXPECT_EQ(alertMessage(), "新旧密码相同，请重新输入");
    press("确认", 1);
    EXPECT_EQ(requestCount("member/member_password_update"), 1u);
    service.reply("member/member_password_update", harness::reply("2001", "null", "稍后再试"));
    fill("newpwd1", "another1", "another1");
    submit();
    ASSERT_EQ(requestCount("member/member_password_update"), 2u);
    EXPECT_EQ(service.lastRequest("member/member_password_update")->fields["oidpwd"].asString(), "newpwd1");
}

TEST_F(ChangeLoginPassword, RefusalEmptyCodeAndFailureKeepTheScreenAndTheDigest) {
    fill("oldpwd1", "newpwd1", "newpwd1");

    service.reply("member/member_password_update", harness::reply("2001", "null", "原密码错误"));
    submit();
    EXPECT_EQ(alertMessage(), "原密码错误");
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);

    service.reply("member/member_password_update", json(R"({"result":{"code":null,"msg":"x"}})"));
    submit();
    EXPECT_TRUE(pf::AlertView::visibleAlerts().empty());
    EXPECT_FALSE(d.sees("x"));

    service.drop("member/member_password_update");
    submit();
    EXPECT_TRUE(seesError(PCMPSWCMViewController::kConnectionError)) << d.describe();
    EXPECT_FALSE(d.sees("努力加载中..."));

    EXPECT_EQ(requestCount("member/member_password_update"), 3u);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "PCMPSWCMViewController"}));
    EXPECT_EQ(GlobalUtils::getPwd(), StringCommon::md5("oldpwd1"));
}

TEST_F(ChangeLoginPassword, FieldsHoldAtMostTwentyCharactersTyped) {
    for (const char* placeholder : kFields) {
        SCOPED_TRACE(placeholder);
        ASSERT_TRUE(d.typeInto(placeholder, std::string(21, 'a')));
        EXPECT_EQ(fieldText(placeholder), std::string(20, 'a'));
        ASSERT_TRUE(d.deleteBackward());
        EXPECT_EQ(fieldText(placeholder).size(), 19u);
        // a paste into 19 characters is one change and is accepted
        ASSERT_NE(field(placeholder), nullptr);
        EXPECT_TRUE(field(placeholder)->pasteText("bcd"));
        EXPECT_EQ(fieldText(placeholder).size(), 22u);
    }
}

}  // namespace

// The gesture-lock settings list and set-up screen against the fake service.
#include "GestureFixture.h"
#include "account/PCMTouchLockModifyViewController.h"
#include "account/PCMTouchLockSetViewController.h"
#include "app/MenuViewController.h"
#include "base/BaseViewController.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/AccountScreens.h"
#include "platform/controllers/AlertView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "widgets/ProgressOverlayPCM.h"
#include "support/Notices.h"

namespace {

class GestureSettingsTest : public GestureTest {
protected:
    void SetUp() override {
        GestureTest::SetUp();
        replyDetails(R"(null)", "1");
    }
    void replyDetails(const std::string& gesture, const std::string& isGesture) {
        service.reply("member/detailsSecurity",
                      json(R"({"result":{"code":"1000","msg":""},"data":{"paymentCode":null,"gesturesPassword":)" +
                           gesture + R"(,"isGesture":")" + isGesture + R"("}})"));
    }
    // The settings list and the set-up screen, opened by their routes.
    void openList() {
        ASSERT_TRUE(Router::push(*top(), Routes::kGestureSettings));
        d.pump(1);
    }
    void openSetUp(const std::string& title) {
        ASSERT_TRUE(Router::push(*top(), Routes::kGestureSetUp, {.titleName = title}));
        d.pump(1);
    }
    std::shared_ptr<pf::Switch> gestureSwitch() const { return d.findAs<pf::Switch>("gestureSwitch"); }
    std::string isGesture() const { return defaults().stringForKey("isGesture").value_or("(none)"); }
    // The notice showing `text` has the error icon (never the success one).
    bool seesError(const std::string& text) const {
        for (auto& v : d.findAll(text)) {
            for (auto p = v; p; p = p->superview()) {
                if (auto o = std::dynamic_pointer_cast<ProgressOverlay>(p)) {
                    return harness::overlayIcon(d, o) == ProgressOverlayPCM::kErrorIcon;
                }
            }
        }
        return false;
    }
    static std::shared_ptr<pf::AlertView> frontAlert() {
        auto alerts = pf::AlertView::visibleAlerts();
        return alerts.empty() ? nullptr : alerts.back();
    }
    std::vector<pf::Value> saves() const {
        std::vector<pf::Value> fields;
        for (const auto& r : service.requests("member/saveinformation")) fields.push_back(r.fields);
        return fields;
    }
    // Answers the set-up screen's password prompt.
    void enterPassword(const std::string& password) {
        if (!password.empty()) {
            ASSERT_TRUE(d.typeInto(PCMTouchLockSetViewController::kPlaceholder, password)) << d.lastError();
        }
        ASSERT_TRUE(d.pressAlertButton("确定")) << d.lastError();
        d.pump(1);
    }
};

TEST_F(GestureSettingsTest, ListShowsTheStoredStateAfterTheSecurityDetails) {
    struct Case {
        const char* gesture;  // gesturesPassword in the reply
        const char* isGesture;
        const char* keptBefore;
        std::string keptAfter;
        std::string stateAfter;
        bool switchOn;
    };
    const std::string lower = pf::toLower(StringCommon::md5("0124"));
    const Case cases[] = {
        {"null", "0", "048", "", "1", false},                            // none on the service: off, no digest left
        {"\"\"", "1", "048", StringCommon::md5("048"), "(none)", true},  // empty: nothing changes
        {"DIGEST", "0", "", lower, "0", true},                          // taken over as received
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gesture);
        defaults().removeObjectForKey("isGesture");
        GlobalUtils::removeSecret(GlobalUtils::kGesturePwdKey);
        if (*c.keptBefore) keepPattern(c.keptBefore);
        std::string gesture = std::string(c.gesture) == "DIGEST" ? "\"" + lower + "\"" : c.gesture;
        replyDetails(gesture, c.isGesture);
        openList();
        EXPECT_EQ(service.lastRequest("member/detailsSecurity")->fields["memberId"].asString(), "M1");
        EXPECT_EQ(keptDigest(), c.keptAfter);
        EXPECT_EQ(isGesture(), c.stateAfter);
        ASSERT_TRUE(gestureSwitch());
        EXPECT_EQ(gestureSwitch()->isOn(), c.switchOn);
        EXPECT_TRUE(d.sees("修改手势密码"));
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(GestureSettingsTest, TurningTheLockOnWithoutAPatternSetsOneUpAndSavesBoth) {
    openList();
    ASSERT_NE(gestureSwitch(), nullptr);
    EXPECT_FALSE(gestureSwitch()->isOn());
    ASSERT_TRUE(d.tapView(gestureSwitch()));
    d.pump(1);
    EXPECT_EQ(stack().back(), "PCMTouchLockSetViewController");
    EXPECT_EQ(top()->title(), "设置手势密码");
    auto prompt = frontAlert();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->title(), "请先输入账号13800138000的登录密码");
    EXPECT_TRUE(prompt->textFieldAtIndex(0)->isSecureTextEntry());
    enterPassword(kPassword);
    ASSERT_EQ(stack().back(), "CLLockVC");
    // What the service holds once both saves went through.
    replyDetails("\"" + StringCommon::md5("0124") + "\"", "0");
    draw("0124");
    draw("0124");
    d.pump(1);
    auto sent = saves();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["memberId"].asString(), "M1");
    EXPECT_EQ(sent[0]["gesturesPassword"].asString(), "0124");
    EXPECT_TRUE(sent[0]["isGesture"].isNil());
    EXPECT_EQ(sent[1]["isGesture"].asString(), "0");
    EXPECT_EQ(sent[1]["mobile"].asString(), kMobile);
    EXPECT_EQ(sent[1]["memberId"].asString(), "M1");
    EXPECT_EQ(keptDigest(), StringCommon::md5("0124"));
    EXPECT_EQ(isGesture(), "0");
    // Back on the list, which reads the service again.
    EXPECT_EQ(stack().back(), "PCMTouchLockModifyViewController");
    EXPECT_FALSE(nav->isNavigationBarHidden());
    d.pump(1);
    ASSERT_NE(gestureSwitch(), nullptr);
    EXPECT_TRUE(gestureSwitch()->isOn());
}

TEST_F(GestureSettingsTest, RefusedOrFailedPatternSaveKeepsTheOldStateAndLetsTheMemberDrawAgain) {
    struct Case {
        bool drop;
        std::string told;
    };
    const Case cases[] = {{false, "手势密码保存失败"}, {true, kConnectionError}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        keepPattern("048");
        defaults().setString("isGesture", "1");
        if (c.drop) {
            service.drop("member/saveinformation");
        } else {
            service.reply("member/saveinformation", harness::refusedReply(c.told));
        }
        openSetUp("设置手势密码");
        enterPassword(kPassword);
        draw("0124");
        draw("0124");
        d.pump(0.5);
        EXPECT_TRUE(seesError(c.told)) << d.describe();
        EXPECT_EQ(keptDigest(), StringCommon::md5("048"));
        EXPECT_EQ(isGesture(), "1");
        EXPECT_EQ(service.requestCount("member/saveinformation"), 1u);  // no switch change after a failure
        // The lock screen takes a new pattern.
        auto lock = topLock();
        ASSERT_TRUE(lock);
        EXPECT_TRUE(lock->view()->userInteractionEnabled);
        EXPECT_EQ(labelText(), "请滑动设置新密码");
        service.reply("member/saveinformation", harness::reply("1000", "", "成功"));
        draw("258");
        draw("258");
        d.pump(1);
        EXPECT_EQ(keptDigest(), StringCommon::md5("258"));
        EXPECT_EQ(isGesture(), "0");
        nav->popToRootViewController(false);
        d.pump(3);
        service.clearRequests();
    }
}

TEST_F(GestureSettingsTest, PasswordPromptTellsWhatIsWrongUntilCancelled) {
    openSetUp("设置手势密码");
    enterPassword("");
    ASSERT_TRUE(frontAlert());
    EXPECT_EQ(frontAlert()->message(), "您还未输入登录密码");
    enterPassword("abc124");
    EXPECT_EQ(frontAlert()->message(), "您输入的登录密码不正确，请重新输入");
    EXPECT_EQ(stack().back(), "PCMTouchLockSetViewController");

    // The field stops at 20 characters; deleting still works.
    ASSERT_TRUE(d.typeInto(PCMTouchLockSetViewController::kPlaceholder, "12345678901234567890xyz"));
    auto field = frontAlert()->textFieldAtIndex(0);
    EXPECT_EQ(field->text(), "12345678901234567890");
    ASSERT_TRUE(d.deleteBackward(2));
    EXPECT_EQ(field->text(), "123456789012345678");

    defaults().setBool(PCMTouchLockSetViewController::kForgetTouchLockKey, true);
    ASSERT_TRUE(d.pressAlertButton("取消"));
    d.pump(1);
    EXPECT_TRUE(pf::AlertView::visibleAlerts().empty());
    EXPECT_EQ(stack().back(), "BaseViewController");
    EXPECT_FALSE(defaults().boolForKey(PCMTouchLockSetViewController::kForgetTouchLockKey));
    EXPECT_EQ(service.requestCount("member/saveinformation"), 0u);
}

TEST_F(GestureSettingsTest, SwitchChangeIsStoredOnlyAfterTheServiceTookIt) {
    struct Case {
        const char* reply;  // "ok", "refused", "drop"
        std::string stateAfter;
        std::string told;
    };
    const Case cases[] = {{"ok", "1", ""}, {"refused", "0", "状态修改失败"}, {"drop", "0", kConnectionError}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        keepPattern("0124");
        replyDetails("\"" + StringCommon::md5("0124") + "\"", "0");
        openList();
        ASSERT_NE(gestureSwitch(), nullptr);
        ASSERT_TRUE(gestureSwitch()->isOn());
        std::string r = c.reply;
        if (r == "ok") service.reply("member/saveinformation", harness::reply("1000", "", "成功"));
        if (r == "refused") service.reply("member/saveinformation", harness::refusedReply(c.told));
        if (r == "drop") service.drop("member/saveinformation");
        ASSERT_TRUE(d.tapView(gestureSwitch()));
        d.pump(0.5);
        auto sent = service.lastRequest("member/saveinformation");
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->fields["isGesture"].asString(), "1");
        EXPECT_EQ(sent->fields["mobile"].asString(), kMobile);
        EXPECT_EQ(isGesture(), c.stateAfter);
        ASSERT_NE(gestureSwitch(), nullptr);
        EXPECT_EQ(gestureSwitch()->isOn(), c.stateAfter == "0");
        if (!c.told.empty()) {
            EXPECT_TRUE(seesError(c.told)) << d.describe();
        }
        nav->popToRootViewController(false);
        d.pump(3);
    }
}

TEST_F(GestureSettingsTest, ChangeRowWithoutAPatternOnlyTellsTheMember) {
    openList();
    ASSERT_TRUE(d.tap("修改手势密码"));
    d.pump(0);
    auto alert = pf::ShownAlert::front();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "提示");
    EXPECT_EQ(alert->alertMessage(), "您还未设置手势密码不能修改!");
    EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"确定"});
    EXPECT_EQ(stack().back(), "PCMTouchLockModifyViewController");
    EXPECT_FALSE(defaults().boolForKey(CLLockVC::kModifyTouchPwdKey));
}

TEST_F(GestureSettingsTest, ChangedPatternIsStoredAfterTheServiceSavedIt) {
    keepPattern("0124");
    replyDetails("\"" + StringCommon::md5("0124") + "\"", "0");
    openList();
    ASSERT_TRUE(d.tap("修改手势密码"));
    d.pump(1);
    ASSERT_EQ(stack().back(), "CLLockVC");
    EXPECT_TRUE(defaults().boolForKey(CLLockVC::kModifyTouchPwdKey));
    draw("0124");
    draw("0124");  // the same as the old one: refused
    EXPECT_EQ(labelText(), "输入的新密码和旧密码一致");
    draw("36");
    draw("36");
    d.pump(0.2);
    EXPECT_EQ(service.lastRequest("member/saveinformation")->fields["gesturesPassword"].asString(), "36");
    EXPECT_EQ(keptDigest(), StringCommon::md5("36"));
    // The security details now bring the new digest; the old one does not come back.
    replyDetails("\"" + StringCommon::md5("36") + "\"", "0");
    d.pump(2);
    EXPECT_EQ(stack().back(), "PCMTouchLockModifyViewController");
    EXPECT_FALSE(defaults().boolForKey(CLLockVC::kModifyTouchPwdKey));
    EXPECT_EQ(keptDigest(), StringCommon::md5("36"));
}

TEST_F(GestureSettingsTest, RefusedChangeKeepsTheOldPatternAndEndsTheFlow) {
    keepPattern("0124");
    replyDetails("\"" + StringCommon::md5("0124") + "\"", "0");
    service.reply("member/saveinformation", harness::refusedReply("保存失败"));
    openList();
    ASSERT_TRUE(d.tap("修改手势密码"));
    d.pump(1);
    draw("0124");
    draw("36");
    draw("36");
    d.pump(0.3);
    EXPECT_TRUE(seesError("保存失败")) << d.describe();
    EXPECT_EQ(keptDigest(), StringCommon::md5("0124"));
    d.pump(2);
    EXPECT_EQ(stack().back(), "PCMTouchLockModifyViewController");
    EXPECT_FALSE(defaults().boolForKey(CLLockVC::kModifyTouchPwdKey));
}

TEST_F(GestureSettingsTest, ForgottenStartupPatternEndsBackOnTheRootMenu) {
    keepPattern("0124");
    // The menu fetches the security details when it loads, here once the reset has saved the new
    // pattern: the service then holds that one.
    replyDetails("\"" + StringCommon::md5("48") + "\"", "0");
    auto setUp = Router::screen(Routes::kGestureSetUp, {.titleName = "重置手势密码"});
    ASSERT_TRUE(setUp);
    defaults().setBool(PCMTouchLockSetViewController::kForgetTouchLockKey, true);
    // The stack the start-up lock leaves: menu, container stand-in, verify lock, reset screen.
    auto menu = std::make_shared<MenuViewController>();
    nav->setViewControllers({menu, std::make_shared<BaseViewController>(), setUp}, false);
    d.pump(1);
    enterPassword(kPassword);
    draw("48");
    draw("48");
    d.pump(1);
    EXPECT_EQ(keptDigest(), StringCommon::md5("48"));
    EXPECT_FALSE(defaults().boolForKey(PCMTouchLockSetViewController::kForgetTouchLockKey));
    // Popped to the menu, which brings its container back.
    ASSERT_EQ(nav->viewControllers().front(), menu);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController"}));
    EXPECT_EQ(saves().size(), 1u);  // the lock state is not touched
}

}  // namespace

namespace {

TEST_F(GestureSettingsTest, BackGoesToTheSettingsInTheStackElseOneLevelUp) {
    auto settings = std::make_shared<BaseViewController>();
    auto between = std::make_shared<BaseViewController>();
    for (bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "settings in the stack" : "no settings");
        auto root = nav->viewControllers().front();
        nav->setViewControllers({root, settings, between}, false);
        if (marked) Router::markReturnPoint(*settings, Routes::kReturnSettings);
        openList();
        ASSERT_TRUE(d.tap("special_navbar_back")) << d.lastError() << d.describe();
        d.pump(1);
        EXPECT_EQ(nav->topViewController(), marked ? settings : between);
    }
}

}  // namespace

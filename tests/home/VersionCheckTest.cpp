// The version check of the home pane and the update prompt, against the fake service.
#include <gtest/gtest.h>

#include "support/Json.h"
#include "core/AppSettings.h"
#include "home/updateVersionView.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Application.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"
#include "platform/automation/ScreenDriver.h"
#include "support/FakeService.h"
#include "support/Reply.h"
#include "support/ScreenFixture.h"

namespace {

using harness::json;

// A code-"1000" reply; `extra` is spliced into the top level.
// The version check's answer: its members ride beside "result" (`members`, JSON members without braces).
pf::Value acceptedReply(const std::string& members) {
    return harness::merged(harness::reply("1000", "", "成功"), "{" + members + "}");
}

// The version check's path.
constexpr const char* kVersionPath = "common/queryUserAppVersion";

class VersionCheckTest : public harness::ScreenTest {
protected:
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    int ended = 0;

    void SetUp() override {
        ScreenTest::SetUp();
        AppSettings::shared().setClientCredential("0123456789ABCDEF0123456789ABCDEF");
        updateVersionView::setProcessEndHandler([this] { ++ended; });
    }

    void check(const pf::Value& answer) {
        service.reply(kVersionPath, answer);
        updateVersionView::getUserAppVersion(owner);
        d.pump(1);
    }
    // The update prompt on screen (found by its upgrade button), nullptr when none shows.
    std::shared_ptr<updateVersionView> shownPrompt() const {
        for (auto v = d.find(updateVersionView::kUpgradeTitle); v; v = v->superview()) {
            if (auto prompt = std::dynamic_pointer_cast<updateVersionView>(v)) return prompt;
        }
        return nullptr;
    }
    std::vector<std::string> alerts() const {
        std::vector<std::string> out;
        for (auto& a : pf::AlertView::visibleAlerts()) out.push_back(a->title() + "/" + a->message());
        return out;
    }
};

}  // namespace

TEST_F(VersionCheckTest, RequestCarriesOwnVersionAndDeviceAndFailureShowsNothing) {
    service.replyRaw(kVersionPath, 500, "oops");
    updateVersionView::getUserAppVersion(owner);
    d.pump(1);
    auto request = service.lastRequest(kVersionPath);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->fields["bi.av"].toString(), AppSettings::appVersion());
    EXPECT_EQ(request->fields["bi.dv"].toString(), "IOS");
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(shownPrompt(), nullptr);

    // A reply that arrives after the home pane is gone is dropped.
    service.reply(kVersionPath, acceptedReply(R"("alert":"公告","alertTimes":"1")"));
    updateVersionView::getUserAppVersion(owner);
    owner.reset();
    d.pump(1);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(VersionCheckTest, VersionsCompareNumerically) {
    struct Case {
        const char *a, *b;
        int expected;
    } cases[] = {{"1.2.9", "1.2.10", -1}, {"2.0", "2.0.1", -1}, {"2.0.1", "2.0.1", 0},
                 {"3.10", "3.9", 1},      {"1.02", "1.2", 0},    {"10.0", "9.9.9", 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(updateVersionView::compareVersions(c.a, c.b), c.expected);
        EXPECT_EQ(updateVersionView::compareVersions(c.b, c.a), -c.expected);
    }
}

TEST_F(VersionCheckTest, UpdateDecisionTable) {
    struct Case {
        const char* own;
        const char* fields;
        int type;  // -1: no prompt
    } cases[] = {
        {"1.2.9", R"("is_status":"1","updateToVersion":"1.2.10","isForceUpdate":"C")", 0},
        {"1.2.9", R"("is_status":"1","updateToVersion":"1.2.10","isForceUpdate":"Y")", 1},
        {"1.2.9", R"("is_status":"1","updateToVersion":"1.2.10","isForceUpdate":"N")", -1},
        {"1.2.9", R"("is_status":"1","updateToVersion":"1.2.10")", -1},
        {"1.2.9", R"("is_status":"0","updateToVersion":"1.2.10","isForceUpdate":"C")", -1},
        {"1.2.10", R"("is_status":"1","updateToVersion":"1.2.10","isForceUpdate":"Y")", -1},
        {"1.3", R"("is_status":"1","updateToVersion":"1.2.10","isForceUpdate":"C")", -1},
        {"1.2.9", R"("is_status":1,"updateToVersion":"1.2.10","isForceUpdate":"C")", 0},  // a number
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " " + c.fields);
        updateVersionView::setOwnVersionForTesting(c.own);
        auto prompt = updateVersionView::updataVergain(acceptedReply(c.fields));
        if (c.type < 0) {
            EXPECT_EQ(prompt, nullptr);
            EXPECT_EQ(shownPrompt(), nullptr);
            continue;
        }
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->type(), c.type);
        EXPECT_EQ(shownPrompt(), prompt);
        prompt->removeFromSuperview();
    }
}

TEST_F(VersionCheckTest, AnnouncementTable) {
    updateVersionView::setOwnVersionForTesting("2.0");
    const std::string offer = R"("is_status":"1","updateToVersion":"2.0.1","isForceUpdate":"C")";

    // "1": the announcement, then after "确定" the closable prompt.
    check(acceptedReply(R"("alert":"新版来了","alertTimes":"1",)" + offer));
    EXPECT_EQ(alerts(), std::vector<std::string>{"提示/新版来了"});
    EXPECT_EQ(shownPrompt(), nullptr);
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    auto prompt = shownPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(d.sees("V2.0.1"));
    EXPECT_EQ(prompt->type(), 0);
    prompt->closeTapped();
    EXPECT_EQ(shownPrompt(), nullptr);
    EXPECT_EQ(ended, 0);

    // "0" on a fresh installation: the announcement once, no prompt; then the prompt alone.
    check(acceptedReply(R"("alert":"只说一次","alertTimes":"0",)" + offer));
    EXPECT_EQ(alerts(), std::vector<std::string>{"提示/只说一次"});
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_EQ(shownPrompt(), nullptr);
    EXPECT_TRUE(pf::UserDefaults::standard().boolForKey("isAppleShenHeOridyShow"));
    check(acceptedReply(R"("alert":"只说一次","alertTimes":"0",)" + offer));
    EXPECT_TRUE(alerts().empty());
    ASSERT_NE(shownPrompt(), nullptr);
    shownPrompt()->removeFromSuperview();

    // An empty, missing or null announcement with "1000": nothing, no update offered.
    for (const char* alert : {R"("alert":"",)", "", R"("alert":null,)"}) {
        SCOPED_TRACE(alert);
        check(acceptedReply(std::string(alert) + R"("alertTimes":"1",)" + offer));
        EXPECT_TRUE(alerts().empty());
        EXPECT_EQ(shownPrompt(), nullptr);
    }
    // Another "alertTimes": nothing.
    check(acceptedReply(R"("alert":"公告","alertTimes":"2",)" + offer));
    EXPECT_TRUE(alerts().empty());

    // Another code: the announcement alone (never "(null)"), no update check.
    check(json(R"({"result":{"code":"2001","msg":"x"},"alert":"维护通知","alertTimes":"1",)" + offer + "}"));
    EXPECT_EQ(alerts(), std::vector<std::string>{"提示/维护通知"});
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_EQ(shownPrompt(), nullptr);
    check(json(R"({"result":{"code":"2001","msg":"x"}})"));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(VersionCheckTest, PromptShowsVersionNotesAndButtons) {
    updateVersionView::setOwnVersionForTesting("2.0");
    auto prompt = updateVersionView::updataVergain(acceptedReply(
        R"("is_status":"1","updateToVersion":"2.0.1","isForceUpdate":"C","remark":"修复问题\\n体验更好","url":"https://store.example.com/app")"));
    ASSERT_NE(prompt, nullptr);
    d.pump(0);
    EXPECT_TRUE(d.sees("V2.0.1"));
    EXPECT_TRUE(d.sees("修复问题\n体验更好")) << d.describe();
    EXPECT_TRUE(d.sees("立即升级"));
    EXPECT_TRUE(d.sees("WIFI环境下更新不到30秒哦~"));
    EXPECT_FALSE(d.sees("60%的用户选择了升级"));
    EXPECT_TRUE(d.tap("立即升级"));
    EXPECT_EQ(pf::Application::shared().openedURLs(), std::vector<std::string>{"https://store.example.com/app"});
    prompt->removeFromSuperview();

    // Missing notes read as the default text, never "(null)".
    for (const char* remark : {"", R"(,"remark":null)", R"(,"remark":"")"}) {
        SCOPED_TRACE(remark);
        auto p = updateVersionView::updataVergain(
            acceptedReply(std::string(R"("is_status":"1","updateToVersion":"2.0.1","isForceUpdate":"C")") + remark));
        ASSERT_NE(p, nullptr);
        d.pump(0);
        EXPECT_TRUE(d.sees("有新版本是否更新")) << d.describe();
        p->removeFromSuperview();
    }
}

TEST_F(VersionCheckTest, UpgradeOpensOnlyHttpsOrStoreAddresses) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {{"https://store.example.com/app", true}, {"itms-apps://itunes.example.com/app/id1", true},
                 {"HTTPS://store.example.com/app", true}, {"http://store.example.com/app", false},
                 {"javascript:alert(1)", false},          {"file:///etc/passwd", false},
                 {"", false},                             {"https://", false}};
    updateVersionView::setOwnVersionForTesting("2.0");
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        pf::Value r = acceptedReply(R"("is_status":"1","updateToVersion":"2.0.1","isForceUpdate":"C")");
        r.set("url", c.url);
        auto before = pf::Application::shared().openedURLs().size();
        auto prompt = updateVersionView::updataVergain(r);
        ASSERT_NE(prompt, nullptr);
        prompt->upgradeTapped();
        EXPECT_EQ(pf::Application::shared().openedURLs().size(), before + (c.opened ? 1 : 0));
        prompt->removeFromSuperview();
    }
}

TEST_F(VersionCheckTest, ForcedUpdateClosingWritesDefaultsFadesAndEndsThroughTheHook) {
    updateVersionView::setOwnVersionForTesting("2.0");
    auto prompt = updateVersionView::updataVergain(acceptedReply(R"("is_status":"1","updateToVersion":"2.0.1","isForceUpdate":"Y")"));
    ASSERT_NE(prompt, nullptr);
    d.pump(0);
    pf::UserDefaults::standard().setString("marker", "kept");
    ASSERT_TRUE(d.tapView(prompt->closeButton()));
    EXPECT_EQ(shownPrompt(), nullptr);
    EXPECT_EQ(ended, 0);  // the window fades out first
    d.pump(1.1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(d.window()->alpha, 0);
    pf::UserDefaults::standard().reload();
    EXPECT_EQ(pf::UserDefaults::standard().stringForKey("marker"), "kept");

    // Without a hook nothing ends the process.
    updateVersionView::setProcessEndHandler(nullptr);
    auto again = updateVersionView::updataVergain(acceptedReply(R"("is_status":"1","updateToVersion":"2.0.1","isForceUpdate":"Y")"));
    ASSERT_NE(again, nullptr);
    again->closeTapped();
    d.pump(1.1);
    EXPECT_EQ(ended, 1);
}

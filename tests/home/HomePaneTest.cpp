// The home pane against the fake service: login state, points, badge, tiles, the sheets raised
// by notification and the forced logout's way back to the login sheet.
#include "app/PanesFixture.h"

#include "account/CSMaskView.h"
#include "account/CSRegisterView.h"
#include "account/LoginView.h"
#include "core/GlobalUtils+Member.h"
#include "core/NotificationManager.h"
#include "core/ZqvNetAPIClient.h"
#include "home/Discover_RootViewController.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Sandbox.h"
#include "support/HostileInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "wallet/WalletViewController.h"

namespace {

pf::Value reply(const std::string& code, const std::string& data = "{}") {
    return json(R"({"result":{"code":")" + code + R"(","msg":"m"},"data":)" + data + "}");
}

class HomePaneTest : public PanesTest {
protected:

    void SetUp() override {
        PanesTest::SetUp();
        AppSettings::shared().setPointsBase(service.baseUrl());
    }

    void logIn(const std::string& storedScore = "1200") {
        GlobalUtils::saveMemberInformation(json(R"({"memberId":"M100","mobile":"13800138000"})"));
        GlobalUtils::readMemberInformation();
        defaults().setString(GlobalUtils::kTotalScoreKey, storedScore);
        defaults().synchronize();
    }

    std::shared_ptr<HomeViewController> home() const { return menu()->homeViewController(); }
    std::string score() const { return home()->scoreLabel()->text(); }
};

}  // namespace

TEST_F(HomePaneTest, LoggedOutShowsTheInvitationAndSendsNothing) {
    start();
    d.pump(1);
    EXPECT_TRUE(d.sees(HomeViewController::kInviteText)) << d.describe();
    EXPECT_FALSE(home()->loginButton()->hidden);
    EXPECT_TRUE(home()->scoreAccess()->hidden);
    EXPECT_TRUE(home()->numberLabel()->hidden);
    for (const char* path : {"score/queryScore", "task/isTask", "portrait/settingMessage"}) {
        EXPECT_EQ(service.requestCount(path), 0u) << path;
    }
}

TEST_F(HomePaneTest, LoggedInAsksForPointsBadgeAndSettings) {
    logIn("(null)");
    service.reply("score/queryScore", reply("1000", R"({"usable_score":"350","consumers_limit":"800"})"));
    service.delay("score/queryScore", 2);
    service.reply("portrait/settingMessage", reply("1000", R"({"systemNickName":"助手","portraitUrl":""})"));
    start();
    EXPECT_EQ(score(), "0");  // the stored "(null)" before the reply
    EXPECT_TRUE(home()->loginButton()->hidden);
    d.pump(3);
    EXPECT_EQ(score(), "350");
    EXPECT_EQ(defaults().stringForKey(GlobalUtils::kTotalScoreKey), "350");
    EXPECT_EQ(defaults().stringForKey("consumers_limit"), "800");
    EXPECT_EQ(defaults().stringForKey("systemNickName"), "助手");
    EXPECT_TRUE(defaults().objectForKey("portraitUrl").isNil());  // empty values are not stored

    auto points = service.lastRequest("score/queryScore");
    ASSERT_TRUE(points);
    EXPECT_EQ(points->fields["crvo.memberId"].asString(), "M100");
    EXPECT_EQ(service.requestCount("task/isTask"), 1u);
    auto settings = service.lastRequest("portrait/settingMessage");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->fields["mumberId"].asString(), "M100");
}

// A refused, empty or failed points request keeps the stored and shown balance.
TEST_F(HomePaneTest, PointsReplyThatIsNotASuccessKeepsTheBalance) {
    struct Case {
        const char* name;
        std::optional<pf::Value> answer;  // nullopt: the connection drops
    } cases[] = {
        {"refused", reply("2001")},
        {"empty data", reply("1000")},
        {"forced-logout code, client hands an empty dictionary", reply("3005")},
        {"failure", std::nullopt},
    };
    logIn("1200");
    start();
    d.pump(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer) {
            service.reply("score/queryScore", *c.answer);
        } else {
            service.drop("score/queryScore");
        }
        home()->getTotalScore();
        d.pump(1);
        EXPECT_EQ(score(), "1200");
        EXPECT_EQ(defaults().stringForKey(GlobalUtils::kTotalScoreKey), "1200");
        if (!alerts().empty()) d.pressAlertButton("确定");  // "3005" tells the member
        d.pump(1);
    }
}

TEST_F(HomePaneTest, TaskReplyDrivesBadgeAndMessagesButton) {
    struct Case {
        const char* data;
        bool badgeHidden;
        std::string badge;
        bool buttonHidden;
    } cases[] = {
        {R"({"total":"0","isPushed":"T","readPushCount":"2"})", true, "", false},
        {R"({"total":"5","isPushed":"F","readPushCount":"2"})", false, "5", true},
        {R"({"total":10,"isPushed":"T","readPushCount":3})", false, "10", false},
    };
    logIn();
    start();
    d.pump(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        service.reply("task/isTask", reply("1000", c.data));
        home()->getNewsPoint();
        d.pump(1);
        EXPECT_EQ(home()->numberLabel()->hidden, c.badgeHidden);
        if (!c.badgeHidden) {
            EXPECT_EQ(home()->numberLabel()->text(), c.badge);
        }
        EXPECT_EQ(home()->messageButton()->hidden, c.buttonHidden);
        EXPECT_FALSE(defaults().objectForKey("arrayCount").isNil());
    }
    // Another code changes nothing.
    service.reply("task/isTask", reply("2001", R"({"total":"0","isPushed":"F"})"));
    home()->getNewsPoint();
    d.pump(1);
    EXPECT_FALSE(home()->numberLabel()->hidden);
    EXPECT_FALSE(home()->messageButton()->hidden);
}

TEST_F(HomePaneTest, TilesReloadTheTargetPaneAndSwitch) {
    start();
    d.pump(1);
    ASSERT_TRUE(d.tapView(home()->walletAccess()));
    d.pump(1);
    EXPECT_EQ(defaults().stringForKey("firstLoad"), "NO");
    EXPECT_EQ(circle()->rightVC()->reloadCount(), 1);
    EXPECT_EQ(circle()->state(), 3);

    circle()->setState(1, false);
    d.pump(1);
    ASSERT_TRUE(d.tapView(home()->searchAccess()));
    d.pump(1);
    EXPECT_EQ(circle()->bottomVC()->reloadCount(), 1);
    EXPECT_EQ(circle()->state(), 5);
}

TEST_F(HomePaneTest, RegisterNoticeRaisesOneSheetAndReusesIt) {
    start();
    d.pump(1);
    auto& center = pf::NotificationCenter::defaultCenter();
    center.post(CSMaskView::kRegisterNotification, nullptr, json(R"({"status":"1"})"));
    d.pump(1);
    auto sheets = viewsOnScreen<CSRegisterView>();
    ASSERT_EQ(sheets.size(), 1u) << d.describe();
    auto sheet = sheets.front();
    EXPECT_EQ(sheet->status(), "1");

    center.post(CSMaskView::kRegisterNotification, nullptr, json(R"({"status":"0"})"));
    d.pump(1);
    sheets = viewsOnScreen<CSRegisterView>();
    ASSERT_EQ(sheets.size(), 1u) << "one sheet at a time";
    EXPECT_EQ(sheets.front(), sheet);
    EXPECT_EQ(sheet->status(), "1");
}

TEST_F(HomePaneTest, OtherDeviceAlertOpensTheLoginSheetWithTheLastNumber) {
    logIn();
    defaults().setString("tempMobile", "13800138000");
    defaults().setBool("singalPoint", true);
    service.reply("member/loginout", reply("1000"));
    service.reply("member/info", reply("8000"));
    start();
    ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "member/info", {}, nullptr);
    d.pump(1);
    EXPECT_EQ(NotificationManager::shareManager()->isTask(), "8000");
    ASSERT_EQ(alerts().size(), 1u);
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);
    std::shared_ptr<LoginView> view;
    for (auto& v : d.findAll("13800138000")) {
        for (auto p = v; p && !view; p = p->superview()) view = std::dynamic_pointer_cast<LoginView>(p);
    }
    ASSERT_TRUE(view) << d.describe();
    EXPECT_EQ(view->phoneNoLabel()->text(), "13800138000");
    EXPECT_TRUE(d.sees(HomeViewController::kInviteText));
}

TEST_F(HomePaneTest, HostilePointsRepliesLeaveABoundedBalanceAndASmallDefaultsFile) {
    const pf::InputLimits limits = pf::InputLimits::current();
    const std::string huge(7 << 20, '9');
    struct Case {
        const char* name;
        std::string body;
        std::string shown;  // the balance shown afterwards
    } cases[] = {
        {"a 7 MB balance", R"({"result":{"code":"1000"},"data":{"usable_score":")" + huge + "\"}}",
         std::string(limits.replyTextBytes, '9')},
        {"a 10 MB balance", R"({"result":{"code":"1000"},"data":{"usable_score":")" + huge + huge + "\"}}", "1200"},
        {"a deeply nested balance",
         R"({"result":{"code":"1000"},"data":{"usable_score":)" + harness::nestedArrays(30000) + "}}", "1200"},
        // Not a balance at all: the record holds none, so the stored one stays.
        {"a balance that is a list", R"({"result":{"code":"1000"},"data":{"usable_score":[[["1"]]]}})", "1200"},
    };
    logIn("1200");
    start();
    d.pump(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        defaults().setString(GlobalUtils::kTotalScoreKey, "1200");
        service.replyRaw("score/queryScore", 200, c.body);
        home()->loginTotalScore();  // as when the pane appears again
        d.pump(2);
        EXPECT_EQ(score(), c.shown);
        ASSERT_TRUE(defaults().synchronize());
        EXPECT_LT(pf::FileManager::fileSize(defaults().filePath()).value_or(0), 2 * limits.replyTextBytes);
    }
}

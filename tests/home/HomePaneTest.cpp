// The home pane against the fake service: login state, points, badge, tiles, the sheets raised
// by notification and the forced logout's way back to the login sheet.
#include "app/PanesFixture.h"

#include "account/CSMaskView.h"
#include "account/CSRegisterView.h"
#include "account/LoginView.h"
#include "core/GlobalUtils+Member.h"
#include "core/NotificationManager.h"
#include "core/LoginStateFlows.h"
#include "core/NotificationDataManager.h"
#include "core/ZqvNetAPIClient.h"
#include "home/discover/Discover_RootViewController.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "home/GameHomeRootViewController.h"
#include "home/RYArchive.h"
#include "messages/PCMNotificationCenterNewViewController.h"
#include "messages/PCMNotificationCenterViewController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Touch.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Sandbox.h"
#include "support/HostileInput.h"
#include "support/Member.h"
#include "support/Reply.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "wallet/WalletViewController.h"
#include "widgets/EaseLoadingView.h"

namespace {

class HomePaneTest : public PanesTest {
protected:
    // The pane's views as shown, by their ids (nullptr while hidden).
    template <class T = pf::View>
    std::shared_ptr<T> shown(const std::string& id) const {
        return d.findAs<T>(id);
    }
    std::string score() const {
        auto label = shown<pf::Label>("scoreLabel");
        return label ? label->text() : "(hidden)";
    }
    bool badgeShown() const { return d.sees("numberlabel"); }
    std::string badge() const {
        auto label = shown<pf::Label>("numberlabel");
        return label ? label->text() : "(hidden)";
    }
    bool messagesButtonShown() const { return d.sees(HomeViewController::kImportantMessagesTitle); }

    // The pane appears again (a screen pushed over it goes), as when the member comes back to it.
    void appearAgain() {
        nav()->pushViewController(std::make_shared<NamedScreen>("Other"), false);
        d.pump(0);
        nav()->popViewController(false);
        d.pump(1);
    }
};

}  // namespace

TEST_F(HomePaneTest, LoggedOutShowsTheInvitationAndSendsNothing) {
    start();
    d.pump(1);
    EXPECT_TRUE(d.sees(HomeViewController::kInviteText)) << d.describe();
    EXPECT_TRUE(d.sees("loginBtn"));
    EXPECT_FALSE(d.sees("scoreAccess"));
    EXPECT_FALSE(badgeShown());
    for (const char* path : {"score/queryScore", "task/isTask", "portrait/settingMessage"}) {
        EXPECT_EQ(service.requestCount(path), 0u) << path;
    }
}

TEST_F(HomePaneTest, LoggedInAsksForPointsBadgeAndSettings) {
    logIn();
    harness::storeTotalScore("(null)");
    service.reply("score/queryScore", harness::reply("1000", R"({"usable_score":"350","consumers_limit":"800"})", "m"));
    service.delay("score/queryScore", 2);
    service.reply("portrait/settingMessage", harness::reply("1000", R"({"systemNickName":"助手","portraitUrl":""})", "m"));
    start();
    EXPECT_EQ(score(), "0");  // the stored "(null)" before the reply
    EXPECT_FALSE(d.sees("loginBtn"));
    d.pump(3);
    EXPECT_EQ(score(), "350");
    ASSERT_NE(shown<pf::Label>("scoreLabel"), nullptr);
    EXPECT_EQ(shown<pf::Label>("scoreLabel")->textColor(), pf::Color::white()) << "white on the home picture";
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
        {"refused", harness::reply("2001", "{}", "m")},
        {"empty data", harness::reply("1000", "{}", "m")},
        {"forced-logout code, client hands an empty dictionary", harness::reply("3005", "{}", "m")},
        {"failure", std::nullopt},
    };
    logIn();
    harness::storeTotalScore("1200");
    start();
    d.pump(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer) {
            service.reply("score/queryScore", *c.answer);
        } else {
            service.drop("score/queryScore");
        }
        appearAgain();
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
        std::string readCount;  // "arrayCount"
    } cases[] = {
        {R"({"total":"0","isPushed":"T","readPushCount":"2"})", true, "", false, "2"},
        {R"({"total":"5","isPushed":"F","readPushCount":"4"})", false, "5", true, "4"},
        {R"({"total":10,"isPushed":"T","readPushCount":3})", false, "10", false, "3"},
    };
    logIn();
    start();
    d.pump(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        service.reply("task/isTask", harness::reply("1000", c.data, "m"));
        appearAgain();
        EXPECT_EQ(badgeShown(), !c.badgeHidden);
        if (!c.badgeHidden) {
            EXPECT_EQ(badge(), c.badge);
        }
        EXPECT_EQ(messagesButtonShown(), !c.buttonHidden);
        EXPECT_EQ(defaults().stringForKey("arrayCount"), c.readCount);
    }
    // Another code changes nothing.
    service.reply("task/isTask", harness::reply("2001", R"({"total":"0","isPushed":"F"})", "m"));
    appearAgain();
    EXPECT_TRUE(badgeShown());
    EXPECT_TRUE(messagesButtonShown());
}

// After a logout the next appearance hides the badge the member had.
TEST_F(HomePaneTest, BadgeGoesWithTheMember) {
    logIn();
    service.reply("task/isTask", harness::reply("1000", R"({"total":"5","isPushed":"F","readPushCount":"0"})", "m"));
    start();
    d.pump(1);
    ASSERT_TRUE(badgeShown());
    defaults().removeObjectForKey(GlobalUtils::kMemberIdKey);
    appearAgain();
    EXPECT_FALSE(badgeShown());
    EXPECT_TRUE(d.sees(HomeViewController::kInviteText));
}

// walletLogin: the points in 40 + step, only "(null)" read as 0, no badge or settings request;
// logged out, the wallet's own invitation.
TEST_F(HomePaneTest, WalletLoginShowsItsOwnPointsArea) {
    start();
    d.pump(1);
    // Nothing on screen calls it: the pane's own method stands in for its caller.
    auto home = circle()->centerViewController();
    home->walletLogin();
    EXPECT_EQ(score(), "注册即有机会赢取iPhone6s");

    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {{"(null)", "0"}, {"<null>", "<null>"}, {"12(null)", "120"}, {"", "0"}};
    logIn();
    service.delay("score/queryScore", 5);  // the stored points are what shows meanwhile
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        defaults().setString(GlobalUtils::kTotalScoreKey, c.stored);
        service.clearRequests();
        home->walletLogin();
        EXPECT_EQ(score(), c.shown);
        ASSERT_NE(shown<pf::Label>("scoreLabel"), nullptr);
        EXPECT_EQ(shown<pf::Label>("scoreLabel")->font(), pf::Font::system(40 + 1));  // 667 points high, system 9
        EXPECT_FALSE(d.sees("loginBtn"));
        d.pump(0.5);
        EXPECT_EQ(service.requestCount("score/queryScore"), 1u);
        EXPECT_EQ(service.requestCount("task/isTask"), 0u);
        EXPECT_EQ(service.requestCount("portrait/settingMessage"), 0u);
    }
}

// A new `string_message` while the pane shows opens the older message centre, refreshing; the
// important-messages button opens the newer one and clears the icon badge.
TEST_F(HomePaneTest, MessagesOpenTheirCentres) {
    logIn();
    service.reply("task/isTask", harness::reply("1000", R"({"total":"1","isPushed":"T","readPushCount":"0"})", "m"));
    service.notFound({"task/toTask", "snsindex/getIndexDetail"});  // the message centres' own
    service.delay("task/toTask", 10);  // a centre opened to be refreshed shows its loading view meanwhile
    start();
    d.pump(1);
    NotificationDataManager::sharedDataManager()->string_message.set(std::string("newMessage"));
    d.pump(1);
    ASSERT_EQ(stack().back(), "PCMNotificationCenterViewController");
    EXPECT_TRUE(d.sees(EaseLoadingView::kText)) << d.describe();
    // Not while another screen covers the pane.
    NotificationDataManager::sharedDataManager()->string_message.set(std::string("again"));
    d.pump(1);
    EXPECT_EQ(stack().size(), 3u);
    nav()->popViewController(false);
    d.pump(1);

    pf::Application::shared().applicationIconBadgeNumber = 5;
    ASSERT_TRUE(d.tap(HomeViewController::kImportantMessagesTitle)) << d.describe();
    d.pump(1);
    EXPECT_EQ(pf::Application::shared().applicationIconBadgeNumber, 0);
    ASSERT_EQ(stack().back(), "PCMNotificationCenterNewViewController");
    EXPECT_TRUE(d.sees(EaseLoadingView::kText)) << d.describe();
}

// "changeHomeBgFromLocal" shows the picture now in use, clipped.
TEST_F(HomePaneTest, BackgroundFollowsThePictureInUse) {
    start();
    d.pump(1);
    auto background = shown<pf::ImageView>("homeBackground");
    ASSERT_TRUE(background && background->image()) << d.describe();
    EXPECT_EQ(background->image()->name(), "home_background");

    auto chosen = std::make_shared<RYPhotoModel>();
    chosen->bigBgUrl = chosen->smallBgUrl = "https://img.example.com/bg.jpg";
    chosen->type = RYPhotoModel::kService;
    chosen->isCurrentBg = true;
    std::vector<unsigned char> rgba(4 * 3 * 4, 90);
    chosen->setBigBgImage(pf::Image::fromPixels(4, 3, std::move(rgba)));
    ASSERT_TRUE(RYArchive::saveAtArchiver({chosen}, RYArchive::kNetworkList));
    pf::NotificationCenter::defaultCenter().post(LoginStateFlows::kChangeHomeBgNotification);
    d.pump(0);
    auto picture = background->image();
    ASSERT_TRUE(picture);
    EXPECT_NE(picture->name(), "home_background");
    EXPECT_EQ(picture->pixelWidth(), 4);
    EXPECT_TRUE(background->clipsToBounds);

    // A built-in picture in use whose large file is missing: the resource picture again.
    auto startUp = std::make_shared<RYPhotoModel>();
    startUp->bigBgUrl = startUp->smallBgUrl = "startup";
    startUp->isCurrentBg = true;
    ASSERT_TRUE(RYArchive::saveAtArchiver({startUp}, RYArchive::kSystemList));
    pf::NotificationCenter::defaultCenter().post(LoginStateFlows::kChangeHomeBgNotification);
    d.pump(0);
    ASSERT_TRUE(background->image());
    EXPECT_EQ(background->image()->name(), "home_background");
}

TEST_F(HomePaneTest, LoginNoticeRaisesTheLoginSheet) {
    start();
    d.pump(1);
    pf::NotificationCenter::defaultCenter().post(HomeViewController::kLoginNotification);
    d.pump(1);
    EXPECT_TRUE(d.sees(LoginView::kPhonePlaceholder)) << d.describe();
}

// Dragging the artwork moves it down by 0.8 of the finger's way; let go, it springs back.
TEST_F(HomePaneTest, ArtworkPullsLikeARubberBand) {
    start();
    d.pump(1);
    auto art = shown<pf::ImageView>("imgae_view");
    ASSERT_TRUE(art);
    const pf::Point from = art->convertPointTo({art->bounds().width() / 2, art->bounds().height() / 2}, nullptr);
    auto touch = std::make_shared<pf::Touch>();
    touch->phase = pf::TouchPhase::Began;
    touch->windowLocation = touch->previousWindowLocation = from;
    d.window()->sendTouch(touch);
    for (double dy : {15.0, 30.0, 50.0}) {
        touch->phase = pf::TouchPhase::Moved;
        touch->previousWindowLocation = touch->windowLocation;
        touch->windowLocation = {from.x, from.y + dy};
        d.window()->sendTouch(touch);
        EXPECT_DOUBLE_EQ(art->transform().ty, 0.8 * dy);
    }
    touch->phase = pf::TouchPhase::Ended;
    d.window()->sendTouch(touch);
    EXPECT_EQ(circle()->state(), 1) << "the drag is the artwork's, not a pane swipe";
    d.pump(0.3);
    EXPECT_TRUE(art->transform().isIdentity());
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

    center.post(CSMaskView::kRegisterNotification, nullptr, json(R"({"status":"0"})"));
    d.pump(1);
    sheets = viewsOnScreen<CSRegisterView>();
    ASSERT_EQ(sheets.size(), 1u) << "one sheet at a time";
    EXPECT_EQ(sheets.front(), sheet);
    // The sheet of the first notice finds a password: its code goes out as "back".
    service.reply("member/sendValidaMsg", harness::reply("2001", "{}", "稍后再试"));
    ASSERT_TRUE(d.typeInto(CSRegisterView::kMobilePlaceholder, "13800138000")) << d.lastError();
    ASSERT_TRUE(d.tap("获取验证码")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(service.lastRequest("member/sendValidaMsg"));
    EXPECT_EQ(service.lastRequest("member/sendValidaMsg")->fields["type"].asString(), "back");
}

TEST_F(HomePaneTest, OtherDeviceAlertOpensTheLoginSheetWithTheLastNumber) {
    logIn();
    defaults().setString("tempMobile", "13800138000");
    defaults().setBool("singalPoint", true);
    service.reply("member/loginout", harness::reply("1000", "{}", "m"));
    service.reply("member/info", harness::reply("8000", "{}", "m"));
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
    ASSERT_NE(d.findAs<pf::TextField>(LoginView::kPhonePlaceholder), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>(LoginView::kPhonePlaceholder)->text(), "13800138000");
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
        // 65,536 nines are no finite number: no balance, as "NaN" is none.
        {"a 7 MB balance", R"({"result":{"code":"1000"},"data":{"usable_score":")" + huge + "\"}}", "1200"},
        {"a balance that is no number", R"({"result":{"code":"1000"},"data":{"usable_score":"NaN"}})", "1200"},
        // Nor is a number written with an exponent, or one past the ceiling; a plain one at it is.
        {"a balance at its width", R"({"result":{"code":"1000"},"data":{"usable_score":"1e308"}})", "1200"},
        {"a balance past the ceiling", R"({"result":{"code":"1000"},"data":{"usable_score":"100000001"}})", "1200"},
        {"a balance at the ceiling", R"({"result":{"code":"1000"},"data":{"usable_score":"100000000"}})", "100000000"},
        {"a 10 MB balance", R"({"result":{"code":"1000"},"data":{"usable_score":")" + huge + huge + "\"}}", "1200"},
        {"a deeply nested balance",
         R"({"result":{"code":"1000"},"data":{"usable_score":)" + harness::nestedArrays(30000) + "}}", "1200"},
        // Not a balance at all: the record holds none, so the stored one stays.
        {"a balance that is a list", R"({"result":{"code":"1000"},"data":{"usable_score":[[["1"]]]}})", "1200"},
    };
    logIn();
    harness::storeTotalScore("1200");
    start();
    d.pump(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        defaults().setString(GlobalUtils::kTotalScoreKey, "1200");
        service.replyRaw("score/queryScore", 200, c.body);
        appearAgain();
        d.pump(1);
        EXPECT_EQ(score(), c.shown);
        ASSERT_TRUE(defaults().synchronize());
        EXPECT_LT(pf::FileManager::fileSize(defaults().filePath()).value_or(0), 2 * limits.replyTextBytes);
    }
}

// ---- The tiles on every screen size ----------------------------------------------------------

namespace {

// Where a tap at the centre of a tile, found by its picture, leads.
struct TileCase {
    const char* picture;
    int state;           // the container's pane afterwards
    const char* pushed;  // the screen pushed over the container, nullptr for none
    const char* event;   // the analytics event reported, nullptr for none
};

const TileCase kTiles[] = {
    {"home_game", 4, nullptr, nullptr},
    {"home_discover", 5, nullptr, nullptr},
    {"home_wallet", 3, nullptr, nullptr},
    {"home_community", 2, nullptr, nullptr},
    {"home_selection", 1, nullptr, nullptr},
    {"home_me", 1, "PCMViewController", nullptr},
    {"home_user", 1, "PCMViewController", nullptr},
    {"home_score", 1, "PCMViewController", "my_home"},
    {"home_skin", 1, "AlbumContentViewCon", "home_background"},
};

struct DeviceCase {
    pf::DeviceProfile device;
    const char* name;
    int pointsFont;  // 36 + the font step of the screen (system 9)
};

void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

class HomeTiles : public PanesTest, public ::testing::WithParamInterface<DeviceCase> {
protected:
    static pf::ScreenDriver::Options options() {
        pf::ScreenDriver::Options o;
        o.device = GetParam().device;
        return o;
    }
    HomeTiles() : PanesTest(options()) {}

    void SetUp() override {
        PanesTest::SetUp();
        logIn();  // a member, so that the points tile shows
        // The personal centre three tiles open asks for the member's summary.
        service.notFound({"member/queryMembCommonInfo"});
    }
};

}  // namespace

TEST_P(HomeTiles, EachTileLeadsWhereItSays) {
    for (const auto& tile : kTiles) {
        SCOPED_TRACE(tile.picture);
        root->showRootViewController();  // a fresh root for each tap
        d.pump(1);
        auto circle = menu()->circleVC();
        auto points = d.findAs<pf::Label>("scoreLabel");
        ASSERT_TRUE(points) << d.describe();
        EXPECT_EQ(points->font(), pf::Font::system(GetParam().pointsFont));
        const size_t eventsBefore = pf::Analytics::shared().events().size();
        const size_t games = bannersAsked(kGamesBanners), discover = bannersAsked(kDiscoverBanners);
        const size_t cash = service.requestCount("wallet/getWalletMoney");
        auto view = d.find(tile.picture);
        ASSERT_TRUE(view) << d.describe();
        const pf::Rect b = view->bounds();
        ASSERT_TRUE(d.tapAt(view->convertPointTo({b.x() + b.width() / 2, b.y() + b.height() / 2}, nullptr)))
            << d.lastError();
        d.pump(1);
        EXPECT_EQ(circle->state(), tile.state);
        const auto& stack = root->nav->viewControllers();
        EXPECT_EQ(stack.back()->typeName(), tile.pushed ? tile.pushed : "KLCircleViewController");
        if (tile.state != 1) {
            EXPECT_EQ(pf::UserDefaults::standard().stringForKey("firstLoad"), "NO");
        }
        // The pane switched to was asked to reload first (the community pane is not): the games
        // and discover panes ask for their banners, the wallet for the member's cash balance.
        EXPECT_EQ(bannersAsked(kGamesBanners) - games, tile.state == 4 ? 1u : 0u);
        EXPECT_EQ(bannersAsked(kDiscoverBanners) - discover, tile.state == 5 ? 1u : 0u);
        EXPECT_EQ(service.requestCount("wallet/getWalletMoney") - cash, tile.state == 3 ? 1u : 0u);
        auto events = pf::Analytics::shared().events();
        if (tile.event) {
            auto from = events.begin() + long(eventsBefore);
            EXPECT_NE(std::find(from, events.end(), tile.event), events.end());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, HomeTiles,
    ::testing::Values(DeviceCase{pf::DeviceProfile::Screen320x480, "320x480", 35},
                      DeviceCase{pf::DeviceProfile::Screen320x568, "320x568", 35},
                      DeviceCase{pf::DeviceProfile::Screen375x667, "375x667", 37},
                      DeviceCase{pf::DeviceProfile::Screen414x736, "414x736", 38}),
    [](const ::testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.name); });

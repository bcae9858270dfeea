// Where a tap on a messenger message's highlighted phrase leads: each push type's screen with its
// task code, the wizard's steps, links, the redirect keywords of `paramVal`, and the task
// completion. The virtual clock stands at 2026-01-15 10:00.
#include "MessagesFixture.h"

#include <algorithm>

#include "base/BannerPushManager.h"
#include "base/screens/CommonInfoScreens.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/LotteryScreens.h"
#include "base/screens/PersonalScreens.h"
#include "core/NotificationManager.h"
#include "flight/search/TRFlightSingleton.h"
#include "home/AlbumContentViewCon.h"
#include "home/BannerDetialWebViewController.h"
#include "home/GameWebController.h"
#include "hotel/HotelResultViewController.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/draw/Snapshot.h"
#include "platform/foundation/DateFormatter.h"
#include "support/RouteStandIn.h"
#include "support/WebPages.h"

using namespace messages_test;

namespace {

std::string day(double date) { return pf::DateFormatter::format(date, "yyyy-MM-dd"); }

// The frequent travellers page as its route made it.
struct PassengersStandIn : BaseViewController {
    explicit PassengersStandIn(Routes::Passengers p) : params(p) {}
    Routes::Passengers params;
};

// The screen on top as the routing's checks need it: its class and what its opener set (for the
// hotel list, the search its first page asks for; for a screen of another feature standing in for
// its route, the route and its parameters).
std::string describeScreen(const std::shared_ptr<pf::ViewController>& vc,
                           const std::optional<harness::RecordedRequest>& hotelPage = std::nullopt) {
    const std::string name = vc->typeName();
    if (auto s = std::dynamic_pointer_cast<AlbumContentViewCon>(vc)) return name + " task=" + s->isTask;
    if (auto s = std::dynamic_pointer_cast<PassengersStandIn>(vc)) {
        return pf::format("PCMPassengerViewController back=%d contact=%d", s->params.isBack, s->params.isContact);
    }
    // The web pages by what they show: the title, the share button, the page loaded.
    if (std::dynamic_pointer_cast<GameWebController>(vc)) return name + " " + vc->title() + " " + harness::loadedAddress(vc);
    if (std::dynamic_pointer_cast<BannerDetialWebViewController>(vc)) {
        const bool share = bool(vc->navigationItem()->rightBarButtonItem());
        return name + " title=" + vc->title() + " share=" + (share ? "1" : "0") + " " + harness::loadedAddress(vc);
    }
    if (std::dynamic_pointer_cast<HotelResultViewController>(vc)) {
        const pf::Value search = hotelPage ? harness::callerFields(*hotelPage) : pf::Value();
        return name + " " + search["city"].toString() + " " + search["StartDate"].toString() + " " +
               search["EndDate"].toString();
    }
    if (name == "TRFlightSearchViewController") {
        auto st = TRFlightSingleton::shareInstance();
        return name + " " + st->deparCityCode + " " + st->arriveCityCode + " " + st->departAirPortName + " " +
               st->returnAirPortName + " " + st->departCity + " " + st->arriveCity + " " + day(st->departDate().value_or(0));
    }
    return name;
}

struct MessengerRouting : MessagesTest {
    void SetUp() override {
        MessagesTest::SetUp();
        // The travellers page is not built yet: a stand-in keeps what its route was given.
        Router::registerScreen(Routes::kPassengers,
                               [](const Routes::Passengers& p) { return std::make_shared<PassengersStandIn>(p); });
        // Screens of other features: what the messenger asks them for.
        harness::standIn(Routes::kProfileEditor);
        harness::standIn(Routes::kInviteFriends);
        harness::standIn(Routes::kLotteryHall);
        harness::standIn(Routes::kLotteryRecords);
        // asked by the lottery hall and records a message opens
        service.notFound({"stob/searchGameProduct", "stob/searchGameWinningRolling", "stob/searchPartakeGameProduct",
                          "scoreGame/searchPartakeScoreGameIsWin"});
    }
    // Opens the feed with one message ending in `phrase` and taps the phrase.
    void tapMessage(const Message& message, const std::string& phrase) {
        service.reply(kListPath, listReply({message}));
        openFeed();
        ASSERT_TRUE(d.tap(phrase)) << d.lastError() << "\n" << d.describe();
        d.pump(1);
    }
    std::string pendingTask() const { return NotificationManager::shareManager()->isTask().value_or("(none)"); }
};

TEST_F(MessengerRouting, EachPushTypeOpensItsScreenWithItsTaskCode) {
    const std::string slotGame = BannerPushManager::slotGameFileAddress();
    // What the screens opened ask for on their own; only which screen opens matters here.
    service.notFound({"backgroundImg/searchBackgroundImgs", "hotelOfHte/getHotelInfo", "hotelOfHte/getHotelName",
                      "recommend/recommendList", "common/ad", "api/dflight/order/checkOrderSubtracting"});
    struct Case {
        const char* type;
        const char* phrase;  // the red end of the text: as long as the type's highlight
        std::string paramVal;
        std::string screen;
        const char* task;    // NotificationManager's isTask afterwards
    } cases[] = {
        {"GRXX", "去完善个人资料", "", R"(personal/profileEditor {"isTask":"GRXX","isZqv":false})", "(none)"},
        {"QYXX", "去看看", "", "FindCompanyViewController", "QYXX"},
        {"GHPF", "换个背景", "", "AlbumContentViewCon task=GHPF", "(none)"},
        {"WSCJ", "添加乘机人", "", "PCMPassengerViewController back=1 contact=0", "WSCJ"},
        {"JLXR", "添加联系人", "", "PCMPassengerViewController back=1 contact=1", "JLXR"},
        {"WXJF", "参加积分抽奖", "", R"(lottery/hall {"gametype":0})", "WXJF"},
        {"WLHJ", "去玩一局游戏", "", "GameWebController 时来运转 " + slotGame + "?memberId=M100&isTask=WLHJ", "WLHJ"},
        {"YDJD", "去查酒店", "a&b&三亚&SYX", "HotelResultViewController SYX 2026-01-15 2026-01-16", "YDJD"},
        {"YDJD", "去查酒店", "a&b", "HotelResultViewController  2026-01-15 2026-01-16", "YDJD"},
        {"YDJP", "去查机票", "PEK&SHA&首都&虹桥&北京&上海",
         "TRFlightSearchViewController PEK SHA 首都 虹桥 北京 上海 2026-01-16", "YDJP"},
        {"FXHY", "去邀请好朋友", "", R"(friends/invite {"isFromGameWebController":false,"isTask":"FXHY","pushFormDiscover":false})", "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.paramVal);
        NotificationManager::shareManager()->setIsTask(std::nullopt);
        tapMessage({std::string("消息") + c.phrase, "2026-01-15 09:00:00", c.type, "1", c.paramVal}, c.phrase);
        EXPECT_EQ(describeScreen(top(), service.lastRequest("hotelOfHte/getHotelInfo")), c.screen);
        EXPECT_EQ(pendingTask(), c.task);
        EXPECT_FALSE(nav->isNavigationBarHidden());
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

TEST_F(MessengerRouting, LinksAndRedirectKeywords) {
    service.notFound({"score/querymemList"});  // the points record's own first page
    struct Case {
        Message message;
        const char* phrase;
        std::string screen;
    } cases[] = {
        // Push types come first: a profile task with a link opens the editor.
        {{"看 http://a.example.com/x 去完善个人资料", "2026-01-15 09:00:00", "GRXX"}, "http://a.example.com/x",
         R"(personal/profileEditor {"isTask":"GRXX","isZqv":false})"},
        {{"开奖了，看结果", "2026-01-15 09:00:00", "", "1", "game1"}, "结果", R"(lottery/records {"gameType":1,"lookAllStr":"已揭晓"})"},
        {{"开奖了，看结果", "2026-01-15 09:00:00", "", "1", "redirectType:gameStobList"}, "结果",
         R"(lottery/records {"gameType":0,"lookAllStr":"已揭晓"})"},
        {{"积分有变动，去看积分记录", "2026-01-15 09:00:00", "", "1", "redirectType:scoreList"}, "积分记录",
         "ScoreRecordlViewController"},
        {{"年终奖来了，去看", "2026-01-15 09:00:00", "", "1", "redirectType:annualBonus",
          "https://h5.example.com/share/BonusContent?id=7&type=1", "我的年终奖"},
         "去看", "BannerDetialWebViewController title=我的年终奖 share=1 https://h5.example.com/share/BonusContent?id=7&type=1&dvType=IOS"},
        {{"活动来了，去看", "2026-01-15 09:00:00", "", "1", "redirectType:annualBonus", "https://h5.example.com/act?id=1",
          "活动"},
         "去看", "BannerDetialWebViewController title= share=0 https://h5.example.com/act?id=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.content + " " + c.message.paramVal);
        tapMessage(c.message, c.phrase);
        EXPECT_EQ(describeScreen(top()), c.screen);
        nav->popToRootViewController(false);
        d.pump(0.5);
    }

    // A link: the last one of the text, handed to the system.
    tapMessage({"先看 http://a.example.com/1 再看 https://b.example.com/2?x=1"}, "https://b.example.com/2?x=1");
    EXPECT_EQ(pf::Application::shared().openedURLs(), std::vector<std::string>{"https://b.example.com/2?x=1"});
    EXPECT_EQ(top()->typeName(), "PCMNotificationCenterViewController");
}

// The highlighted phrase is drawn in red within the message, on the bubble's own face: no box is laid
// behind it, a phrase the line end breaks stays red on both lines, and a tap on it still leads on.
TEST_F(MessengerRouting, TheHighlightedPhrasesAreDrawnRedInTheTextAndStillLeadOn) {
    service.notFound({"score/querymemList"});  // the points record's own first page
    const struct {
        Message message;
        const char* phrase;
        size_t pieces;  // the lines it is drawn on
        const char* screen;
    } cases[] = {
        {{"您参加的开心抽奖已开奖，看结果", "2026-01-15 09:00:00", "", "1", "game1"}, "结果", 2,
         R"(lottery/records {"gameType":1,"lookAllStr":"已揭晓"})"},
        {{"您的积分有变动，去看积分记录", "2026-01-15 09:10:00", "", "1", "redirectType:scoreList"}, "积分记录", 1,
         "ScoreRecordlViewController"},
        {{"您的年终奖已到账，去看", "2026-01-15 09:20:00", "", "1", "redirectType:annualBonus", "https://h5.example.com/act?id=1",
          "年终奖"},
         "去看", 1, "BannerDetialWebViewController title= share=0 https://h5.example.com/act?id=1"},
    };
    std::vector<Message> messages;
    for (const auto& c : cases) messages.push_back(c.message);
    service.reply(kListPath, listReply(messages));
    openFeed();
    const pf::Bitmap shot = pf::drawScreen();
    const double scale = shot.width / d.window()->bounds().width();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase);
        const auto pieces = d.findAll(c.phrase);
        ASSERT_EQ(pieces.size(), c.pieces) << d.describe();
        for (const auto& piece : pieces) {
            const pf::Rect r = piece->convertRectTo(piece->bounds(), nullptr);
            int red = 0, dark = 0, light = 0;
            for (int y = int(r.minY() * scale); y < int(r.maxY() * scale); ++y) {
                for (int x = int(r.minX() * scale); x < int(r.maxX() * scale); ++x) {
                    const uint32_t p = shot.pixel(x, y);
                    const int R = int(p >> 24), G = int((p >> 16) & 0xFF), B = int((p >> 8) & 0xFF);
                    if (R > 200 && G < 90 && B < 90) ++red;
                    if (std::max({R, G, B}) < 110) ++dark;
                    if (std::min({R, G, B}) > 230) ++light;
                }
            }
            EXPECT_GT(red, 40) << "the phrase in red";
            EXPECT_EQ(dark, 0) << "nothing dark laid behind it";
            EXPECT_GT(light, red) << "on the bubble's light face";
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase);
        ASSERT_TRUE(d.tapNth(c.phrase, 0)) << d.lastError();
        d.pump(1);
        EXPECT_EQ(describeScreen(top()), c.screen);
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(MessengerRouting, TheHighlightLengthFollowsThePushTypeAndOnlyTheMessengersBubblesLeadOn) {
    struct Case {
        const char* type;
        const char* paramVal;
        const char* role;
        const char* zone;  // "" for none
    } cases[] = {
        {"HYNC", "", "1", "二三四五六七八"}, {"XSMC", "", "1", "二三四五六七八"}, {"GRXX", "", "1", "二三四五六七八"},
        {"GHTX", "", "1", "三四五六七八"},   {"WXJF", "", "1", "三四五六七八"},   {"WLHJ", "", "1", "三四五六七八"},
        {"FXHY", "", "1", "三四五六七八"},   {"WSCJ", "", "1", "四五六七八"},     {"JLXR", "", "1", "四五六七八"},
        {"GHPF", "", "1", "五六七八"},       {"YDJP", "", "1", "五六七八"},       {"YDJD", "", "1", "五六七八"},
        {"AAAA", "", "1", "五六七八"},       {"QYXX", "", "1", "六七八"},         {"ABCD", "", "1", ""},
        {"", "game0", "1", "七八"},          {"", "redirectType:scoreList", "2", "五六七八"},
        {"GRXX", "", "2", ""},  // the member's own bubble takes no touches
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.paramVal + " role " + c.role);
        service.reply(kListPath, listReply({{"一二三四五六七八", "2026-01-15 09:00:00", c.type, c.role, c.paramVal}}));
        openFeed();
        if (*c.zone) {
            auto zone = d.find(c.zone);
            ASSERT_TRUE(zone) << d.describe();
            EXPECT_FALSE(d.coverOf(zone));
        } else {
            for (const char* any : {"二三四五六七八", "三四五六七八", "四五六七八", "五六七八", "六七八", "七八"}) {
                auto zone = d.find(any);
                EXPECT_TRUE(!zone || d.coverOf(zone)) << any;
            }
        }
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

TEST_F(MessengerRouting, TheWizardStepsOpenTheirCards) {
    struct Case {
        const char* type;
        const char* phrase;
        const char* subtitle;
    } cases[] = {
        {"GHTX", "去设置头像吧", "亲爱的阁下~请赐予我头像吧"},
        {"XSMC", "给信使起个名字", "亲爱的阁下~请给我起个名字吧"},
        {"HYNC", "告诉我怎么称呼", "阁下~该怎么叫您呢"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        tapMessage({std::string("来吧") + c.phrase, "2026-01-15 09:00:00", c.type}, c.phrase);
        EXPECT_TRUE(d.sees(c.subtitle)) << d.describe();
        EXPECT_EQ(top()->typeName(), "PCMNotificationCenterViewController");
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

TEST_F(MessengerRouting, RepeatedTapsOnATaskSendOneCompletionAndItsAcceptanceReloads) {
    service.reply(kListPath, listReply({{"任务已完成去领积分", "2026-01-15 09:00:00", "AAAA"}}));
    openFeed();
    const size_t tasks = service.requestCount(kTaskPath);
    ASSERT_TRUE(d.tap("去领积分"));
    d.pump(0.2);
    ASSERT_TRUE(d.tap("去领积分"));
    d.pump(0.29);
    EXPECT_EQ(service.requestCount(kCompletePath), 0u);
    d.pump(0.1);
    ASSERT_EQ(service.requestCount(kCompletePath), 1u);
    EXPECT_EQ(service.lastRequest(kCompletePath)->fields["taskType"].asString(), "AAAA");
    d.pump(1);
    EXPECT_EQ(service.requestCount(kTaskPath), tasks + 1);
    // The service credits the task once: a second claim is refused and nothing reloads.
    ASSERT_TRUE(d.tap("去领积分"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kCompletePath), 2u);
    EXPECT_EQ(service.requestCount(kTaskPath), tasks + 1);
}

}  // namespace
